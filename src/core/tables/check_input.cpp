#include "core/tables/check_input.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/model/numbered.h"
#include "core/model/plan_geometry.h"
#include "core/tables/module_factor.h"
#include "core/tables/art88_weights.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

class Findings {
public:
    Findings(Project& p, std::vector<std::string>& lines) : p_(p), lines_(lines) {}
    void add(std::string line) {
        lines_.push_back(std::move(line));
        p_.InputErrorFlag = 1;
    }

private:
    Project& p_;
    std::vector<std::string>& lines_;
};

// ---- general items

// A height, slope or eaves quantity: its first row must have a text and a
// mark (現況 or 補強後).
struct ValueRow {
    FormCombo row;
    const char* missing;
    const char* unticked;
};
const ValueRow kValueRows[9] = {
    {FormCombo::MaxHeight, "最高の高さの入力がありません", "最高の高さのチェックがありません"},
    {FormCombo::EavesHeight, "軒高の入力がありません", "軒高のチェックがありません"},
    {FormCombo::StoreyHeight2F, "2階階高の入力がありません", "2階階高のチェックがありません"},
    {FormCombo::StoreyHeight1F, "1階階高の入力がありません", "1階階高のチェックがありません"},
    {FormCombo::FloorHeight1F, "1階床高の入力がありません", "1階床高のチェックがありません"},
    {FormCombo::GableSlope2F, "2階妻壁勾配の入力がありません", "2階妻壁勾配のチェックがありません"},
    {FormCombo::EavesOverhang2F, "2階屋根軒の出、けらばの出の入力がありません", "2階屋根軒の出のチェックがありません"},
    {FormCombo::GableSlope1F, "1階妻壁勾配の入力がありません", "1階妻壁勾配のチェックがありません"},
    {FormCombo::EavesOverhang1F, "1階屋根軒の出、けらばの出の入力がありません", "1階屋根軒の出のチェックがありません"},
};

bool PlanNumberValid(const std::string& item) {
    int32_t plan = 0;
    return TryStrToInt(item, plan) && plan >= 0;
}

void CheckPlanNumber(const Project& p, Findings& out) {
    const std::string& item = ItemText(p.GeneralItems, kItemPlanNumber);
    if (item == "-1") {
        out.add("計画回数の入力がありません");
        return;
    }
    if (!PlanNumberValid(item)) out.add("計画回数が正しくありません！");
}

void CheckGeneralItems(const Project& p, const GeneralItemsForm& f, Findings& out) {
    if (p.StoreyCount == 0) out.add("階数の入力がありません");
    CheckPlanNumber(p, out);
    if (ItemText(p.GeneralItems, kItemPlanName) == "0") out.add("計画名の入力がありません");
    const FormCombo weight = FormCombo::BuildingWeight;
    if (!f.anyMark(weight) && !f.anyMark(SecondRow(weight))) out.add("建物仕様の入力がありません");
    const struct {
        FormCombo combo;
        const char* missing;
    } texts[5] = {{FormCombo::Ground, "地盤の入力がありません"},
                  {FormCombo::Terrain, "地形の入力がありません"},
                  {FormCombo::SnowDepth, "積雪深の入力がありません"},
                  {FormCombo::ZoneFactor, "地震地域係数の入力がありません"},
                  {FormCombo::Grid, "グリッドの入力がありません"}};
    for (const auto& t : texts)
        if (f.combo(t.combo).text.empty()) out.add(t.missing);
    if (p.SoilClass < 1 || p.SoilClass > 3) out.add("地盤（1種2種3種）の入力がありません");
    if (f.combo(FormCombo::SoilClass).text == "ユーザー定義の耐力要素") out.add("地盤（1種2種3種）の入力がありません");
    for (const ValueRow& row : kValueRows) {
        if (f.combo(row.row).text.empty()) out.add(row.missing);
        if (!f.anyMark(row.row)) out.add(row.unticked);
    }
}

// ---- unit loads

struct UnitLoadName {
    FormCombo combo;
    const char* name;
};
const UnitLoadName kUnitLoads[7] = {
    {FormCombo::RoofLoad2F, "2階屋根"}, {FormCombo::OuterWallLoad2F, "2階外壁"},
    {FormCombo::InnerWallLoad2F, "2階内壁"}, {FormCombo::FloorLoad2F, "2階床"},
    {FormCombo::RoofLoad1F, "1階屋根"}, {FormCombo::OuterWallLoad1F, "1階外壁"},
    {FormCombo::InnerWallLoad1F, "1階内壁"},
};

bool TypedAndNotANumber(const ComboValue& c) {
    Real v = 0;
    return c.index < 0 && !TryStrToFloat(c.text, v);
}

void CheckUnitLoads(const Project& p, const GeneralItemsForm& f, Findings& out) {
    for (const UnitLoadName& load : kUnitLoads) {
        if (!UnitLoadApplies(load.combo, p.StoreyCount)) continue;
        const ComboValue& c = f.combo(load.combo);
        const std::string name = load.name;
        if (c.index == 0 || c.text == "0")
            out.add(name + "部位自重の入力がありません");
        else if (TypedAndNotANumber(c))
            out.add(name + "の部位自重が正しくありません！");
    }
}

// ---- element counts

void CheckCounts(const Project& p, Findings& out) {
    const StoreyRegisters& s1 = p.plan(Storey1F);
    const StoreyRegisters& s2 = p.plan(Storey2F);
    const struct {
        int storeys;
        int32_t count;
        const char* text;
    } rows[15] = {
        {2, s2.Walls[DirX].count, "２階X方向壁の入力が不十分です"},
        {2, s2.Walls[DirY].count, "２階Y方向壁の入力が不十分です"},
        {2, s1.Walls[DirX].count, "１階X方向壁の入力が不十分です"},
        {2, s1.Walls[DirY].count, "１階Y方向壁の入力が不十分です"},
        {1, s1.Walls[DirX].count, "１階X方向壁の入力が不十分です"},
        {1, s1.Walls[DirY].count, "１階Y方向壁の入力が不十分です"},
        {2, s2.ReqAreaRects.count, "２階必要耐力面積矩形の入力が不十分です"},
        {2, s1.ReqAreaRects.count, "１階必要耐力面積矩形の入力が不十分です"},
        {1, s1.ReqAreaRects.count, "１階必要耐力面積矩形の入力が不十分です"},
        {2, s2.GravityRects.count, "２階重心矩形の入力が不十分です"},
        {2, s1.GravityRects.count, "１階重心矩形の入力が不十分です"},
        {1, s1.GravityRects.count, "１階重心矩形の入力が不十分です"},
        {2, s2.FloorSpecRects.count, "屋根仕様矩形の入力が不十分です"},
        {2, s1.FloorSpecRects.count, "２階床仕様矩形の入力が不十分です"},
        {1, s1.FloorSpecRects.count, "屋根仕様矩形の入力が不十分です"},
    };
    for (const auto& r : rows)
        if (r.count < 1 && p.StoreyCount == r.storeys) out.add(r.text);
}

// ---- wall-table rows

// A start point (x1, y1) in grid numbers: "1階　Y3.0通 X2.0" on an X line (the
// line first), "1階　X2.0通 Y3.0" on a Y line. `separator` follows "通".
std::string PositionText(int storey, int dir, int32_t x1, int32_t y1, const char* separator) {
    const std::string x = GridText(GridAxis::X, x1, "0.0");
    const std::string y = GridText(GridAxis::Y, y1, "0.0");
    const std::string head = storey == Storey2F ? "2階　" : "1階　";
    if (dir == DirX) return head + y + "通" + separator + x;
    return head + x + "通" + separator + y;
}

// The start of a wall-table row.
std::string PositionText(int storey, int dir, const TWallTableRow& row, const char* separator) {
    return PositionText(storey, dir, StrToInt(row[WallCell::X1]), StrToInt(row[WallCell::Y1]), separator);
}

bool IsEmpty(const TWallTableRow& row) { return row[WallCell::X1] == "0"; }
bool IsOuterWithFinish(const TWallTableRow& row) {
    return row[WallCell::Kind] == "外無" || row[WallCell::Kind] == "外マド" || row[WallCell::Kind] == "外戸";
}
bool IsPartitionWithFinish(const TWallTableRow& row) {
    return row[WallCell::Kind] == "間無" || row[WallCell::Kind] == "間マド" || row[WallCell::Kind] == "間戸";
}

// One finding of a row test: the status cell and its value, and the
// message of each direction.
struct Finding {
    WallCell cell;
    const char* value;  // nullptr: any value but "1"
    const char* messageX;
    const char* messageY;
};

// One check over the rows of the X table, then of the Y table.
struct RowCheck {
    bool (*rows)(const TWallTableRow&);
    std::array<Finding, 2> findings;  // a finding with no cell (WallCell{}) is unused
    bool firstStoreyOnly;
};

bool NotEmpty(const TWallTableRow& row) { return !IsEmpty(row); }

const RowCheck kRowChecks[6] = {
    {NotEmpty,
     {{{WallCell::ColumnMatch, nullptr, "を始点とするX方向壁・窓と柱が不一致です！", "を始点とするY方向壁・窓と柱が不一致です！"}, {}}},
     false},
    {IsOuterWithFinish,
     {{{WallCell::OuterFinishStatus, "2", "を始点とするX方向外周壁・窓とその仕様が不一致です！",
        "を始点とするY方向外周壁・窓とその仕様が不一致です！"},
       {WallCell::OuterFinishStatus, "0", "を始点とするX方向外周壁・窓の仕様入力忘れ！", "を始点とするY方向外周壁・窓の仕様入力忘れ！"}}},
     false},
    {IsPartitionWithFinish,
     {{{WallCell::PartitionFinishStatus, "2", "を始点とするX方向間仕切壁・窓とその仕様が不一致です！",
        "を始点とするY方向間仕切壁・窓とその仕様が不一致です！"},
       {WallCell::PartitionFinishStatus, "0", "を始点とするX方向間仕切壁・窓の仕様入力忘れ！", "を始点とするY方向間仕切壁・窓の仕様入力忘れ！"}}},
     false},
    {NotEmpty,
     {{{WallCell::BraceStatus, "2", "を始点とするX方向壁と筋カイ入力が不一致です！", "を始点とするY方向壁と筋カイ入力が不一致です！"},
       {}}},
     false},
    {NotEmpty,
     {{{WallCell::MudWallStatus, "2", "を始点とするX方向壁と土壁入力が不一致です！", "を始点とするY方向壁と土壁入力が不一致です！"}, {}}},
     false},
    {NotEmpty,
     {{{WallCell::FoundationStatus, "2", "を始点とするX方向壁と基礎入力が不一致です！", "を始点とする　Y方向壁と基礎入力が不一致です！"},
       {WallCell::FoundationStatus, "0", "を始点とするX方向壁に基礎入力忘れ！", "を始点とするY方向壁に基礎入力忘れ！"}}},
     true},
};

void CheckWallTables(const Project& p, int storey, Findings& out) {
    for (const RowCheck& check : kRowChecks) {
        if (check.firstStoreyOnly && storey != Storey1F) continue;
        // The first storey's mud-wall lines write "通- ".
        const bool mudWall = check.findings[0].cell == WallCell::MudWallStatus;
        const char* separator = mudWall && storey == Storey1F ? "- " : " ";
        for (int dir : {DirX, DirY}) {
            const WallTable& t = p.wallTable(storey, dir);
            for (int i = 1; i <= t.count; ++i) {
                const TWallTableRow& row = t.at(i);
                if (!check.rows(row)) continue;
                for (const Finding& f : check.findings) {
                    if (f.cell == WallCell{}) continue;
                    const std::string& status = row[f.cell];
                    const bool found = f.value ? status == f.value : status != "1";
                    if (found)
                        out.add(PositionText(storey, dir, row, separator) + (dir == DirX ? f.messageX : f.messageY));
                }
            }
        }
    }
}

// ---- walls under openings

// A segment of an X or a Y register as its line and its span along the line,
// in 64-bit integers so that no coordinate a file may hold overflows.
struct LineSpan {
    int64_t line, from, to;
};

LineSpan SpanOf(const TPlanSegment& s, int dir) {
    const int64_t a = dir == DirX ? s.X1 : s.Y1;
    const int64_t b = dir == DirX ? s.X2 : s.Y2;
    return {dir == DirX ? int64_t{s.Y1} : int64_t{s.X1}, std::min(a, b), std::max(a, b)};
}

// On the same line and sharing a stretch of positive length; segments that
// only touch end to end do not.
bool Overlap(const LineSpan& a, const LineSpan& b) {
    return a.line == b.line && std::min(a.to, b.to) - std::max(a.from, b.from) > 0;
}

// A wall and an opening drawn over the same stretch both become rows of the
// wall table, so the stretch would count twice: one line per such wall, with
// its start, in register order, X walls before Y walls.
void CheckWallsUnderOpenings(const Project& p, int storey, Findings& out) {
    const StoreyRegisters& s = p.plan(storey);
    for (Dir dir : {DirX, DirY}) {
        const LineRegister100& walls = s.Walls[dir];
        const LineRegister100& openings = s.Openings[dir];
        const int nWalls = std::clamp<int>(walls.count, 0, LineRegister100::capacity);
        const int nOpenings = std::clamp<int>(openings.count, 0, LineRegister100::capacity);
        for (int w = 1; w <= nWalls; ++w) {
            const LineSpan wall = SpanOf(walls[w], dir);
            for (int o = 1; o <= nOpenings; ++o) {
                if (!Overlap(wall, SpanOf(openings[o], dir))) continue;
                out.add(PositionText(storey, dir, walls[w].X1, walls[w].Y1, " ") +
                        (dir == DirX ? "を始点とするX方向壁と開口が重なっています！"
                                     : "を始点とするY方向壁と開口が重なっています！"));
                break;
            }
        }
    }
}

// ---- adjacency of the floor-specification rectangles

// A corner of s on the side of r that faces it, ends included.
bool CornerOnFacingSide(const TPlanRect& r, const TPlanRect& s) {
    const auto onX = [&r](int32_t x) { return r.X1 <= x && x <= r.X2; };
    const auto onY = [&r](int32_t y) { return r.Y2 <= y && y <= r.Y1; };
    return (s.Y2 == r.Y1 && onX(s.X1)) || (s.Y2 == r.Y1 && onX(s.X2)) ||  // on r's lower side
           (s.Y1 == r.Y2 && onX(s.X1)) || (s.Y1 == r.Y2 && onX(s.X2)) ||  // on r's upper side
           (s.X1 == r.X2 && onY(s.Y1)) || (s.X1 == r.X2 && onY(s.Y2)) ||  // on r's right side
           (s.X2 == r.X1 && onY(s.Y1)) || (s.X2 == r.X1 && onY(s.Y2));    // on r's left side
}

void CheckAdjacency(const RectRegister& reg, const char* prefix, Findings& out) {
    const int n = std::min<int>(reg.count, RectRegister::capacity);
    if (n < 2) return;
    Numbered<bool, RectRegister::capacity> joined{};
    joined[1] = true;
    // A rectangle is joined to another when a corner of either lies on the
    // side of the other that faces it: so a rectangle that shares an edge
    // with a shorter one counts as well.
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (CornerOnFacingSide(reg[i], reg[j]) || CornerOnFacingSide(reg[j], reg[i])) joined[j] = true;
    for (int k = 1; k <= n; ++k) {
        if (joined[k]) continue;
        const TPlanRect& r = reg[k];
        out.add(std::string(prefix) + GridText(GridAxis::X, r.X1, kGeneralFormat) + "," +
                GridText(GridAxis::Y, r.Y1, kGeneralFormat) + "-" + GridText(GridAxis::X, r.X2, kGeneralFormat) + "," +
                GridText(GridAxis::Y, r.Y2, kGeneralFormat) + "が他の矩形と隣接していません");
    }
}

}  // namespace

void CheckInput(Project& p, const GeneralItemsForm& f, std::vector<std::string>& lines) {
    if (p.CalcOpenFlag != 1) return;
    p.InputErrorFlag = 0;

    // Refresh the weights and areas. A plan number or a typed unit load that
    // is not a number leaves them as they were; the checks below report it.
    try {
        CalcUnitWeights(p, f);
    } catch (const ConvertError&) {
    }
    try {
        CalcWeightAreas(p);
    } catch (const ConvertError&) {
    }

    Findings out(p, lines);
    CheckGeneralItems(p, f, out);
    CheckUnitLoads(p, f, out);
    CheckCounts(p, out);
    if (p.StoreyCount == 2) {
        CheckWallTables(p, Storey2F, out);
        CheckWallsUnderOpenings(p, Storey2F, out);
    }
    if (p.StoreyCount == 1 || p.StoreyCount == 2) {
        CheckWallTables(p, Storey1F, out);
        CheckWallsUnderOpenings(p, Storey1F, out);
        CheckAdjacency(p.plan(Storey1F).FloorSpecRects, "1階床仕様矩形 ", out);
        CheckAdjacency(p.plan(Storey2F).FloorSpecRects, "2階床仕様矩形 ", out);
    }
}

std::vector<std::string> CheckCalcInputs(const Project& p, const GeneralItemsForm& f) {
    std::vector<std::string> lines;
    if (!PlanNumberValid(ItemText(p.GeneralItems, kItemPlanNumber))) lines.push_back("計画回数が正しくありません！");
    for (const UnitLoadName& load : kUnitLoads)
        if (UnitLoadApplies(load.combo, p.StoreyCount) && TypedAndNotANumber(f.combo(load.combo)))
            lines.push_back(std::string(load.name) + "の部位自重が正しくありません！");
    for (std::string& line : BadHeightEntries(f)) lines.push_back(std::move(line));
    try {
        ModuleFactor(p.GridModule);
    } catch (const std::runtime_error& e) {
        lines.push_back(e.what());
    }
    return lines;
}

}  // namespace rk
