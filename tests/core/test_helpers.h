#pragma once
// Helpers of the core tests that set up projects by code: grid positions,
// records appended to registers, wall-table rows and line stiffness sums, a
// new project; and, from golden_project.h, the golden projects after the
// score calculation.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/tables/build_tables.h"
#include "core/results/calc_run.h"
#include "core/model/text_grid.h"
#include "core/model/general_items.h"
#include "core/model/model.h"
#include "core/model/project_file.h"
#include "golden_project.h"

namespace rk::test {

// Plan pixels of grid lines: x = 72 + 36 i, y = 1260 - 36 j.
constexpr int GX(int i) { return 72 + 36 * i; }
constexpr int GY(int j) { return 1260 - 36 * j; }

// An index into the model's tables.
inline size_t At(int i) { return static_cast<size_t>(i); }

inline const char* DirName(int dir) { return dir == DirX ? "X" : "Y"; }

// A new project of `storeys` storeys on grid module `module`.
inline std::unique_ptr<Project> NewProject(int storeys, int module = 910) {
    auto p = std::make_unique<Project>();
    p->StoreyCount = storeys;
    p->GridModule = module;
    return p;
}

// A record appended to a register.
template <class Record, int First, int Capacity>
void Add(Register<Record, First, Capacity>& reg, const std::type_identity_t<Record>& r) {
    reg[++reg.count] = r;
}

// A column at (x, y) of storey s, its other fields 0.
inline void AddColumn(Project& p, Storey s, int x, int y) {
    ColumnRegister& c = p.plan(s).Columns;
    ++c.count;
    c[c.count].X = x;
    c[c.count].Y = y;
}

inline void AddRoom(RoomNameRegister& reg, std::string x, std::string y, std::string name) {
    reg[++reg.count] = TRoomName{std::move(x), std::move(y), std::move(name)};
}

// A wall-table row on its line carrying both subtotals.
inline void AddLineRow(Project& p, Storey s, Dir d, int x, int y) {
    WallTable& t = p.wallTable(s, d);
    TWallTableRow& r = t.row[static_cast<size_t>(++t.count)];
    r[WallCell::X1] = std::to_string(x);
    r[WallCell::Y1] = std::to_string(y);
    r[WallCell::LineStrength] = "1.00";
    r[WallCell::LineStiffness] = "100";
}

// A row of a wall table as the row sort leaves it: for X, `line` is y and
// the row runs from x = a to x = b; for Y, `line` is x and the row runs from
// y = a up to y = b.
struct TableRow {
    int line, a, b;
    const char* kind;
};

// The rows of storey s's table of dir, [1]..[5] of each.
inline WallTable& SetRows(Project& p, Storey s, int dir, const std::vector<TableRow>& rows) {
    WallTable& t = p.wallTable(s, dir);
    t.count = static_cast<int>(rows.size());
    for (int i = 1; i <= t.count; ++i) {
        const TableRow& r = rows[static_cast<size_t>(i - 1)];
        TWallTableRow& row = t.row[static_cast<size_t>(i)];
        const std::string line = std::to_string(r.line), a = std::to_string(r.a), b = std::to_string(r.b);
        if (dir == DirX) row[WallCell::X1] = a, row[WallCell::Y1] = line, row[WallCell::X2] = b, row[WallCell::Y2] = line;
        else row[WallCell::X1] = line, row[WallCell::Y1] = a, row[WallCell::X2] = line, row[WallCell::Y2] = b;
        row[WallCell::Kind] = r.kind;
    }
    return t;
}

// The run marks [36] of a table's rows, in order.
inline std::string Marks(const WallTable& t) {
    std::string s;
    for (int i = 1; i <= t.count; ++i) s += t.row[static_cast<size_t>(i)][WallCell::RunMark];
    return s;
}

// The stiffness sum of line i.
inline Real& Sum(Project& p, Storey s, Dir d, int i) { return p.LineStiffness[s][d][static_cast<size_t>(i)]; }

// The cells of a wall-table row that a test looks at, as "[k]=text" pairs.
inline std::string Cells(const TWallTableRow& r, std::initializer_list<int> cells) {
    std::string out;
    for (int k : cells) out += "[" + std::to_string(k) + "]=" + r.cell(k) + " ";
    return out;
}

// The cells of row `row` of a grid, column by column.
inline std::vector<std::string> GridRow(const TextGrid& g, int row) {
    std::vector<std::string> r;
    for (int c = 0; c < g.colCount(); ++c) r.push_back(g.cell(c, row));
    return r;
}

}  // namespace rk::test
