// Finishes, braces, mud walls, short walls and foundations of the wall tables.
//
// Each routine visits the used rows of a table in the outer loop and the
// records of a register, in register order, in the inner loop; a later
// record's writes replace an earlier one's. Rows and records are compared as
// extents along their line (see Extent).
#include "core/tables/finishes.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/model/plan_geometry.h"
#include "core/tables/finish_tables.h"
#include "core/tables/wall_table.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

constexpr std::array<std::string_view, 4> kOuterKinds = {"外無", "外マド", "外戸", "外全"};
constexpr std::array<std::string_view, 4> kPartitionKinds = {"間無", "間マド", "間戸", "間全"};

constexpr int64_t kBraceMinLength = kModulePx;  // one grid module: shorter braces carry nothing
constexpr int64_t kShortWallLength = 24; // two thirds of a module: shorter solid walls carry nothing

// A row or a record along its line: the line's coordinate and the two ends
// with a < b. An X element runs from x1 to x2 on y = y1; a Y element runs
// from its lower end y1 up to y2 on x = x1 (y1 > y2 in plan pixels), so its
// ends are negated to keep a < b. All tests below then read the same way in
// both directions.
struct Extent {
    int64_t line = 0, a = 0, b = 0;
};

Extent RowExtent(const TWallTableRow& r, int dir) {
    if (dir == DirX) return {StrToInt(r[WallCell::Y1]), StrToInt(r[WallCell::X1]), StrToInt(r[WallCell::X2])};
    return {StrToInt(r[WallCell::X1]), -int64_t{StrToInt(r[WallCell::Y1])}, -int64_t{StrToInt(r[WallCell::Y2])}};
}

Extent RecordExtent(const TPlanSegment& s, int dir) {
    if (dir == DirX) return {s.Y1, s.X1, s.X2};
    return {s.X1, -int64_t{s.Y1}, -int64_t{s.Y2}};
}

int64_t Length(const Extent& e) { return e.b > e.a ? e.b - e.a : e.a - e.b; }

// The record covers the row: on its line, from the row's start to its end or beyond.
bool Covers(const Extent& rec, const Extent& row) {
    return rec.line == row.line && rec.a <= row.a && row.b <= rec.b;
}
// The record lies within the row and is not the whole row.
bool LiesWithin(const Extent& rec, const Extent& row) {
    return rec.line == row.line && row.a <= rec.a && rec.b <= row.b &&
           !(rec.a == row.a && rec.b == row.b);
}
// Same line, same two ends.
bool Coincides(const Extent& rec, const Extent& row) {
    return rec.line == row.line && rec.a == row.a && rec.b == row.b;
}
// Same line, a shared stretch of positive length, ends not both equal.
bool OverlapsWithoutCoinciding(const Extent& rec, const Extent& row) {
    return rec.line == row.line && std::max(rec.a, row.a) < std::min(rec.b, row.b) &&
           !(rec.a == row.a && rec.b == row.b);
}

bool IsOneOf(const std::string& kind, std::span<const std::string_view> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}
bool IsSolidWall(const std::string& kind) { return kind == "外無" || kind == "間無"; }

// Used records, kept within the register (a damaged project file can carry
// counts beyond it).
int UsedRecords(const LineRegister50& r) { return std::clamp<int32_t>(r.count, 0, LineRegister50::capacity); }

// [BaseStrength] := [BaseStrength] + strength, written with "0.00".
void AddStrength(std::string& cell, std::string_view strength) {
    cell = FormatFloat("0.00", StrToFloat(cell) + StrToFloat(strength));
}
// [BaseStiffness] := [BaseStiffness] + stiffness as an integer text. A sum beyond 32 bits is refused
// with the conversion error of its text rather than wrapped.
void AddStiffness(std::string& cell, std::string_view stiffness) {
    const int64_t sum = int64_t{StrToInt(cell)} + StrToInt(stiffness);
    std::string text = IntToStr(sum);
    StrToInt(text);
    cell = std::move(text);
}

enum class Family { Outer, Partition };

// One finish pass: the finishes of one family and direction on one table.
// Face 1 writes the values of Code1 and the status; face 2 adds those of
// Code2, always from the inner table.
void ApplyFinishSpecs(const Project& p, int face, const LineRegister50& specs, WallTable& t,
                      int dir, Family family) {
    const auto kinds = std::span<const std::string_view>(family == Family::Outer ? kOuterKinds
                                                                                 : kPartitionKinds);
    const std::span<const SpecEntry> table =
        face == 1 && family == Family::Outer ? std::span<const SpecEntry>(OuterFinishTable)
                                             : std::span<const SpecEntry>(InnerFinishTable);
    const WallCell status = family == Family::Outer ? WallCell::OuterFinishStatus : WallCell::PartitionFinishStatus;
    const int records = UsedRecords(specs);
    if (records == 0) return;
    for (int r = 1; r <= t.usedRows(); ++r) {
        TWallTableRow& row = t.at(r);
        const Extent re = RowExtent(row, dir);
        for (int s = 1; s <= records; ++s) {
            const TPlanSegment& seg = specs[s];
            const Extent se = RecordExtent(seg, dir);
            if (Covers(se, re) && IsOneOf(row[WallCell::Kind], kinds)) {
                const SpecValues v = LookUpSpec(p, table, face == 1 ? seg.Code1 : seg.Code2);
                if (face == 1) {
                    row[WallCell::Spec] = v.label;
                    row[WallCell::BaseStrength] = v.strength;
                    row[WallCell::BaseStiffness] = v.stiffness;
                    row[status] = "1";
                } else {
                    row[WallCell::Spec] += v.label;
                    AddStrength(row[WallCell::BaseStrength], v.strength);
                    AddStiffness(row[WallCell::BaseStiffness], v.stiffness);
                }
            }
            if (face == 1 && LiesWithin(se, re)) row[status] = "2";
        }
    }
}

// One brace or mud-wall pass on one table. Only a record with the row's two
// ends adds to it; one that overlaps the row otherwise marks it "2".
void ApplyFrameElements(const LineRegister50& reg, WallTable& t, int dir, bool braces) {
    const std::span<const SpecEntry> table =
        braces ? std::span<const SpecEntry>(BraceTable) : std::span<const SpecEntry>(MudWallTable);
    const WallCell status = braces ? WallCell::BraceStatus : WallCell::MudWallStatus;
    const int records = UsedRecords(reg);
    if (records == 0) return;
    for (int r = 1; r <= t.usedRows(); ++r) {
        TWallTableRow& row = t.at(r);
        const Extent re = RowExtent(row, dir);
        for (int b = 1; b <= records; ++b) {
            const TPlanSegment& rec = reg[b];
            const Extent be = RecordExtent(rec, dir);
            if (Coincides(be, re)) {
                const int32_t code = HasSpecEntry(table, rec.Code1) ? rec.Code1 : 0;
                const SpecEntry& e = table[static_cast<size_t>(code)];
                std::string_view strength = e.strength, stiffness = e.stiffness;
                if (braces && Length(re) < kBraceMinLength) strength = stiffness = "0";
                row[WallCell::Spec] += e.label;
                AddStrength(row[WallCell::BaseStrength], strength);
                AddStiffness(row[WallCell::BaseStiffness], stiffness);
                row[status] = "1";
                if (braces) {
                    // Direction codes are 1..3; anything else reads as none.
                    const int32_t direction = rec.Code2 >= 0 && rec.Code2 <= 3 ? rec.Code2 : 0;
                    row[WallCell::BraceSpec] = IntToStr(code);
                    row[WallCell::BraceDirection] = IntToStr(direction);
                }
            }
            if (OverlapsWithoutCoinciding(be, re)) row[status] = "2";
        }
    }
}

}  // namespace

void ApplyFinishFaces(Project& p, int storey, int face) {
    StoreyRegisters& regs = p.plan(storey);
    for (int d : {DirX, DirY})
        ApplyFinishSpecs(p, face, regs.OuterSpecs[static_cast<size_t>(d)], p.wallTable(storey, d), d,
                         Family::Outer);
    for (int d : {DirX, DirY})
        ApplyFinishSpecs(p, face, regs.PartitionSpecs[static_cast<size_t>(d)], p.wallTable(storey, d),
                         d, Family::Partition);
}

void ApplyBracesAndMudWalls(Project& p, int storey) {
    StoreyRegisters& regs = p.plan(storey);
    for (int d : {DirX, DirY})
        ApplyFrameElements(regs.Braces[static_cast<size_t>(d)], p.wallTable(storey, d), d, true);
    for (int d : {DirX, DirY})
        ApplyFrameElements(regs.MudWalls[static_cast<size_t>(d)], p.wallTable(storey, d), d, false);
}

void ApplyShortWalls(Project& p, int storey) {
    for (int d : {DirX, DirY}) {
        WallTable& t = p.wallTable(storey, d);
        for (int r = 1; r <= t.usedRows(); ++r) {
            TWallTableRow& row = t.at(r);
            if (!IsSolidWall(row[WallCell::Kind])) continue;
            if (Length(RowExtent(row, d)) < kShortWallLength) {
                row[WallCell::BaseStrength] = "0";
                row[WallCell::BaseStiffness] = "0";
            }
        }
    }
}

void ApplyFoundations1F(Project& p) {
    for (int d : {DirX, DirY}) {
        const LineRegister50& reg = p.Foundations[static_cast<size_t>(d)];
        WallTable& t = p.wallTable(Storey1F, d);
        const int records = UsedRecords(reg);
        if (records == 0) continue;
        for (int r = 1; r <= t.usedRows(); ++r) {
            TWallTableRow& row = t.at(r);
            const Extent re = RowExtent(row, d);
            for (int b = 1; b <= records; ++b) {
                const Extent fe = RecordExtent(reg[b], d);
                if (Covers(fe, re)) {
                    row[WallCell::Foundation] = std::string(FoundationClassText(reg[b].Code1));
                    row[WallCell::FoundationStatus] = "1";
                }
                if (LiesWithin(fe, re)) row[WallCell::FoundationStatus] = "2";
            }
        }
    }
}

void ApplyShortWallsAndFoundations(Project& p) {
    ApplyShortWalls(p, Storey1F);
    ApplyFoundations1F(p);
}

void SetFoundationClass2F(Project& p) {
    for (int d : {DirX, DirY}) {
        WallTable& t = p.wallTable(Storey2F, d);
        for (int r = 1; r <= t.usedRows(); ++r) t.at(r)[WallCell::Foundation] = "基Ⅰ";
    }
}

}  // namespace rk
