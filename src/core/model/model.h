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
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/model/eccentricity_data.h"
#include "core/model/numbered.h"
#include "core/model/result_grids.h"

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

// The coordinates an element may have, in plan pixels, bounds included. The
// plan the editor draws lies far inside (0..1296), and Open refuses a file
// with an element coordinate outside, so that sums, differences and
// products of coordinates stay small; the drawing and the calculation still
// take them in 64 bits or long double.
inline constexpr int32_t kCoordMin = -100000;
inline constexpr int32_t kCoordMax = 100000;
constexpr bool CoordInRange(int64_t v) { return v >= kCoordMin && v <= kCoordMax; }

// A room name's position text as a coordinate: false for a text that is no
// integer or lies outside kCoordMin..kCoordMax (such a room name is not
// drawn, printed or hit).
bool TryCoordText(const std::string& text, int32_t& v);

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

// General items that code reads or writes by their number. The item table
// (general_items.h) maps every item to its control in the general-items window.
inline constexpr int kItemPlanNumber = 1;     // 計画回数: 0 the current state, above 0 a reinforcement plan
inline constexpr int kItemPlanName = 2;       // 計画名
inline constexpr int kItemSnowDepth = 131;    // 積雪深: the text of its list (ComboBox35)
inline constexpr int kItemZoneFactor = 132;   // 地震地域係数: the text of its list (ComboBox36)
inline constexpr int kItemStoreyCount = 133;  // 階数: 1 or 2, 0 not entered
inline constexpr int kItemGrid = 138;         // グリッド: the index of the grid module in its list (ComboBox37)

// The 42 text cells of a wall-table row, numbered 1..42. The detail window
// shows a cell under the heading in brackets; cells without one are not shown.
enum class WallCell : int {
    X1 = 1,                 // x of the element's start, plan px
    Y1 = 2,                 // y of the start, plan px; the line of an X element
    X2 = 3,                 // x of the end, plan px; the line of a Y element is X1
    Y2 = 4,                 // y of the end, plan px
    Kind = 5,               // [タイプ] 外無, 間無, 外マド, 外戸, 間マド, 間戸, ... (wall_row_kinds.h)
    Spec = 6,               // [仕様] the codes of the finishes, braces and mud walls on the row, joined
    Length = 7,             // [壁長] length in metres; "3.0"/"0.0" after the opening runs
    BaseStrength = 8,       // [基耐] base strength, kN/m
    BaseStiffness = 9,      // [基剛] base stiffness, kN/rad/m
    OpeningFactor = 10,     // [開口] opening coefficient
    CorrectedStrength = 11, // [修耐] BaseStrength x OpeningFactor
    CorrectedStiffness = 12,// BaseStiffness x OpeningFactor
    Joint = 13,             // [金物] the smaller joint kind of the end columns, then the joint text
    Foundation = 14,        // [基礎] 基Ⅰ, 基Ⅱ or 基Ⅲ under the element; "0" without a foundation
    JointFactor = 15,       // [接係] joint factor
    Deterioration = 16,     // [劣化] 健全 (then なし), 分劣 or 劣化
    DeteriorationFactor = 17, // [劣係] deterioration factor
    MinFactor = 18,         // [最小] the smaller of JointFactor and DeteriorationFactor, as text
    ReducedStrength = 19,   // [修小] CorrectedStrength x MinFactor
    ReducedStiffness = 20,  // CorrectedStiffness x MinFactor
    EffectiveLength = 21,   // [有効] effective length in metres; "3.0"/"0.0" after the opening runs
    Strength = 22,          // [耐力] EffectiveLength x ReducedStrength, kN
    Stiffness = 23,         // [剛性] ReducedStiffness x EffectiveLength, kN/rad
    LineStrength = 24,      // [耐小] strength subtotal of the line, on its last row
    LineStiffness = 25,     // [剛小] stiffness subtotal of the line, on its last row
    TotalStrength = 26,     // [耐計] strength total of the table, on the last used row
    TotalStiffness = 27,    // [剛計] stiffness total of the table, on the last used row
    IsWall = 28,            // "1" on a wall row
    IsOpening = 29,         // "1" on an opening row
    ColumnMatch = 30,       // "0" no column at the start, "0.5" at the start only, "1" at both ends
    OuterFinishStatus = 31, // outer-wall finish: "0" none, "1" applied, "2" mismatch
    PartitionFinishStatus = 32, // partition finish, as OuterFinishStatus
    BraceStatus = 33,       // brace, as OuterFinishStatus
    MudWallStatus = 34,     // mud wall, as OuterFinishStatus
    FoundationStatus = 35,  // foundation, as OuterFinishStatus; first storey
    RunMark = 36,           // "3" on an opening that reaches a solid wall of its line
    StoreyAboveBand = 37,   // first storey of two: "0", "1.0" or "2.0" by the storey above
    StartJoint = 38,        // joint kind of the start column; second storey only
    EndJoint = 39,          // joint kind of the end column; second storey only
    BraceSpec = 40,         // specification code of the brace on the row
    BraceDirection = 41,    // direction code of the brace on the row
    Unused = 42,            // always "0"
};

// One row of a wall strength table: 42 text cells, numbered 1..42 (WallCell).
struct TWallTableRow {
    static constexpr int cellCount = 42;
    std::array<std::string, cellCount + 1> c;  // c[0] is not a cell
    TWallTableRow() { clear(); }
    void clear() {
        for (int i = 1; i <= cellCount; ++i) c[static_cast<size_t>(i)] = "0";
        c[0].clear();
    }
    std::string& operator[](WallCell i) { return c.at(static_cast<size_t>(i)); }
    const std::string& operator[](WallCell i) const { return c.at(static_cast<size_t>(i)); }
    // Cell i by number, for code that walks all cells.
    std::string& cell(int i) { return c.at(static_cast<size_t>(i)); }
    const std::string& cell(int i) const { return c.at(static_cast<size_t>(i)); }
};

// A wall strength table of one storey and direction: rows 0..208, used rows 1..count.
struct WallTable {
    static constexpr int lastRow = 208;
    std::array<TWallTableRow, lastRow + 1> row;
    int32_t count = 0;
    // The rows a loop visits: 1..count, within the table (none for a count
    // of 0 or below).
    int usedRows() const { return std::clamp<int>(count, 0, lastRow); }
    // Row i, checked: an index outside 0..lastRow throws std::out_of_range.
    TWallTableRow& at(int i) { return row.at(static_cast<size_t>(i)); }
    const TWallTableRow& at(int i) const { return row.at(static_cast<size_t>(i)); }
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
    Real Score = 0;  // ScoreX1F .. ScoreY2F: score of the last score table filled, "0.00"
};

// A corner of a storey's building outline: plan x and y, Flag 1 for an entry
// written by a build, 0 for an empty entry.
struct TOutlineCorner {
    int32_t X = 0, Y = 0, Flag = 0;
    bool operator==(const TOutlineCorner&) const = default;
};

// The hardware mark of a column with a notified joint: plan x and y and the
// hardware class code 1..15; Code 0 and X 0 mean no mark.
struct THardwareMark {
    int32_t X = 0, Y = 0, Code = 0;
    bool operator==(const THardwareMark&) const = default;
};

// The 19 text fields of an N-value row, numbered 0..18. The N-value window
// shows a field under the heading in brackets; fields without one are not
// shown. Fields 7..11 hold the five upper slots of a first-storey point
// under a second storey, joined by " ," (empty elsewhere).
enum class NValueField : int {
    LineName = 0,           // [通] grid name of the frame line, "Y3.00" or "X5.00"
    Blank = 1,              // "" on a written row
    Storey = 2,             // [階] "2階" or "1階"
    Position = 3,           // [位置] grid name of the point along its line
    Corner = 4,             // "1" at a corner of the storey's outline, "0" elsewhere
    Pw1 = 5,                // [Pw1] the point's wall value Pw
    B1 = 6,                 // [B1] "0.8" at a corner, "0.5" elsewhere
    Pw2 = 7,                // [Pw2（補正値込）] Pw of the upper columns with their brace corrections, "0.00"
    B2 = 8,                 // [B2] B of the upper columns
    SpanA = 9,              // [a] distance of the upper columns from the start of the wall's span, m
    SpanB = 10,             // [b] distance of the upper columns from the end of the span, m
    SpanW = 11,             // [W] a + b, m
    LTerm = 12,             // [1.96xL)x2.7] the text of the length term, "1.96x0.6", "1.96x(1.6+0.01d)"
    To = 13,                // [To] pull-out force, kN, "0.00"
    HardwareClass = 14,     // [告示金物] name of the hardware class; on a notified joint only
    Joint = 15,             // joint kind of the column: "3" a notified joint
    Unused16 = 16,          // always "0"
    BraceCorrection = 17,   // [補正] brace correction, kN
    Unused18 = 18,          // always "0"
};

// One row of an N-value table: 19 text fields, numbered 0..18 (NValueField),
// "0" when clear.
class TNValueRow {
public:
    static constexpr int fieldCount = 19;
    TNValueRow() { clear(); }
    void clear() {
        for (auto& t : f_) t = "0";
    }
    std::string& operator[](NValueField i) { return f_.at(static_cast<size_t>(i)); }
    const std::string& operator[](NValueField i) const { return f_.at(static_cast<size_t>(i)); }
    // Field i by number, for code that walks all fields.
    std::string& field(int i) { return f_.at(static_cast<size_t>(i)); }
    const std::string& field(int i) const { return f_.at(static_cast<size_t>(i)); }
    bool operator==(const TNValueRow&) const = default;

private:
    std::array<std::string, fieldCount> f_;
};

// The 15 real fields of a frame record, numbered 0..14: one column point of
// a storey and direction, where a segment of the wall table starts (the
// segment's record) or ends (an end-point record, WallEnd 0).
enum class FrameField : int {
    Line = 0,               // coordinate of the frame line, plan px: y of an X line, x of a Y line; 0 an empty record
    Unused1 = 1,            // always 0
    Storey = 2,             // 1 or 2
    Position = 3,           // coordinate of the point along the line, plan px
    WallEnd = 4,            // coordinate of the segment's end along the line; 0 on an end-point record
    Pw = 5,                 // wall value Pw of the point (not negative)
    WallValue = 6,          // WallCell::ReducedStrength of the segment's row
    Corner = 7,             // 1 at a corner of the storey's outline
    Kind = 8,               // kind code of the segment (NValueKindCode): 0 wall, 1 window, 2 door, 3 full opening
    Joint = 9,              // joint kind of the column at the point
    EndJoint = 10,          // joint kind of the column at the segment's end
    Brace = 11,             // brace code of the segment (NValueBraceCode)
    BraceDirection = 12,    // WallCell::BraceDirection of the segment: 0 none, 1 a single brace rising
                            // towards the segment's end, 2 one falling, 3 a crossed pair
    BraceCorrection = 13,   // brace correction of the point, kN
    Unused14 = 14,          // always 0
};

// One column point of a storey and direction: 15 reals, numbered 0..14
// (FrameField), 0 when clear. Line 0 marks an empty record.
class TFrameRecord {
public:
    static constexpr int fieldCount = 15;
    Real& operator[](FrameField i) { return v_.at(static_cast<size_t>(i)); }
    Real operator[](FrameField i) const { return v_.at(static_cast<size_t>(i)); }
    // Field i by number, for code that walks all fields.
    Real& field(int i) { return v_.at(static_cast<size_t>(i)); }
    Real field(int i) const { return v_.at(static_cast<size_t>(i)); }
    bool operator==(const TFrameRecord&) const = default;

private:
    std::array<Real, fieldCount> v_{};
};

// A table of N records whose storage lives on the heap, so that a project
// value stays small enough for the stack. Indexed and copied like an array;
// a moved-from table is left as a fresh one of N default records.
template <class T, size_t N>
class FixedTable {
public:
    FixedTable() : v_(N) {}
    FixedTable(const FixedTable&) = default;
    FixedTable& operator=(const FixedTable&) = default;
    FixedTable(FixedTable&& o) : v_(N) { v_.swap(o.v_); }
    FixedTable& operator=(FixedTable&& o) noexcept {
        v_.swap(o.v_);
        return *this;
    }
    T& operator[](size_t i) { return v_[i]; }
    const T& operator[](size_t i) const { return v_[i]; }
    static constexpr size_t size() { return N; }
    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

private:
    std::vector<T> v_;
};

// Sizes of the N-value tables. Every row of a wall table is a segment; each
// segment gives at most two column points (its start and an end point), and
// the first-storey work and the frame-line list hold the points of both
// storeys.
inline constexpr int kNValueSegments = 208;                    // rows of a wall table
inline constexpr int kNValuePoints = 2 * kNValueSegments;      // points of a storey and direction
inline constexpr int kNValueWorkPoints = 2 * kNValuePoints;    // points of both storeys
inline constexpr int kOutlineCorners = 80;                     // 20 rectangles x 4 corners

// ---- the weight method of Article 88 (令88条)

// The 25 self-weight parts, numbered 1..25 in the order of the self-weight
// table. Two storeys: parts 1..7 make the second storey's weight W2, parts
// 8..25 the first storey's W1; one storey: parts 1..16 and 19 make W1.
enum class Art88Part : int {
    Roof2F = 1,              // 屋根2F: the second storey's roof with its eaves
    GableOuter2F = 2,        // 妻壁(外壁2F): outer gable walls of the second storey
    GableInner2F = 3,        // 妻壁(内壁2F): inner gable walls of the second storey
    OuterWall2FUpper = 4,    // 外周壁(2F上): upper half of the second storey's outer walls
    Partition2FUpper = 5,    // 間仕切壁(2F上): upper half of its partitions
    AtticStorage2F = 6,      // 積載(2F小屋裏収納): attic storage of the second storey
    Snow2F = 7,              // 積雪(2F): snow on the second storey's roof
    OuterWall2FLower = 8,    // 外周壁(2F下): lower half of the second storey's outer walls
    Partition2FLower = 9,    // 間仕切壁(2F下): lower half of its partitions
    OuterWall1FUpper = 10,   // 外周壁(1F上): upper half of the first storey's outer walls
    Partition1FUpper = 11,   // 間仕切壁(1F上): upper half of its partitions
    GableOuter1F = 12,       // 妻壁(外壁1F): outer gable walls of the first storey
    GableInner1F = 13,       // 妻壁(内壁1F): inner gable walls of the first storey
    Roof1F = 14,             // 屋根1F: the first storey's roof with its eaves
    Floor = 15,              // 床: the second storey's floor
    Snow1F = 16,             // 積雪(1F): snow on the first storey's roof
    LiveBalcony = 17,        // 積載(バルコニー): live load of balconies
    LiveDwelling = 18,       // 積載(居住・宿泊室): of living and sleeping rooms
    AtticStorage1F = 19,     // 積載(1F小屋裏収納): attic storage of the first storey
    LiveOffice = 20,         // 積載(事務室): of offices
    LiveClassroom = 21,      // 積載(教室): of classrooms
    LiveShop = 22,           // 積載(売り場): of sales floors
    LiveAssemblyFixed = 23,  // 積載(集会室固定席): of assembly rooms with fixed seats
    LiveAssemblyOther = 24,  // 積載(集会室その他): of other assembly rooms
    LiveStorage = 25,        // 積載(書庫・倉庫): of libraries and stores
};
inline constexpr Art88Part kArt88FirstPart = Art88Part::Roof2F;
inline constexpr Art88Part kArt88LastPart = Art88Part::LiveStorage;

// The columns of the unit weights, the part areas and the vibration-factor
// table: the value stands in column 1; column 2 holds nothing (the areas
// and the vibration factor set it to 0, the unit weights leave it).
enum class Art88Column : int { Value = 1, Spare = 2 };

// The rows of the self-weight table (Art88WeightTable), whose columns are
// the parts; rows 5..10 hold nothing.
enum class Art88WeightRow : int {
    UnitWeight = 1,    // unit weight of the part, kN/m²
    Area = 2,          // area of the part, m²
    PartWeight = 3,    // unit weight x area, kN
    StoreyWeight = 4,  // a storey's weight Wi, in the column art88_shear.h names (kArt88...WeightAt)
};

// The rows of the vibration-factor table (Art88RtTable), in column Value.
enum class Art88RtRow : int {
    MeanHeight = 1,  // h: the mean of the highest point and the eaves, m
    Period = 2,      // T = 0.03 h, s, three decimals
    Tc = 3,          // Tc by the ground class, s
    Rt = 4,          // Rt, two decimals (VibrationRt keeps it unrounded)
    Unused = 5,      // stays 0
};

// The columns of the storey-shear table (Art88Table): one per storey.
enum class Art88Storey : int { Second = 1, First = 2 };

// The rows of the storey-shear table (Art88Table).
enum class Art88Row : int {
    StoreyNumber = 1,      // 2 or 1
    Weight = 2,            // Wi: the storey's weight, kN
    WeightCarried = 3,     // ΣWi: the weight of the storey and those above it, kN
    WeightRatio = 4,       // αi = ΣWi / ΣW1, two decimals
    ShearDistribution = 5, // Ai, three decimals
    ZoneFactor = 6,        // Z
    Rt = 7,                // Rt, unrounded
    ShearCoefficient = 8,  // 0.2 Ci = 0.2 Ai Z Rt, three decimals
    GroundFactor = 9,      // Cg
    RequiredShear = 10,    // Qi = ΣWi x 0.2 Ci x Cg, kN, three decimals: the required strength of the method
    Unused = 11,           // stays 0
};

// Heights, gable slopes and eaves: nine quantities, each for the current state
// and after reinforcement.
struct HeightValues {
    Real MaxHeight = 0, EavesHeight = 0, StoreyHeight1F = 0, StoreyHeight2F = 0, FloorHeight1F = 0,
         GableSlope1F = 0, GableSlope2F = 0, EavesOverhang1F = 0, EavesOverhang2F = 0;
};

// The snow case each result was computed with. The result windows' captions,
// the print dialog's tabs and the printed sheets' titles name these, never
// the choice on the input-check window (SnowCase), which may change after a
// run or without one.
struct ResultSnowCases {
    int32_t wallTables = 0;  // the last build of the wall tables: SnowCase then
    int32_t details = 0;     // the detail lists: that of the wall tables they were filled from
    int32_t scores = 0;      // the score window's results: the last run of any item (each refills them)
    int32_t nvalues = 0;     // the N-values: the last N-value run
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
    std::array<std::string, 251> GeneralItems;   // [1..250]; kItem... name those read by number
    int32_t StoreyCount = 0;
    int32_t GridModule = 0;
    int32_t BuildingWeightClass = 0;
    Real GroundFactorCg = 0;
    int32_t SoilClass = 0;
    Real SnowLoadWs = 0;
    int32_t SnowDepthCm = 0;
    Real ZoneFactorZ = 0;
    // The user-defined elements U-1..U-12 by their number: base strength
    // (kN/m) and base stiffness (kN/rad/m).
    Numbered<Real, 12> UserStrength{};
    Numbered<Real, 12> UserStiffness{};
    HeightValues Now, After;               // MaxHeightNow .. EavesOverhang1FAfter
    Real ShapeFactorCd = 0, VibrationRt = 0;
    int32_t SnowCase = 0;
    ResultSnowCases ResultSnow;

    // ---- run flags and names
    std::string ProjectFileName;
    std::string ProjectTextFile;
    // The file image (its lines joined by LF) right after the last New, Open
    // or successful save: the project counts as changed while the image Save
    // would write differs from it (project_changes.h).
    std::string SavedFileImage;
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
    std::array<Real, 2> AvgFloorMag{};   // AvgFloorMag1F, AvgFloorMag2F: average floor magnification, "0.00"

    // ---- required strength by the floor-area load method, per storey (kN, two
    //      decimals; 0 for the second storey of a one-storey building).
    //      ReqStrengthFL1F, ReqStrengthFL2F. Written by the floor-area required
    //      strength; read by the stiffness ratio and the score tables.
    std::array<Real, 2> ReqStrengthFL{};

    // ---- weight method (Article 88): [part][Art88Column], [Art88WeightRow][part]
    Numbered<Numbered<Real, 2, Art88Column>, 25, Art88Part> Art88UnitWeights{};
    Numbered<Numbered<Real, 2, Art88Column>, 25, Art88Part> Art88PartAreas{};
    Numbered<Numbered<Real, 25, Art88Part>, 10, Art88WeightRow> Art88WeightTable{};
    // ---- scores of the last score table filled (the Article 88 table after a run)
    std::array<Real, 2> ScoreDir{};  // ScoreX, ScoreY: the smaller score of the storeys
    Real UpperScore = 0;
    std::string UpperScoreText;

    // ---- weight method (Article 88): vibration factor and storey shear.
    //      They keep the last run's results; the project reset leaves them (and
    //      VibrationRt, the unrounded Rt, above) as they are.
    // Art88RtTable [Art88RtRow][Art88Column]: h, T, Tc and Rt in column Value.
    Numbered<Numbered<Real, 2, Art88Column>, 5, Art88RtRow> Art88RtTable{};
    // Art88Table [Art88Row][Art88Storey]: storey number, Wi, ΣWi, αi, Ai, Z,
    // Rt, 0.2Ci, Cg and Qi (the required strength the score table of the
    // method reads) of each storey.
    Numbered<Numbered<Real, 2, Art88Storey>, 11, Art88Row> Art88Table{};

    // ---- per-line sums [storey][dir]; X arrays 0..208, Y arrays 0..118
    std::array<std::array<std::array<Real, 209>, 2>, 2> LineStrength{};
    std::array<std::array<std::array<Real, 209>, 2>, 2> LineStiffness{};
    static constexpr int lineSumLast(int dir) { return dir == DirX ? 208 : 118; }

    // ---- storey outline [storey]: corners 1..80
    std::array<std::array<TOutlineCorner, kOutlineCorners + 1>, 2> OutlineCorners{};
    std::array<int32_t, 2> OutlineRectCount{};

    // ---- N-value results [storey][dir], all numbered from 1 (the work
    //      arrays of the computation are its own)
    //   NValueTable / HardwareMarks: rows and marks 1..kNValuePoints, row i of
    //     the point of frame record i
    //   FrameRecords: records 1..kNValuePoints and one record after them that
    //     stays empty, so a look at record i + 1 always finds a record
    //   LineCoords / LineNames [dir]: entries 1..kNValueWorkPoints
    template <class T, size_t N>
    using PerStoreyDir = std::array<std::array<FixedTable<T, N>, 2>, 2>;
    PerStoreyDir<TNValueRow, kNValuePoints + 1> NValueTable;
    PerStoreyDir<THardwareMark, kNValuePoints + 1> HardwareMarks;
    std::array<std::array<int32_t, 2>, 2> NValueRows{};
    PerStoreyDir<TFrameRecord, kNValuePoints + 2> FrameRecords;
    std::array<FixedTable<int32_t, kNValueWorkPoints + 1>, 2> LineCoords;      // LineCoordsX, LineCoordsY
    std::array<FixedTable<std::string, kNValueWorkPoints + 1>, 2> LineNames;   // LineNamesX, LineNamesY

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
