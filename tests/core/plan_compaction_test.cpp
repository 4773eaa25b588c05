// The flag compaction against the coordinate sweeps as first described for
// each register kind (written out here, in the test only), on random valid
// registers; and what the flags change for a damaged register.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "core/edit/compaction.h"
#include "core/edit/delete_at.h"
#include "core/edit/tools.h"
#include "core/text/numtext.h"
#include "fake_plan_ui.h"

namespace rk {
namespace {

// True below 72 or above 756. The sweeps treat a slot whose tested coordinate falls outside this
// range as empty, so an all-zero slot always counts as empty.
bool OutX(int v) { return v < 72 || v > 756; }
// The same test for Y, with the range 36..1260.
bool OutY(int v) { return v < 36 || v > 1260; }

// ---- the coordinate sweeps, literally

// A segment register after a deletion: X register tests X1 and X2, Y register
// Y1 and Y2; all seven fields move; a vacated slot gets six 0 and mark 1.
template <class Reg>
void LiteralAfterDeletion(Reg& reg, Dir d) {
    // There are c - 1 passes over slots 1..c-1; the counter s only repeats the pass. An empty slot
    // takes slot i+1 and leaves it zeroed with mark 1, which is empty again. So a gap climbs one
    // slot per step, and every gap reaches the top within c - 1 passes. Slot 0 is never touched.
    const int c = Reg::capacity;
    for (int s = 1; s <= c - 1; ++s)
        for (int i = 1; i <= c - 1; ++i) {
            const TPlanSegment& r = reg[i];
            // Only the two coordinates along the register's direction are tested. The count is
            // ignored, so slots above it are rewritten as well.
            const bool empty = d == DirX ? (OutX(r.X1) || OutX(r.X2)) : (OutY(r.Y1) || OutY(r.Y2));
            if (empty) {
                reg[i] = reg[i + 1];
                reg[i + 1] = TPlanSegment{0, 0, 0, 0, 0, 0, 1};
            }
        }
}

// After an overlap resolution: X1 outside 72..756 or Y1 outside 36..1260;
// six fields move, VacatedMark stays.
template <class Reg>
void LiteralAfterOverlap(Reg& reg) {
    const int c = Reg::capacity;
    // Unlike the deletion sweep, X1 and Y1 are tested in both directions. Each slot keeps its own
    // VacatedMark while the other six fields shift down.
    for (int s = 1; s <= c - 1; ++s)
        for (int j = 1; j <= c - 1; ++j)
            if (OutX(reg[j].X1) || OutY(reg[j].Y1)) {
                TPlanSegment& a = reg[j];
                TPlanSegment& b = reg[j + 1];
                a.X1 = b.X1, a.Y1 = b.Y1, a.X2 = b.X2, a.Y2 = b.Y2, a.Code1 = b.Code1, a.Code2 = b.Code2;
                b.X1 = b.Y1 = b.X2 = b.Y2 = b.Code1 = b.Code2 = 0;
            }
}

// Columns are swept with fixed bounds, slots 1..200. Only X, Y and JointKind move; the further
// fields stay with their slot.
void LiteralColumns(ColumnRegister& reg) {
    for (int s = 1; s <= 199; ++s)
        for (int i = 1; i <= 199; ++i)
            if (OutX(reg[i].X) || OutY(reg[i].Y)) {
                reg[i].X = reg[i + 1].X, reg[i].Y = reg[i + 1].Y, reg[i].JointKind = reg[i + 1].JointKind;
                reg[i + 1].X = reg[i + 1].Y = reg[i + 1].JointKind = 0;
            }
}

// Footing stones move and clear only X1 and Y1, so the other five fields of each slot stay put.
void LiteralFootingStones(FootingStoneRegister& reg) {
    for (int s = 1; s <= 199; ++s)
        for (int i = 1; i <= 199; ++i)
            if (OutX(reg[i].X1) || OutY(reg[i].Y1)) {
                reg[i].X1 = reg[i + 1].X1, reg[i].Y1 = reg[i + 1].Y1;
                reg[i + 1].X1 = reg[i + 1].Y1 = 0;
            }
}

// Room names hold their coordinates as text, converted with StrToInt before the range test. The
// whole record moves, and a vacated slot becomes "0", "0" and an empty name.
void LiteralRoomNames(RoomNameRegister& reg) {
    for (int s = 1; s <= 49; ++s)
        for (int i = 1; i <= 49; ++i)
            if (OutX(StrToInt(reg[i].XText)) || OutY(StrToInt(reg[i].YText))) {
                reg[i] = reg[i + 1];
                reg[i + 1] = TRoomName{"0", "0", ""};
            }
}

void LiteralRects(RectRegister& reg, bool codes) {
    // Rectangles have their own bounds, 36..756 in X and 36..1296 in Y, tested on both corners.
    const auto out = [](const TPlanRect& r) {
        return r.X1 < 36 || r.X1 > 756 || r.X2 < 36 || r.X2 > 756 || r.Y1 < 36 || r.Y1 > 1296 || r.Y2 < 36 ||
               r.Y2 > 1296;
    };
    // 20 passes over slots 1..19. The code fields move only when codes is set; otherwise they stay
    // with their slot.
    for (int s = 1; s <= 20; ++s)
        for (int j = 1; j <= 19; ++j)
            if (out(reg[j])) {
                TPlanRect& a = reg[j];
                TPlanRect& b = reg[j + 1];
                a.X1 = b.X1, a.Y1 = b.Y1, a.X2 = b.X2, a.Y2 = b.Y2, a.Kind = b.Kind;
                b.X1 = b.Y1 = b.X2 = b.Y2 = b.Kind = 0;
                if (codes) {
                    a.Code1 = b.Code1, a.Code2 = b.Code2;
                    b.Code1 = b.Code2 = 0;
                }
            }
}

// ---- random valid registers

class Random {
public:
    explicit Random(unsigned seed) : g_(seed) {}
    int in(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g_); }
    // Grid points in steps of 18: px gives 72 + 18·k for k in 0..38, that is 72..756. py gives
    // 36..1260. Both always pass OutX and OutY.
    int px() { return 72 + 18 * in(0, 38); }
    int py() { return 36 + 18 * in(0, 68); }
    bool coin() { return in(0, 1) == 1; }

private:
    // Each test seeds its own generator, so a failing trial number repeats on every run.
    std::mt19937 g_;
};

// A valid segment register: X or Y segments in 1..count, zeros above (with
// any VacatedMark), slot 0 arbitrary.
template <class Reg>
void FillSegments(Reg& reg, Dir d, Random& r) {
    reg.count = r.in(0, Reg::capacity);
    // Slot 0 gets random values and a random mark, so a compaction that touched it would show up
    // as a mismatch.
    reg[0] = TPlanSegment{r.in(-9, 9), 5, 6, 7, 8, 9, r.in(0, 1)};
    for (int i = 1; i <= Reg::capacity; ++i) {
        TPlanSegment s{0, 0, 0, 0, 0, 0, r.in(0, 1)};
        if (i <= reg.count) {
            if (d == DirX) {
                s.Y1 = s.Y2 = r.py();
                // X1 stops one step short of 756, so (756 - X1)/18 is at least 1: X1 = 738 leaves
                // exactly one step. Y segments run from the larger Y1 down to Y2; Y2 at most 1242
                // likewise leaves one step to 1260.
                s.X1 = 72 + 18 * r.in(0, 37);
                s.X2 = s.X1 + 18 * r.in(1, (756 - s.X1) / 18);
            } else {
                s.X1 = s.X2 = r.px();
                s.Y2 = 36 + 18 * r.in(0, 67);
                s.Y1 = s.Y2 + 18 * r.in(1, (1260 - s.Y2) / 18);
            }
            s.Code1 = r.in(1, 14), s.Code2 = r.in(1, 3);
        }
        reg[i] = s;
    }
}

// Empties random counted slots with `clear`, lowering the count, and returns
// the flags of the edit.
template <class Reg, class Clear>
VacantSlots<Reg::capacity> EmptySome(Reg& reg, Random& r, Clear clear) {
    // The flags are built from the count before any slot is emptied, and each cleared slot is
    // reported through vacate as it goes.
    VacantSlots<Reg::capacity> vacant(reg.count);
    const int n = reg.count;
    const int p = r.in(0, 3);  // 0: none; else about 1 in 2, 4 or 8
    for (int i = 1; i <= n; ++i)
        if (p > 0 && r.in(0, (1 << p) - 1) == 0) {
            clear(reg[i]);
            vacant.vacate(i);
            --reg.count;
        }
    return vacant;
}

constexpr int kTrials = 150;

TEST(PlanCompactionTest, SegmentsAfterDeletionMatchTheCoordinateSweeps) {
    Random r(1);
    for (int t = 0; t < kTrials; ++t) {
        for (Dir d : {DirX, DirY}) {
            LineRegister100 a;
            FillSegments(a, d, r);
            auto vacant = EmptySome(a, r, VacateSegment);
            // The copy is taken after emptying, so both sides start from the same register. The
            // flag compaction runs on one, the literal sweep on the other, and the results must
            // match field for field.
            LineRegister100 b = a;
            CompactAfterDeletion(a, vacant);
            LiteralAfterDeletion(b, d);
            ASSERT_EQ(a, b) << "trial " << t << " dir " << d;

            LineRegister50 c;
            FillSegments(c, d, r);
            auto vacant50 = EmptySome(c, r, VacateSegment);
            LineRegister50 e = c;
            CompactAfterDeletion(c, vacant50);
            LiteralAfterDeletion(e, d);
            ASSERT_EQ(c, e) << "trial " << t << " dir " << d;
        }
    }
}

TEST(PlanCompactionTest, SegmentsAfterOverlapMatchTheCoordinateSweeps) {
    Random r(2);
    for (int t = 0; t < kTrials; ++t) {
        for (Dir d : {DirX, DirY}) {
            LineRegister100 a;
            FillSegments(a, d, r);
            // RemoveSegment empties slots here, as VacateSegment does for deletion; each is paired
            // with the sweep it is compared against.
            auto vacant = EmptySome(a, r, RemoveSegment);
            LineRegister100 b = a;
            CompactAfterOverlap(a, vacant);
            LiteralAfterOverlap(b);
            ASSERT_EQ(a, b) << "trial " << t << " dir " << d;
        }
    }
}

TEST(PlanCompactionTest, ColumnsAndFootingStonesMatchTheCoordinateSweeps) {
    Random r(3);
    for (int t = 0; t < kTrials; ++t) {
        ColumnRegister a;
        a.count = r.in(0, 200);
        for (int i = 1; i <= 200; ++i) {
            // The three further fields hold anything; they stay with their slot.
            a[i] = TPlanColumn{0, 0, 0, r.in(0, 9), r.in(0, 9), r.in(0, 9)};
            // Only counted slots get grid coordinates and a JointKind of 1..3. Uncounted slots
            // keep zero coordinates and so read as empty to the sweep.
            if (i <= a.count) a[i].X = r.px(), a[i].Y = r.py(), a[i].JointKind = r.in(1, 3);
        }
        auto vacant = EmptySome(a, r, ClearColumn);
        ColumnRegister b = a;
        CompactColumns(a, vacant);
        LiteralColumns(b);
        ASSERT_EQ(a, b) << "trial " << t;

        FootingStoneRegister c;
        c.count = r.in(0, 200);
        for (int i = 0; i <= 200; ++i) {
            c[i] = TPlanSegment{0, 0, r.in(0, 3), r.in(0, 3), r.in(0, 3), r.in(0, 3), r.in(0, 1)};
            // Slot 0 is filled here too, but its X1 and Y1 stay 0, and neither side touches it.
            if (i >= 1 && i <= c.count) c[i].X1 = r.px(), c[i].Y1 = r.py();
        }
        auto vacantStones = EmptySome(c, r, ClearFootingStone);
        FootingStoneRegister e = c;
        CompactFootingStones(c, vacantStones);
        LiteralFootingStones(e);
        ASSERT_EQ(c, e) << "trial " << t;
    }
}

TEST(PlanCompactionTest, RoomNamesAndRectanglesMatchTheCoordinateSweeps) {
    Random r(4);
    for (int t = 0; t < kTrials; ++t) {
        RoomNameRegister a;
        a.count = r.in(0, 50);
        for (int i = 1; i <= 50; ++i)
            a[i] = i <= a.count ? TRoomName{IntToStr(r.px()), IntToStr(r.py()), "室" + IntToStr(i)}
                                : TRoomName{"0", "0", r.coin() ? "0" : ""};
        auto vacant = EmptySome(a, r, ClearRoomName);
        RoomNameRegister b = a;
        CompactRoomNames(a, vacant);
        LiteralRoomNames(b);
        ASSERT_EQ(a, b) << "trial " << t;

        for (bool codes : {false, true}) {
            RectRegister c;
            c.count = r.in(0, 20);
            for (int i = 1; i <= 20; ++i) {
                // Fields a kind does not clear hold anything and stay with their slot.
                c[i] = TPlanRect{0, 0, 0, 0, codes ? 0 : r.in(1, 9), codes ? 0 : r.in(1, 9), 0};
                if (i <= c.count) {
                    c[i].X1 = 36 + 18 * r.in(0, 38);
                    c[i].X2 = c[i].X1 + 18 * r.in(1, (756 - c[i].X1) / 18);
                    c[i].Y2 = 36 + 18 * r.in(0, 68);
                    c[i].Y1 = c[i].Y2 + 18 * r.in(1, (1296 - c[i].Y2) / 18);
                    c[i].Kind = r.in(1, 7);
                    // Codes are drawn only when the kind keeps them. Otherwise the fields keep the
                    // random 1..9 set above, which neither side may move.
                    if (codes) c[i].Code1 = r.in(1, 11), c[i].Code2 = r.in(12, 21);
                }
            }
            // The lambda fixes codes, so ClearRect empties the same fields that CompactRects and
            // the sweep move.
            auto vacantRects = EmptySome(c, r, [codes](TPlanRect& x) { ClearRect(x, codes); });
            RectRegister e = c;
            CompactRects(c, vacantRects, codes);
            LiteralRects(e, codes);
            ASSERT_EQ(c, e) << "trial " << t << " codes " << codes;
        }
    }
}

// ---- damaged registers (from a file): the flags, not the coordinates, decide

struct DamagedRegisterTest : ::testing::Test {
    void SetUp() override {
        // Each test starts from a cleared project on sheet 1 with speed button 2 down. The
        // room-name test lowers it and presses button 4 instead before deleting.
        ClearProjectData(*p);
        tools.SpeedButton(2).Down = true;
        p->CurrentSheet = 1;
    }
    std::unique_ptr<Project> p = std::make_unique<Project>();
    PlanTools tools;
    test::FakePlanUi ui;
};

TEST_F(DamagedRegisterTest, ACountedRecordOutsideTheAreaSurvives) {
    LineRegister100& w = p->plan(Storey1F).Walls[DirX];
    w.count = 3;
    // Three counted walls, the middle one with X beyond 756. The click at (144, 1224) lies on the
    // first wall's span 72..216.
    w[1] = {72, 1224, 216, 1224, 1, 1, 0};
    w[2] = {800, 1224, 900, 1224, 2, 2, 0};  // outside the plan area
    w[3] = {360, 1224, 540, 1224, 1, 3, 0};
    DeleteSegmentsAt(*p, tools, ui, SegmentKind::Walls, Storey1F, 144, 1224);
    // The out-of-range record is kept and moves down to slot 1, because only the deleted slot is
    // flagged. A coordinate sweep would have dropped it as empty too. Slot 3 becomes six zeros
    // with mark 1.
    EXPECT_EQ(w.count, 2);
    EXPECT_EQ(w[1], (TPlanSegment{800, 1224, 900, 1224, 2, 2, 0}));
    EXPECT_EQ(w[2], (TPlanSegment{360, 1224, 540, 1224, 1, 3, 0}));
    EXPECT_EQ(w[3], (TPlanSegment{0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(DamagedRegisterTest, ARecordAboveTheCountIsNeverHit) {
    LineRegister100& w = p->plan(Storey1F).Walls[DirX];
    w.count = 1;
    w[1] = {72, 1224, 216, 1224, 1, 1, 0};
    w[2] = {360, 540, 540, 540, 1, 1, 0};  // above the count
    // The click at (432, 540) lies on the second record's span 360..540. That record is above the
    // count, so it is not hit and the register stays as it was.
    DeleteSegmentsAt(*p, tools, ui, SegmentKind::Walls, Storey1F, 432, 540);
    EXPECT_EQ(w.count, 1);
    EXPECT_EQ(w[1], (TPlanSegment{72, 1224, 216, 1224, 1, 1, 0}));
}

TEST_F(DamagedRegisterTest, ARoomNameWithABadCoordinateTextIsNeverHit) {
    tools.SpeedButton(2).Down = false;
    tools.SpeedButton(4).Down = true;
    RoomNameRegister& n = p->plan(Storey1F).RoomNames;
    n.count = 3;
    // The first two names have coordinate texts that are not plain numbers. Only the third matches
    // the click at (432, 540) and is removed. The other two keep their place and text, and the
    // freed slot 3 gets "0", "0" and an empty name.
    n[1] = {"43x", "540", "居間"};
    n[2] = {"432", "", "台所"};
    n[3] = {"432", "540", "玄関"};
    DeleteRoomNamesAt(*p, tools, ui, Storey1F, 432, 540);
    EXPECT_EQ(n.count, 2);
    EXPECT_EQ(n[1], (TRoomName{"43x", "540", "居間"}));
    EXPECT_EQ(n[2], (TRoomName{"432", "", "台所"}));
    EXPECT_EQ(n[3], (TRoomName{"0", "0", ""}));
}

}  // namespace
}  // namespace rk
