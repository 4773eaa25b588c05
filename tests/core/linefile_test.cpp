#include "core/text/linefile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/text/cp932.h"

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
    void SetUp() override {
        std::string tmpl = (fs::path(testing::TempDir()) / "linefile_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Names in the folder, to see that no temporary file stays behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static LineWriter TwoLines() {
        LineWriter w;
        w.WriteLine("外マド");
        w.WriteLine("0.60");
        return w;
    }
    fs::path dir_;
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

TEST_F(LineFileOnDisk, CommitIntoAMissingFolderThrows) {
    const fs::path file = dir_ / "missing" / "plan.rk5";
    try {
        TwoLines().CommitTo(file.string());
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    EXPECT_TRUE(Entries().empty());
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

}  // namespace
}  // namespace rk
