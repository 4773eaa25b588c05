// The operation-overview text: its sections, quoted lines and layout.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/model/overview_text.h"

namespace rk {
namespace {

// Each spacer line is exactly this string: two ideographic spaces, then two ASCII spaces. By the
// width rule below it is 2 + 2 + 1 + 1 = 6 columns wide.
const std::string kSpacer = "\u3000\u3000  ";
// A separator line is ninety ASCII hyphens and nothing else.
const std::string kSeparator(90, '-');
// The ideographic space on its own, a three-byte UTF-8 sequence that Indent steps over as one
// unit.
const std::string kIdeo = "\u3000";

// Line n (1-based).
const std::string& Line(int n) { return OperationOverviewLines().at(static_cast<size_t>(n - 1)); }

// Code points of a UTF-8 text.
std::vector<char32_t> Decode(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's range gives the sequence length, and the mask keeps its payload bits.
        // Each following byte then adds six bits. For the ideographic space, bytes E3 80 80: n is
        // 3, the mask 0xFF >> 4 leaves 3, and two shifts give 0x3000.
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

// Display width in columns: full-width characters two, the others one.
int Width(const std::string& s) {
    int w = 0;
    for (char32_t c : Decode(s)) w += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
    return w;
}

// Leading run of spaces and ideographic spaces.
std::string Indent(const std::string& s) {
    size_t i = 0;
    // Spaces are taken one byte at a time and ideographic spaces three bytes at a time. Any other
    // byte, including the lead byte of a different multi-byte character, ends the run.
    while (i < s.size()) {
        if (s[i] == ' ') ++i;
        else if (s.compare(i, kIdeo.size(), kIdeo) == 0) i += kIdeo.size();
        else break;
    }
    return s.substr(0, i);
}

// The entry number a line starts with after its indentation ("１." .. "９.",
// "10." ..), or 0.
int EntryNumber(const std::string& line) {
    std::string t = line.substr(Indent(line).size());
    static const std::vector<std::string> digits = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
    // Entries 1 to 9 use a full-width digit followed by an ASCII dot. A single ASCII digit with a
    // dot yields 0.
    for (size_t d = 0; d < digits.size(); ++d)
        if (t.rfind(digits[d] + ".", 0) == 0) return static_cast<int>(d) + 1;
    // Otherwise two ASCII digits and a dot are read as a two-digit entry number.
    if (t.size() >= 3 && isdigit(static_cast<unsigned char>(t[0])) && isdigit(static_cast<unsigned char>(t[1])) &&
        t[2] == '.')
        return (t[0] - '0') * 10 + (t[1] - '0');
    return 0;
}

TEST(OverviewTextTest, SectionsStandOnTheirLines) {
    ASSERT_EQ(OperationOverviewLines().size(), 109u);
    ASSERT_EQ(kOverviewLineCount, 109);

    const std::set<int> separators = {10, 22, 30, 47, 56, 62, 85, 108};
    const std::set<int> spacers = {1,  3,  9,  11, 21, 23, 29, 31, 46, 48, 55,
                                   57, 61, 63, 64, 66, 84, 86, 87, 89, 107, 109};
    for (int n = 1; n <= 109; ++n) {
        // A line must be a separator exactly when listed and a spacer exactly when listed. So a
        // stray extra spacer fails just as a missing one does.
        EXPECT_EQ(Line(n) == kSeparator, separators.count(n) == 1) << "line " << n;
        EXPECT_EQ(Line(n) == kSpacer, spacers.count(n) == 1) << "line " << n;
    }
    // Every separator sits between two spacers. Since the last separator is at 108 of 109 lines,
    // the n + 1 read stays in range.
    for (int n : separators) {
        EXPECT_EQ(Line(n - 1), kSpacer) << "above the separator at " << n;
        EXPECT_EQ(Line(n + 1), kSpacer) << "below the separator at " << n;
    }

    // Section headings are indented with three ASCII spaces, the last two with an ideographic
    // space and a space. The unit-load heading keeps its trailing space, which the exact match
    // requires.
    const std::map<int, std::string> headings = {
        {2, "   操作の概要"},
        {12, "   メニュー（ファイル）"},
        {24, "   メニュー（一般事項）"},
        {32, "   メニュー（プラン入力）"},
        {49, "   メニュー（矩形入力）"},
        {58, "   メニュー（入力チェック）"},
        {65, "\u3000 入力制限 ( 平面図入力可能範囲 )"},
        {88, "\u3000 荷重拾いにおける部位の単位荷重 "},
    };
    for (const auto& [n, text] : headings) EXPECT_EQ(Line(n), text) << "line " << n;
}

TEST(OverviewTextTest, QuotedLinesWithTheirIndentation) {
    // One space then one ideographic space, which Width counts as three columns, like the
    // three-space indent.
    const std::string e = " \u3000";  // a numbered entry
    const std::string p(8, ' ');      // a unit-load part
    const std::map<int, std::string> quoted = {
        {4, "   当ソフトは2012年改訂の保有耐力診断法支援ソフトです。"},
        {8, "   ３.積雪深は、1.9mまで対応。雪下ろしを行う場合は積雪深1.0mと入力します。"},
        {28, e + "４.（必）とあるのは入力必須項目です。入力を省略するとエラーとなります。"},
        {41, e + "７.グリッド ---------------0.91mグリッド(0.91mを1pと定義します）"},
        {42, e + "８.入力単位--------------0.2275m"},
        {43, e + "９.表示倍率--------------100%表示、200%表示を切替えできます。"},
        {44, e + "10.スクロール機能---------100%表示のとき、マウスホイールで上下にスクロールできます"},
        {53, e + "４.グリッド ---------------0.91mグリッド(0.91mを1pと定義します）"},
        {54, e + "５.入力単位--------------0.2275m"},
        {67, "   １.Ｘ方向-------------------------- 17.29m(19p)まで"},
        {68, "   ２.Ｙ方向-------------------------- 30.94m(34p)まで"},
        {69, e + "３.柱入力数  ---------------------- 200個 / 階"},
        {70, e + "４.壁入力数  ---------------------- 100個 / 階・方向"},
        {71, e + "５.開口入力数  -------------------- 100個 / 階・方向"},
        {72, e + "６.外周壁仕様入力数  --------------  50個 / 階・方向"},
        {73, e + "７.間仕切壁仕様入力数  ------------  50個 / 階・方向"},
        {74, e + "８.筋カイ入力数   ------------------  50個 / 階・方向"},
        {75, e + "９.土壁入力数     ------------------  50個 / 階・方向"},
        {76, e + "10.妻壁入力数 --------------------  50個 / 階・方向"},
        {77, e + "11.基礎入力数 --------------------  50個 / 階"},
        {78, e + "12.束石入力数  ------------------- 200個 / 階"},
        {79, e + "13.室名入力数  -------------------  50個 / 階"},
        {80, e + "14.必要耐力面積矩形入力数  -------  20個 / 階"},
        {81, e + "15.重心矩形入力数  ---------------  20個 / 階"},
        {82, e + "16.床仕様矩形入力数  -------------  20個 / 階"},
        {83, e + "17.積載矩形入力数     -------------  20個 / 階"},
        {90, "   １.軽い建物"},
        {91, p + "軽い屋根（スレート）------------ 0.700kN/㎡/cos角度"},
        {92, p + "重い外壁（ラスモルタル）-------- 1.000kN/㎡"},
        {93, p + "軽い内壁（両面ボード）---------- 0.350kN/㎡"},
        {94, "   ２.重い建物"},
        {95, p + "重い屋根（桟瓦）--------------- 0.950kN/㎡/cos角度"},
        {96, p + "重い外壁（ラスモルタル）-------- 1.000kN/㎡"},
        {97, p + "軽い内壁（両面ボード）---------- 0.350kN/㎡"},
        {98, "   ３.非常に重い建物"},
        {99, p + "非常に重い屋根（土葺瓦）------- 1.50kN/㎡/cos角度"},
        {100, p + "重い外壁（土塗壁）------------- 1.000kN/㎡"},
        {101, p + "重い内壁（土塗壁）------------- 1.000kN/㎡"},
        {102, e + "４.任意荷重入力------------------- これらの単位荷重ほか任意数値を入力できます。"},
        {103, e + "５.積載荷重  --------------------- 令85条に準ずる"},
        {104, e + "６.雪荷重"},
    };
    // Each listed line must match exactly, including indentation and the runs of hyphens and
    // spaces inside it.
    for (const auto& [n, text] : quoted) EXPECT_EQ(Line(n), text) << "line " << n;
    // Explanations and continuations quoted without what comes before them.
    EXPECT_TRUE(Line(18).starts_with(e + "５.印刷-"));
    // Only the ends of these long lines are compared, so the filler between an entry's label and
    // its explanation is not fixed here.
    EXPECT_TRUE(Line(18).ends_with("-印刷できるシートは、各プラン、診断書すべて。"));
    EXPECT_TRUE(Line(45).ends_with("200%表示のとき、マウスホイールクリックで上下・左右スクロール切替え"));
    EXPECT_TRUE(Line(105).ends_with("雪荷重=0.03･sqrt(cos(1.5･角度))･0.35･積雪深"));
    EXPECT_TRUE(Line(106).ends_with("軒面積は軒の出入力値から屋根面積に自動加算"));
}

// Each section numbers its entries from 1 without a gap, on the lines its
// part of the text covers.
TEST(OverviewTextTest, EntriesAreNumberedPerSection) {
    // first and last bound a section inclusively. A section starts at its separator (or at the
    // first line) and ends just before the next separator.
    struct Section {
        int first, last;
        std::vector<int> entryLines;  // the lines that start entries 1, 2, ...
    };
    const Section sections[] = {
        {1, 9, {5, 6, 8}},
        {10, 21, {13, 14, 16, 17, 18, 19, 20}},
        {22, 29, {25, 26, 27, 28}},
        {30, 46, {33, 34, 35, 37, 38, 40, 41, 42, 43, 44}},
        {47, 55, {50, 51, 52, 53, 54}},
        {56, 61, {59}},
        {62, 84, {67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83}},
        {85, 109, {90, 94, 98, 102, 103, 104}},
    };
    for (const Section& s : sections) {
        std::vector<int> found;
        for (int n = s.first; n <= s.last; ++n) {
            int k = EntryNumber(Line(n));
            if (k == 0) continue;
            // k must be one more than the number of entries already found. So every section
            // restarts at 1, and a skipped or repeated number fails on its own line.
            EXPECT_EQ(k, static_cast<int>(found.size()) + 1) << "line " << n;
            found.push_back(n);
        }
        // Comparing the found lines with the list also catches an entry on an unexpected line, or
        // entries missing after the last one found.
        EXPECT_EQ(found, s.entryLines) << "section from line " << s.first;
    }
}

// Every line that is not a spacer, separator, heading, entry or unit-load part
// continues the entry above it: it starts with an ideographic space and is
// indented further than its entry. (That it lines up under the entry's text
// depends on the window's font; the window's test checks it.)
TEST(OverviewTextTest, IndentationFollowsTheLayoutRules) {
    const std::set<int> threeSpaces = {2, 4, 5, 6, 8, 12, 13, 14, 24, 32, 49, 58, 67, 68, 90, 94, 98};
    const std::set<int> headings = {65, 88};
    const std::set<int> parts = {91, 92, 93, 95, 96, 97, 99, 100, 101};
    const std::set<int> continuations = {7, 15, 36, 39, 45, 60, 105, 106};
    int lastEntry = 0;
    for (int n = 1; n <= 109; ++n) {
        const std::string& l = Line(n);
        // Spacers and separators are skipped before any indentation check, so they never change
        // lastEntry.
        if (l == kSpacer || l == kSeparator) continue;
        std::string ind = Indent(l);
        SCOPED_TRACE("line " + std::to_string(n) + ": " + l);
        if (threeSpaces.count(n)) {
            EXPECT_EQ(ind, "   ");
        } else if (headings.count(n)) {
            EXPECT_EQ(ind, "\u3000 ");
        } else if (parts.count(n)) {
            EXPECT_EQ(ind, std::string(8, ' '));
        } else if (continuations.count(n)) {
            ASSERT_GT(lastEntry, 0);
            // rfind at position 0 checks that the indentation begins with an ideographic space.
            EXPECT_EQ(ind.rfind(kIdeo, 0), 0u);
            EXPECT_GT(Width(ind), Width(Indent(Line(lastEntry)))) << "under line " << lastEntry;
        } else {
            EXPECT_EQ(ind, " \u3000");
            EXPECT_NE(EntryNumber(l), 0);
        }
        // lastEntry is updated after the checks, from any line carrying a number, including the
        // three-space entries. So each continuation measures against the closest entry above it.
        if (EntryNumber(l) != 0) lastEntry = n;
    }
}

}  // namespace
}  // namespace rk
