// Value tables of the wall finishes, braces, mud walls and foundation classes.
#include "core/tables/finish_tables.h"

#include "core/text/numtext.h"

namespace rk {

namespace {
// Entry 0 is empty so that entry n belongs to user element n (1..12).
constexpr std::string_view kUserItem[13] = {
    "",
    "U1-ユーザー定義耐力要素",  "U2-ユーザー定義耐力要素",  "U3-ユーザー定義耐力要素",
    "U4-ユーザー定義耐力要素",  "U5-ユーザー定義耐力要素",  "U6-ユーザー定義耐力要素",
    "U7-ユーザー定義耐力要素",  "U8-ユーザー定義耐力要素",  "U9-ユーザー定義耐力要素",
    "U10-ユーザー定義耐力要素", "U11-ユーザー定義耐力要素", "U12-ユーザー定義耐力要素",
};
constexpr std::string_view kUserLabel[13] = {"",   "U1", "U2", "U3",  "U4",  "U5", "U6",
                                             "U7", "U8", "U9", "U10", "U11", "U12"};
// The strength and stiffness texts stay empty. Because userElement is n, LookUpSpec takes the
// values from the project instead. n must lie in 0..12.
constexpr SpecEntry User(int n) { return {kUserItem[n], kUserLabel[n], "", "", n}; }
}  // namespace

// The code is the index. For example, code 3 gives "P1", "5.2", "860", and code 9 gives User(1),
// i.e. U1.
const std::array<SpecEntry, 21> OuterFinishTable = {{
    {"", "", "0.0", "0"},                                  // 0
    {"M -モルタル", "M", "2.2", "610"},                    // 1
    {"S3-大壁縦張窯業系サイディング", "S3", "1.7", "260"},  // 2
    {"P1-構造用合板大壁耐力壁仕様", "P1", "5.2", "860"},    // 3
    {"P2-構造用合板真壁耐力壁仕様", "P2", "3.0", "430"},    // 4
    {"P3-構造用合板大壁川の字", "P3", "3.1", "470"},        // 5
    {"P4-構造用合板大壁非耐力壁仕様", "P4", "2.5", "360"},  // 6
    {"  -耐力なし", "", "0.0", "0"},                        // 7
    {"P5-構造用合板真壁受材仕様", "P5", "5.0", "910"},      // 8
    User(1), User(2), User(3), User(4), User(5), User(6),    // 9..14
    User(7), User(8), User(9), User(10), User(11), User(12), // 15..20
}};

// Codes 17..28 give U1..U12, so the same user element has different codes here and in the outer
// table (9..20).
const std::array<SpecEntry, 29> InnerFinishTable = {{
    {"", "", "0.0", "0"},                                  // 0
    {"ﾗ1-ﾗｽﾎﾞｰﾄﾞ", "ﾗ1", "1.0", "200"},                    // 1
    {"ﾗ2-ﾗｽﾎﾞｰﾄﾞ下地漆喰塗壁", "ﾗ2", "1.3", "250"},          // 2
    {"ﾗ3-ﾗｽﾎﾞｰﾄﾞ下地モルタル塗壁", "ﾗ3", "1.8", "340"},      // 3
    {"G3-石膏ﾎﾞｰﾄﾞ大壁非耐力壁仕様", "G3", "1.1", "180"},    // 4
    {"G4-石膏ﾎﾞｰﾄﾞ真壁非耐力壁仕様", "G4", "1.3", "290"},    // 5
    {"G5-石膏ﾎﾞｰﾄﾞ厚12大壁準耐仕様", "G5", "2.0", "340"},    // 6
    {"  -耐力なし", "", "0.0", "0"},                        // 7
    {"G1-石膏ﾎﾞｰﾄﾞ厚12大壁耐力仕様", "G1", "2.6", "450"},    // 8
    {"G2-石膏ﾎﾞｰﾄﾞ厚12真壁耐力仕様", "G2", "1.6", "310"},    // 9
    {"M -モルタル", "M", "2.2", "610"},                    // 10
    {"S -窯業系サイディング", "S3", "1.7", "260"},          // 11: labelled S3, like outer 2
    {"P1-構造用合板大壁耐力壁仕様", "P1", "5.2", "860"},    // 12
    {"P2-構造用合板真壁耐力壁仕様", "P2", "3.0", "430"},    // 13
    {"P3-構造用合板大壁川の字", "P3", "3.1", "470"},        // 14
    {"P4-構造用合板大壁非耐力仕様", "P4", "2.5", "360"},    // 15
    {"P5-構造用合板真壁受材仕様", "P5", "5.0", "910"},      // 16
    User(1), User(2), User(3), User(4), User(5), User(6),    // 17..22
    User(7), User(8), User(9), User(10), User(11), User(12), // 23..28
}};

// ApplyFrameElements also writes the code itself, not the label, into [BraceSpec].
const std::array<SpecEntry, 15> BraceTable = {{
    {"", "", "0", "0"},                                           // 0
    {"B1-片筋カイ15x90びんた伸ばし", "B1", "1.6", "320"},         // 1
    {"B3-たすき筋カイ15x90びんた伸ばし", "B3", "3.2", "640"},     // 2
    {"B5-片筋カイ30x90釘打", "B5", "1.9", "390"},                 // 3
    {"B6-片筋カイ30x90BPor同等品", "B6", "2.4", "480"},           // 4
    {"B7-たすき筋カイ30x90釘打", "B7", "3.8", "780"},             // 5
    {"B8-たすき筋カイ30x90BPor同等品", "B8", "4.8", "960"},       // 6
    {"B9-片筋カイ45x90釘打", "B9", "2.6", "520"},                 // 7
    {"B10-片筋カイ45x90BP-2or同等品", "B10", "3.2", "650"},       // 8
    {"B11-たすき筋カイ45x90釘打", "B11", "5.2", "1040"},          // 9
    {"B12-たすき筋カイ45x90BP-2or同等品", "B12", "6.4", "1300"},  // 10
    {"B13-片筋カイ90x90釘打", "B13", "3.4", "581"},               // 11: 581, not 580
    {"B14-片筋カイ90x90M12", "B14", "4.8", "830"},                // 12
    {"B15-たすき筋カイ90x90釘打", "B15", "6.8", "1162"},          // 13
    {"B16-たすき筋カイ90x90M12", "B16", "9.6", "1660"},           // 14
}};

// Only codes 5, 7, 9 and 11 carry values. Any other code adds an empty label and zeros, changing
// nothing but the status.
const std::array<SpecEntry, 12> MudWallTable = {{
    {"", "", "0", "0"},                                  // 0
    {"", "", "0", "0"},                                  // 1
    {"", "", "0", "0"},                                  // 2
    {"", "", "0", "0"},                                  // 3
    {"", "", "0", "0"},                                  // 4
    {"T1-土塗壁厚4cm以上5cm未満", "T1", "2.4", "480"},  // 5
    {"", "", "0", "0"},                                  // 6
    {"T2-土塗壁厚5cm以上7cm未満", "T2", "2.8", "560"},  // 7
    {"", "", "0", "0"},                                  // 8
    {"T3-土塗壁厚7cm以上9cm未満", "T3", "3.5", "680"},  // 9
    {"", "", "0", "0"},                                  // 10
    {"T4-土塗壁厚9cm以上", "T4", "3.9", "750"},         // 11
}};

bool HasSpecEntry(std::span<const SpecEntry> table, int32_t code) {
    // The sign is tested before the cast, so a negative code cannot wrap into a large unsigned
    // index.
    return code >= 0 && static_cast<size_t>(code) < table.size();
}

SpecValues LookUpSpec(const Project& p, std::span<const SpecEntry> table, int32_t code) {
    // Entry 0 is an empty label with zero strength and stiffness in each of the four tables, so an
    // out-of-range code contributes nothing.
    const SpecEntry& e = table[HasSpecEntry(table, code) ? static_cast<size_t>(code) : 0];
    // For example, outer code 9 reads UserStrength[1] and UserStiffness[1], formatted with "0.0"
    // and "0".
    if (e.userElement > 0) {
        return {std::string(e.label), FormatFloat("0.0", p.UserStrength[e.userElement]),
                FormatFloat("0", p.UserStiffness[e.userElement])};
    }
    return {std::string(e.label), std::string(e.strength), std::string(e.stiffness)};
}

std::string_view FoundationClassText(int32_t code) {
    switch (code) {
        case 1: return "基Ⅰ";
        case 2: return "基Ⅱ";
        case 3: return "基Ⅲ";
        // The joint-factor rule reads "0" as no class, so a by-class table writes no [JointFactor]
        // for such a row.
        default: return "0";
    }
}

}  // namespace rk
