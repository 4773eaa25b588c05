// The element limit rule and its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/edit/delete_at.h"
#include "core/edit/limits.h"
#include "core/edit/tools.h"
#include "checked.h"
#include "fake_plan_ui.h"

namespace rk {
namespace {

struct PlanLimitsTest : ::testing::Test {
    // Each test starts from a project passed through ClearProjectData, so every register count and
    // MsgText start from the cleared state rather than from an earlier test.
    void SetUp() override { ClearProjectData(*p); }
    std::unique_ptr<Project> p = std::make_unique<Project>();
    test::FakePlanUi ui;
};

// The refusal and warning shown for a group, by filling a count to the
// capacity and one beyond.
std::pair<std::string, std::string> Messages(Project& p, LimitGroup g) {
    test::FakePlanUi ui;
    // Starting one below the capacity makes the first call the accepting one that warns and the
    // second the refusing one; for Walls, 99 goes to 100 with the warning, then 100 stays and is
    // refused. This helper uses its own fake window, so exactly these two messages are checked.
    int32_t count = LimitTextsOf(g).capacity - 1;
    EXPECT_TRUE(ApplyLimitRule(p, ui, g, count));
    EXPECT_FALSE(ApplyLimitRule(p, ui, g, count));
    EXPECT_EQ(ui.messages.size(), 2u);
    return {ui.messages.at(0), ui.messages.at(1)};
}

// The middle line of every warning; with it a warning has two "\r" breaks, a refusal one.
const std::string kMore = "これ以上入力するのであれば、\r";

TEST_F(PlanLimitsTest, TextsOfTheGroups) {
    struct Case {
        LimitGroup g;
        int capacity;
        std::string warning, refusal;
    };
    // Texts are compared byte for byte, so small spelling differences between a group's warning
    // and its refusal, such as how the storey digit is written, are part of what is checked.
    const std::vector<Case> cases{
        {LimitGroup::Walls, 100, "壁の入力制限100個に達しました。\r" + kMore + "不要な壁を削除してください！",
         "壁の入力制限100個を越えています。\r不要な壁を削除してください！"},
        {LimitGroup::Foundations, 50, "基礎の入力制限50個に達しました。\r" + kMore + "不要な基礎を削除してください！",
         "基礎の入力制限50個を越えています。\r不要な基礎を削除してください！"},
        {LimitGroup::FootingStones, 200,
         "束石の入力制限200個に達しました。\r" + kMore + "不要な束石・玉石を削除してください！",
         "束石の入力制限200個を越えました。\r不要な束石・玉石を削除してください！"},
        {LimitGroup::RoomNames, 50, "室名の入力数が50個に達しました。\r" + kMore + "不要な室名を削除してください！",
         "室名の入力数が50個を越えました。\r不要な室名を削除してください！"},
        {LimitGroup::ReqAreaRects1F, 20,
         "１階必耐面矩形の入力数は20個までです。\r" + kMore + "不要な矩形を削除してください！",
         "1階必耐面矩形の入力数は20個を越えました。\r不要な必耐面矩形を削除してください！"},
        {LimitGroup::GravityRects1F, 20,
         "１階重心矩形の入力数は20個までです。\r" + kMore + "不要な矩形を削除してください！",
         "1階重心矩形の入力数は20個を越えました。\r不要な矩形を削除してください！"},
        {LimitGroup::FloorSpecRects1F, 20,
         "1階床仕様矩形の入力数は20個までです。\r" + kMore + "不要な矩形を削除してください！",
         "1階床仕様矩形の入力数は20個を越えました。\r不要な矩形を削除してください！"},
        {LimitGroup::FloorSpecRects2F, 20,
         "2階屋根仕様矩形の入力数は20個までです。\r" + kMore + "不要な矩形を削除してください！",
         "2階屋根仕様矩形の入力数は20個を越えました。\r不要な矩形を削除してください！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        EXPECT_EQ(LimitTextsOf(c.g).capacity, c.capacity);
        EXPECT_EQ(Messages(*p, c.g), std::make_pair(c.warning, c.refusal));
        EXPECT_EQ(p->MsgText, c.refusal);  // MsgText keeps the last message
    }

    // Every group: its capacity in both first lines, the segment kinds'
    // "を越えています", everyone else's "を越えました", and "\r" only where
    // the lines break.
    const std::vector<int> capacities{100, 100, 50, 50, 50, 50, 50, 50, 200, 200, 50,
                                      20,  20,  20, 20, 20, 20, 20, 20};
    // The capacities list runs in enum order, so index i belongs to static_cast<LimitGroup>(i).
    for (int i = 0; i < kLimitGroupCount; ++i) {
        const LimitGroup g = static_cast<LimitGroup>(i);
        const LimitTexts& t = LimitTextsOf(g);
        EXPECT_EQ(t.capacity, capacities[static_cast<size_t>(i)]) << i;
        const auto [warning, refusal] = Messages(*p, g);
        const std::string cap = std::to_string(t.capacity) + "個";
        EXPECT_NE(warning.find(cap), std::string::npos) << i;
        EXPECT_NE(refusal.find(cap), std::string::npos) << i;
        // The first eight groups in enum order refuse with "を越えています", all later ones with
        // "を越えました"; Walls and Foundations fall in the first set, FootingStones in the second.
        EXPECT_NE(refusal.find(i < 8 ? "を越えています。\r" : "を越えました。\r"), std::string::npos) << i;
        EXPECT_EQ(std::count(refusal.begin(), refusal.end(), '\r'), 1) << i;
        EXPECT_EQ(std::count(warning.begin(), warning.end(), '\r'), 2) << i;
    }
    // A rectangle kind needs its storey to pick a group, a segment kind maps to a group alone.
    EXPECT_EQ(LimitGroupOf(RectKind::FloorSpec, Storey2F), LimitGroup::FloorSpecRects2F);
    EXPECT_EQ(LimitGroupOf(RectKind::LiveLoad, Storey1F), LimitGroup::LiveLoadRects1F);
    EXPECT_EQ(LimitGroupOf(SegmentKind::GableWalls), LimitGroup::GableWalls);
}

TEST_F(PlanLimitsTest, HundredthWallWarnsAndTheNextIsRefused) {
    LineRegister100& x = p->plan(Storey1F).Walls[DirX];
    // ApplyLimitRule increments the count it is given when it accepts, so 98 stored walls become
    // 99 here.
    x.count = 98;
    EXPECT_TRUE(ApplyLimitRule(*p, ui, LimitGroup::Walls, x.count));  // the 99th: no message
    EXPECT_EQ(x.count, 99);
    EXPECT_TRUE(ui.messages.empty());

    // Reaching exactly the capacity is accepted and warns at the same time.
    EXPECT_TRUE(ApplyLimitRule(*p, ui, LimitGroup::Walls, x.count));  // the 100th
    EXPECT_EQ(x.count, 100);
    EXPECT_EQ(test::Last(ui.messages), "壁の入力制限100個に達しました。\rこれ以上入力するのであれば、\r不要な壁を削除してください！");

    // Beyond the capacity the call returns false and leaves the count at 100.
    EXPECT_FALSE(ApplyLimitRule(*p, ui, LimitGroup::Walls, x.count));  // the 101st
    EXPECT_EQ(x.count, 100);
    EXPECT_EQ(test::Last(ui.messages), "壁の入力制限100個を越えています。\r不要な壁を削除してください！");

    // The Y walls have their own count.
    LineRegister100& y = p->plan(Storey1F).Walls[DirY];
    // The X and Y registers share the Walls group but keep separate counts, so a Y wall is silent
    // while X is full: still only two messages.
    EXPECT_TRUE(ApplyLimitRule(*p, ui, LimitGroup::Walls, y.count));
    EXPECT_EQ(y.count, 1);
    EXPECT_EQ(ui.messages.size(), 2u);
}

TEST_F(PlanLimitsTest, AfterADeletionToNinetyNineTheNextWarnsAgain) {
    LineRegister100& x = p->plan(Storey1F).Walls[DirX];
    x.count = 100;
    // One 36 px wall per line, y = 1260 - 12 * i; wall 1 runs 72..108 on y 1248, which the delete
    // at (90, 1248) hits.
    for (int i = 1; i <= 100; ++i) x[i] = {72, 1260 - 12 * i, 108, 1260 - 12 * i, 1, 1, 0};
    PlanTools tools;
    tools.SpeedButton(2).Down = true;
    p->CurrentSheet = 1;
    DeleteSegmentsAt(*p, tools, ui, SegmentKind::Walls, Storey1F, 90, 1248);
    ASSERT_EQ(x.count, 99);
    // The warning is not a one-time event: climbing back from 99 to 100 shows it again.
    EXPECT_TRUE(ApplyLimitRule(*p, ui, LimitGroup::Walls, x.count));
    EXPECT_EQ(x.count, 100);
    ASSERT_EQ(ui.messages.size(), 1u);
    // Only the first line, up to the first "\r", is compared.
    EXPECT_EQ(ui.messages[0].substr(0, ui.messages[0].find('\r')), "壁の入力制限100個に達しました。");
}

TEST_F(PlanLimitsTest, CountsOutsideTheRange) {
    // A count above the capacity (from a file) refuses and stays.
    int32_t count = 23;
    // LiveLoadRects2F holds 20, so 23 is refused without being pulled down to the capacity.
    EXPECT_FALSE(ApplyLimitRule(*p, ui, LimitGroup::LiveLoadRects2F, count));
    EXPECT_EQ(count, 23);
    EXPECT_EQ(test::Last(ui.messages), "2階積載矩形の入力数は20個を越えました。\r不要な矩形を削除してください！");
    // A count below 0 is taken as 0: the element goes into slot 1.
    count = -4;
    EXPECT_TRUE(ApplyLimitRule(*p, ui, LimitGroup::Columns, count));
    EXPECT_EQ(count, 1);
    // The accepted column is silent, so only the earlier refusal is in the list.
    EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
}  // namespace rk
