// The wall-specification plans and the frame-element plans on recording
// print jobs, each call with its device coordinates worked out by hand from
// the plan mapping (x = Round((px x 2.846 + 56.38) s), y = Round((py x 2.846
// + off) s)) and the rounded offsets of these plans.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/draw/plan_print.h"
#include "core/draw/plan_symbols.h"
#include "core/draw/sheet_frame.h"
#include "core/model/project_file.h"
#include "checked.h"
#include "recorded_calls.h"
#include "test_helpers.h"

namespace rk {
namespace {

using test::Add;
using test::AddRoom;
using test::Calls;
using Op = RecordingCanvas::Op;

TPlanSegment X(int x1, int x2, int y, int code1, int code2 = 0) { return {x1, y, x2, y, code1, code2, 0}; }
TPlanSegment Y(int x, int y1, int y2, int code1, int code2 = 0) { return {x, y1, x, y2, code1, code2, 0}; }


std::string Line(const std::string& from_to, int width) { return "Line " + from_to + " pen black/" + std::to_string(width) + "/solid/copy"; }
std::string Symbol(const std::string& at, const std::string& text, int size = 7) {
    return "Text " + at + " \"" + text + "\" font MS Pゴシック/" + std::to_string(size) + "/black brush white/solid";
}
std::string Room(const std::string& at, const std::string& name) {
    return "Text " + at + " \"" + name + "\" font MS Pゴシック/8/black brush white/clear";
}

struct WallSpecAndFramePlanFixture : ::testing::Test {
    Project project;
    SheetContext ctx{project, {}, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; }};
    WallSpecAndFramePlanFixture() { ctx.form.Edit[2] = "A棟"; }
    StoreyRegisters& plan(Storey s) { return project.plan(s); }

    // Every call of one sheet (moves left out), printed on a page `width`
    // device pixels wide: 3360 gives s = 1.
    Calls Sheet(SheetRoutine routine, int width = 3360) {
        RecordingPrintJob job(width, 4760);
        PrintSheet(job, ctx, routine);
        EXPECT_TRUE(job.ended());
        EXPECT_EQ(job.pageStarts().size(), 1u);
        return test::Described(job.recording());
    }
    // The calls after the first one that begins with `last`.
    static Calls After(const Calls& all, const std::string& last) {
        auto it = std::find_if(all.begin(), all.end(), [&](const std::string& c) { return c.starts_with(last); });
        EXPECT_NE(it, all.end()) << last;
        return it == all.end() ? Calls{} : Calls(it + 1, all.end());
    }
    // A wall-specification plan's elements: after its last line sample,
    // (2400, 680)-(2520, 680).
    Calls SpecElements(SheetRoutine r, int width = 3360) {
        const PageUnits u{PageScale(width)};
        return After(Sheet(r, width), "Line (" + std::to_string(u.T(2400)) + "," + std::to_string(u.T(680)) + ")-");
    }
    // A frame-element plan's elements: after the grid's last label, Y0 at
    // (2241, 4007.64).
    Calls FrameElements(SheetRoutine r, int width = 3360) {
        const PageUnits u{PageScale(width)};
        return After(Sheet(r, width),
                     "Text (" + std::to_string(u.T(2241)) + "," + std::to_string(u.T(4007.64L)) + ") \"Y0\"");
    }
};

// ---- wall-specification plans

TEST_F(WallSpecAndFramePlanFixture, WallSpecSegmentsSymbolsAndRoomNamesOfBothStoreys) {
    for (Storey s : {Storey1F, Storey2F}) {
        StoreyRegisters& r = plan(s);
        // Added out of layer order: outer X, outer Y, partition X, partition Y.
        Add(r.PartitionSpecs[DirY], Y(360, 1188, 1152, 0, 10));
        Add(r.PartitionSpecs[DirX], X(72, 144, 1080, 1, 28));
        Add(r.OuterSpecs[DirY], Y(144, 1224, 1152, 2, 11));
        Add(r.OuterSpecs[DirX], X(72, 180, 1224, 3, 2));
        Add(r.OuterSpecs[DirX], X(72, 180, 1152, 7, 0));
        Add(r.OuterSpecs[DirX], X(216, 288, 1224, 21, 29));
        AddRoom(r.RoomNames, "90", "1242", "居間");
        AddRoom(r.RoomNames, "9x", "1242", "壊れ");
    }
    auto expected = [](int outer) {
        return Calls{
            // (72, 1224)-(180, 1224): x 261.292 and 568.66, y 3933.194; r6 6, r8 8.
            // Symbol at Round(261 - 20 + 308 / 2) = 395, 3933 - 46 = 3887.
            Line("(269,3939)-(561,3939)", outer),
            Line("(269,3927)-(561,3927)", outer),
            Symbol("(395,3887)", "P1ﾗ2"),
            // On 1152 (3728.282): outside 7 and inside 0 have no symbols.
            Line("(269,3734)-(561,3734)", outer),
            Line("(269,3722)-(561,3722)", outer),
            // 216..288 (671.116, 876.028): codes 21 and 29 are outside both tables.
            Line("(679,3939)-(868,3939)", outer),
            Line("(679,3927)-(868,3927)", outer),
            // Y x 144 (466.204) from 1224 (3933) to 1152 (3728); symbol at
            // 466 - 30 = 436, Round(3728 - 10 + 205 / 2) = Round(3820.5) = 3820.
            Line("(472,3925)-(472,3736)", outer),
            Line("(460,3925)-(460,3736)", outer),
            Symbol("(436,3820)", "S3S3"),
            // Partition X 72..144 on 1080 (466.204, 3523.37); symbol at
            // Round(261 - 20 + 102.5) = 344 (the tie to even), 3523 - 46.
            Line("(269,3529)-(458,3529)", 2),
            Line("(269,3517)-(458,3517)", 2),
            Symbol("(344,3477)", "ﾗ1U12"),
            // Partition Y x 360 (1080.94) from 1188 (3830.738) to 1152; symbol at
            // 1081 - 30, Round(3728 - 10 + 51.5) = 3770.
            Line("(1087,3823)-(1087,3736)", 2),
            Line("(1075,3823)-(1075,3736)", 2),
            Symbol("(1051,3770)", "M"),
            // (90, 1242): (312.52, 3984.422); the name at "9x" is left out.
            Room("(313,3984)", "居間"),
        };
    };
    EXPECT_EQ(SpecElements(SheetRoutine::WallSpecPlan1F), expected(5));
    EXPECT_EQ(SpecElements(SheetRoutine::WallSpecPlan2F), expected(6));
}

TEST_F(WallSpecAndFramePlanFixture, WallSpecOffsetsAreRoundedAtScale12) {
    Add(plan(Storey1F).OuterSpecs[DirX], X(72, 180, 1224, 3, 2));
    // s = 1.2: ends (313.5504, 4719.8328) and 682.392; r6 = Round(7.2) = 7,
    // r8 = Round(9.6) = 10 (truncation would give 9); symbol at
    // Round(314 - 24 + 368 / 2) = 474 and Round(4720 - 55.2) = 4665.
    EXPECT_EQ(SpecElements(SheetRoutine::WallSpecPlan1F, 4000),
              (Calls{Line("(324,4727)-(672,4727)", 5), Line("(324,4713)-(672,4713)", 5), Symbol("(474,4665)", "P1ﾗ2")}));
}

TEST_F(WallSpecAndFramePlanFixture, WallSpecLegendCatalogueAndUserElements) {
    project.UserStrength[2] = 1.96L;
    project.UserStiffness[2] = 480.4L;
    const Calls all = Sheet(SheetRoutine::WallSpecPlan1F);
    // Grid first, then the caption and the legend.
    const Calls legend = After(all, "Text (2241,4007) \"Y0\"");
    const std::string t9 = " font MS Pゴシック/9/black brush white/clear";
    auto text = [&](int x, int y, const std::string& s) {
        return "Text (" + std::to_string(x) + "," + std::to_string(y) + ") \"" + s + "\"" + t9;
    };
    Calls want{text(1686, 4110, "1階壁仕様 伏図"), text(2400, 500, "凡例"), text(2550, 585, "外周壁仕様を示す。"),
               text(2550, 645, "間仕切壁仕様を示す。"), text(2400, 765, "仕様記号")};
    const char* catalogue[] = {
        "P1-構造用合板(ｱ)7.5大壁耐力壁",  "P2-構造用合板(ｱ)7.5真壁耐力壁",   "P3-構造用合板(ｱ)7.5大壁川の字",
        "P4-構造用合板(ｱ)7.5大壁非耐力壁", "P5-構造用合板(ｱ)7.5真壁受材仕様", "ｼ1 -大壁ラスシートモルタル",
        "M -大壁木摺モルタル",            "S1 -大壁横張窯業系サイディング",  "S3 -大壁縦張窯業系サイディング",
        "G1-石膏ﾎﾞｰﾄﾞ(ｱ)12大壁耐力壁",     "G2-石膏ﾎﾞｰﾄﾞ(ｱ)12真壁耐力壁",      "G3-石膏ﾎﾞｰﾄﾞ(ｱ)9大壁非耐力",
        "G4-石膏ﾎﾞｰﾄﾞ(ｱ)9真壁非耐力",      "G5-石膏ﾎﾞｰﾄﾞ(ｱ)12準耐力",         "ﾗ1-ラスボード(ｱ)7",
        "ﾗ2-ラスボード(ｱ)7+漆喰(ｱ)9",     "ﾗ3-ラスボード(ｱ)7+モルタル(ｱ)14"};
    int y = 825;
    for (const char* row : catalogue) {
        want.push_back(text(2400, y, row));
        y += 60;
    }
    ASSERT_EQ(y, 1845);
    for (int k = 1; k <= 12; ++k, y += 180) {
        // U2 holds 1.96 and 480.4; the others hold 0.
        want.push_back(text(2400, y, "U" + std::to_string(k) + "-ユーザー定義耐力要素"));
        want.push_back(text(2500, y + 60, k == 2 ? "基準耐力 2.0 kN/m" : "基準耐力 0.0 kN/m"));
        want.push_back(text(2500, y + 120, k == 2 ? "基準剛性 480 kN/Rad/m" : "基準剛性 0 kN/Rad/m"));
    }
    EXPECT_EQ(want.back(), text(2500, 3945, "基準剛性 0 kN/Rad/m"));
    want.push_back(Line("(2400,605)-(2520,605)", 6));
    want.push_back(Line("(2400,620)-(2520,620)", 6));
    want.push_back(Line("(2400,665)-(2520,665)", 2));
    want.push_back(Line("(2400,680)-(2520,680)", 2));
    EXPECT_EQ(legend, want);
}

TEST_F(WallSpecAndFramePlanFixture, AnEmptyStoreyPrintsFrameGridCaptionAndTheWholeLegend) {
    for (SheetRoutine r : {SheetRoutine::WallSpecPlan1F, SheetRoutine::WallSpecPlan2F}) {
        const Calls all = Sheet(r);
        int texts = 0, lines = 0;
        for (const std::string& c : all) {
            texts += c.starts_with("Text");
            lines += c.starts_with("Line");
        }
        EXPECT_EQ(texts, 4 + 55 + 1 + 4 + 17 + 36);  // frame, grid labels, caption, legend
        EXPECT_EQ(lines, 110 + 4);                   // grid, line samples
        EXPECT_EQ(test::Last(all), Line("(2400,680)-(2520,680)", 2));
        // Title and caption are spelt apart.
        const std::string title = test::Nth(all, 1);
        EXPECT_TRUE(title.starts_with(r == SheetRoutine::WallSpecPlan1F ? "Text (260,180) \"１階･壁仕様 伏図\""
                                                                 : "Text (260,180) \"２階壁仕様 伏図\""))
            << title;
        EXPECT_NE(std::find(all.begin(), all.end(),
                            std::string("Text (1686,4110) \"") + (r == SheetRoutine::WallSpecPlan1F ? "1" : "2") +
                                "階壁仕様 伏図\" font MS Pゴシック/9/black brush white/clear"),
                  all.end());
        // The row ends of these plans: 2206, then 2206..2234.
        EXPECT_NE(std::find(all.begin(), all.end(), "Line (260,550)-(2206,550) pen black/1/other/copy"), all.end());
        EXPECT_NE(std::find(all.begin(), all.end(), "Line (2206,550)-(2234,550) pen black/1/other/copy"), all.end());
    }
}

// ---- frame-element plans

TEST_F(WallSpecAndFramePlanFixture, FramePlanFirstStoreyElementsInLayerOrder) {
    StoreyRegisters& r = plan(Storey1F);
    AddRoom(r.RoomNames, "90", "1242", "居間");
    AddRoom(r.RoomNames, "a", "1", "壊れ");
    Add(r.MudWalls[DirY], Y(504, 1224, 1152, 11));
    Add(r.MudWalls[DirX], X(72, 180, 1224, 5));
    Add(r.MudWalls[DirX], X(54, 90, 1116, 8));  // left of X0, unknown class: band only
    Add(r.Braces[DirY], Y(144, 1224, 1152, 1, 1));
    Add(r.Braces[DirY], Y(216, 1224, 1152, 3, 2));
    Add(r.Braces[DirY], Y(288, 1224, 1152, 4, 3));
    Add(r.Braces[DirY], Y(360, 1224, 1152, 6, 3));
    Add(r.Braces[DirX], X(72, 180, 1224, 2, 3));
    Add(r.Braces[DirX], X(54, 108, 1080, 1, 3));    // first point left of X0: nothing
    Add(r.Braces[DirX], X(216, 288, 1224, 0, 3));   // no specification: bar only
    Add(r.Braces[DirX], X(72, 144, 1080, 5, 1));    // crossed with Code2 1: no mark
    Add(r.Braces[DirX], X(216, 288, 1080, 15, 3));  // outside the table: bar only
    Add(r.Braces[DirX], X(72, 144, 1008, 1, 1));
    Add(r.Braces[DirX], X(216, 288, 1008, 7, 2));
    Add(r.PartitionSpecs[DirY], Y(432, 1188, 1152, 1, 1));
    Add(r.OuterSpecs[DirX], X(72, 180, 1152, 3, 2));
    const std::string grey = " pen gray/1/solid/copy brush gray/solid";
    const std::string bar = " pen black/16/solid/copy";
    const std::string mark = " pen black/4/solid/copy brush white/solid";
    const std::string band = " pen black/1/solid/copy brush black/solid";
    EXPECT_EQ(FrameElements(SheetRoutine::FramePlan1F),
              (Calls{
                  // Underlay, outer before partition. 1152 maps to 3725.282 with
                  // 446.69; (72..180) to 261 and 569.
                  "Rectangle(267,3731,563,3719)" + grey,
                  // x 432 (1285.852), 1188 (3827.738) to 1152.
                  "Rectangle(1292,3834,1280,3719)" + grey,
                  // Crossed X brace on 1224 (3930.194): bar r8 short of the ends;
                  // middle 126 at 414.976; symbol at Round(414.976 + 28) = 443 and
                  // the y of 1202, 3867.582.
                  "Line (269,3930)-(561,3930)" + bar,
                  "Polygon (415,3930) (404,3908) (426,3908)" + mark,
                  "Polygon (415,3930) (404,3952) (426,3952)" + mark,
                  Symbol("(443,3868)", "B3"),
                  // 216..288: 671.116 and 876.028.
                  "Line (679,3930)-(868,3930)" + bar,
                  // 1080: 3520.37; 144: 466.204; symbol at Round(307.368 + 84.38) =
                  // 392 and the y of 1058, 3457.758.
                  "Line (269,3520)-(458,3520)" + bar,
                  Symbol("(392,3458)", "B7"),
                  "Line (679,3520)-(868,3520)" + bar,
                  // 1008: 3315.458; middle 108 at 363.748; symbol y of 986, 3252.846.
                  "Line (269,3315)-(458,3315)" + bar,
                  "Polygon (364,3297) (364,3333) (346,3333)" + mark,
                  Symbol("(392,3253)", "B1"),
                  // Middle 252 at 773.572; symbol at Round(801.572).
                  "Line (679,3315)-(868,3315)" + bar,
                  "Polygon (774,3297) (774,3333) (792,3333)" + mark,
                  Symbol("(802,3253)", "B9"),
                  // Y brace x 144 (466) from 3930 to 3725, r6 short; middle 1188 at
                  // 3827.738; symbol at the x of 126, 414.976.
                  "Line (466,3924)-(466,3731)" + bar,
                  "Polygon (448,3828) (484,3828) (484,3846)" + mark,
                  Symbol("(415,3828)", "B1"),
                  // x 216 (671.116); symbol at the x of 198, 619.888.
                  "Line (671,3924)-(671,3731)" + bar,
                  "Polygon (653,3828) (689,3828) (689,3810)" + mark,
                  Symbol("(620,3828)", "B5"),
                  // x 288 (876.028); symbol at the x of 270, 824.8.
                  "Line (876,3924)-(876,3731)" + bar,
                  "Polygon (876,3828) (854,3817) (854,3839)" + mark,
                  Symbol("(825,3828)", "B6"),
                  // x 360 (1080.94); symbol at the x of 342, 1029.712.
                  "Line (1081,3924)-(1081,3731)" + bar,
                  "Polygon (1081,3828) (1059,3817) (1059,3839)" + mark,
                  "Polygon (1081,3828) (1103,3817) (1103,3839)" + mark,
                  Symbol("(1030,3828)", "B8"),
                  // Mud wall X: a band r6 short of each end; symbol at plan
                  // (Round(72 - 15 + 54), 1211) = (372.286, 3893.196).
                  "Rectangle(267,3936,563,3924)" + band,
                  Symbol("(372,3893)", "T1", 6),
                  // 54..90 on 1116: 210.064, 312.52, 3622.826.
                  "Rectangle(216,3629,307,3617)" + band,
                  // Mud wall Y x 504 (1490.764): a band r6 beyond each end; symbol
                  // at plan (509, 1182) = (1504.994, 3810.662).
                  "Rectangle(1497,3936,1485,3719)" + band,
                  Symbol("(1505,3811)", "T4", 6),
                  // (90, 1242) with 446.69: (312.52, 3981.422).
                  Room("(313,3981)", "居間"),
              }));
}

TEST_F(WallSpecAndFramePlanFixture, FramePlanSecondStoreyStandsLowerWithItsOwnSymbolPlaces) {
    StoreyRegisters& r = plan(Storey2F);
    Add(r.Braces[DirX], X(72, 180, 1224, 2, 3));
    Add(r.MudWalls[DirX], X(72, 180, 1224, 7));
    AddRoom(r.RoomNames, "90", "1242", "寝室");
    Add(plan(Storey1F).Braces[DirX], X(72, 180, 1152, 2, 3));  // not on this plan
    EXPECT_EQ(FrameElements(SheetRoutine::FramePlan2F),
              (Calls{
                  // 1224 with 449.69: 3933.194; the symbol at the middle (414.976)
                  // and the y of 1200, 3864.89.
                  "Line (269,3933)-(561,3933) pen black/16/solid/copy",
                  "Polygon (415,3933) (404,3911) (426,3911) pen black/4/solid/copy brush white/solid",
                  "Polygon (415,3933) (404,3955) (426,3955) pen black/4/solid/copy brush white/solid",
                  Symbol("(415,3865)", "B3"),
                  // Mud-wall symbol at plan (Round(72 - 10 + 54), 1211): (386.516, 3896.196).
                  "Rectangle(267,3939,563,3927) pen black/1/solid/copy brush black/solid",
                  Symbol("(387,3896)", "T2", 6),
                  Room("(313,3984)", "寝室"),
              }));
}

TEST_F(WallSpecAndFramePlanFixture, FramePlanMarksAreRoundedAtScale12) {
    Add(plan(Storey1F).Braces[DirY], Y(144, 1224, 1152, 1, 1));
    // s = 1.2: x 466.204 x 1.2 = 559.4448, y 4716.2328 and 4470.3384, r6 = 7;
    // middle 3827.738 x 1.2 = 4593.2856; r18 = Round(21.6) = 22 (truncation
    // gives 21); symbol x 414.976 x 1.2 = 497.9712.
    EXPECT_EQ(FrameElements(SheetRoutine::FramePlan1F, 4000),
              (Calls{"Line (559,4709)-(559,4477) pen black/16/solid/copy",
                     "Polygon (537,4593) (581,4593) (581,4615) pen black/4/solid/copy brush white/solid",
                     Symbol("(498,4593)", "B1")}));
}

TEST_F(WallSpecAndFramePlanFixture, FramePlanHeaderCaptionLegendAndGrid) {
    for (SheetRoutine r : {SheetRoutine::FramePlan1F, SheetRoutine::FramePlan2F}) {
        const bool first = r == SheetRoutine::FramePlan1F;
        const Calls all = Sheet(r);
        // The first storey's header names the 物件名 with 邸.
        EXPECT_EQ(test::Nth(all, 0), first ? "Text (190,20) \"ロクサム　　　物件名：A棟 　 邸　　2024/3/05 pm 02:07:09\" "
                                  "font MS Ｐ明朝/9/black brush white/clear"
                                : "Text (190,20) \"ロクサム　　　計画名：A棟 　 2024/3/05 pm 02:07:09\" "
                                  "font MS Ｐ明朝/9/black brush white/clear");
        const std::string caption = first ? "１階軸組要素伏図" : "２階軸組要素伏図";
        const Calls legend = After(all, "Text (2600,180)");  // the empty box ends the frame
        const std::string t9 = "\" font MS Pゴシック/9/black brush white/clear";
        Calls want{"Text (1686,4110) \"" + caption + t9};
        const std::pair<int, const char*> marks[] = {{500, "凡例"},
                                                     {585, "片筋カイ方向未調査を示す。"},
                                                     {645, "片筋カイ方向調査済を示す。"},
                                                     {705, "タスキ筋カイを示す。"},
                                                     {764, "土塗壁を示す。"},
                                                     {964, "筋カイ仕様"}};
        for (auto [y, s] : marks) want.push_back("Text (" + std::string(y == 500 || y == 964 ? "2400," : "2550,") + std::to_string(y) + ") \"" + s + t9);
        const char* specs[] = {"B1-15x90片筋カイびんた伸ばし", "B3-15x90タスキ筋カイびんた伸ばし", "B5-30x90片筋カイ釘打",
                               "B6-30x90片筋カイBP",          "B7-30x90タスキ筋カイ釘打",         "B8-30x90タスキ筋カイBP",
                               "B9-45x90片筋カイ釘打",        "B10-45x90片筋カイBP-2",           "B11-45x90タスキ筋カイ釘打",
                               "B12-45x90タスキ筋カイBP-2",   "B13-90x90片筋カイ釘打",           "B14-90x90片筋カイM12ﾎﾞﾙﾄ",
                               "B15-90x90タスキ筋カイ釘打",   "B16-90x90タスキ筋カイM12ﾎﾞﾙﾄ",     "T1-土塗壁厚4cm以上5cm未満",
                               "T2-土塗壁厚5cm以上7cm未満",   "T3-土塗壁厚7cm以上9cm未満",        "T4-土塗壁厚9cm以上"};
        int y = 1024;
        for (const char* s : specs) {
            want.push_back("Text (2400," + std::to_string(y) + ") \"" + s + t9);
            y += 60;
        }
        ASSERT_EQ(y, 2104);  // T4 at 2044
        const Calls samples{
            Line("(2420,615)-(2520,615)", 12),   Line("(2470,615)-(2480,585)", 4), Line("(2480,585)-(2460,585)", 4),
            Line("(2460,585)-(2470,615)", 4),    Line("(2420,675)-(2520,675)", 12), Line("(2460,655)-(2460,695)", 4),
            Line("(2460,695)-(2480,695)", 4),    Line("(2480,695)-(2460,655)", 4), Line("(2420,735)-(2520,735)", 12),
            Line("(2470,735)-(2480,715)", 4),    Line("(2480,715)-(2460,715)", 4), Line("(2460,715)-(2470,735)", 4),
            Line("(2470,735)-(2480,755)", 4),    Line("(2480,755)-(2460,755)", 4), Line("(2460,755)-(2470,735)", 4),
            "Rectangle(2420,795,2520,810) pen black/2/solid/copy brush black/solid",
            // The grid follows, with the row ends of the wall-specification plans.
            "Line (260,550)-(260,4034) pen black/1/other/copy"};
        want.insert(want.end(), samples.begin(), samples.end());
        ASSERT_GE(legend.size(), want.size());
        EXPECT_EQ(Calls(legend.begin(), legend.begin() + static_cast<long>(want.size())), want);
        EXPECT_NE(std::find(all.begin(), all.end(), "Line (260,550)-(2206,550) pen black/1/other/copy"), all.end());
        EXPECT_NE(std::find(all.begin(), all.end(), "Line (2206,550)-(2234,550) pen black/1/other/copy"), all.end());
        // Nothing after the grid on an empty storey.
        EXPECT_TRUE(test::Last(all).starts_with("Text (2241,4007) \"Y0\"")) << test::Last(all);
    }
}

TEST(PrintedBraceTest, FirstPointInThePlanArea) {
    EXPECT_TRUE(PrintedBraceShown(X(72, 108, 36, 1)));
    EXPECT_TRUE(PrintedBraceShown(Y(756, 1260, 1224, 1)));
    EXPECT_TRUE(PrintedBraceShown(X(720, 900, 1260, 1)));  // only the first point is tested
    EXPECT_FALSE(PrintedBraceShown(X(54, 108, 1224, 1)));
    EXPECT_FALSE(PrintedBraceShown(X(774, 810, 1224, 1)));
    EXPECT_FALSE(PrintedBraceShown(X(72, 108, 18, 1)));
    EXPECT_FALSE(PrintedBraceShown(Y(108, 1278, 1224, 1)));
}

TEST(MudWallLabelTest, TheFourThicknessClasses) {
    EXPECT_EQ(MudWallLabel(5), "T1");
    EXPECT_EQ(MudWallLabel(7), "T2");
    EXPECT_EQ(MudWallLabel(9), "T3");
    EXPECT_EQ(MudWallLabel(11), "T4");
    for (int code : {0, 1, 6, 8, 10, 12, -5}) EXPECT_EQ(MudWallLabel(code), "") << code;
}

// Every segment, brace and mud wall of the finished fixtures reaches its plan.
TEST(WallSpecAndFramePlansOnFixtures, EveryRecordIsPrinted) {
    int segments = 0, braces = 0, mudWalls = 0;
    for (const char* file : {"/one_storey_finished.rk5", "/two_storey_finished.rk5"}) {
        Project p;
        GeneralItemsForm f = DefaultGeneralItemsForm();
        OpenLoadedProject(p, f, ReadProjectFile(std::string(RK_GOLDEN_DIR) + file));
        SheetContext ctx{p, f, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; }};
        for (Storey s : {Storey1F, Storey2F}) {
            const StoreyRegisters& r = p.plan(s);
            int specs = 0, shownBraces = 0, muds = 0;
            for (Dir d : {DirX, DirY}) {
                specs += r.OuterSpecs[d].count + r.PartitionSpecs[d].count;
                for (int i = 1; i <= r.Braces[d].count; ++i) shownBraces += PrintedBraceShown(r.Braces[d][i]);
                muds += r.MudWalls[d].count;
            }
            segments += specs;
            braces += shownBraces;
            mudWalls += muds;

            RecordingPrintJob spec;
            PrintSheet(spec, ctx, s == Storey1F ? SheetRoutine::WallSpecPlan1F : SheetRoutine::WallSpecPlan2F);
            int doubleLines = 0;
            for (const auto& c : spec.recording().calls()) doubleLines += c.op == Op::LineTo && c.pen.style == PenStyle::Solid;
            EXPECT_EQ(doubleLines, 4 + 2 * specs) << s;

            RecordingPrintJob frame;
            PrintSheet(frame, ctx, s == Storey1F ? SheetRoutine::FramePlan1F : SheetRoutine::FramePlan2F);
            int bars = 0, greys = 0, bands = 0;
            for (const auto& c : frame.recording().calls()) {
                bars += c.op == Op::LineTo && c.pen.width == 16;
                greys += c.op == Op::Rectangle && c.brush.color == clGray;
                bands += c.op == Op::Rectangle && c.brush.color == clBlack && c.pen.width == 1;
            }
            EXPECT_EQ(bars, shownBraces) << s;
            EXPECT_EQ(greys, specs) << s;
            EXPECT_EQ(bands, muds) << s;
        }
    }
    EXPECT_GT(segments, 0);
    EXPECT_GT(braces, 0);
    EXPECT_GT(mudWalls, 0);
}

}  // namespace
}  // namespace rk
