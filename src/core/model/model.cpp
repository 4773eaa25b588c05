/*
 * Resets a Project to the start values of a new project. ClearProjectData sets the scalar flags,
 * empties every register of both storeys, the foundations and the footing stones, writes "0" into
 * the general items and the text tables, and clears the wall tables, results, outlines and N-value
 * data. The reserved third-storey slot is cleared only by ClearReservedStoreySlot. TryCoordText
 * reads a room name's position text as a coordinate.
 */
#include "core/model/model.h"

#include "core/text/numtext.h"

namespace rk {

bool TryCoordText(const std::string& text, int32_t& v) {
    int32_t read = 0;
    // `v` is written only on success, so a text that is not an integer, or 100001, leaves the
    // caller's value as it was.
    if (!TryStrToInt(text, read) || !CoordInRange(read)) return false;
    v = read;
    return true;
}

namespace {

template <class Reg>
void clearRegister(Reg& r) {
    // Every record is reset, not just records up to the old count, so record 0 of the segment
    // registers is zeroed too.
    r.count = 0;
    for (auto& rec : r.rec) rec = {};
}

void clearStorey(StoreyRegisters& s) {
    clearRegister(s.Columns);
    for (int d = 0; d < 2; ++d) {
        clearRegister(s.Walls[d]);
        clearRegister(s.Openings[d]);
        clearRegister(s.OuterSpecs[d]);
        clearRegister(s.PartitionSpecs[d]);
        clearRegister(s.Braces[d]);
        clearRegister(s.MudWalls[d]);
        clearRegister(s.GableWalls[d]);
    }
    clearRegister(s.ReqAreaRects);
    clearRegister(s.GravityRects);
    clearRegister(s.FloorSpecRects);
    clearRegister(s.LiveLoadRects);
    s.RoomNames.count = 0;
    // All 50 room-name slots get the text "0" in each field, not empty strings, even though the
    // count is 0.
    for (int i = 1; i <= RoomNameRegister::capacity; ++i) s.RoomNames[i] = {"0", "0", "0"};
}

}  // namespace

void ClearProjectData(Project& p) {
    p.StoreyCount = 2;
    p.BuildingWeightClass = 0;
    p.SnowDepthCm = 0;
    p.SnowCase = 0;
    p.ResultSnow = {};
    p.ProjectFileName.clear();
    p.InputErrorFlag = 0;
    p.CalcOpenFlag = 0;
    p.NValueDone = 0;
    p.SoilClass = 0;
    p.InputAccepted = 1;
    p.DragState = 0;
    p.CurrentSheet = 0;
    p.WheelAxisToggle = 0;
    p.ZoomPercent = 100;
    p.NewX1 = p.NewY1 = p.NewX2 = p.NewY2 = 0;
    p.DrawTempX = p.DrawTempY = 0;

    for (auto& s : p.Plans) clearStorey(s);
    for (auto& f : p.Foundations) clearRegister(f);
    clearRegister(p.FootingStones);

    // Entry 0 is not an item and is left untouched.
    for (int i = 1; i <= 250; ++i) p.GeneralItems[static_cast<size_t>(i)] = "0";

    for (auto& storey : p.WallTables)
        for (auto& t : storey) t.clear();

    // Rfl and QKfl2 restart at 1.0, not 0; QKfl1 is not touched here.
    p.Rfl = 1.0L;
    p.QKfl2 = 1.0L;
    p.AreaA1 = p.AreaA2 = 0;
    for (auto& storey : p.Results)
        for (auto& r : storey) r = StoreyDirResults{};
    p.InvDriftMean = {};

    for (int s = 0; s < 2; ++s) {
        for (int i = 1; i <= 20; ++i) {
            for (int j = 1; j <= 7; ++j) p.ReqAreaTable[s][i][j] = "0";
            for (int j = 1; j <= 8; ++j) p.FloorMagTable[s][i][j] = "0";
        }
        p.ReqAreaTableRows[s] = 0;
        p.FloorMagTableRows[s] = 0;
        p.OutlineRectCount[s] = 0;
        p.OutlineCorners[s] = {};
        for (int d = 0; d < 2; ++d) {
            // Starts at 1 and ends at lineSumLast: 208 for X and 118 for Y, so entry 0 keeps its
            // value.
            for (int i = 1; i <= Project::lineSumLast(d); ++i) p.LineStrength[s][d][i] = 0;
            // TNValueRow::clear sets all 19 fields of every row to "0", row 0 included.
            for (auto& row : p.NValueTable[s][d]) row.clear();
            p.HardwareMarks[s][d] = {};
            p.FrameRecords[s][d] = {};
        }
    }
    p.Art88UnitWeights = {};
    p.Art88PartAreas = {};
    p.Art88WeightTable = {};
    for (int d = 0; d < 2; ++d) {
        p.LineCoords[d] = {};
        for (auto& name : p.LineNames[d]) name.clear();
    }
}

void ClearReservedStoreySlot(Project& p) {
    clearStorey(p.ReservedStoreySlot);
}

}  // namespace rk
