// The steps of the table build that sort, fill, match and sum the rows.
#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/model/register_order.h"
#include "core/tables/wall_row_kinds.h"
#include "core/tables/wall_table.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

using wallrow::Axis;
using wallrow::AxisOf;

const char* WallKind(int32_t code1) {
    switch (code1) {
        case 1: return "外無";
        case 2: return "間無";
        default: return nullptr;
    }
}

const char* OpeningKind(int32_t code1) {
    switch (code1) {
        case 1: return "外マド";
        case 2: return "外戸";
        case 3: return "間マド";
        case 4: return "間戸";
        case 5: return "間全";
        case 6: return "外全";
        default: return nullptr;
    }
}

const char* Deterioration(int32_t code2) {
    switch (code2) {
        case 1: return "健全";
        case 2: return "分劣";
        case 3: return "劣化";
        default: return nullptr;
    }
}

void SetIf(TWallTableRow& row, WallCell cell, const char* text) {
    if (text) row[cell] = text;
}

// The four position cells of a row as integers: v[1..4] = X1, Y1, X2, Y2.
struct RowPos {
    int32_t v[5];
    int32_t operator[](WallCell c) const { return v[static_cast<int>(c)]; }
};
RowPos PosOf(const TWallTableRow& row) {
    RowPos p{};
    for (int k = 1; k <= 4; ++k) p.v[k] = StrToInt(row.cell(k));
    return p;
}

int RowsOf(const Project& p, int storey, int dir) {
    return p.plan(storey).Walls[static_cast<size_t>(dir)].count +
           p.plan(storey).Openings[static_cast<size_t>(dir)].count;
}

}  // namespace

void ClearWallTables(Project& p) {
    for (auto& storey : p.WallTables)
        for (auto& t : storey) t.clear();
}

void FillWallTable(Project& p, int storey, int dir) {
    // Both storeys write each positive coordinate of a wall, its kind and its
    // deterioration. The first storey also marks where a row came from ([IsWall]
    // wall, [IsOpening] opening) and gives an opening its position only when it has
    // a start; the second storey treats an opening's coordinates like a
    // wall's and writes no source mark.
    const bool firstStorey = storey == Storey1F;
    const LineRegister100& walls = p.plan(storey).Walls[static_cast<size_t>(dir)];
    const LineRegister100& openings = p.plan(storey).Openings[static_cast<size_t>(dir)];
    WallTable& t = p.wallTable(storey, dir);
    auto writePositivePositions = [](TWallTableRow& row, const TPlanSegment& s) {
        const int32_t pos[4] = {s.X1, s.Y1, s.X2, s.Y2};
        for (int k = 0; k < 4; ++k)
            if (pos[k] > 0) row.cell(k + 1) = IntToStr(pos[k]);  // X1 .. Y2
    };
    for (int r = 1; r <= walls.count; ++r) {
        const TPlanSegment& w = walls[r];
        TWallTableRow& row = t.at(r);
        writePositivePositions(row, w);
        SetIf(row, WallCell::Kind, WallKind(w.Code1));
        SetIf(row, WallCell::Deterioration, Deterioration(w.Code2));
        if (firstStorey) row[WallCell::IsWall] = "1";
    }
    for (int k = 1; k <= openings.count; ++k) {
        const TPlanSegment& o = openings[k];
        TWallTableRow& row = t.at(walls.count + k);
        if (!firstStorey) {
            writePositivePositions(row, o);
        } else if (o.X1 > 0) {
            row[WallCell::X1] = IntToStr(o.X1);
            row[WallCell::Y1] = IntToStr(o.Y1);
            row[WallCell::X2] = IntToStr(o.X2);
            row[WallCell::Y2] = IntToStr(o.Y2);
            row[WallCell::IsOpening] = "1";
        }
        SetIf(row, WallCell::Kind, OpeningKind(o.Code1));
        SetIf(row, WallCell::Deterioration, Deterioration(o.Code2));
    }
    // The sort that follows works on the used rows.
    t.count = walls.count + openings.count;
}

void SortWallTableRows(WallTable& t, int dir) {
    const int n = t.count;
    // The bubble sorts run on the integer keys and the rows' places; the
    // cells are moved once, at the end, into the order the swaps gave.
    struct Entry {
        RowPos pos;
        int from;
    };
    std::vector<Entry> e(static_cast<size_t>(n) + 2);
    for (int i = 1; i <= n; ++i) e[static_cast<size_t>(i)] = {PosOf(t.at(i)), i};
    const Axis ax = AxisOf(dir);
    bool everyRowHasItsY = true;
    for (int i = 1; i <= n; ++i) everyRowHasItsY = everyRowHasItsY && e[static_cast<size_t>(i)].pos[WallCell::Y1] > 0;
    if (everyRowHasItsY) {
        // Then the two bubble sorts below are one stable sort: by line, and
        // along the line (whose rows the first sort made neighbours).
        std::stable_sort(e.begin() + 1, e.begin() + 1 + n, [&ax, dir](const Entry& x, const Entry& y) {
            const RowPos& a = x.pos;
            const RowPos& b = y.pos;
            if (a[ax.line] != b[ax.line]) return a[ax.line] < b[ax.line];
            return dir == DirX ? a[ax.start] < b[ax.start] : a[ax.start] > b[ax.start];
        });
    }
    // By line; a row without a [Y1] does not move in front of another.
    for (int pass = 1; pass < n && !everyRowHasItsY; ++pass)
        for (int i = 1; i < n; ++i) {
            const RowPos& a = e[static_cast<size_t>(i)].pos;
            const RowPos& b = e[static_cast<size_t>(i + 1)].pos;
            if (a[ax.line] > b[ax.line] && b[WallCell::Y1] > 0) std::swap(e[static_cast<size_t>(i)], e[static_cast<size_t>(i + 1)]);
        }
    // Along the line: X rows from left to right, Y rows from the bottom up.
    for (int pass = 1; pass < n && !everyRowHasItsY; ++pass)
        for (int i = 1; i < n; ++i) {
            const RowPos& a = e[static_cast<size_t>(i)].pos;
            const RowPos& b = e[static_cast<size_t>(i + 1)].pos;
            if (a[ax.line] != b[ax.line]) continue;
            const bool outOfOrder = dir == DirX ? a[ax.start] > b[ax.start] : a[ax.start] < b[ax.start];
            if (outOfOrder) std::swap(e[static_cast<size_t>(i)], e[static_cast<size_t>(i + 1)]);
        }
    // Cells [X1]..[IsOpening] of each row go to the row's new place. Everything the
    // fill wrote lies in them; the cells after them are still "0" here.
    std::vector<std::array<std::string, 29>> cells(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= 29; ++k)
            cells[static_cast<size_t>(i)][static_cast<size_t>(k - 1)] =
                std::move(t.at(e[static_cast<size_t>(i)].from).cell(k));
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= 29; ++k)
            t.at(i).cell(k) = std::move(cells[static_cast<size_t>(i)][static_cast<size_t>(k - 1)]);
}

void MatchColumns(Project& p, int storey, int dir) {
    WallTable& t = p.wallTable(storey, dir);
    t.count = RowsOf(p, storey, dir);
    const ColumnRegister& cols = p.plan(storey).Columns;
    // The second storey also keeps the joint kind of each end column, [StartJoint] at
    // the start and [EndJoint] at the end (the first-storey tables leave them "0").
    const bool endColumns = storey == Storey2F;
    std::vector<RowPos> pos(static_cast<size_t>(t.count) + 1);
    for (int i = 1; i <= t.count; ++i) pos[static_cast<size_t>(i)] = PosOf(t.at(i));
    // The columns standing at each point, in register order (a later column
    // at the same point has the last word, as in a pass over the register).
    std::unordered_map<uint64_t, std::vector<int>> at;
    auto key = [](int32_t x, int32_t y) { return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y); };
    for (int c = 1; c <= cols.count; ++c) at[key(cols[c].X, cols[c].Y)].push_back(c);
    auto columnsAt = [&](int32_t x, int32_t y) -> const std::vector<int>* {
        auto it = at.find(key(x, y));
        return it == at.end() ? nullptr : &it->second;
    };
    // Start points.
    for (int i = 1; i <= t.count; ++i) {
        TWallTableRow& row = t.at(i);
        const RowPos& rp = pos[static_cast<size_t>(i)];
        if (const std::vector<int>* found = columnsAt(rp[WallCell::X1], rp[WallCell::Y1]))
            for (int c : *found) {
                row[WallCell::Joint] = IntToStr(cols[c].JointKind);
                if (endColumns) row[WallCell::StartJoint] = IntToStr(cols[c].JointKind);
                row[WallCell::ColumnMatch] = "0.5";
            }
    }
    // End points: the weaker joint, and both ends matched.
    for (int i = 1; i <= t.count; ++i) {
        TWallTableRow& row = t.at(i);
        const RowPos& rp = pos[static_cast<size_t>(i)];
        if (const std::vector<int>* found = columnsAt(rp[WallCell::X2], rp[WallCell::Y2]))
            for (int c : *found) {
                if (StrToInt(row[WallCell::Joint]) > cols[c].JointKind) row[WallCell::Joint] = IntToStr(cols[c].JointKind);
                if (endColumns) row[WallCell::EndJoint] = IntToStr(cols[c].JointKind);
                if (row[WallCell::ColumnMatch] == "0.5") row[WallCell::ColumnMatch] = "1";
            }
    }
}

void SetCorrectedValues(Project& p, int storey) {
    for (int d : {DirX, DirY}) {
        WallTable& t = p.wallTable(storey, d);
        for (int i = 1; i <= t.count; ++i) {
            TWallTableRow& row = t.at(i);
            const Real coefficient = StrToFloat(row[WallCell::OpeningFactor]);
            row[WallCell::CorrectedStrength] = FormatFloat("0.00", StrToFloat(row[WallCell::BaseStrength]) * coefficient);
            row[WallCell::CorrectedStiffness] = FormatFloat("0", static_cast<Real>(StrToInt(row[WallCell::BaseStiffness])) * coefficient);
        }
    }
}

void SetProductsAndSums(Project& p, int storey) {
    // Minimum factor, reduced values, strength and stiffness of every row.
    for (int d : {DirX, DirY}) {
        WallTable& t = p.wallTable(storey, d);
        for (int i = 1; i <= t.count; ++i) {
            TWallTableRow& row = t.at(i);
            row[WallCell::MinFactor] = StrToFloat(row[WallCell::JointFactor]) < StrToFloat(row[WallCell::DeteriorationFactor]) ? row[WallCell::JointFactor] : row[WallCell::DeteriorationFactor];
            const Real factor = StrToFloat(row[WallCell::MinFactor]);
            row[WallCell::ReducedStrength] = FormatFloat("0.00", StrToFloat(row[WallCell::CorrectedStrength]) * factor);
            row[WallCell::ReducedStiffness] = FormatFloat("0", static_cast<Real>(StrToInt(row[WallCell::CorrectedStiffness])) * factor);
            const Real effective = StrToFloat(row[WallCell::EffectiveLength]);
            row[WallCell::Strength] = FormatFloat("0.00", effective * StrToFloat(row[WallCell::ReducedStrength]));
            row[WallCell::Stiffness] = FormatFloat("0", effective * static_cast<Real>(StrToInt(row[WallCell::ReducedStiffness])));
        }
    }
    // Line subtotals on the last row of each line. The row after the last
    // used one has the key "0" and so closes the last line.
    for (int d : {DirX, DirY}) {
        WallTable& t = p.wallTable(storey, d);
        const WallCell line = AxisOf(d).line;
        static const std::string kNoLine = "0";
        auto keyOf = [&](int i) -> const std::string& {
            return i <= WallTable::lastRow ? t.at(i)[line] : kNoLine;
        };
        Real s = 0;
        int32_t k = 0;
        for (int i = 1; i <= t.count; ++i) {
            TWallTableRow& row = t.at(i);
            const std::string& key = keyOf(i);
            const std::string& next = keyOf(i + 1);
            if (key == next && next != "0") {
                s += StrToFloat(row[WallCell::Strength]);
                k += StrToInt(row[WallCell::Stiffness]);
                row[WallCell::LineStrength] = "0";
                row[WallCell::LineStiffness] = "0";
            } else if (key != next && key != "0") {
                s += StrToFloat(row[WallCell::Strength]);
                k += StrToInt(row[WallCell::Stiffness]);
                row[WallCell::LineStrength] = FormatFloat("0.00", s);
                row[WallCell::LineStiffness] = IntToStr(k);
                s = 0;
                k = 0;
            }
        }
    }
    // Totals on the last used row (row 0 of an empty table).
    for (int d : {DirX, DirY}) {
        WallTable& t = p.wallTable(storey, d);
        Real s = 0;
        int32_t k = 0;
        for (int i = 1; i <= t.count; ++i) {
            s += StrToFloat(t.at(i)[WallCell::Strength]);
            k += StrToInt(t.at(i)[WallCell::Stiffness]);
        }
        TWallTableRow& last = t.at(t.count);
        last[WallCell::TotalStrength] = FormatFloat("0.00", s);
        last[WallCell::TotalStiffness] = IntToStr(k);
    }
}

}  // namespace rk
