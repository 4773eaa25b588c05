// Start values of a new project, group by group.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/model/model.h"

namespace rk {
namespace {

// Puts a non-start value into every field of every record of a register.
template <class Reg>
void scribble(Reg& r) {
    // Count 7 and the values 5 and 9 differ from the zero start values, so any field the reset
    // skips shows up in allZero.
    r.count = 7;
    for (auto& rec : r.rec) {
        // With auto& the loop variable's decltype is a reference type, hence the comparison with
        // TRoomName&; records of every other register type must have X1 and Code2 or this branch
        // does not compile.
        if constexpr (std::is_same_v<decltype(rec), TRoomName&>) {
            rec = {"1", "2", "x"};
        } else {
            rec.X1 = 5;
            rec.Code2 = 9;
        }
    }
}
// Column records are filled from a six-value brace list instead of through X1 and Code2, so the
// Columns register has its own filler.
void scribbleColumns(ColumnRegister& r) {
    r.count = 3;
    for (auto& c : r.rec) c = {1, 2, 3, 4, 5, 6};
}
// Covers every register of one storey; d takes 0 and 1, the two directions that the per-direction
// registers hold. Room names get three texts other than "0" and a count of 2, so storeyIsNew can
// tell whether the reset restored them.
void scribbleStorey(StoreyRegisters& s) {
    scribbleColumns(s.Columns);
    for (int d = 0; d < 2; ++d) {
        scribble(s.Walls[d]);
        scribble(s.Openings[d]);
        scribble(s.OuterSpecs[d]);
        scribble(s.PartitionSpecs[d]);
        scribble(s.Braces[d]);
        scribble(s.MudWalls[d]);
        scribble(s.GableWalls[d]);
    }
    scribble(s.ReqAreaRects);
    scribble(s.GravityRects);
    scribble(s.FloorSpecRects);
    scribble(s.LiveLoadRects);
    for (auto& n : s.RoomNames.rec) n = {"1", "2", "x"};
    s.RoomNames.count = 2;
}

// A register is new when its count is 0 and every record compares equal to a value-initialised
// record; remove_cvref_t strips the const reference from decltype(rec) so the braces build the
// record type itself, which must support ==.
template <class Reg>
bool allZero(const Reg& r) {
    if (r.count != 0) return false;
    for (auto& rec : r.rec)
        if (!(rec == typename std::remove_cvref_t<decltype(rec)>{})) return false;
    return true;
}
// Room names are left out of allZero because their start value is three "0" texts, not an empty
// record.
bool storeyIsNew(const StoreyRegisters& s) {
    bool ok = allZero(s.Columns) && allZero(s.ReqAreaRects) && allZero(s.GravityRects) &&
              allZero(s.FloorSpecRects) && allZero(s.LiveLoadRects) && s.RoomNames.count == 0;
    for (int d = 0; d < 2; ++d)
        ok = ok && allZero(s.Walls[d]) && allZero(s.Openings[d]) && allZero(s.OuterSpecs[d]) &&
             allZero(s.PartitionSpecs[d]) && allZero(s.Braces[d]) && allZero(s.MudWalls[d]) &&
             allZero(s.GableWalls[d]);
    // Only entries 1 to 50 of the room names are compared.
    for (int i = 1; i <= 50; ++i) ok = ok && s.RoomNames[i] == TRoomName{"0", "0", "0"};
    return ok;
}

// A project in which every value the reset touches, and some it must keep, holds something else.
std::unique_ptr<Project> usedProject() {
    auto p = std::make_unique<Project>();
    // The reserved slot is filled like the two plans so that KeepsWhatItDoesNotOwn can see it
    // survive ClearProjectData with count 7 and X1 5.
    for (auto& s : p->Plans) scribbleStorey(s);
    scribbleStorey(p->ReservedStoreySlot);
    for (auto& f : p->Foundations) scribble(f);
    scribble(p->FootingStones);
    for (auto& g : p->GeneralItems) g = "x";
    p->StoreyCount = 1;
    p->BuildingWeightClass = 3;
    p->SnowDepthCm = 150;
    p->SnowCase = 1;
    p->ResultSnow = {1, 1, 1, 1};
    p->ProjectFileName = "a.rk5";
    // InputAccepted is set to 0 because its start value is 1; the three flags here must come back
    // as 0.
    p->InputErrorFlag = p->CalcOpenFlag = p->NValueDone = 1;
    p->InputAccepted = 0;
    p->DragState = 1;
    p->CurrentSheet = 12;
    p->WheelAxisToggle = 1;
    // 200 differs from the start value 100 that the first test expects.
    p->ZoomPercent = 200;
    p->NewX1 = p->NewY2 = p->DrawTempX = 4;
    p->AnchorX = 9;
    p->MsgText = "m";
    p->GridModule = 985;
    // GroundFactorCg through ShapeFactorCd are values the reset must keep; the second test expects
    // these exact numbers back.
    p->GroundFactorCg = 1.5L;
    p->SoilClass = 3;
    p->SnowLoadWs = 0.39L;
    p->ZoneFactorZ = 0.8L;
    p->UserStrength[3] = 2.5L;
    p->Now.MaxHeight = 7.5L;
    p->ShapeFactorCd = 1.2L;
    // Row 5 of the second-storey Y table must return to "0" and the count 9 to 0.
    p->wallTable(Storey2F, DirY).row[5][WallCell::CorrectedStrength] = "1.23";
    p->wallTable(Storey2F, DirY).count = 9;
    // One chained assignment sets both cleared and kept fields: after the reset Rfl and QKfl2 must
    // read 1.0 and AreaA1 0, while QKfl1 keeps 3.
    p->Rfl = p->QKfl1 = p->QKfl2 = p->AreaA1 = 3;
    p->res(Storey2F, DirX).Fe = 0.7L;
    p->res(Storey1F, DirY).GravityMark = 5;
    p->res(Storey1F, DirX).StrengthTotal = 12;
    p->ReqAreaTable[1][20][7] = "x";
    p->ReqAreaTableRows[0] = 4;
    p->FloorMagTable[0][1][8] = "x";
    p->Art88WeightTable.v[10][Art88Part::LiveStorage] = 1;
    p->Art88UnitWeights[Art88Part::LiveStorage][Art88Column::Spare] = 1;
    // Entry 0 must keep 8 while entries 208 and 118 are cleared, which fixes the cleared range as
    // 1 up to the last entry.
    p->LineStrength[0][DirX][0] = 8;
    p->LineStrength[0][DirX][208] = 8;
    p->LineStrength[1][DirY][118] = 8;
    p->LineStiffness[0][DirX][3] = 8;
    // The top indices kOutlineCorners, kNValuePoints, kNValuePoints + 1 and kNValueWorkPoints
    // check that the reset reaches the end of each range.
    p->OutlineCorners[1][kOutlineCorners].Flag = 6;
    p->OutlineRectCount[1] = 2;
    p->NValueTable[1][1][kNValuePoints][NValueField::Unused18] = "x";
    p->NValueTable[0][0][1][NValueField::LineName] = "x";
    // The N-value row counts are kept by the reset, unlike the tables they count.
    p->NValueRows[0][0] = 3;
    p->HardwareMarks[0][1][kNValuePoints].X = 1;
    p->FrameRecords[1][1][kNValuePoints + 1][FrameField::Unused14] = 1;
    p->LineCoords[1][kNValueWorkPoints] = 4;
    p->LineNames[0][24] = "X24";
    p->LineNames[1][kNValueWorkPoints] = "X25";
    return p;
}

// A label printed on failure and the predicate it names; EXPECT_TRUE does not stop the test, so
// every failing group is reported in one run.
struct ResetCase {
    const char* what;
    std::function<bool(const Project&)> holds;
};

TEST(ClearProjectData, GivesTheStartValuesOfEveryGroup) {
    auto p = usedProject();
    ClearProjectData(*p);
    // The generic lambdas are stored as std::function<bool(const Project&)>, so each q is a const
    // Project&.
    const ResetCase cases[] = {
        {"StoreyCount 2", [](auto& q) { return q.StoreyCount == 2; }},
        {"weight class, snow depth, snow case 0",
         [](auto& q) { return q.BuildingWeightClass == 0 && q.SnowDepthCm == 0 && q.SnowCase == 0; }},
        {"the results' snow cases 0",
         [](auto& q) {
             const ResultSnowCases& r = q.ResultSnow;
             return r.wallTables == 0 && r.details == 0 && r.scores == 0 && r.nvalues == 0;
         }},
        {"file name empty", [](auto& q) { return q.ProjectFileName.empty(); }},
        {"run flags 0, NValueDone 0",
         [](auto& q) { return q.InputErrorFlag == 0 && q.CalcOpenFlag == 0 && q.NValueDone == 0; }},
        {"SoilClass 0", [](auto& q) { return q.SoilClass == 0; }},
        {"InputAccepted 1, ZoomPercent 100",
         [](auto& q) { return q.InputAccepted == 1 && q.ZoomPercent == 100; }},
        {"editor state 0",
         [](auto& q) {
             return q.DragState == 0 && q.CurrentSheet == 0 && q.WheelAxisToggle == 0 && q.NewX1 == 0 &&
                    q.NewY2 == 0 && q.DrawTempX == 0;
         }},
        {"both storeys' registers zero over the whole range, room names \"0\"",
         [](auto& q) { return storeyIsNew(q.Plans[0]) && storeyIsNew(q.Plans[1]); }},
        {"foundations and footing stones zero",
         [](auto& q) { return allZero(q.Foundations[0]) && allZero(q.Foundations[1]) && allZero(q.FootingStones); }},
        {"general items \"0\"",
         [](auto& q) {
             // General items are compared as the text "0" over indices 1 to 250.
             for (int i = 1; i <= 250; ++i)
                 if (q.GeneralItems[i] != "0") return false;
             return true;
         }},
        {"wall tables empty",
         [](auto& q) {
             return q.wallTable(Storey2F, DirY).count == 0 && q.wallTable(Storey2F, DirY).row[5][WallCell::CorrectedStrength] == "0";
         }},
        {"Rfl and QKfl2 1.0, areas 0",
         [](auto& q) { return q.Rfl == 1.0L && q.QKfl2 == 1.0L && q.AreaA1 == 0 && q.AreaA2 == 0; }},
        {"per storey and direction results 0",
         [](auto& q) {
             return q.res(Storey2F, DirX).Fe == 0 && q.res(Storey1F, DirY).GravityMark == 0 &&
                    q.res(Storey1F, DirX).StrengthTotal == 0;
         }},
        {"required-area and floor magnification tables \"0\", rows 0",
         [](auto& q) {
             // ReqAreaTable[0][1][1] was never written by usedProject, so this also checks an
             // untouched cell reads "0" after the reset.
             return q.ReqAreaTable[1][20][7] == "0" && q.ReqAreaTable[0][1][1] == "0" && q.FloorMagTable[0][1][8] == "0" &&
                    q.ReqAreaTableRows[0] == 0;
         }},
        {"Article 88 arrays 0",
         [](auto& q) {
             return q.Art88WeightTable.v[10][Art88Part::LiveStorage] == 0 &&
                    q.Art88UnitWeights[Art88Part::LiveStorage][Art88Column::Spare] == 0;
         }},
        {"line strengths 1..last 0",
         [](auto& q) { return q.LineStrength[0][DirX][208] == 0 && q.LineStrength[1][DirY][118] == 0; }},
        {"outline 0",
         [](auto& q) { return q.OutlineCorners[1][kOutlineCorners].Flag == 0 && q.OutlineRectCount[1] == 0; }},
        {"N-value tables \"0\" and work arrays 0",
         [](auto& q) {
             return q.NValueTable[1][1][kNValuePoints][NValueField::Unused18] == "0" &&
                    q.NValueTable[0][0][1][NValueField::LineName] == "0" && q.HardwareMarks[0][1][kNValuePoints].X == 0 &&
                    q.FrameRecords[1][1][kNValuePoints + 1][FrameField::Unused14] == 0 &&
                    q.LineCoords[1][kNValueWorkPoints] == 0;
         }},
        {"every line name empty",
         [](auto& q) { return q.LineNames[0][24].empty() && q.LineNames[1][kNValueWorkPoints].empty(); }},
    };
    // Each predicate runs on the same cleared project; the label is streamed into the failure
    // message.
    for (const auto& c : cases) EXPECT_TRUE(c.holds(*p)) << c.what;
}

TEST(ClearProjectData, KeepsWhatItDoesNotOwn) {
    auto p = usedProject();
    ClearProjectData(*p);
    const ResetCase cases[] = {
        {"reserved third storey", [](auto& q) { return q.ReservedStoreySlot.Walls[DirY].count == 7 && q.ReservedStoreySlot.Walls[DirY][100].X1 == 5; }},
        {"derived general values",
         [](auto& q) {
             return q.GridModule == 985 && q.GroundFactorCg == 1.5L && q.SnowLoadWs == 0.39L && q.ZoneFactorZ == 0.8L &&
                    q.UserStrength[3] == 2.5L && q.Now.MaxHeight == 7.5L && q.ShapeFactorCd == 1.2L;
         }},
        {"QKfl1", [](auto& q) { return q.QKfl1 == 3; }},
        {"anchor and message scratch", [](auto& q) { return q.AnchorX == 9 && q.MsgText == "m"; }},
        {"entry 0 of the line strengths, line stiffnesses",
         [](auto& q) { return q.LineStrength[0][DirX][0] == 8 && q.LineStiffness[0][DirX][3] == 8; }},
        {"N-value row counts", [](auto& q) { return q.NValueRows[0][0] == 3; }},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.holds(*p)) << c.what;
}

// The reserved slot survives ClearProjectData, so it is still filled when ClearReservedStoreySlot
// runs; afterwards it must match the same start values as the two plans.
TEST(ClearReservedStoreySlot, EmptiesTheThirdStoreyLikeTheOthers) {
    auto p = usedProject();
    ClearProjectData(*p);
    ClearReservedStoreySlot(*p);
    EXPECT_TRUE(storeyIsNew(p->ReservedStoreySlot));
}

TEST(WallTableRow, StartsWithEveryCellZero) {
    TWallTableRow r;
    // Cells are numbered 1 to 42 and all start as "0"; cell 43 is out of range and throws.
    for (int i = 1; i <= 42; ++i) EXPECT_EQ(r.cell(i), "0") << i;
    EXPECT_THROW(r.cell(43), std::out_of_range);
}

TEST(WallTable, RowsAreReadCheckedByNumber) {
    auto table = std::make_unique<WallTable>();
    WallTable& t = *table;
    t.at(208)[WallCell::Kind] = "外無";
    EXPECT_EQ(t.row[208][WallCell::Kind], "外無");
    EXPECT_EQ(std::as_const(t).at(0)[WallCell::Kind], "0");  // row 0 exists and is kept
    // Rows run from 0 to 208: 209 and -1 both throw, the latter through the const overload chosen
    // by std::as_const.
    EXPECT_THROW(t.at(209), std::out_of_range);
    EXPECT_THROW(std::as_const(t).at(-1), std::out_of_range);
}

TEST(UserElements, AreReadCheckedByTheirNumber) {
    auto p = std::make_unique<Project>();
    p->UserStrength[12] = 2.5L;
    p->UserStiffness[1] = 400;
    EXPECT_EQ(p->UserStrength[12], 2.5L);
    EXPECT_EQ(p->UserStiffness[1], 400);
    // Numbers 12 for UserStrength and 1 for UserStiffness are accepted; 13 and -1 throw
    // out_of_range.
    EXPECT_THROW(p->UserStrength[13], std::out_of_range);
    EXPECT_THROW(p->UserStiffness[-1], std::out_of_range);
}

}  // namespace
}  // namespace rk
