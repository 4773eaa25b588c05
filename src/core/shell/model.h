#pragma once
// The project model: the whole state of one project held in memory.
//
// One `Project` value holds the element registers of both plans, the general
// items and the values derived from them, the plan editor's state, the wall
// tables and every result of the calculation. Core functions take it as a
// parameter; the program keeps one instance for its whole run.
//
// Registers that exist per storey and direction are stored as arrays indexed
// by `Storey` and `Dir`, so each routine is written once. The names of the
// original variables map like this:
//   Walls1FX / WallCount1FX   -> p.plan(Storey1F).Walls[DirX] / .count
//   Columns2F / ColumnCount2F -> p.plan(Storey2F).Columns      / .count
//   Foundations1FY            -> p.Foundations[DirY]
//   WallTable2FX / WallTableRows2FX -> p.wallTable(Storey2F, DirX) / .count
//   FeX1F, StrengthTotalY2F   -> p.res(Storey1F, DirX).Fe, p.res(Storey2F, DirY).StrengthTotal
#include <array>
#include <cstdint>
#include <string>

#include "core/results/eccentricity_data.h"
#include "core/results/result_grids.h"

namespace rk {

using Real = long double;

enum Storey : int { Storey1F = 0, Storey2F = 1 };
enum Dir : int { DirX = 0, DirY = 1 };

// Column: position in plan pixels, joint kind (1 釘打, 2 VP, 3 告示) and three
// further integers that the plan editor leaves at 0.
struct TPlanColumn {
    int32_t X = 0, Y = 0, JointKind = 0, Extra1 = 0, Extra2 = 0, Extra3 = 0;
    bool operator==(const TPlanColumn&) const = default;
};

// Line element or footing stone (a footing stone uses X1, Y1 only).
struct TPlanSegment {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, Code1 = 0, Code2 = 0, VacatedMark = 0;
    bool operator==(const TPlanSegment&) const = default;
};

// Rectangle of the required-area, gravity, floor-specification and live-load registers.
struct TPlanRect {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, Code1 = 0, Code2 = 0, Kind = 0;
    bool operator==(const TPlanRect&) const = default;
};

// Room name: position in plan pixels as decimal text, and the name.
struct TRoomName {
    std::string XText, YText, Name;
    bool operator==(const TRoomName&) const = default;
};

// A fixed array of records with a count. Records First..count are the valid
// ones; Capacity is the highest index. Segment registers begin at index 0
// (record 0 is kept, reset and saved but never used), the others at 1.
template <class Record, int First, int Capacity>
struct Register {
    static constexpr int first = First;
    static constexpr int capacity = Capacity;
    int32_t count = 0;
    std::array<Record, Capacity + 1> rec{};

    Record& operator[](int i) { return rec.at(static_cast<size_t>(i)); }
    const Record& operator[](int i) const { return rec.at(static_cast<size_t>(i)); }
    bool operator==(const Register&) const = default;
};

using ColumnRegister = Register<TPlanColumn, 1, 200>;
using LineRegister100 = Register<TPlanSegment, 0, 100>;   // walls, openings
using LineRegister50 = Register<TPlanSegment, 0, 50>;     // finishes, braces, mud and gable walls, foundations
using FootingStoneRegister = Register<TPlanSegment, 0, 200>;
using RectRegister = Register<TPlanRect, 1, 20>;
using RoomNameRegister = Register<TRoomName, 1, 50>;

// The registers of one storey (first, second, or the reserved third slot that
// only the project files carry).
struct StoreyRegisters {
    ColumnRegister Columns;
    std::array<LineRegister100, 2> Walls;
    std::array<LineRegister100, 2> Openings;
    std::array<LineRegister50, 2> OuterSpecs;
    std::array<LineRegister50, 2> PartitionSpecs;
    std::array<LineRegister50, 2> Braces;
    std::array<LineRegister50, 2> MudWalls;
    std::array<LineRegister50, 2> GableWalls;
    RectRegister ReqAreaRects;
    RectRegister GravityRects;
    RectRegister FloorSpecRects;
    RectRegister LiveLoadRects;
    RoomNameRegister RoomNames;
    bool operator==(const StoreyRegisters&) const = default;
};

// One row of a wall strength table: 42 text cells, numbered 1..42.
struct TWallTableRow {
    static constexpr int cellCount = 42;
    std::array<std::string, cellCount + 1> c;  // c[0] is not a cell
    TWallTableRow() { clear(); }
    void clear() {
        for (int i = 1; i <= cellCount; ++i) c[static_cast<size_t>(i)] = "0";
        c[0].clear();
    }
    std::string& operator[](int i) { return c.at(static_cast<size_t>(i)); }
    const std::string& operator[](int i) const { return c.at(static_cast<size_t>(i)); }
};

// A wall strength table of one storey and direction: rows 0..208, used rows 1..count.
struct WallTable {
    static constexpr int lastRow = 208;
    std::array<TWallTableRow, lastRow + 1> row;
    int32_t count = 0;
    void clear() {
        for (auto& r : row) r.clear();
        count = 0;
    }
};

// The calculation results of one storey and direction.
struct StoreyDirResults {
    Real StrengthTotal = 0;
    Real Gravity = 0, Rigidity = 0, EccDist = 0, ElasticRadius = 0, EccRatio = 0;
    Real PrintGravityMark = 0, PrintRigidityMark = 0;
    int32_t GravityMark = 0, RigidityMark = 0;
    Real Fe = 0, EccReduction = 0, Fs = 0;
    Real InvDrift = 0, StiffRatio = 0;
};

struct TOutlineCorner {
    int32_t v[3] = {0, 0, 0};
};
struct THardwareMark {
    int32_t v[3] = {0, 0, 0};
};
struct TNValueRow {
    std::array<std::string, 20> c;  // cells 1..19
};
struct TFrameRecord {
    Real v[15] = {};
};

// Heights, gable slopes and eaves: nine quantities, each for the current state
// and after reinforcement.
struct HeightValues {
    Real MaxHeight = 0, EavesHeight = 0, StoreyHeight1F = 0, StoreyHeight2F = 0, FloorHeight1F = 0,
         GableSlope1F = 0, GableSlope2F = 0, EavesOverhang1F = 0, EavesOverhang2F = 0;
};

struct Project {
    // ---- element registers
    std::array<StoreyRegisters, 2> Plans;        // first and second storey
    StoreyRegisters ReservedStoreySlot;          // third storey: carried by the files only
    std::array<LineRegister50, 2> Foundations;   // first storey only
    FootingStoneRegister FootingStones;          // first storey only

    StoreyRegisters& plan(int storey) { return Plans.at(static_cast<size_t>(storey)); }
    const StoreyRegisters& plan(int storey) const { return Plans.at(static_cast<size_t>(storey)); }

    // ---- general items and derived values
    std::array<std::string, 251> GeneralItems;   // [1..250]
    int32_t StoreyCount = 0;
    int32_t GridModule = 0;
    int32_t BuildingWeightClass = 0;
    Real GroundFactorCg = 0;
    int32_t SoilClass = 0;
    Real SnowLoadWs = 0;
    int32_t SnowDepthCm = 0;
    Real ZoneFactorZ = 0;
    std::array<Real, 13> UserStrength{};   // [1..12]
    std::array<Real, 13> UserStiffness{};  // [1..12]
    HeightValues Now, After;               // MaxHeightNow .. EavesOverhang1FAfter
    Real ShapeFactorCd = 0, VibrationRt = 0;
    int32_t SnowCase = 0;

    // ---- run flags and names
    std::string ProjectFileName;
    std::string ProjectTextFile;
    int32_t CalcOpenFlag = 0;
    int32_t InputErrorFlag = 0;
    int32_t NValueDone = 0;

    // ---- plan editor state
    int32_t DragState = 0, ZoomPercent = 0, CurrentSheet = 0, WheelAxisToggle = 0;
    int32_t InputAccepted = 0;
    int32_t NewX1 = 0, NewY1 = 0, NewX2 = 0, NewY2 = 0;
    int32_t AnchorX = 0, AnchorY = 0, RubberX = 0, RubberY = 0;
    int32_t DrawTempX = 0, DrawTempY = 0;
    std::string MsgText, RoomNameBuffer;

    // ---- wall tables [storey][direction]
    std::array<std::array<WallTable, 2>, 2> WallTables;
    WallTable& wallTable(int storey, int dir) {
        return WallTables.at(static_cast<size_t>(storey)).at(static_cast<size_t>(dir));
    }
    const WallTable& wallTable(int storey, int dir) const {
        return WallTables.at(static_cast<size_t>(storey)).at(static_cast<size_t>(dir));
    }

    // ---- results: floor-area load method
    Real Rfl = 0, QKfl1 = 0, QKfl2 = 0, AreaA1 = 0, AreaA2 = 0;

    // ---- results: floor-area load method, required strength of each storey
    //      in kN ("0.00"); ReqStrengthFL2F is 0 for one storey. Set by
    //      CalcFloorLoadRequired, kept until the next calculation.
    Real ReqStrengthFL1F = 0, ReqStrengthFL2F = 0;

    // ---- results per storey and direction (totals, gravity, rigidity,
    //      eccentricity, reductions, stiffness ratio)
    std::array<std::array<StoreyDirResults, 2>, 2> Results;
    StoreyDirResults& res(int storey, int dir) {
        return Results.at(static_cast<size_t>(storey)).at(static_cast<size_t>(dir));
    }
    const StoreyDirResults& res(int storey, int dir) const {
        return Results.at(static_cast<size_t>(storey)).at(static_cast<size_t>(dir));
    }
    std::array<Real, 2> InvDriftMean{};  // InvDriftMeanX, InvDriftMeanY

    // ---- required-area and floor magnification tables, per storey: [1..20][1..7] and [1..20][1..8]
    std::array<std::array<std::array<std::string, 8>, 21>, 2> ReqAreaTable;
    std::array<int32_t, 2> ReqAreaTableRows{};
    std::array<std::array<std::array<std::string, 9>, 21>, 2> FloorMagTable;
    std::array<int32_t, 2> FloorMagTableRows{};

    // ---- weight method (Article 88)
    std::array<std::array<Real, 3>, 26> Art88UnitWeights{};  // [1..25][1..2]
    std::array<std::array<Real, 3>, 26> Art88PartAreas{};    // [1..25][1..2]
    std::array<std::array<Real, 26>, 11> Art88WeightTable{}; // [1..10][1..25]

    // ---- weight method (Article 88): vibration factor and storey shear.
    //      They keep the last run's results; the project reset leaves them (and
    //      VibrationRt, the unrounded Rt, above) as they are.
    // Art88RtTable [1..5][1..2]: [1][1] mean height h (m), [2][1] natural
    // period T (s, three decimals), [3][1] Tc (s), [4][1] Rt (two decimals);
    // row 5 and column 2 stay 0.
    std::array<std::array<Real, 3>, 6> Art88RtTable{};
    // Art88Table [1..11][1..2], column 1 the second storey, column 2 the first:
    // 1 storey number, 2 Wi, 3 ΣWi, 4 αi, 5 Ai, 6 Z, 7 Rt, 8 0.2Ci, 9 Cg,
    // 10 Qi (the required strength the score table of the method reads),
    // 11 unused.
    std::array<std::array<Real, 3>, 12> Art88Table{};

    // ---- per-line sums [storey][dir]; X arrays 0..208, Y arrays 0..118
    std::array<std::array<std::array<Real, 209>, 2>, 2> LineStrength{};
    std::array<std::array<std::array<Real, 209>, 2>, 2> LineStiffness{};
    static constexpr int lineSumLast(int dir) { return dir == DirX ? 208 : 118; }

    // ---- storey outline
    std::array<std::array<TOutlineCorner, 40>, 2> OutlineCorners{};
    std::array<int32_t, 2> OutlineRectCount{};

    // ---- N-value results and work arrays [storey][dir]
    std::array<std::array<std::array<TNValueRow, 101>, 2>, 2> NValueTable;   // rows 1..100
    std::array<std::array<std::array<THardwareMark, 100>, 2>, 2> HardwareMarks{};
    std::array<std::array<int32_t, 2>, 2> NValueRows{};
    std::array<std::array<std::array<TFrameRecord, 200>, 2>, 2> FrameRecords{};
    std::array<std::array<std::array<TFrameRecord, 100>, 2>, 2> NValueWallWork{};
    struct ColumnWork {
        Real v[30] = {};
    };
    std::array<std::array<std::array<ColumnWork, 200>, 2>, 2> NValueColumnWork{};
    std::array<std::array<int32_t, 301>, 2> LineCoords{};       // LineCoordsX, LineCoordsY [1..300]
    std::array<std::array<std::string, 301>, 2> LineNames;      // LineNamesX, LineNamesY [1..300]

    // ---- plan extents and the rigidity and torsion worksheets [storey]
    PlanExtents Extents;
    std::array<TRigidityWorksheet, 2> RigidityWorksheet;
    std::array<TTorsionWorksheet, 2> TorsionWorksheet;
    std::array<GravitySums, 2> Gravity;  // GravityArea1F .. GravityMomentY2F, centroid texts

    // ---- result grids of the score, detail and N-value windows
    ResultGrids Grids;
};

// Resets the model to the start values of a new project. Also empties the
// wall tables, clears NValueDone and resets SoilClass, so that a new project
// never computes with the previous project's tables or ground class. Leaves
// the reserved third-storey slot, the other derived general values and the
// results that the calculation always rewrites.
void ClearProjectData(Project& p);

// New and Open clear the reserved third-storey slot besides (an rk5 Open
// refills it from the file).
void ClearReservedStoreySlot(Project& p);

}  // namespace rk
