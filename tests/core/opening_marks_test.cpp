// Run marks of the openings, lengths, the 3 m cap and the opening coefficient.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tables/wall_table.h"
#include "test_helpers.h"

namespace rk {
namespace {

using R = test::TableRow;
using test::Marks;

// A new project with the rows in its first-storey table of dir.
std::unique_ptr<Project> WithRows(int dir, const std::vector<R>& rows, int gridModule = 910) {
    // Only the grid module and one table are set, so each step under test sees nothing from other
    // storeys or directions.
    auto p = std::make_unique<Project>();
    p->GridModule = gridModule;
    test::SetRows(*p, Storey1F, dir, rows);
    return p;
}

TEST(OpeningMarks, AnOpeningIsMarkedWhenItReachesASolidWallOfItsLine) {
    struct Case {
        const char* name;
        int dir;
        std::vector<R> rows;
        const char* marks;
    };
    // One mark character per row: "3" for an opening in a touching chain that reaches a solid wall
    // on the same line, "0" otherwise. An 18 px gap, a full opening (外全), another line or a zero
    // line breaks the chain.
    const Case cases[] = {
        {"wall, window, door, window (forward passes)", DirX,
         {{540, 72, 144, "外無"}, {540, 144, 180, "外マド"}, {540, 180, 216, "外戸"}, {540, 216, 252, "外マド"}},
         "0333"},
        {"window, window, wall (backward passes)", DirX,
         {{540, 72, 108, "外マド"}, {540, 108, 144, "外マド"}, {540, 144, 216, "外無"}},
         "330"},
        {"window, window, door, wall", DirX,
         {{540, 72, 108, "間マド"}, {540, 108, 144, "間マド"}, {540, 144, 180, "間戸"}, {540, 180, 252, "間無"}},
         "3330"},
        {"a full opening breaks the chain", DirX,
         {{540, 72, 144, "外無"}, {540, 144, 180, "外全"}, {540, 180, 216, "外マド"}},
         "000"},
        {"gaps of 18 px on both sides", DirX,
         {{540, 72, 126, "外無"}, {540, 144, 216, "外マド"}, {540, 234, 288, "外無"}},
         "000"},
        {"a gap ends the chain", DirX,
         {{540, 72, 144, "外無"}, {540, 144, 180, "外マド"}, {540, 198, 234, "外マド"}},
         "030"},
        {"touching coordinates on another line", DirX,
         {{540, 72, 144, "外無"}, {576, 144, 216, "外マド"}},
         "00"},
        {"Y window above a Y wall", DirY,
         {{288, 972, 900, "外無"}, {288, 900, 828, "外マド"}},
         "03"},
        {"Y windows below a Y wall", DirY,
         {{288, 1044, 972, "間マド"}, {288, 972, 900, "間戸"}, {288, 900, 828, "間無"}},
         "330"},
        {"Y window on the next line", DirY,
         {{288, 972, 900, "外無"}, {324, 900, 828, "外マド"}},
         "00"},
        {"rows without a line", DirX,
         {{0, 72, 144, "外無"}, {0, 144, 216, "外マド"}},
         "00"},
    };
    for (const Case& c : cases) {
        auto p = WithRows(c.dir, c.rows);
        MarkOpeningRuns(*p, Storey1F);
        // Marks runs over both tables of the storey. The opposite table was never filled, so it
        // must still yield no marks.
        EXPECT_EQ(Marks(p->wallTable(Storey1F, c.dir)), c.marks) << c.name;
        // The other table is left alone.
        EXPECT_EQ(Marks(p->wallTable(Storey1F, 1 - c.dir)), "") << c.name;
    }
}

TEST(OpeningMarks, LengthsCapAndCoefficientByModuleKindAndMark) {
    struct Case {
        int module, dir, px;
        const char* kind;
        bool marked;
        // c7, c21 and c10 are the expected Length, EffectiveLength and OpeningFactor texts.
        const char *c7, *c21, *c10;
    };
    // Length is px / 36 × module / 1000: 72 px at 910 gives 2 × 0.91 = 1.82. The factor is 0.4 /
    // length for windows, 0.2 for doors, 1.0 for walls and 0.0 for full openings. Only marked
    // openings are capped at 3 m and keep an effective length.
    const Case cases[] = {
        {910, DirX, 72, "外マド", true, "1.82", "1.82", "0.22"},
        {910, DirX, 72, "外マド", false, "1.82", "0.00", "0.22"},
        {910, DirX, 126, "外戸", true, "3.00", "3.00", "0.07"},    // 3.185 m capped
        {910, DirX, 126, "外戸", false, "3.19", "0.00", "0.06"},   // not capped: 0.2 / 3.185
        {910, DirX, 162, "外マド", true, "3.00", "3.00", "0.13"},  // 4.095 m capped
        {1000, DirX, 108, "外マド", true, "3.00", "3.00", "0.13"}, // exactly 3.0 m is capped
        {910, DirX, 54, "外無", false, "1.37", "1.37", "1.0"},     // 1.365
        {910, DirX, 18, "間無", false, "0.46", "0.46", "1.0"},     // 0.455
        {910, DirX, 90, "間マド", true, "2.28", "2.28", "0.18"},   // 2.275
        {910, DirX, 144, "外無", false, "3.64", "3.64", "1.0"},    // walls are not capped
        {985, DirX, 36, "外無", false, "0.99", "0.99", "1.0"},     // 0.985
        {985, DirX, 108, "外マド", true, "2.96", "2.96", "0.14"},  // 2.955, 0.4 / 2.955
        {985, DirX, 18, "外戸", true, "0.49", "0.49", "0.41"},     // 0.4925, 0.2 / 0.4925
        {985, DirY, 54, "間無", false, "1.48", "1.48", "1.0"},     // 1.4775
        {940, DirX, 72, "間戸", true, "1.88", "1.88", "0.11"},
        {940, DirY, 18, "外無", false, "0.47", "0.47", "1.0"},
        {910, DirX, 72, "外全", false, "1.82", "0.00", "0.0"},
        {910, DirX, 72, "間全", false, "1.82", "0.00", "0.0"},
        {910, DirX, 0, "外マド", true, "0.00", "0.00", "0"},       // zero length keeps "0"
        {910, DirX, 0, "外無", false, "0.00", "0.00", "1.0"},
        {910, DirX, 72, "0", false, "1.82", "1.82", "0"},          // a row without kind
        {910, DirY, 72, "外マド", true, "1.82", "1.82", "0.22"},
        {910, DirY, 126, "間戸", true, "3.00", "3.00", "0.07"},
    };
    for (const Case& c : cases) {
        // X rows run to the right, Y rows up the plan (y decreasing).
        const R row = c.dir == DirX ? R{540, 144, 144 + c.px, c.kind} : R{288, 900, 900 - c.px, c.kind};
        auto p = WithRows(c.dir, {row}, c.module);
        TWallTableRow& r = p->wallTable(Storey1F, c.dir).row[1];
        // The mark is set by hand instead of by MarkOpeningRuns, so the cap and the effective
        // length can be tested with the mark on and off.
        if (c.marked) r[WallCell::RunMark] = "3";
        SetLengthsAndOpeningCoefficients(*p, Storey1F, c.dir);
        EXPECT_EQ(r[WallCell::Length] + " " + r[WallCell::EffectiveLength] + " " + r[WallCell::OpeningFactor], std::string(c.c7) + " " + c.c21 + " " + c.c10)
            << c.module << (c.dir == DirX ? " X " : " Y ") << c.px << " px " << c.kind
            << (c.marked ? " marked" : "");
    }
}

TEST(OpeningMarks, AModuleWithoutALengthFactorStopsTheStep) {
    // 900 is not one of the modules the cases use (910, 940, 985, 1000), so no length factor
    // exists and the step throws instead of writing lengths.
    auto p = WithRows(DirX, {{540, 72, 144, "外無"}}, 900);
    EXPECT_THROW(SetLengthsAndOpeningCoefficients(*p, Storey1F, DirX), std::runtime_error);
}

// The window between two walls, through the whole build, with and without
// gaps of 18 px on both sides.
TEST(OpeningMarks, BuildMarksAndMeasuresAWindowBetweenTwoWalls) {
    // With gap 0 the window touches both walls. With gap 18 each wall stops 18 px short, so the
    // window reaches no wall and stays unmarked.
    for (int gap : {0, 18}) {
        auto p = std::make_unique<Project>();
        p->CalcOpenFlag = 1;
        p->GridModule = 910;
        p->StoreyCount = 1;
        StoreyRegisters& s = p->plan(Storey1F);
        auto& walls = s.Walls[DirX];
        walls[++walls.count] = {72, 540, 144 - gap, 540, 1, 1, 0};
        walls[++walls.count] = {216 + gap, 540, 288, 540, 1, 1, 0};
        auto& openings = s.Openings[DirX];
        openings[++openings.count] = {144, 540, 216, 540, 1, 1, 0};
        // A column at every element end lets each table row match columns at both ends
        // (ColumnMatch "1").
        for (int x : {72, 144 - gap, 144, 216, 216 + gap, 288}) s.Columns[++s.Columns.count] = {x, 540, 1, 0, 0, 0};

        CalcWallTable1F(*p);
        const WallTable& t = p->wallTable(Storey1F, DirX);
        // The builder yields wall, window, wall; row 2 is the window starting at x 144.
        ASSERT_EQ(t.count, 3);
        const TWallTableRow& w = t.row[2];
        EXPECT_EQ(w[WallCell::X1] + " " + w[WallCell::Kind] + " " + w[WallCell::ColumnMatch], "144 外マド 1");
        EXPECT_EQ(w[WallCell::RunMark], gap ? "0" : "3") << gap;
        EXPECT_EQ(w[WallCell::Length], "1.82") << gap;
        // Without the mark the window keeps its length but no effective length.
        EXPECT_EQ(w[WallCell::EffectiveLength], gap ? "0.00" : "1.82") << gap;
        EXPECT_EQ(w[WallCell::OpeningFactor], "0.22") << gap;
        // The left wall is 72 px (1.82) with no gap, and 54 px with gap 18: 1.5 × 0.91 = 1.365,
        // written "1.37".
        EXPECT_EQ(t.row[1][WallCell::Length] + " " + t.row[1][WallCell::OpeningFactor], gap ? "1.37 1.0" : "1.82 1.0");
    }
}

}  // namespace
}  // namespace rk
