#include "core/text/linefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>

#include "core/text/cp932.h"
#include "core/text/numtext.h"

namespace rk {
namespace {

// what: "開けません", "読み込めません" or "書き込めません".
[[noreturn]] void ThrowIo(const char* what, const std::string& path, const std::string& cause) {
    throw InOutError("ファイル「" + path + "」を" + what + "（" + cause + "）", cause);
}

// The same with the system's cause.
[[noreturn]] void ThrowIo(const char* what, const std::string& path, int err) {
    ThrowIo(what, path, std::string(std::strerror(err)));
}

// Closes a descriptor on scope exit unless released.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    // Closes now; false (errno set) when the close fails.
    bool Close() {
        const int f = fd;
        fd = -1;
        return ::close(f) == 0;
    }
};

bool WriteAll(int fd, const char* data, size_t size, int& err) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

const char* NotRegularCause(mode_t mode) {
    if (S_ISDIR(mode)) return "フォルダです";
    return "通常のファイルではありません";
}

// The folder part of a path ("." when there is none).
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The name of a path in its folder: its last part, or "." (the folder
// itself) where the path ends in a slash.
std::string NameOf(const std::string& path) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    return name.empty() ? "." : name;
}

// Creates a new file with a name ".rk" and six random letters or digits in
// the open folder dir, for writing. Returns the descriptor and the name, or
// -1 with errno set.
int CreateTemporaryIn(int dir, std::string& name) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937_64 random(static_cast<uint64_t>(std::random_device{}()) ^
                                  static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                                  (static_cast<uint64_t>(::getpid()) << 32));
    std::uniform_int_distribution<size_t> letter(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        name = ".rk";
        for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
        const int fd = ::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) return fd;
        if (errno != EEXIST && errno != EINTR) return -1;
    }
    errno = EEXIST;
    return -1;
}

mode_t ModeOfNewFiles() {
    // The process is single-threaded while it saves: read the umask by
    // setting it and putting it back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

LineReader LineReader::FromFile(const std::string& path, size_t maxBytes) {
    Fd f;
    // Without blocking, so that a pipe with no writer is refused, not waited for.
    do {
        f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (f.fd < 0 && errno == EINTR);
    if (f.fd < 0) ThrowIo("開けません", path, errno);
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) ThrowIo("読み込めません", path, errno);
    if (!S_ISREG(st.st_mode)) ThrowIo("読み込めません", path, NotRegularCause(st.st_mode));
    const std::string tooLarge = "プロジェクトファイルではありません。" +
                                 IntToStr(static_cast<int64_t>(maxBytes / (1024 * 1024))) + " MB を超えています";
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes)
        ThrowIo("読み込めません", path, tooLarge);
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowIo("読み込めません", path, errno);
        }
        if (n == 0) break;
        // The file may grow while it is read: never take more than the limit.
        if (static_cast<size_t>(n) > maxBytes - bytes.size()) ThrowIo("読み込めません", path, tooLarge);
        bytes.append(buf, static_cast<size_t>(n));
    }
    if (!f.Close()) ThrowIo("読み込めません", path, errno);
    return LineReader(std::move(bytes));
}

LineReader LineReader::FromBytes(std::string_view cp932) { return LineReader(std::string(cp932)); }

bool LineReader::StartsWithUtf8Bom() const { return bytes_.starts_with("\xEF\xBB\xBF"); }

std::string LineReader::ReadLine() {
    const size_t line = next_++;
    if (offset_ >= bytes_.size()) return std::string();
    const size_t lf = bytes_.find('\n', offset_);
    const size_t end = lf == std::string::npos ? bytes_.size() : lf;
    std::string_view raw(bytes_.data() + offset_, end - offset_);
    offset_ = lf == std::string::npos ? bytes_.size() : lf + 1;
    // Drop every CR; usually there is just the one before the LF.
    std::string stripped;
    if (raw.find('\r') != std::string_view::npos) {
        for (char c : raw)
            if (c != '\r') stripped.push_back(c);
        raw = stripped;
    }
    // A last piece of nothing but CRs reads as empty, as past the end does.
    bool replaced = false;
    std::string text = Cp932ToUtf8(raw, &replaced);
    if (replaced) replaced_.push_back(line);
    return text;
}

std::vector<std::string> LineReader::ReadRemaining() {
    std::vector<std::string> lines;
    while (offset_ < bytes_.size()) {
        std::string line = ReadLine();
        // A last piece of nothing but CRs is no line.
        if (offset_ >= bytes_.size() && line.empty() && bytes_.back() != '\n') break;
        lines.push_back(std::move(line));
    }
    return lines;
}

void LineWriter::WriteLine(std::string_view utf8, std::string_view field) {
    std::string encoded;
    if (!Utf8ToCp932(utf8, encoded)) {
        if (field.empty()) throw EncodingError("保存できない文字があります");
        throw EncodingError("「" + std::string(field) + "」に保存できない文字があります");
    }
    bytes_ += encoded;
    bytes_ += "\r\n";
    ++count_;
}

void LineWriter::CommitTo(const std::string& path) const { CommitFile(bytes_, path); }

namespace {

// Where a save of path writes: the folder the file is in, opened, the file's
// name there, and the permissions the new file gets.
struct CommitTarget {
    Fd dir;
    std::string name;
    mode_t mode = 0;
};

// Opens folder, relative to the open folder dir (or to the working folder
// with AT_FDCWD); throws as CommitFile does.
int OpenFolder(int dir, const std::string& folder, const std::string& path) {
    int fd;
    do {
        fd = ::openat(dir, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) ThrowIo("書き込めません", path, errno);
    return fd;
}

// The text of the link name in the open folder dir; st is the link's own
// status (fstatat without following it).
std::string ReadLinkIn(int dir, const std::string& name, const struct stat& st, const std::string& path) {
    std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    for (;;) {
        const ssize_t n = ::readlinkat(dir, name.c_str(), link.data(), link.size());
        if (n < 0) ThrowIo("書き込めません", path, errno);
        if (static_cast<size_t>(n) < link.size()) {
            link.resize(static_cast<size_t>(n));
            return link;
        }
        link.resize(link.size() * 2);
    }
}

// Opens the folder of path, then does every step in the folder through its
// descriptor: a symbolic link is followed to the file it leads to (the folder
// a link leads to is opened relative to the one it is in), and that file is
// examined. Throws as CommitFile does.
void FindTarget(const std::string& path, CommitTarget& t) {
    if (path.empty()) ThrowIo("書き込めません", path, ENOENT);
    t.dir.fd = OpenFolder(AT_FDCWD, FolderOf(path), path);
    if (detail::afterCommitFolderOpened) detail::afterCommitFolderOpened();
    t.name = NameOf(path);
    struct stat st {};
    bool exists = true;
    for (int hops = 0;; ++hops) {
        if (::fstatat(t.dir.fd, t.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) ThrowIo("書き込めません", path, errno);
            exists = false;
            break;
        }
        if (!S_ISLNK(st.st_mode)) break;
        // Through a link to the file it leads to, so the link stays a link.
        if (hops == 40) ThrowIo("書き込めません", path, ELOOP);
        const std::string link = ReadLinkIn(t.dir.fd, t.name, st, path);
        if (link.empty()) ThrowIo("書き込めません", path, ENOENT);
        if (link.find('/') != std::string::npos) {
            const int next = OpenFolder(t.dir.fd, FolderOf(link), path);
            ::close(t.dir.fd);
            t.dir.fd = next;
        }
        t.name = NameOf(link);
    }
    if (!exists) {
        t.mode = ModeOfNewFiles();
        if (detail::afterCommitTargetExamined) detail::afterCommitTargetExamined();
        return;
    }
    if (!S_ISREG(st.st_mode)) ThrowIo("書き込めません", path, NotRegularCause(st.st_mode));
    t.mode = st.st_mode & 07777;
    if (detail::afterCommitTargetExamined) detail::afterCommitTargetExamined();
    // A file without write permission is refused even where the system
    // would let this user replace it (the folder is writable, or the user is
    // root): its owner marked it read-only. So is one this user may not
    // write. Any other failure of the check (the file gone meanwhile, a
    // read-only file system) is told with its own cause.
    const std::string readOnly = "ファイル「" + path + "」は読み取り専用です（保存をキャンセルします）";
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) throw InOutError(readOnly, "読み取り専用です");
    if (::faccessat(t.dir.fd, t.name.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES) throw InOutError(readOnly, "読み取り専用です");
        ThrowIo("書き込めません", path, errno);
    }
}

}  // namespace

void CheckCommitTarget(const std::string& path) {
    CommitTarget t;
    FindTarget(path, t);
    // The temporary file is made in the folder.
    if (::faccessat(t.dir.fd, ".", W_OK, AT_EACCESS) != 0) ThrowIo("書き込めません", path, errno);
}

void CommitFile(std::string_view bytes, const std::string& path) {
    // Every step after the folder is opened goes through its descriptor, so
    // the save acts on that one folder, wherever it is moved meanwhile and
    // whatever its path names then: the file examined, the temporary file,
    // the rename, the temporary file's removal on failure and the sync.
    CommitTarget t;
    FindTarget(path, t);
    // A short name of its own beside the target, so the rename stays on one
    // file system and any name the target may have fits.
    std::string tmp;
    Fd f;
    f.fd = CreateTemporaryIn(t.dir.fd, tmp);
    if (f.fd < 0) ThrowIo("書き込めません", path, errno);
    int err = 0;
    bool ok = true;
    if (::fchmod(f.fd, t.mode) != 0) {
        ok = false;
        err = errno;
    }
    ok = ok && WriteAll(f.fd, bytes.data(), bytes.size(), err);
    if (ok && ::fsync(f.fd) != 0) {
        ok = false;
        err = errno;
    }
    if (!f.Close() && ok) {
        ok = false;
        err = errno;
    }
    if (ok && detail::beforeCommitRename) detail::beforeCommitRename();
    if (ok && ::renameat(t.dir.fd, tmp.c_str(), t.dir.fd, t.name.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlinkat(t.dir.fd, tmp.c_str(), 0);
        ThrowIo("書き込めません", path, err);
    }
    // The file is in place: the save is done. A failing sync of the folder
    // no longer undoes a file that is there.
    if (detail::afterCommitRename) detail::afterCommitRename();
    ::fsync(t.dir.fd);
}

}  // namespace rk
