#include "core/text/linefile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/text/cp932.h"
#include "temp_folder.h"

namespace rk {
namespace {

namespace fs = std::filesystem;

TEST(LineReader, SplitsAtLfAndDropsEveryCr) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\rb\r\n", {"ab"}},  // a lone CR inside a line
        {"\r\n", {""}},
        {"a\n\r", {"a"}},
        {"a\n\r\r", {"a"}},
        {"\r", {}},
        {"\x83\x8D\x81\x60\r\n0.00\r\n", {"ロ～", "0.00"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineReader::FromBytes(c.bytes).ReadRemaining(), c.lines) << testing::PrintToString(c.bytes);
    }
}

TEST(LineReader, ReadsPastTheEndGiveEmptyTexts) {
    LineReader r = LineReader::FromBytes("1\r\n2");
    EXPECT_EQ(r.NextLineNumber(), 1u);
    EXPECT_EQ(r.ReadLine(), "1");
    EXPECT_EQ(r.ReadLine(), "2");
    EXPECT_EQ(r.ReadLine(), "");
    EXPECT_EQ(r.ReadLine(), "");
    EXPECT_EQ(r.NextLineNumber(), 5u);
}

// Bytes that are not CP932 read as "?", and the reader keeps the lines where
// that happened; a UTF-8 byte-order mark is seen.
TEST(LineReader, KeepsTheLinesWithReplacedBytes) {
    LineReader r = LineReader::FromBytes("ok\r\n\x81\xFF\r\nx\xFD\r\n");
    EXPECT_EQ(r.ReadLine(), "ok");
    EXPECT_EQ(r.ReadLine(), "?");
    EXPECT_EQ(r.ReadLine(), "x?");
    EXPECT_EQ(r.ReplacedLines(), (std::vector<size_t>{2, 3}));
    EXPECT_FALSE(r.StartsWithUtf8Bom());
    EXPECT_TRUE(LineReader::FromBytes("\xEF\xBB\xBF" "1\r\n").StartsWithUtf8Bom());
    EXPECT_FALSE(LineReader::FromBytes("\xEF\xBB").StartsWithUtf8Bom());
}

TEST(LineWriter, WritesCp932WithCrLf) {
    LineWriter w;
    w.WriteLine("ロクサム");
    w.WriteLine("");
    w.WriteLine("1.00", "面積");
    EXPECT_EQ(w.Bytes(), "\x83\x8D\x83\x4E\x83\x54\x83\x80\r\n\r\n1.00\r\n");
    EXPECT_EQ(w.LineCount(), 3u);
}

TEST(LineWriter, RefusesTextsWithoutCp932FormNamingTheField) {
    LineWriter w;
    w.WriteLine("a");
    try {
        w.WriteLine("𠮷田邸", "計画名");
        ADD_FAILURE() << "no error";
    } catch (const EncodingError& e) {
        EXPECT_STREQ(e.what(), "「計画名」に保存できない文字があります");
    }
    try {
        w.WriteLine("😀");
        ADD_FAILURE() << "no error";
    } catch (const EncodingError& e) {
        EXPECT_STREQ(e.what(), "保存できない文字があります");
    }
    EXPECT_EQ(w.Bytes(), "a\r\n");
    EXPECT_EQ(w.LineCount(), 1u);
}

class LineFileOnDisk : public testing::Test {
protected:
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Names in a folder, to see that no temporary file stays behind.
    static std::vector<std::string> Names(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> Entries() const { return Names(dir_); }
    // Makes a character device at p, in the test's own folder, with the
    // numbers of the null device, where this user may make one and open it
    // (root, outside a container that forbids it); false where not.
    static bool MakeDevice(const fs::path& p) {
        if (::mknod(p.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) != 0) return false;
        const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            ::unlink(p.c_str());
            return false;
        }
        ::close(fd);
        return true;
    }
    static LineWriter TwoLines() {
        LineWriter w;
        w.WriteLine("外マド");
        w.WriteLine("0.60");
        return w;
    }
    test::TempFolder folder_{"linefile"};
    const fs::path dir_ = folder_.path();
};

TEST_F(LineFileOnDisk, CommitThenReadGivesTheLinesBack) {
    const fs::path file = dir_ / "plan.rk5";
    TwoLines().CommitTo(file.string());
    EXPECT_EQ(Slurp(file), "\x8A\x4F\x83\x7D\x83\x68\r\n0.60\r\n");
    EXPECT_EQ(LineReader::FromFile(file.string()).ReadRemaining(), (std::vector<std::string>{"外マド", "0.60"}));
    EXPECT_EQ(Entries(), std::vector<std::string>{"plan.rk5"});
}

TEST_F(LineFileOnDisk, CommitReplacesAnExistingFile) {
    const fs::path file = dir_ / "plan.rk5";
    Put(file, "old contents that are longer than the new ones\r\n");
    TwoLines().CommitTo(file.string());
    EXPECT_EQ(Slurp(file), TwoLines().Bytes());
    EXPECT_EQ(Entries(), std::vector<std::string>{"plan.rk5"});
}

// A missing folder is told as missing, by the save and by the check before
// it, also where a link leads into it; nothing is written.
TEST_F(LineFileOnDisk, CommitIntoAMissingFolderThrows) {
    fs::create_symlink("missing/plan.rk5", dir_ / "link.rk5");
    for (const fs::path& file : {dir_ / "missing" / "plan.rk5", dir_ / "link.rk5"}) {
        SCOPED_TRACE(file.string());
        for (int entry = 0; entry < 2; ++entry) {
            std::string message, cause;
            try {
                if (entry == 0) CheckCommitTarget(file.string());
                else TwoLines().CommitTo(file.string());
            } catch (const InOutError& e) {
                message = e.what();
                cause = e.cause();
            }
            EXPECT_EQ(message, "ファイル「" + file.string() + "」を書き込めません（" + std::strerror(ENOENT) + "）");
            EXPECT_EQ(cause, std::strerror(ENOENT));
        }
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"link.rk5"});
}

// Failures that the root user cannot override leave everything as it was.
TEST_F(LineFileOnDisk, FailingCommitLeavesThingsAsTheyWere) {
    const fs::path notAFolder = dir_ / "file";
    Put(notAFolder, "keep\r\n");
    EXPECT_THROW(TwoLines().CommitTo((notAFolder / "plan.rk5").string()), InOutError);
    EXPECT_EQ(Slurp(notAFolder), "keep\r\n");

    // The rename fails when the target is a folder; the temporary file goes.
    const fs::path folder = dir_ / "plan.rk5";
    fs::create_directory(folder);
    Put(folder / "inside", "x");
    EXPECT_THROW(TwoLines().CommitTo(folder.string()), InOutError);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(Slurp(folder / "inside"), "x");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"file", "plan.rk5"}));
}

TEST_F(LineFileOnDisk, ReadingAMissingFileThrowsNamingIt) {
    const std::string file = (dir_ / "nothing.rk5").string();
    try {
        LineReader::FromFile(file);
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
    EXPECT_THROW(LineReader::FromFile(dir_.string()), InOutError);
}

// The message of the InOutError a call throws ("" when it throws none).
template <class Fn>
std::string IoMessage(Fn&& fn) {
    try {
        fn();
    } catch (const InOutError& e) {
        return e.what();
    }
    return "";
}

// The highest resident size of the process so far, in KiB.
long PeakKiB() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Open reads regular files only and none larger than a project file can be;
// what it refuses is never read, and the message names the file. The pipe
// and the device are made in the test's folder, the links lead to them.
TEST_F(LineFileOnDisk, ReadingRefusesWhatIsNoProjectFile) {
    const fs::path fifo = dir_ / "pipe.rk5";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path fifoLink = dir_ / "pipe-link.rk5";
    fs::create_symlink("pipe.rk5", fifoLink);
    const fs::path device = dir_ / "device.rk5";
    const bool deviceMade = MakeDevice(device);
    const fs::path deviceLink = dir_ / "device-link.rk5";
    if (deviceMade) fs::create_symlink("device.rk5", deviceLink);
    const fs::path huge = dir_ / "huge.rk5";
    Put(huge, "0\r\n");
    fs::resize_file(huge, 200u * 1024 * 1024);  // sparse: nothing on the disk
    const fs::path over = dir_ / "over.rk5";
    Put(over, "");
    fs::resize_file(over, LineReader::kMaxFileBytes + 1);

    const long before = PeakKiB();
    struct Case {
        fs::path file;
        const char* cause;
    };
    std::vector<Case> cases = {{dir_, "フォルダです"},
                               {fifo, "通常のファイルではありません"},
                               {fifoLink, "通常のファイルではありません"},
                               {huge, "16 MB を超えています"},
                               {over, "16 MB を超えています"}};
    if (deviceMade) {
        cases.push_back({device, "通常のファイルではありません"});
        cases.push_back({deviceLink, "通常のファイルではありません"});
    }
    for (const Case& c : cases) {
        const std::string message = IoMessage([&] { LineReader::FromFile(c.file.string()); });
        EXPECT_NE(message.find("「" + c.file.string() + "」"), std::string::npos) << message;
        EXPECT_NE(message.find(c.cause), std::string::npos) << message;
    }
    EXPECT_LT(PeakKiB() - before, 50 * 1024);

    // At the limit the file is read (one line of NULs).
    fs::resize_file(over, LineReader::kMaxFileBytes);
    EXPECT_EQ(LineReader::FromFile(over.string()).ReadLine().size(), LineReader::kMaxFileBytes);
    if (!deviceMade) GTEST_SKIP() << "no device node could be made here; the other files were checked";
}

// A valid file followed by junk up to the limit: the lines are converted as
// they are asked for, so the junk costs no more than its bytes.
TEST_F(LineFileOnDisk, LinesAreTakenAsTheyAreAskedFor) {
    const fs::path file = dir_ / "junk.rk5";
    std::string bytes = "1\r\n2\r\n";
    bytes.resize(LineReader::kMaxFileBytes - 8, '\n');
    bytes += "\x81\r\n";
    Put(file, bytes);
    const long before = PeakKiB();
    LineReader r = LineReader::FromFile(file.string());
    EXPECT_EQ(r.ReadLine(), "1");
    EXPECT_EQ(r.ReadLine(), "2");
    EXPECT_TRUE(r.ReplacedLines().empty());
    EXPECT_LT(PeakKiB() - before, 50 * 1024);
}

class SaveOnDisk : public LineFileOnDisk {
protected:
    static mode_t Mode(const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::lstat(p.c_str(), &st), 0);
        return st.st_mode & 07777;
    }
};

// A target without write permission is refused, also for root, and stays as
// it was; nothing is left in the folder.
TEST_F(SaveOnDisk, ReadOnlyTargetIsRefused) {
    const fs::path file = dir_ / "plan.rk5";
    Put(file, "old\r\n");
    ::chmod(file.c_str(), 0444);
    const std::string message = IoMessage([&] { TwoLines().CommitTo(file.string()); });
    EXPECT_EQ(message, "ファイル「" + file.string() + "」は読み取り専用です（保存をキャンセルします）");
    EXPECT_EQ(Slurp(file), "old\r\n");
    EXPECT_EQ(Mode(file), 0444u);
    // Through a link the same.
    fs::create_symlink(file, dir_ / "link.rk5");
    EXPECT_NE(IoMessage([&] { TwoLines().CommitTo((dir_ / "link.rk5").string()); }).find("読み取り専用"),
              std::string::npos);
    EXPECT_EQ(Slurp(file), "old\r\n");

    // Others may write it, its owner may not: read-only to this user unless
    // it is root, who may write it (the new file keeps the permissions).
    const fs::path others = dir_ / "others.rk5";
    Put(others, "old\r\n");
    ::chmod(others.c_str(), 0464);
    const std::string othersMessage = IoMessage([&] { TwoLines().CommitTo(others.string()); });
    if (::geteuid() == 0) {
        EXPECT_EQ(othersMessage, "");
        EXPECT_EQ(Slurp(others), TwoLines().Bytes());
    } else {
        EXPECT_EQ(othersMessage, "ファイル「" + others.string() + "」は読み取り専用です（保存をキャンセルします）");
        EXPECT_EQ(Slurp(others), "old\r\n");
    }
    EXPECT_EQ(Mode(others), 0464u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"link.rk5", "others.rk5", "plan.rk5"}));
}

// The replacing file keeps the permissions of the file it replaces; a new
// file gets those of the umask.
TEST_F(SaveOnDisk, ModeIsKept) {
    for (mode_t mode : {0600u, 0640u, 0664u}) {
        const fs::path file = dir_ / "plan.rk5";
        Put(file, "old\r\n");
        ::chmod(file.c_str(), mode);
        TwoLines().CommitTo(file.string());
        EXPECT_EQ(Slurp(file), TwoLines().Bytes());
        EXPECT_EQ(Mode(file), mode);
    }
    const mode_t mask = ::umask(027);
    const fs::path fresh = dir_ / "new.rk5";
    TwoLines().CommitTo(fresh.string());
    ::umask(mask);
    EXPECT_EQ(Mode(fresh), 0640u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"new.rk5", "plan.rk5"}));
}

// A link is saved through: the file it leads to is replaced, the link stays
// (also a relative link, a chain of links and a link to a file not yet there).
TEST_F(SaveOnDisk, SymbolicLinkStaysALink) {
    fs::create_directory(dir_ / "real");
    const fs::path target = dir_ / "real" / "plan.rk5";
    Put(target, "old\r\n");
    fs::create_symlink("real/plan.rk5", dir_ / "link.rk5");
    fs::create_symlink("link.rk5", dir_ / "chain.rk5");
    for (const char* name : {"link.rk5", "chain.rk5"}) {
        Put(target, "old\r\n");
        TwoLines().CommitTo((dir_ / name).string());
        EXPECT_TRUE(fs::is_symlink(dir_ / name)) << name;
        EXPECT_EQ(Slurp(target), TwoLines().Bytes()) << name;
    }
    EXPECT_EQ(fs::read_symlink(dir_ / "link.rk5"), "real/plan.rk5");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"chain.rk5", "link.rk5", "real"}));

    fs::create_symlink(dir_ / "real" / "later.rk5", dir_ / "dangling.rk5");
    TwoLines().CommitTo((dir_ / "dangling.rk5").string());
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.rk5"));
    EXPECT_EQ(Slurp(dir_ / "real" / "later.rk5"), TwoLines().Bytes());

    fs::create_symlink("loop.rk5", dir_ / "loop.rk5");
    EXPECT_FALSE(IoMessage([&] { TwoLines().CommitTo((dir_ / "loop.rk5").string()); }).empty());
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop.rk5"));
}

// Any name the file system takes can be saved: the temporary name is short.
TEST_F(SaveOnDisk, LongFileNameSaves) {
    const std::string name = std::string(246, 'a') + ".rk5";  // 250 bytes
    TwoLines().CommitTo((dir_ / name).string());
    EXPECT_EQ(Slurp(dir_ / name), TwoLines().Bytes());
    const std::string japanese = std::string(82 * 3 - 3, 'b') + "邸.rk5";  // multi-byte, 250 bytes
    ASSERT_EQ(japanese.size(), 250u);
    TwoLines().CommitTo((dir_ / japanese).string());
    EXPECT_EQ(Entries(), (std::vector<std::string>{name, japanese}));
}

// Targets that are no regular file are refused before anything is written,
// by the save and by the check before it: a pipe, a device node, links to
// them and a loop of links stay what they were, and nothing is left in the
// folder. (Bytes of a printed document go the same way as a project's.)
// Every target is made in the test's folder, so even a save that wrongly
// replaced one would change nothing outside it.
TEST_F(SaveOnDisk, NoRegularFileIsReplaced) {
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", dir_ / "pipe-link");
    const bool device = MakeDevice(dir_ / "device");
    if (device) fs::create_symlink("device", dir_ / "device-link");
    fs::create_symlink("loop", dir_ / "loop");
    struct Case {
        const char* name;
        const char* cause;
    };
    std::vector<Case> cases = {{"pipe", "通常のファイルではありません"},
                               {"pipe-link", "通常のファイルではありません"},
                               {"loop", nullptr}};
    if (device) {
        cases.push_back({"device", "通常のファイルではありません"});
        cases.push_back({"device-link", "通常のファイルではありません"});
    }
    // Each name, with what it is and what it leads to (fs::file_type's numbers).
    const auto kinds = [&] {
        std::vector<std::string> k;
        for (const std::string& name : Entries()) {
            std::error_code ec;
            k.push_back(name + " " + std::to_string(static_cast<int>(fs::symlink_status(dir_ / name).type())) + "/" +
                        std::to_string(static_cast<int>(fs::status(dir_ / name, ec).type())));
        }
        return k;
    };
    const std::vector<std::string> before = kinds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir_ / c.name).string();
        for (int entry = 0; entry < 2; ++entry) {
            std::string message, cause;
            try {
                if (entry == 0) CheckCommitTarget(path);
                else CommitFile("%PDF-1.4\n", path);
            } catch (const InOutError& e) {
                message = e.what();
                cause = e.cause();
            }
            EXPECT_EQ(message.rfind("ファイル「" + path + "」を書き込めません（", 0), 0u) << message;
            EXPECT_EQ(cause, c.cause ? std::string(c.cause) : std::string(std::strerror(ELOOP)));
        }
    }
    EXPECT_EQ(kinds(), before);
    if (!device) GTEST_SKIP() << "no device node could be made here; the other targets were checked";
}

// A save of project/plan.rk5 ("old" before it, private: 0600) during which
// the folder is moved to "moved" by another process, at the hook the test
// chooses; where the test says so, a fresh folder is then made at the old
// path.
class FolderMovedUnderTheSave : public SaveOnDisk {
protected:
    void SetUp() override {
        SaveOnDisk::SetUp();
        from = dir_ / "project";
        to = dir_ / "moved";
        fs::create_directory(from);
        Put(file(), "old\r\n");
        ::chmod(file().c_str(), 0600);
    }
    void TearDown() override {
        for (auto* hook : kHooks) *hook = nullptr;
        SaveOnDisk::TearDown();
    }
    static fs::path file() { return from / "plan.rk5"; }
    static void MoveAt(void (*&hook)()) {
        hook = [] { fs::rename(from, to); };
    }
    static void SwapAt(void (*&hook)()) {
        hook = [] {
            fs::rename(from, to);
            fs::create_directory(from);
        };
    }
    // The names in the folder's new place.
    static std::vector<std::string> Moved() { return Names(to); }
    static inline fs::path from, to;
    static constexpr void (**kHooks[])() = {&detail::afterCommitFolderOpened, &detail::afterCommitTargetExamined,
                                            &detail::beforeCommitRename, &detail::afterCommitRename};
};

// The folder of the target is moved away right after the file was renamed
// into it: the save is done (no error), and the file holds the new bytes in
// the folder's new place.
TEST_F(FolderMovedUnderTheSave, RightAfterTheRenameIsASaveDone) {
    MoveAt(detail::afterCommitRename);
    EXPECT_NO_THROW(TwoLines().CommitTo(file().string()));
    EXPECT_FALSE(fs::exists(from));
    EXPECT_EQ(Slurp(to / "plan.rk5"), TwoLines().Bytes());
    EXPECT_EQ(Moved(), std::vector<std::string>{"plan.rk5"});
}

// The folder is moved away, or swapped for a fresh one at its path, at any
// step after the save opened it: before the target is examined, before its
// access is checked, before the rename. Every step goes through the folder
// that was opened, so the save is done there: the file in the moved folder
// holds the new bytes and keeps its private permissions (never those of a
// new file), nothing else is left there, and the path's new folder holds
// nothing: the rename and the sync act on the one folder.
TEST_F(FolderMovedUnderTheSave, TheSaveStaysInTheFolderItOpened) {
    const std::pair<void (**)(), const char*> hooks[] = {{&detail::afterCommitFolderOpened, "folder opened"},
                                                         {&detail::afterCommitTargetExamined, "target examined"},
                                                         {&detail::beforeCommitRename, "before the rename"}};
    const mode_t mask = ::umask(022);  // a new file would get 0644
    for (const auto& [hook, step] : hooks)
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(std::string(step) + (swapped ? ", swapped" : ", moved"));
            fs::remove_all(from);
            fs::remove_all(to);
            fs::create_directory(from);
            Put(file(), "old\r\n");
            ::chmod(file().c_str(), 0600);
            if (swapped) {
                SwapAt(*hook);
            } else {
                MoveAt(*hook);
            }
            const std::string message = IoMessage([&] { TwoLines().CommitTo(file().string()); });
            *hook = nullptr;
            EXPECT_EQ(message, "");
            EXPECT_EQ(Slurp(to / "plan.rk5"), TwoLines().Bytes());
            EXPECT_EQ(Mode(to / "plan.rk5"), 0600u);
            EXPECT_EQ(Moved(), std::vector<std::string>{"plan.rk5"});
            EXPECT_EQ(fs::exists(from), swapped);
            if (swapped) {
                EXPECT_EQ(Names(from), std::vector<std::string>{});
            }
        }
    ::umask(mask);
}

// The rename fails after the folder was moved (the target was made a folder
// in the moved folder): the temporary file is removed from the folder it was
// made in, wherever that is now, and the old file is as it was.
TEST_F(FolderMovedUnderTheSave, ARenameFailingAfterTheMoveKeepsNoTemporaryFile) {
    detail::beforeCommitRename = [] {
        fs::rename(from, to);
        fs::rename(to / "plan.rk5", to / "kept.rk5");
        fs::create_directory(to / "plan.rk5");
        std::ofstream(to / "plan.rk5" / "inside") << "x";
    };
    const std::string message = IoMessage([&] { TwoLines().CommitTo(file().string()); });
    EXPECT_EQ(message, "ファイル「" + file().string() + "」を書き込めません（" + std::strerror(EISDIR) + "）");
    EXPECT_FALSE(fs::exists(from));
    EXPECT_EQ(Slurp(to / "kept.rk5"), "old\r\n");
    EXPECT_EQ(Moved(), (std::vector<std::string>{"kept.rk5", "plan.rk5"}));
    EXPECT_EQ(Names(to / "plan.rk5"), std::vector<std::string>{"inside"});
    EXPECT_EQ(Entries(), std::vector<std::string>{"moved"});
}

// The access check fails for a reason of its own (here the target is taken
// out of the folder after it was examined): the message tells that reason,
// not that the file is read-only; nothing is written, by the save or by the
// check before it.
TEST_F(FolderMovedUnderTheSave, AnAccessFailureIsToldWithItsOwnCause) {
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry == 0 ? "check" : "save");
        detail::afterCommitTargetExamined = [] { fs::rename(file(), from.parent_path() / "elsewhere.rk5"); };
        std::string message, cause;
        try {
            if (entry == 0) CheckCommitTarget(file().string());
            else TwoLines().CommitTo(file().string());
        } catch (const InOutError& e) {
            message = e.what();
            cause = e.cause();
        }
        detail::afterCommitTargetExamined = nullptr;
        EXPECT_EQ(message, "ファイル「" + file().string() + "」を書き込めません（" + std::strerror(ENOENT) + "）");
        EXPECT_EQ(cause, std::strerror(ENOENT));
        EXPECT_EQ(message.find("読み取り専用"), std::string::npos);
        EXPECT_EQ(Names(from), std::vector<std::string>{});
        EXPECT_EQ(Slurp(dir_ / "elsewhere.rk5"), "old\r\n");
        fs::rename(dir_ / "elsewhere.rk5", file());
    }
}

}  // namespace
}  // namespace rk
