/*
 * Builds a per-storey text table of floor-specification rectangles, then turns it into the average
 * floor magnification and the grid StringGrid4. CalcFloorSpecRects checks every rectangle's codes
 * first, then BuildTable writes FloorMagTable and FloorMagTableRows from the plan's rectangles.
 * FillFloorMagnification later reads only those texts, copies them into the grid through FillBlock
 * and stores AvgFloorMag. Each number is rounded to two decimals as text and parsed back before
 * the next step uses it, so the sums and averages follow the shown values.
 */
#include "core/results/floor_magnification.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "core/model/plan_geometry.h"
#include "core/tables/module_factor.h"
#include "core/model/slots.h"
#include "core/results/calc_stop.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// Floor specifications 1..7 and roof specifications 8..11.
constexpr const char* kSpecValues[12] = {nullptr, "0.24", "0.24", "0.26", "0.00", "0.70", "1.12",
                                         "1.4",   "0.10", "0.50", "0.20", "0.70"};
// Horizontal bracing 12..21.
constexpr const char* kBracingValues[10] = {"0.15", "0.18", "0.24", "0.00", "0.30",
                                            "0.36", "0.48", "0.50", "0.60", "0.80"};

// A rectangle has a magnification only when both of its codes fall inside their tables; a code
// outside them gives a null lookup.
bool HasValues(const TPlanRect& r) {
    return FloorSpecValueText(r.Code1) != nullptr && BracingValueText(r.Code2) != nullptr;
}

using Column = FloorMagColumn;
using FloorMagRow = decltype(Project::FloorMagTable)::value_type::value_type;

// Cell `col` of a table row.
std::string& Cell(FloorMagRow& row, Column col) { return row.at(static_cast<size_t>(col)); }
// Both overloads index with at(), so a column outside the row throws std::out_of_range.
const std::string& Cell(const FloorMagRow& row, Column col) { return row.at(static_cast<size_t>(col)); }

void BuildTable(Project& p, Storey s, Real module) {
    const RectRegister& reg = p.plan(s).FloorSpecRects;
    auto& table = p.FloorMagTable[static_cast<size_t>(s)];
    const int count = UsedCount(reg);
    Real sumArea = 0, sumAreaMag = 0;
    for (int n = 1; n <= count; ++n) {
        const TPlanRect& r = reg[n];
        auto& row = table[static_cast<size_t>(n)];
        // Sides are in metres: the pixel distance divided by kModulePx pixels per module, times
        // the module length. The difference is taken in long long so that X1 - X2 cannot overflow
        // int.
        const Real dx = static_cast<Real>(std::llabs(static_cast<long long>(r.X1) - r.X2)) / kModulePx * module;
        const Real dy = static_cast<Real>(std::llabs(static_cast<long long>(r.Y1) - r.Y2)) / kModulePx * module;
        Cell(row, Column::Number) = "(" + IntToStr(n) + ")";
        Cell(row, Column::ShortSide) = FormatFloat("0.00", std::min(dx, dy));
        Cell(row, Column::LongSide) = FormatFloat("0.00", dx <= dy ? dy : dx);
        // The sides are read back from their "0.00" texts, so later steps use the shown values.
        // For example, sides 1.82 and 3.64 give an area of 6.6248, shown as "6.62".
        const Real shortSide = StrToFloat(Cell(row, Column::ShortSide));
        const Real longSide = StrToFloat(Cell(row, Column::LongSide));
        // For example, specification "0.24" plus bracing "0.15" gives 0.39. A rectangle whose
        // codes fall outside the tables gets 0.
        const Real mag = HasValues(r) ? StrToFloat(FloorSpecValueText(r.Code1)) + StrToFloat(BracingValueText(r.Code2))
                                      : 0.0L;
        Cell(row, Column::Magnification) = FormatFloat("0.00", mag);
        Cell(row, Column::Area) = FormatFloat("0.00", longSide * shortSide);
        // This product uses the rounded sides but not the rounded area: 0.39 x 3.64 x 1.82 =
        // 2.583672, shown as "2.58".
        Cell(row, Column::AreaTimesMag) = FormatFloat("0.00", mag * longSide * shortSide);
        // The sums add the shown texts, here 6.62 and 2.58, not the unrounded products.
        sumArea += StrToFloat(Cell(row, Column::Area));
        sumAreaMag += StrToFloat(Cell(row, Column::AreaTimesMag));
    }
    p.FloorMagTableRows[static_cast<size_t>(s)] = count;
    // The sums go only on the last row, so a storey without rectangles has none.
    if (count > 0) {
        Cell(table[static_cast<size_t>(count)], Column::AreaSum) = FormatGeneral(sumArea);
        Cell(table[static_cast<size_t>(count)], Column::AreaTimesMagSum) = FormatGeneral(sumAreaMag);
    }
}

// Rows of one storey's block from grid row `start`; returns the average.
Real FillBlock(const Project& p, Storey s, int start, TextGrid& g) {
    const auto& table = p.FloorMagTable[static_cast<size_t>(s)];
    // The stored row count is clamped to the register's capacity before it is used as an index
    // bound.
    const int k = std::clamp<int>(p.FloorMagTableRows[static_cast<size_t>(s)], 0, RectRegister::capacity);
    if (k == 0) return 0;
    // Number .. AreaTimesMag of every row in grid columns 1..6, the sums of
    // the last row in 7 and 8.
    for (int j = 1; j <= k; ++j) {
        g.setCell(FloorMagGrid::kStoreyCol, start + j - 1, s == Storey1F ? "1F" : "2F");
        for (int c = static_cast<int>(Column::Number); c <= static_cast<int>(Column::AreaTimesMag); ++c)
            g.setCell(c, start + j - 1, table[static_cast<size_t>(j)][static_cast<size_t>(c)]);
    }
    const auto& last = table[static_cast<size_t>(k)];
    const int lastRow = start + k - 1;
    g.setCell(static_cast<int>(Column::AreaSum), lastRow, Cell(last, Column::AreaSum));
    g.setCell(static_cast<int>(Column::AreaTimesMagSum), lastRow, Cell(last, Column::AreaTimesMagSum));
    const Real area = StrToFloat(Cell(last, Column::AreaSum));
    const Real areaMag = StrToFloat(Cell(last, Column::AreaTimesMagSum));
    // The negation also turns away NaN. A zero area returns 0 and leaves the average column empty.
    if (!(area > 0)) return 0;
    // For example, 2.58 / 6.62 = 0.3897..., which is rounded to 0.39 and both stored and shown.
    const Real avg = RoundByPattern("0.00", areaMag / area);
    g.setCell(FloorMagGrid::kAverageCol, lastRow, FormatFloat("0.00", avg));
    return avg;
}

}  // namespace

const char* FloorSpecValueText(int32_t code1) { return code1 >= 1 && code1 <= 11 ? kSpecValues[code1] : nullptr; }

const char* BracingValueText(int32_t code2) { return code2 >= 12 && code2 <= 21 ? kBracingValues[code2 - 12] : nullptr; }

std::string FloorSpecCodeMessage(Storey s, int rectNumber) {
    return std::string(s == Storey1F ? "１階" : "２階") + "床仕様矩形(" + IntToStr(rectNumber) +
           ")の仕様コードが正しくありません！";
}

void CalcFloorSpecRects(Project& p) {
    // Everything is checked before the first write.
    for (Storey s : {Storey2F, Storey1F}) {
        // A one-storey building skips the second-storey check.
        if (s == Storey2F && p.StoreyCount < 2) continue;
        const RectRegister& reg = p.plan(s).FloorSpecRects;
        const int count = UsedCount(reg);
        for (int n = 1; n <= count; ++n)
            if (!HasValues(reg[n])) throw CalcStop(FloorSpecCodeMessage(s, n));
    }
    const Real module = ModuleFactor(p.GridModule);
    // Both storeys are built whatever StoreyCount is. FillFloorMagnification decides which of them
    // to show.
    BuildTable(p, Storey2F, module);
    BuildTable(p, Storey1F, module);
}

void FillFloorMagnification(Project& p) {
    const int rows1 = std::clamp<int>(p.FloorMagTableRows[Storey1F], 0, RectRegister::capacity);
    const int rows2 = std::clamp<int>(p.FloorMagTableRows[Storey2F], 0, RectRegister::capacity);
    TextGrid& g = p.Grids.Fes.StringGrid4;
    // One head row plus the rows of both storeys, whatever StoreyCount is.
    g.resize(FloorMagGrid::kCols, rows1 + rows2 + 1);
    g.setFixed(0, 1);
    // Clears every cell, row 0 included, before the heads are written.
    g.clear();
    static const char* const kHeads[] = {"階",       "矩形No",   "短辺(m)", "長辺(m)", "床倍率",
                                         "矩形面積", "面積x倍率", "面積計",  "面倍計",  "平均床倍率"};
    static_assert(std::size(kHeads) == FloorMagGrid::kCols);
    for (int c = 0; c < FloorMagGrid::kCols; ++c) g.setCell(c, 0, kHeads[c]);

    // Reset first, so a storey that is not shown keeps an average of 0, and so does every storey
    // when StoreyCount is neither 1 nor 2.
    p.AvgFloorMag = {};
    if (p.StoreyCount == 1) {
        p.AvgFloorMag[Storey1F] = FillBlock(p, Storey1F, 1, g);
    } else if (p.StoreyCount == 2) {
        p.AvgFloorMag[Storey2F] = FillBlock(p, Storey2F, 1, g);
        // The 1F block starts right after the rows2 second-storey rows; for example, rows2 = 3
        // puts it at row 4.
        p.AvgFloorMag[Storey1F] = FillBlock(p, Storey1F, rows2 + 1, g);
    }
}

}  // namespace rk
