// Overlap resolution of a new line element and its forecast.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/edit/overlap.h"
#include "core/edit/tools.h"
#include "fake_plan_ui.h"

namespace rk {
namespace {

const std::string kCut = "入力が重複しています。\r重複部分をカットします！";
const std::string kRemoval = "入力が重複しています！\r既入力部分をカットします！";

struct PlanOverlapTest : ::testing::Test {
    void SetUp() override {
        ClearProjectData(*p);
        tools.SpeedButton(2).Down = true;
        p->DragState = 1;
    }
    // The new segment as the drag commit leaves it, in screen px of the zoom.
    void drag(int x1, int y1, int x2, int y2) { p->NewX1 = x1, p->NewY1 = y1, p->NewX2 = x2, p->NewY2 = y2; }
    void resolve() { ResolveOverlap(*p, tools, ui, SegmentKind::Walls, Storey1F); }
    LineRegister100& wx() { return p->plan(Storey1F).Walls[DirX]; }
    LineRegister100& wy() { return p->plan(Storey1F).Walls[DirY]; }

    std::unique_ptr<Project> p = std::make_unique<Project>();
    PlanTools tools;
    test::FakePlanUi ui;
};

// On y 1224: A 72..216 (slot 1), B 252..324 (slot 2), C 360..540 (slot 3);
// the slots' VacatedMarks 0, 1, 0, 1.
void WorkedExample(LineRegister100& w) {
    w.count = 3;
    w[1] = {72, 1224, 216, 1224, 1, 1, 0};
    w[2] = {252, 1224, 324, 1224, 2, 2, 1};
    w[3] = {360, 1224, 540, 1224, 1, 3, 0};
    w[4].VacatedMark = 1;
}

TEST_F(PlanOverlapTest, WorkedExampleAtBothZooms) {
    for (int zoom : {100, 200}) {
        SCOPED_TRACE(zoom);
        ClearProjectData(*p);
        p->DragState = 1;
        ui.messages.clear();
        WorkedExample(wx());
        p->ZoomPercent = zoom;
        if (zoom == 100)
            drag(180, 1224, 396, 1224);
        else
            drag(360, 2448, 792, 2448);
        p->InputAccepted = 0;
        resolve();
        // Pass 1 cuts C, pass 2 cuts A, pass 6 removes B.
        EXPECT_EQ(ui.messages, (std::vector<std::string>{kCut, kCut, kRemoval}));
        EXPECT_EQ(wx().count, 2);
        EXPECT_EQ(wx()[1], (TPlanSegment{72, 1224, 180, 1224, 1, 1, 0}));
        EXPECT_EQ(wx()[2], (TPlanSegment{396, 1224, 540, 1224, 1, 3, 1}));  // six fields move, the mark stays
        EXPECT_EQ(wx()[3], (TPlanSegment{0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(wx()[4], (TPlanSegment{0, 0, 0, 0, 0, 0, 1}));
        EXPECT_EQ(p->InputAccepted, 1);
        EXPECT_EQ(p->NewX1, zoom == 100 ? 180 : 360);  // the new segment is not written
    }
}

struct PassCase {
    const char* what;
    TPlanSegment stored;
    std::vector<TPlanSegment> after;  // the register's slots 1.. afterwards
    std::vector<std::string> messages;
};

// One stored segment against the new X wall 180..396 on y 540, or the new Y
// wall on x 432 from 1188 up to 1080.
TEST_F(PlanOverlapTest, EachPassOnOneStoredSegment) {
    const std::vector<PassCase> xCases{
        {"pass 1", {252, 540, 468, 540, 1, 2, 0}, {{396, 540, 468, 540, 1, 2, 0}}, {kCut}},
        {"pass 2", {108, 540, 252, 540, 1, 2, 0}, {{108, 540, 180, 540, 1, 2, 0}}, {kCut}},
        {"pass 3", {180, 540, 468, 540, 1, 2, 0}, {{396, 540, 468, 540, 1, 2, 0}}, {kCut}},
        {"pass 4", {108, 540, 396, 540, 1, 2, 0}, {{108, 540, 180, 540, 1, 2, 0}}, {kCut}},
        {"pass 5 splits",
         {72, 540, 540, 540, 1, 2, 0},
         {{72, 540, 180, 540, 1, 2, 0}, {396, 540, 540, 540, 1, 2, 0}},
         {kCut, kCut}},
        {"pass 6", {216, 540, 360, 540, 1, 2, 0}, {}, {kRemoval}},
        {"identical", {180, 540, 396, 540, 1, 2, 0}, {}, {kRemoval}},
        {"touching the start", {72, 540, 180, 540, 1, 2, 0}, {{72, 540, 180, 540, 1, 2, 0}}, {}},
        {"touching the end", {396, 540, 540, 540, 1, 2, 0}, {{396, 540, 540, 540, 1, 2, 0}}, {}},
        {"parallel", {72, 576, 540, 576, 1, 2, 0}, {{72, 576, 540, 576, 1, 2, 0}}, {}},
    };
    const std::vector<PassCase> yCases{
        {"pass 7", {432, 1224, 432, 1116, 1, 2, 0}, {{432, 1224, 432, 1188, 1, 2, 0}}, {kCut}},
        {"pass 8", {432, 1152, 432, 1008, 1, 2, 0}, {{432, 1080, 432, 1008, 1, 2, 0}}, {kCut}},
        {"pass 9", {432, 1188, 432, 1008, 1, 2, 0}, {{432, 1080, 432, 1008, 1, 2, 0}}, {kCut}},
        {"pass 10", {432, 1224, 432, 1080, 1, 2, 0}, {{432, 1224, 432, 1188, 1, 2, 0}}, {kCut}},
        {"pass 11 splits",
         {432, 1224, 432, 1008, 1, 2, 0},
         {{432, 1224, 432, 1188, 1, 2, 0}, {432, 1080, 432, 1008, 1, 2, 0}},
         {kCut, kCut}},
        {"pass 12", {432, 1152, 432, 1116, 1, 2, 0}, {}, {kRemoval}},
        {"identical", {432, 1188, 432, 1080, 1, 2, 0}, {}, {kRemoval}},
        {"touching below", {432, 1260, 432, 1188, 1, 2, 0}, {{432, 1260, 432, 1188, 1, 2, 0}}, {}},
        {"touching above", {432, 1080, 432, 1008, 1, 2, 0}, {{432, 1080, 432, 1008, 1, 2, 0}}, {}},
        {"parallel", {468, 1224, 468, 1008, 1, 2, 0}, {{468, 1224, 468, 1008, 1, 2, 0}}, {}},
    };
    for (Dir d : {DirX, DirY}) {
        for (const PassCase& c : d == DirX ? xCases : yCases) {
            SCOPED_TRACE(c.what);
            ClearProjectData(*p);
            p->DragState = 1;
            ui.messages.clear();
            LineRegister100& w = d == DirX ? wx() : wy();
            w.count = 1;
            w[1] = c.stored;
            if (d == DirX)
                drag(180, 540, 396, 540);
            else
                drag(432, 1188, 432, 1080);
            resolve();
            EXPECT_EQ(ui.messages, c.messages);
            ASSERT_EQ(w.count, int(c.after.size()));
            for (size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(w[int(i) + 1], c.after[i]) << i;
            EXPECT_EQ(w[int(c.after.size()) + 1], TPlanSegment{});
            EXPECT_EQ((d == DirX ? wy() : wx()).count, 0);
        }
    }
}

TEST_F(PlanOverlapTest, TJunctionsAreLeftAlone) {
    wy().count = 1;
    wy()[1] = {180, 1224, 180, 1008, 1, 1, 0};
    wx().count = 1;
    wx()[1] = {72, 1224, 540, 1224, 1, 1, 0};
    const StoreyRegisters before = p->plan(Storey1F);
    drag(180, 1116, 396, 1116);  // starts on the middle of the Y wall
    resolve();
    drag(252, 1224, 252, 1080);  // lower end on the middle of the X wall
    resolve();
    EXPECT_EQ(p->plan(Storey1F), before);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PlanOverlapTest, SeveralStoredSegmentsInPassOrder) {
    // New 144..540 on y 540 against S1 72..144 (touching), S2 144..216,
    // S3 252..360, S4 360..468 (covered) and S5 468..612 (pass 1).
    wx().count = 5;
    wx()[1] = {72, 540, 144, 540, 1, 1, 0};
    wx()[2] = {144, 540, 216, 540, 1, 2, 0};
    wx()[3] = {252, 540, 360, 540, 1, 3, 0};
    wx()[4] = {360, 540, 468, 540, 2, 1, 0};
    wx()[5] = {468, 540, 612, 540, 2, 2, 0};
    drag(144, 540, 540, 540);
    resolve();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{kCut, kRemoval, kRemoval, kRemoval}));
    EXPECT_EQ(wx().count, 2);
    EXPECT_EQ(wx()[1], (TPlanSegment{72, 540, 144, 540, 1, 1, 0}));
    EXPECT_EQ(wx()[2], (TPlanSegment{540, 540, 612, 540, 2, 2, 0}));
    EXPECT_EQ(wx()[3], TPlanSegment{});
}

TEST_F(PlanOverlapTest, RemovalsAtSlotsOneAndThree) {
    wx().count = 3;
    wx()[1] = {180, 540, 252, 540, 1, 1, 0};
    wx()[2] = {180, 576, 396, 576, 1, 2, 0};
    wx()[3] = {288, 540, 396, 540, 1, 3, 0};
    drag(180, 540, 396, 540);
    resolve();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{kRemoval, kRemoval}));
    EXPECT_EQ(wx().count, 1);
    EXPECT_EQ(wx()[1], (TPlanSegment{180, 576, 396, 576, 1, 2, 0}));
}

TEST_F(PlanOverlapTest, SplitFarPartGoesAfterTheCompaction) {
    // The split record in slot 1 and two records on other lines: the far
    // part goes after them.
    wx().count = 3;
    wx()[1] = {72, 540, 540, 540, 1, 2, 0};
    wx()[2] = {216, 576, 324, 576, 2, 1, 0};
    wx()[3] = {72, 612, 540, 612, 2, 3, 0};
    drag(180, 540, 396, 540);
    resolve();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{kCut, kCut}));
    EXPECT_EQ(wx().count, 4);
    EXPECT_EQ(wx()[1], (TPlanSegment{72, 540, 180, 540, 1, 2, 0}));
    EXPECT_EQ(wx()[4], (TPlanSegment{396, 540, 540, 540, 1, 2, 0}));

    ClearProjectData(*p);
    p->DragState = 1;
    ui.messages.clear();
    wx().count = 3;
    wx()[1] = {72, 576, 540, 576, 1, 2, 0};
    // Covered by the new segment (a file's record: it overlaps slot 1), so
    // removed after the split's two messages, and the far part follows the
    // compaction.
    wx()[2] = {216, 576, 324, 576, 2, 1, 0};
    wx()[3] = {72, 612, 540, 612, 2, 3, 0};
    drag(180, 576, 396, 576);
    resolve();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{kCut, kCut, kRemoval}));
    EXPECT_EQ(wx().count, 3);
    EXPECT_EQ(wx()[1], (TPlanSegment{72, 576, 180, 576, 1, 2, 0}));
    EXPECT_EQ(wx()[2], (TPlanSegment{72, 612, 540, 612, 2, 3, 0}));
    EXPECT_EQ(wx()[3], (TPlanSegment{396, 576, 540, 576, 1, 2, 0}));
}

// 100 X walls of 36 px on the lines y 1260, 1224, ... (20 per line).
void FillWalls(LineRegister100& w) {
    w.count = 100;
    for (int i = 1; i <= 100; ++i) {
        const int line = (i - 1) / 19, k = (i - 1) % 19;
        w[i] = {72 + 36 * k, 1260 - 36 * line, 108 + 36 * k, 1260 - 36 * line, 1, 1, 0};
    }
}

TEST_F(PlanOverlapTest, FullRegister) {
    FillWalls(wx());
    // The new wall covers the stored 72..108 on y 1260: the count drops
    // before the caller's limit check.
    drag(72, 1260, 108, 1260);
    OverlapForecast f = ForecastOverlap(*p, tools, SegmentKind::Walls, Storey1F);
    EXPECT_EQ(f.removals[DirX], 1);
    EXPECT_EQ(f.countAfter[DirX], 99);
    resolve();
    EXPECT_EQ(wx().count, 99);
    EXPECT_EQ(ui.messages, std::vector<std::string>{kRemoval});

    // A full register in which a split finds no free slot: the near part is
    // cut, the far part is dropped without a message of its own.
    FillWalls(wx());
    wx()[100] = {72, 540, 756, 540, 1, 1, 0};
    ui.messages.clear();
    drag(180, 540, 396, 540);
    f = ForecastOverlap(*p, tools, SegmentKind::Walls, Storey1F);
    EXPECT_EQ(f.splits[DirX], 0);
    EXPECT_EQ(f.lostFarParts[DirX], 1);
    resolve();
    EXPECT_EQ(ui.messages, std::vector<std::string>{kCut});
    EXPECT_EQ(wx().count, 100);
    EXPECT_EQ(wx()[100], (TPlanSegment{72, 540, 180, 540, 1, 1, 0}));
}

TEST_F(PlanOverlapTest, ClosedGatesAndOtherRegisters) {
    WorkedExample(wx());
    p->plan(Storey1F).Openings[DirX] = wx();
    p->plan(Storey2F).Walls[DirX] = wx();
    const StoreyRegisters before1 = p->plan(Storey1F), before2 = p->plan(Storey2F);
    drag(180, 1224, 396, 1224);
    p->InputAccepted = 0;

    p->DragState = 0;
    resolve();
    p->DragState = 1;
    tools.SpeedButton(2).Down = false;
    tools.SpeedButton(3).Down = true;  // the opening tool with the wall resolver
    resolve();
    EXPECT_EQ(p->plan(Storey1F), before1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(p->InputAccepted, 0);
    EXPECT_FALSE(ForecastOverlap(*p, tools, SegmentKind::Walls, Storey1F).gateOpen);
    // Foundations have no second storey: their gate never opens there.
    tools.SpeedButton(9).Down = true;
    EXPECT_FALSE(ForecastOverlap(*p, tools, SegmentKind::Foundations, Storey2F).gateOpen);

    // The second storey's wall resolver changes its own register only.
    tools.SpeedButton(3).Down = false;
    tools.SpeedButton(2).Down = true;
    ResolveOverlap(*p, tools, ui, SegmentKind::Walls, Storey2F);
    EXPECT_EQ(p->plan(Storey1F), before1);
    EXPECT_EQ(p->plan(Storey2F).Walls[DirX].count, 2);
    EXPECT_EQ(p->plan(Storey2F).Openings, before2.Openings);

    // Either gable tool opens both gable resolvers.
    for (int button : {58, 59}) {
        tools.SpeedButton(2).Down = tools.SpeedButton(58).Down = tools.SpeedButton(59).Down = false;
        tools.SpeedButton(button).Down = true;
        for (Storey s : {Storey1F, Storey2F}) {
            LineRegister50& g = p->plan(s).GableWalls[DirX];
            g.count = 1;
            g[1] = {180, 1224, 396, 1224, 1, 1, 0};
            ResolveOverlap(*p, tools, ui, SegmentKind::GableWalls, s);
            EXPECT_EQ(g.count, 0) << button << " " << s;
        }
    }
}

// The forecast on random registers: it changes nothing, and the call then
// does what it said.
TEST_F(PlanOverlapTest, ForecastMatchesTheCall) {
    std::mt19937 g(7);
    const auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
    for (int t = 0; t < 300; ++t) {
        ClearProjectData(*p);
        p->DragState = 1;
        ui.messages.clear();
        // Few lines and short steps, so that segments overlap often; stored
        // segments of one line may overlap each other too.
        for (Dir d : {DirX, DirY}) {
            LineRegister100& w = d == DirX ? wx() : wy();
            w.count = in(0, t % 10 == 0 ? 100 : 12);
            for (int i = 1; i <= w.count; ++i) {
                const int line = 432 + 36 * in(0, 2);
                const int a = 540 + 36 * in(0, 8), b = a + 36 * in(1, 4);
                w[i] = d == DirX ? TPlanSegment{a - 360, line + 108, b - 360, line + 108, 1, in(1, 3), in(0, 1)}
                                 : TPlanSegment{line, b, line, a, 2, in(1, 3), in(0, 1)};
            }
        }
        const int line = 432 + 36 * in(0, 2);
        const int a = 540 + 36 * in(0, 8), b = a + 36 * in(1, 6);
        if (in(0, 1) == 0)
            drag(a - 360, line + 108, b - 360, line + 108);
        else
            drag(line, b, line, a);

        const StoreyRegisters before = p->plan(Storey1F);
        const OverlapForecast f = ForecastOverlap(*p, tools, SegmentKind::Walls, Storey1F);
        ASSERT_EQ(p->plan(Storey1F), before);
        ASSERT_TRUE(ui.messages.empty());
        resolve();
        EXPECT_EQ(int(ui.messages.size()), f.messages()) << t;
        int removals = 0;
        for (const auto& m : ui.messages) removals += m == kRemoval;
        EXPECT_EQ(removals, f.removals[DirX] + f.removals[DirY]) << t;
        for (Dir d : {DirX, DirY}) {
            const LineRegister100& w = d == DirX ? wx() : wy();
            EXPECT_EQ(w.count, f.countAfter[d]) << t;
            EXPECT_EQ(w.count, before.Walls[d].count - f.removals[d] + f.splits[d]) << t;
            // Dense and clear above the count.
            for (int i = 1; i <= 100; ++i) EXPECT_EQ(w[i].X1 != 0, i <= w.count) << t << " slot " << i;
        }
    }
}

}  // namespace
}  // namespace rk
