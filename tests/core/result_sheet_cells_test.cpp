// Every printed result sheet of the golden fixtures, cell by cell. Each
// fixture is calculated for each item that has hand-worked grids in
// tests/golden/calc, every sheet that the two lists of the print dialog then
// offer is printed on a recording A4 job, and every table of a sheet must
// hold exactly the cells of its grid at their places. The texts come from
// the expected grid files (read, never written); the places from the layout
// of each sheet, written out below in page units. A table's region holds its
// cells and nothing else, so a row that is missing, repeated, late or swapped
// and a text in a cell that stays empty all show.
//
// Page units become device pixels by Trunc(units x s). On the A4 job a
// portrait sheet that takes its scale from the page width has s = 1.4 (the
// width 4758 lies in the band 4620..4830); every other sheet has s = 2.0
// (6817 lies in 6600..6900). At 2.0 a position that a layout adds from two
// truncated terms equals the sum truncated once, so each place below is one
// number of page units.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/draw/print_selection.h"
#include "core/draw/sheet_frame.h"
#include "test_helpers.h"

namespace rk {
namespace {

// ---- the hand-worked grids ------------------------------------------------

// The expected grids of one run of a fixture ("<fixture>.snow<S>.<item>"),
// each read once from its file; a grid without a file is noted as missing.
struct Goldens {
    std::string stem;
    std::map<std::string, std::optional<TextGrid>> read;
    std::vector<std::string> missing;

    const TextGrid* grid(const std::string& name) {
        auto it = read.find(name);
        if (it == read.end()) it = read.emplace(name, Load(name)).first;
        if (!it->second) missing.push_back(name);
        return it->second ? &*it->second : nullptr;
    }

private:
    // Lines "<name>\t<row>\t<cell 0>\t<cell 1>..."; the line of the current
    // cell ("<name>\tcurrent\t...") is not a row.
    std::optional<TextGrid> Load(const std::string& name) const {
        std::ifstream in(test::Golden("calc/" + stem + "." + name + ".txt"));
        if (!in) return std::nullopt;
        std::vector<std::vector<std::string>> rows;
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> fields;
            std::stringstream s(line);
            for (std::string f; std::getline(s, f, '\t');) fields.push_back(f);
            if (!line.empty() && line.back() == '\t') fields.emplace_back();
            if (fields.size() < 2 || fields[1] == "current") continue;
            EXPECT_EQ(fields[1], std::to_string(rows.size())) << name;
            rows.emplace_back(fields.begin() + 2, fields.end());
        }
        TextGrid g(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) g.setCell(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
        return g;
    }
};

// ---- what a sheet is to hold ------------------------------------------------

constexpr int kFar = 1 << 20;  // the open side of a region, page units

// A text with its top-left corner at (x, y) on a page (0 = the first).
struct Place {
    int page, x, y;
    std::string text;
};
// The part of a page that one table fills alone: left <= x < right, top <= y < bottom.
struct Region {
    std::string name;
    int page, left, top, right, bottom;
    bool holds(int pg, int x, int y) const { return pg == page && x >= left && x < right && y >= top && y < bottom; }
};

struct Expected {
    std::vector<Region> regions;
    std::vector<Place> cells;
    // An empty text prints nothing and is not expected.
    void put(int page, int x, int y, const std::string& text) {
        if (!text.empty()) cells.push_back({page, x, y, text});
    }
    // Grid rows `rows` on lines 0, 1, ... at y0 + pitch·line; in each, grid
    // column c at x[c].
    void rows(int page, const TextGrid& g, const std::vector<int>& x, const std::vector<int>& rows, int y0, int pitch) {
        for (size_t k = 0; k < rows.size(); ++k)
            for (size_t c = 0; c < x.size(); ++c)
                put(page, x[c], y0 + pitch * static_cast<int>(k), g.cell(static_cast<int>(c), rows[k]));
    }
};

std::vector<int> Span(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}
// Entries from..to-1 of v.
std::vector<int> Slice(const std::vector<int>& v, size_t from, size_t to) {
    return {v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(to)};
}
// x0, x0 + pitch, ... for n columns.
std::vector<int> Pitched(int x0, int pitch, int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(x0 + pitch * i);
    return v;
}

// What a sheet's tables need of the run beside the grids.
struct Source {
    Goldens& golden;
    const Project& p;
    std::string entry;  // the list entry the sheet is printed for
};

// ---- the sheets, one table each ---------------------------------------------

// Judgement sheets: cell (i, j) at (x_i, 420 + 240 j), x = 300, 795, 1170,
// 1545, 1920, rows 1..8; of row 0 the label at x_0 and the direction heads,
// with one storey at x_1 + 100 and x_2 + 50, with two at x_1 + 200 and
// x_3 + 200; the notes under the row labels at x_0.
void Judgement(Expected& e, const TextGrid* g, int storeys) {
    if (!g) return;
    const std::vector<int> x = {300, 795, 1170, 1545, 1920};
    e.regions.push_back({"score table", 0, 260, 410, 2240, 2570});
    e.put(0, 300, 420, g->cell(0, 0));
    if (storeys == 1) {
        e.put(0, 795 + 100, 420, g->cell(1, 0));
        e.put(0, 1170 + 50, 420, g->cell(2, 0));
    } else {
        e.put(0, 795 + 200, 420, g->cell(1, 0));
        e.put(0, 1545 + 200, 420, g->cell(3, 0));
    }
    e.rows(0, *g, x, Span(1, 8), 660, 240);
    e.put(0, 300, 1860 + 45, "=耐力*Fs*Fe");
    e.put(0, 300, 2100 + 40, "(小数点3桁以下切捨て、");
    e.put(0, 300, 2100 + 70, "小数点以下2桁表示)");
    e.put(0, 300, 2340 + 45, "(各階各方向評点の最小値)");
}
void JudgementFloorLoad(Expected& e, Source& r) { Judgement(e, r.golden.grid("Form_Fes.StringGrid1"), r.p.StoreyCount); }
void JudgementArt88(Expected& e, Source& r) { Judgement(e, r.golden.grid("Form_Fes.StringGrid5"), r.p.StoreyCount); }

// Stiffness ratio and eccentricity: x_c = 460 + 470 c, y_j = 500 + 120 j.
// The ratio grid: column 0 at x_0, columns 1..4 at x_2..x_5, row r at y_r.
// With R = its 9 rows, the storey captions at y_{R+2} and gravity-table row
// r (9..24) at y_{R+3+r-9}: the first storey's captions at x_0 and values at
// x_2, the second storey's at x_3 and x_5. A one-storey run has no
// hand-worked second-storey table: that half is not checked.
void StiffnessEccentricity(Expected& e, Source& r) {
    auto y = [](int j) { return 500 + 120 * j; };
    const TextGrid* ratio = r.golden.grid("Form_Fes.StringGrid2");
    if (ratio) {
        e.regions.push_back({"stiffness-ratio table", 0, 360, 470, 3040, 1550});
        e.rows(0, *ratio, {460, 1400, 1870, 2340, 2810}, Span(0, ratio->rowCount() - 1), y(0), 120);
    }
    const int R = ratio ? ratio->rowCount() : 9;
    const struct {
        Storey storey;
        const char* grid;
        const char* caption;
        int left, right, x0, x1;
    } halves[] = {{Storey1F, "Form_Fes.StringGrid13", "1階", 360, 1750, 460, 1400},
                  {Storey2F, "Form_Fes.StringGrid23", "2階", 1750, 3040, 1870, 2810}};
    for (const auto& h : halves) {
        if (h.storey == Storey2F && r.p.StoreyCount != 2) continue;
        const TextGrid* g = r.golden.grid(h.grid);
        if (!g) continue;
        e.regions.push_back({std::string("eccentricity table ") + h.caption, 0, h.left, 1790, h.right, 4070});
        e.put(0, h.x0, y(R + 2), h.caption);
        e.rows(0, *g, {h.x0, h.x1}, Span(9, g->rowCount() - 1), y(R + 3), 120);
    }
}

// Fe: lines X[i] = 210 + 190 i, Y[j] = 400 + 110 j. Group g (1 X 2F, 4 X 1F,
// 7 Y 2F, 10 Y 1F) has its one filled cell of the score window's Fe grid in
// row r = g + class - 1 and column = band; the sheet prints, by band:
//   1: "1.0" at (X4 + 10, Y[g+1] + 60)
//   2: the label at (X5 + 10, Y[g] + 60), the factor at (X5 + 10, Y[g+1] + 60)
//   3: the label at (X7 + 10, Y[r] + 60), the factor at (X11 + 10, Y[r] + 60)
//   4: the label at (X12 + 10, Y[r] + 60), the factor at (X14 + 10, Y[r] + 60);
//      12 and 14 in place of 10 in class 1 of the first storey
//   5: the fixed factor of the class at (X15 + 10, Y[r] + 60).
// The labels read the formulas of the factor (D = 3.33 Re + 0.5). A
// one-storey building's sheet leaves the second-storey groups empty.
void Fe(Expected& e, Source& run) {
    const TextGrid* g = run.golden.grid("Form_Fes.StringGrid3");
    if (!g) return;
    auto X = [](int i) { return 210 + 190 * i; };
    auto Y = [](int j) { return 400 + 110 * j; };
    static const char* const kLabels[3][3] = {
        {"1/(3.33@+0.5)=", "1/(3.33@+0.5)=", "1/(3.33@+0.5)="},
        {"(3.3-@)/{3*(3.33@+0.5)}=", "(2.3-@)/{2*(3.33@+0.5)}=", "(3.6-2@)/{3*(3.33@+0.5)}="},
        {"(3.3-@)/6=", "(2.3-@)/4=", "(3.6-2@)/6="}};
    static const char* const kFixed[3] = {"0.45", "0.425", "0.40"};
    e.regions.push_back({"Fe cells", 0, X(4), Y(1), X(16), Y(13)});
    for (int grp : {1, 4, 7, 10}) {
        const bool upper = grp == 1 || grp == 7;
        if (upper && run.p.StoreyCount == 1) continue;
        const std::string re = grp <= 4 ? "Rex" : "Rey";
        int filled = 0;
        for (int row = grp; row < grp + 3; ++row)
            for (int band = 1; band <= 5; ++band) {
                const std::string& fe = g->cell(band, row);
                if (fe.empty()) continue;
                ++filled;
                const int cls = row - grp + 1;
                std::string label = band >= 2 && band <= 4 ? kLabels[band - 2][cls - 1] : "";
                for (size_t at; (at = label.find('@')) != std::string::npos;) label.replace(at, 1, re);
                const bool shifted = band == 4 && cls == 1 && !upper;
                switch (band) {
                    case 1: e.put(0, X(4) + 10, Y(grp + 1) + 60, "1.0"); break;
                    case 2:
                        e.put(0, X(5) + 10, Y(grp) + 60, label);
                        e.put(0, X(5) + 10, Y(grp + 1) + 60, fe);
                        break;
                    case 3:
                        e.put(0, X(7) + 10, Y(row) + 60, label);
                        e.put(0, X(11) + 10, Y(row) + 60, fe);
                        break;
                    case 4:
                        e.put(0, X(12) + (shifted ? 12 : 10), Y(row) + 60, label);
                        e.put(0, X(14) + (shifted ? 14 : 10), Y(row) + 60, fe);
                        break;
                    default: e.put(0, X(15) + 10, Y(row) + 60, kFixed[cls - 1]); break;
                }
            }
        EXPECT_EQ(filled, 1) << "group " << grp << " of the hand-worked Fe grid";
    }
}

// Gravity sheets: the table turned, under the plan. Printed line k holds
// grid column k (k = 0: the captions); grid row r at x = 260 + 270 j with
// j = r for rows 0..7 and r - 1 for rows 9..11 (rows 8 and 12.. are not
// printed). Line k at 4100 + pitch·k, the pitch 50 on the first storey's
// sheet and 60 on the second's; with more than ten data lines the captions
// and grid columns 11..20 go to page 2 from y 350.
void Gravity(Expected& e, Source& run, Storey s) {
    const TextGrid* g = run.golden.grid(s == Storey1F ? "Form_Fes.StringGrid13" : "Form_Fes.StringGrid23");
    if (!g) return;
    const int pitch = s == Storey1F ? 50 : 60;
    const int n = g->colCount() - 1;
    auto line = [&](int page, int y, int col) {
        for (int r = 0; r <= 11; ++r)
            if (r != 8) e.put(page, 260 + 270 * (r < 8 ? r : r - 1), y, g->cell(col, r));
    };
    e.regions.push_back({"gravity table", 0, 0, 4100, kFar, kFar});
    line(0, 4100, 0);
    for (int k = 1; k <= std::min(n, 10); ++k) line(0, 4100 + pitch * k, k);
    if (n > 10) {
        e.regions.push_back({"gravity table, page 2", 1, 0, 300, kFar, kFar});
        line(1, 350, 0);
        for (int k = 1; k <= 10; ++k) line(1, 350 + pitch * k, 10 + k);
    }
}
void Gravity1F(Expected& e, Source& r) { Gravity(e, r, Storey1F); }
void Gravity2F(Expected& e, Source& r) { Gravity(e, r, Storey2F); }

// The table of a rectangle sheet, under the plan: the heads of columns
// 1..last at line 0, then the storey's rows in grid order on lines 1, 2, ...;
// grid column 0 at x 360, column c at 260 + pitch·c; line k at 4100 + 50 k,
// ten rows on page 1 and the rest on page 2 (y 350 + 50 k) under the heads
// again.
void StoreyTable(Expected& e, const TextGrid& g, const std::vector<int>& rows, int last, int pitch) {
    std::vector<int> x = Pitched(260, pitch, last + 1);
    x[0] = 360;
    const std::vector<int> heads = Pitched(260, pitch, last + 1);
    auto page = [&](int pg, int top, size_t from, size_t to) {
        e.regions.push_back({"table, page " + std::to_string(pg + 1), pg, 0, pg == 0 ? top : 300, kFar, kFar});
        for (int c = 1; c <= last; ++c) e.put(pg, heads[static_cast<size_t>(c)], top, g.cell(c, 0));
        e.rows(pg, g, x, Slice(rows, from, to), top + 50, 50);
    };
    page(0, 4100, 0, std::min<size_t>(rows.size(), 10));
    if (rows.size() > 10) page(1, 350, 10, rows.size());
}
// The grid rows whose column 0 reads `text`, in grid order.
std::vector<int> RowsOf(const TextGrid& g, const std::string& text, int from = 1) {
    std::vector<int> rows;
    for (int r = from; r < g.rowCount(); ++r)
        if (g.cell(0, r) == text) rows.push_back(r);
    return rows;
}

// Average floor magnification: the storey's rows ("1F" or "2F" in column 0)
// of the floor-magnification grid, columns 1..9 at a pitch of 250.
void FloorMagnification(Expected& e, Source& r, Storey s) {
    if (const TextGrid* g = r.golden.grid("Form_Fes.StringGrid4"))
        StoreyTable(e, *g, RowsOf(*g, s == Storey1F ? "1F" : "2F"), 9, 250);
}
void FloorMagnification1F(Expected& e, Source& r) { FloorMagnification(e, r, Storey1F); }
void FloorMagnification2F(Expected& e, Source& r) { FloorMagnification(e, r, Storey2F); }

// Required-strength areas: columns 1..6, at a pitch of 350 on the first
// storey's sheet (its rows: every row after the second storey's) and of 300
// on the second's (its rows: those with "2F" in column 0).
void RequiredArea(Expected& e, Source& r, Storey s) {
    const TextGrid* g = r.golden.grid("Form_Fes.StringGrid51");
    if (!g) return;
    const std::vector<int> upper = RowsOf(*g, "2F");
    if (s == Storey2F) StoreyTable(e, *g, upper, 6, 300);
    else StoreyTable(e, *g, Span(static_cast<int>(upper.size()) + 1, g->rowCount() - 1), 6, 350);
}
void RequiredArea1F(Expected& e, Source& r) { RequiredArea(e, r, Storey1F); }
void RequiredArea2F(Expected& e, Source& r) { RequiredArea(e, r, Storey2F); }

// A formula cell on its three lines: characters 1..14; from the 15th up to
// the first "="; the rest from that "=" (without "=": nothing, then the
// whole text).
std::array<std::string, 3> ThreeLines(const std::string& t) {
    size_t cut = 0;
    for (int n = 0; n < 14 && cut < t.size(); ++n)
        for (++cut; cut < t.size() && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80;) ++cut;
    const size_t eq = t.find('=');
    if (eq == std::string::npos) return {t.substr(0, cut), "", t};
    return {t.substr(0, cut), eq > cut ? t.substr(cut, eq - cut) : "", t.substr(eq)};
}

// Required strength, floor-area load method. Each table has its rows at
// fixed heights:
//   areas        rows 0..2 at 540, 600, 720; column c at 360 + 640 c
//   Rfl, QKfl    rows 0..1 at 960, 1020;     column c at 360 + 640 c
//   shape factor rows 0..1 at 1260, 1320;    column c at 360 + 460 c
//   snow load    rows 0..1 at 1500, 1560;    column c at 280 + 165 c; only with snow
//   formulas     row 0 at 1740, column c at 360 + 460 c; the class labels at
//                360 and y 1800, 1980, 2160 (the last + "建物"); formula (c, r)
//                on three lines at 360 + 460 c, y 1740 + 60 (3r - 2 + k).
void RequiredStrengthFloorLoad(Expected& e, Source& r) {
    const struct {
        const char* grid;
        const char* name;
        int top, bottom;
        std::vector<int> ys;
        int x0, pitch;
    } tables[] = {{"Form_Fes.StringGrid52", "areas", 530, 830, {540, 600, 720}, 360, 640},
                  {"Form_Fes.StringGrid53", "Rfl, QKfl1, QKfl2", 950, 1130, {960, 1020}, 360, 640},
                  {"Form_Fes.StringGrid54", "shape factor", 1250, 1370, {1260, 1320}, 360, 460},
                  {"Form_Fes.StringGrid56", "snow load", 1490, 1610, {1500, 1560}, 280, 165}};
    for (const auto& t : tables) {
        const TextGrid* g = r.golden.grid(t.grid);
        if (!g) continue;
        e.regions.push_back({t.name, 0, 260, t.top, 2240, t.bottom});
        if (std::string(t.grid) == "Form_Fes.StringGrid56" && r.p.SnowCase != 1) continue;
        for (size_t k = 0; k < t.ys.size(); ++k)
            e.rows(0, *g, Pitched(t.x0, t.pitch, g->colCount()), {static_cast<int>(k)}, t.ys[k], 0);
    }
    const TextGrid* f = r.golden.grid("Form_Fes.StringGrid55");
    if (!f) return;
    e.regions.push_back({"formulas", 0, 260, 1730, 2240, 2330});
    e.rows(0, *f, Pitched(360, 460, f->colCount()), {0}, 1740, 0);
    e.put(0, 360, 1800, f->cell(0, 1));
    e.put(0, 360, 1980, f->cell(0, 2));
    e.put(0, 360, 2160, f->cell(0, 3) + "建物");
    for (int c = 1; c < f->colCount(); ++c)
        for (int row = 1; row <= 3; ++row) {
            const std::string& cell = f->cell(c, row);
            if (cell.empty()) continue;
            const auto lines = ThreeLines(cell);
            for (int k = 0; k < 3; ++k)
                e.put(0, 360 + 460 * c, 1740 + 60 * (3 * row - 2 + k), lines[static_cast<size_t>(k)]);
        }
}

// Required strength, Article 88: inside each outer frame
//   self weights column 0 at 240, column c (1..4) at 660 + 320 c; row r at 480 + 60 r, every row
//   Rt           column c (0..3) at 660 + 320 c; rows 0..1 at 2220 + 60 r
//   Qi           column c (0..9) at 240 + 200 c; rows 0..2 at 2520 + 60 r
void RequiredStrengthArt88(Expected& e, Source& r) {
    if (const TextGrid* g = r.golden.grid("Form_Fes.StringGrid57")) {
        e.regions.push_back({"self weights", 0, 200, 470, 2240, 2030});
        e.rows(0, *g, {240, 980, 1300, 1620, 1940}, Span(0, g->rowCount() - 1), 480, 60);
    }
    if (const TextGrid* g = r.golden.grid("Form_Fes.StringGrid58")) {
        e.regions.push_back({"Rt", 0, 200, 2200, 2240, 2340});
        e.rows(0, *g, Pitched(660, 320, 4), {0, 1}, 2220, 60);
    }
    if (const TextGrid* g = r.golden.grid("Form_Fes.StringGrid59")) {
        e.regions.push_back({"Qi", 0, 200, 2500, 2240, 2700});
        e.rows(0, *g, Pitched(240, 200, 10), {0, 1, 2}, 2520, 60);
    }
}

// Wall sheets: list column c in slot c (c <= 4), 6 (c = 5) or c + 2
// (c >= 6), slot k at x 180 + 115 k; the caption row at y 200 on every page
// and list rows 1..N in row slots 1..52 of each page, y 200 + 40 k.
void Walls(Expected& e, Source& r, Storey s) {
    const TextGrid* g = r.golden.grid(s == Storey1F ? "Form_Hyouji.StringGrid11" : "Form_Hyouji.StringGrid21");
    if (!g) return;
    std::vector<int> x;
    for (int c = 0; c < 25; ++c) x.push_back(180 + 115 * (c <= 4 ? c : c == 5 ? 6 : c + 2));
    const int n = g->rowCount() - 1;
    for (int page = 0; page == 0 || page * 52 < n; ++page) {
        e.regions.push_back({"wall list, page " + std::to_string(page + 1), page, 0, 200, kFar, kFar});
        e.rows(page, *g, x, {0}, 200, 0);
        e.rows(page, *g, x, Span(page * 52 + 1, std::min(n, page * 52 + 52)), 240, 40);
    }
}
void Walls1F(Expected& e, Source& r) { Walls(e, r, Storey1F); }
void Walls2F(Expected& e, Source& r) { Walls(e, r, Storey2F); }

// N-value sheet of a frame line ("<line name>通軸組"): the N-value grid's
// rows whose column 0 is the line name, in grid order, under the heads (grid
// row 0); column c at the x of the table below. Page 1: the heads at y 900
// and 26 rows at 900 + 50 k; each further page the heads at 280 and 39 rows
// at 280 + 50 k.
void NValue(Expected& e, Source& r) {
    const TextGrid* g = r.golden.grid("Form_Nchi.StringGrid1");
    if (!g) return;
    const std::vector<int> x = {180, 290, 400, 510, 620, 730, 840, 1170, 1500, 1830, 2160, 2490, 2930, 3150};
    const std::vector<int> rows = RowsOf(*g, r.entry.substr(0, r.entry.find("通軸組")));
    EXPECT_FALSE(rows.empty()) << r.entry;
    size_t from = 0;
    for (int page = 0; page == 0 || from < rows.size(); ++page) {
        const int top = page == 0 ? 900 : 280;
        const size_t to = std::min(rows.size(), from + (page == 0 ? 26 : 39));
        e.regions.push_back({"N-value rows, page " + std::to_string(page + 1), page, 0, top, kFar, kFar});
        e.rows(page, *g, x, {0}, top, 0);
        e.rows(page, *g, x, Slice(rows, from, to), top + 50, 50);
        from = to;
    }
}

// ---- the sheets and the runs --------------------------------------------------

// Page units to device pixels: Trunc(units x num / den).
struct Scale {
    int num, den;
    int operator()(int units) const { return units * num / den; }
};
constexpr Scale kS14{7, 5}, kS2{2, 1};

struct SheetCells {
    SheetRoutine routine;
    CalcItem item;  // the run whose grids the sheet prints
    Scale s;
    void (*build)(Expected&, Source&);
};
const SheetCells kSheets[] = {
    {SheetRoutine::JudgementFloorLoad, CalcItem::Score, kS2, JudgementFloorLoad},
    {SheetRoutine::JudgementArt88, CalcItem::Score, kS2, JudgementArt88},
    {SheetRoutine::StiffnessEccentricitySheet, CalcItem::Score, kS14, StiffnessEccentricity},
    {SheetRoutine::FeSheet, CalcItem::Score, kS2, Fe},
    {SheetRoutine::GravitySheet1F, CalcItem::Score, kS14, Gravity1F},
    {SheetRoutine::GravitySheet2F, CalcItem::Score, kS14, Gravity2F},
    {SheetRoutine::RequiredStrengthFloorLoad, CalcItem::Score, kS2, RequiredStrengthFloorLoad},
    {SheetRoutine::RequiredStrengthArt88, CalcItem::Score, kS2, RequiredStrengthArt88},
    {SheetRoutine::FloorMagnificationSheet1F, CalcItem::Score, kS14, FloorMagnification1F},
    {SheetRoutine::FloorMagnificationSheet2F, CalcItem::Score, kS14, FloorMagnification2F},
    {SheetRoutine::RequiredAreaSheet1F, CalcItem::Score, kS14, RequiredArea1F},
    {SheetRoutine::RequiredAreaSheet2F, CalcItem::Score, kS14, RequiredArea2F},
    {SheetRoutine::WallSheet1F, CalcItem::Detail, kS2, Walls1F},
    {SheetRoutine::WallSheet2F, CalcItem::Detail, kS2, Walls2F},
    {SheetRoutine::NValueSheet, CalcItem::NValue, kS2, NValue},
};
// The sheets of the lists that print no result grid: the input plans, the
// general items, the rigidity and torsion plans and the hardware plans.
const std::set<SheetRoutine> kWithoutGrid = {
    SheetRoutine::GeneralItemsSheet, SheetRoutine::ColumnWallPlan1F, SheetRoutine::WallSpecPlan1F,
    SheetRoutine::FramePlan1F,       SheetRoutine::FoundationPlan,   SheetRoutine::ColumnWallPlan2F,
    SheetRoutine::WallSpecPlan2F,    SheetRoutine::FramePlan2F,      SheetRoutine::RigidityPlan1F,
    SheetRoutine::RigidityPlan2F,    SheetRoutine::TorsionPlan1F,    SheetRoutine::TorsionPlan2F,
    SheetRoutine::HardwarePlan1F,    SheetRoutine::HardwarePlan2F};

using Key = std::tuple<int, int, int, std::string>;  // page, y, x, text: top to bottom, left to right
std::string Show(const Key& k) {
    return "page " + std::to_string(std::get<0>(k) + 1) + " (" + std::to_string(std::get<2>(k)) + "," +
           std::to_string(std::get<1>(k)) + ") \"" + std::get<3>(k) + "\"";
}

// Each region of the job holds the expected cells there and no other text;
// the job has the pages of the regions.
void CheckCells(const RecordingPrintJob& job, Scale s, const Expected& e) {
    size_t pages = 1;
    for (const Region& r : e.regions) pages = std::max(pages, static_cast<size_t>(r.page) + 1);
    EXPECT_EQ(job.pageStarts().size(), pages);
    for (const Place& c : e.cells)
        EXPECT_TRUE(std::any_of(e.regions.begin(), e.regions.end(),
                                [&](const Region& r) { return r.holds(c.page, c.x, c.y); }))
            << "an expected cell outside every region: " << c.text;

    std::vector<Key> printed;
    const auto& calls = job.recording().calls();
    const auto& starts = job.pageStarts();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op != RecordingCanvas::Op::Text || calls[i].text.empty()) continue;
        const int page = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), i) - starts.begin()) - 1;
        printed.emplace_back(page, calls[i].points[0].y, calls[i].points[0].x, calls[i].text);
    }
    for (const Region& r : e.regions) {
        const Region device{r.name, r.page, s(r.left), s(r.top), s(r.right), s(r.bottom)};
        std::multiset<Key> want, got;
        for (const Place& c : e.cells)
            if (r.holds(c.page, c.x, c.y)) want.emplace(c.page, s(c.y), s(c.x), c.text);
        for (const Key& k : printed)
            if (device.holds(std::get<0>(k), std::get<2>(k), std::get<1>(k))) got.insert(k);
        std::vector<Key> missing, extra;
        std::set_difference(want.begin(), want.end(), got.begin(), got.end(), std::back_inserter(missing));
        std::set_difference(got.begin(), got.end(), want.begin(), want.end(), std::back_inserter(extra));
        std::string report;
        for (const Key& k : missing) report += "\n  missing    " + Show(k);
        for (const Key& k : extra) report += "\n  unexpected " + Show(k);
        EXPECT_TRUE(report.empty()) << r.name << " (" << want.size() << " cells; device pixels):" << report;
    }
}

struct FixtureRun {
    const char* fixture;
    int32_t snow;
    bool everyGrid;  // every grid its sheets print has a hand-worked file
};
void PrintTo(const FixtureRun& r, std::ostream* os) { *os << r.fixture << " snow " << r.snow; }
const FixtureRun kRuns[] = {
    {"one_storey_finished", 0, true},   {"one_storey_finished", 1, true},   {"two_storey_finished", 0, true},
    {"two_storey_finished", 1, true},   {"one_storey_eccentric", 0, false}, {"one_storey_eccentric", 1, false},
    {"one_storey_gravity", 0, false},
};
const struct {
    CalcItem item;
    const char* name;
} kItems[] = {{CalcItem::Score, "score"}, {CalcItem::Detail, "detail"}, {CalcItem::NValue, "nvalue"}};

struct ResultSheetCells : ::testing::TestWithParam<FixtureRun> {};

TEST_P(ResultSheetCells, EveryTableOfEveryListedResultSheetHoldsItsHandWorkedCells) {
    const FixtureRun& run = GetParam();
    std::set<SheetRoutine> checked;
    for (const auto& item : kItems) {
        const std::string stem = std::string(run.fixture) + ".snow" + std::to_string(run.snow) + "." + item.name;
        if (!std::filesystem::exists(test::Golden("calc/" + stem + ".txt"))) continue;
        SCOPED_TRACE(stem);
        GeneralItemsForm form;
        const auto p = test::Calculated(run.fixture, run.snow, form, item.item);
        const SheetContext ctx(*p, form, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; });
        Goldens golden{stem, {}, {}};
        for (PrintList list : {PrintList::Diagnosis, PrintList::NValue})
            for (const ListEntry& entry : ListEntries(*p, DecidePrintState(*p), list)) {
                const auto sheet = std::find_if(std::begin(kSheets), std::end(kSheets),
                                                [&](const SheetCells& s) { return s.routine == entry.routine; });
                if (sheet == std::end(kSheets)) {
                    EXPECT_TRUE(kWithoutGrid.count(entry.routine)) << "a listed sheet without cells here: " << entry.text;
                    continue;
                }
                if (sheet->item != item.item) continue;
                SCOPED_TRACE(std::string(SheetRowOf(entry.routine).name) + " " + entry.entry);
                Source r{golden, *p, entry.entry};
                Expected e;
                sheet->build(e, r);
                RecordingPrintJob job;
                PrintSheet(job, ctx, entry.routine, entry.entry);
                CheckCells(job, sheet->s, e);
                if (!e.regions.empty()) checked.insert(entry.routine);
            }
        if (run.everyGrid) {
            for (const std::string& g : golden.missing) ADD_FAILURE() << "no hand-worked grid " << g;
        }
    }
    // The complete two-storey runs reach every sheet of the table.
    if (run.everyGrid && std::string(run.fixture) == "two_storey_finished") {
        for (const SheetCells& s : kSheets) EXPECT_TRUE(checked.count(s.routine)) << SheetRowOf(s.routine).name;
    }
    EXPECT_FALSE(checked.empty());
}

INSTANTIATE_TEST_SUITE_P(Golden, ResultSheetCells, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<FixtureRun>& i) {
                             return std::string(i.param.fixture) + "_snow" + std::to_string(i.param.snow);
                         });

}  // namespace
}  // namespace rk
