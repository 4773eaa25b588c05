// Runs of touching openings evaluated as one opening: each case lays out one
// or two wall lines as the table builder leaves them (coordinates, kind, run
// mark, and the builder's own [7] [10] [21] of every row) and states what
// [7] [10] [21] hold afterwards. A case runs in the X table and, transposed,
// in the Y table.
#include "core/tables/opening_runs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rk {
namespace {

constexpr const char* W = "外マド";
constexpr const char* PW = "間マド";
constexpr const char* D = "外戸";
constexpr const char* PD = "間戸";
constexpr const char* S = "外無";
constexpr const char* F = "外全";

// One element, in X terms: on line `line` from a to b (a <= b). The builder's
// cells b7 b10 b21; the expected cells e7 e10 e21, or nullptr for "the
// builder's values stay".
struct El {
    int line, a, b;
    const char* kind;
    const char* mark;
    const char *b7, *b10, *b21;
    const char *e7 = nullptr, *e10 = nullptr, *e21 = nullptr;
};

enum Dirs { OnlyX, OnlyY, BothDirs };

struct Case {
    const char* name;
    Dirs dirs;
    int module;
    int count;  // -1: every element is a used row
    std::vector<El> rows;
};

// Builder values of the elements used below (module 910 unless noted):
//   solid wall 72 px        1.82  1.0   1.82
//   marked window 36 px     0.91  0.44  0.91   (0.4 / 0.91 = 0.4396)
//   marked door 36 px       0.91  0.22  0.91   (0.2 / 0.91 = 0.2198)
//   marked window 72 px     1.82  0.22  1.82   (0.4 / 1.82 = 0.2198)
//   marked door 72 px       1.82  0.11  1.82   (0.2 / 1.82 = 0.1099)
//   marked window 18 px     0.46  0.88  0.46   (0.455 m; 0.4 / 0.455 = 0.879)
//   marked window 9 px      0.23  1.76  0.23   (0.2275 m; 0.4 / 0.2275 = 1.758)
//   unmarked window 36 px   0.91  0.44  0.00
//   full opening 36 px      0.91  0.0   0.00
#define WALL72(line, a) {line, a, a + 72, S, "0", "1.82", "1.0", "1.82"}
#define WIN36(line, a) line, a, a + 36, W, "3", "0.91", "0.44", "0.91"
#define DOOR36(line, a) line, a, a + 36, D, "3", "0.91", "0.22", "0.91"
#define EMPTIED "0.0", "0.0", "0.0"

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // Fewer used rows than a run needs: rows past the count are not read.
        {"no used rows", BothDirs, 910, 0,
         {{WIN36(540, 144)}, {WIN36(540, 180)}}},
        {"one used row", BothDirs, 910, 1,
         {{WIN36(540, 144)}, {WIN36(540, 180)}}},
        {"count cuts a run of three", BothDirs, 910, 2,
         {{WIN36(540, 144), "1.82", "0.22", "1.82"},
          {WIN36(540, 180), EMPTIED},
          {WIN36(540, 216)}}},

        // S = 0.91 + 0.91 = 1.82; 0.4 / 1.82 = 0.2198. The head carries the
        // run's length as its effective length too.
        {"two windows", BothDirs, 910, -1,
         {WALL72(540, 72),
          {WIN36(540, 144), "1.82", "0.22", "1.82"},
          {WIN36(540, 180), EMPTIED},
          WALL72(540, 216)}},
        // S = 1.82 + 1.82 = 3.64 >= 3: capped; 0.2 / 3 = 0.0667.
        {"window and door, 3.64 m", BothDirs, 910, -1,
         {WALL72(540, 72),
          {540, 144, 216, W, "3", "1.82", "0.22", "1.82", "3.0", "0.07", "3.0"},
          {540, 216, 288, D, "3", "1.82", "0.11", "1.82", EMPTIED},
          WALL72(540, 288)}},
        // 54 px at module 1000 = 1.5 m; S = 3.0 exactly takes the cap.
        // 0.4 / 3 = 0.1333.
        {"two windows of exactly 3.0 m at 1000", BothDirs, 1000, -1,
         {{540, 36, 144, S, "0", "3.00", "1.0", "3.00"},
          {540, 144, 198, W, "3", "1.50", "0.27", "1.50", "3.0", "0.13", "3.0"},
          {540, 198, 252, W, "3", "1.50", "0.27", "1.50", EMPTIED},
          {540, 252, 288, S, "0", "1.00", "1.0", "1.00"}}},
        // 2.0 m + 1.0 m at module 1000 = 3.0; one door: 0.2 / 3 = 0.0667.
        {"window and door of exactly 3.0 m at 1000", BothDirs, 1000, -1,
         {{540, 108, 144, S, "0", "1.00", "1.0", "1.00"},
          {540, 144, 216, W, "3", "2.00", "0.20", "2.00", "3.0", "0.07", "3.0"},
          {540, 216, 252, D, "3", "1.00", "0.20", "1.00", EMPTIED}}},
        // Module 940: S = 0.94 * 2 = 1.88; 0.4 / 1.88 = 0.2128.
        {"two windows at 940", BothDirs, 940, -1,
         {{540, 144, 180, W, "3", "0.94", "0.43", "0.94", "1.88", "0.21", "1.88"},
          {540, 180, 216, W, "3", "0.94", "0.43", "0.94", EMPTIED},
          {540, 216, 288, S, "0", "1.88", "1.0", "1.88"}}},
        // Module 985: 54 px = 1.4775 m; S = 2.955, rounded half away from
        // zero on the decimal value: 2.96; 0.4 / 2.955 = 0.1354.
        {"two windows at 985", BothDirs, 985, -1,
         {{540, 144, 198, W, "3", "1.48", "0.27", "1.48", "2.96", "0.14", "2.96"},
          {540, 198, 252, W, "3", "1.48", "0.27", "1.48", EMPTIED},
          {540, 252, 324, S, "0", "1.97", "1.0", "1.97"}}},
        // The first character of the kind is not looked at.
        {"outer and partition window", BothDirs, 910, -1,
         {WALL72(540, 72),
          {WIN36(540, 144), "1.82", "0.22", "1.82"},
          {540, 180, 216, PW, "3", "0.91", "0.44", "0.91", EMPTIED}}},
        // All doors: c = 0.2; 0.2 / 1.82 = 0.1099.
        {"outer and partition door", BothDirs, 910, -1,
         {WALL72(540, 72),
          {DOOR36(540, 144), "1.82", "0.11", "1.82"},
          {540, 180, 216, PD, "3", "0.91", "0.22", "0.91", EMPTIED}}},
        // W D W: no three-member shape. Pass 2 writes (W,D) then (D,W): the
        // door, first emptied, becomes the head of the second pair.
        // 0.2 / 1.82 = 0.1099.
        {"window door window", BothDirs, 910, -1,
         {WALL72(540, 72),
          {WIN36(540, 144), "1.82", "0.11", "1.82"},
          {DOOR36(540, 180), "1.82", "0.11", "1.82"},
          {WIN36(540, 216), EMPTIED},
          WALL72(540, 252)}},
        // W W D W: pass 2 leaves rows heads of pairs; pass 3 writes WWD on
        // the first (S = 2.73, 0.2 / 2.73 = 0.0733) and empties the door;
        // WDW and WWDW match nothing, so the last window is emptied by the
        // pair (D,W) and nothing writes it again.
        {"window window door window", BothDirs, 910, -1,
         {WALL72(540, 72),
          {WIN36(540, 144), "2.73", "0.07", "2.73"},
          {WIN36(540, 180), EMPTIED},
          {DOOR36(540, 216), EMPTIED},
          {WIN36(540, 252), EMPTIED},
          WALL72(540, 288)}},
        // W W D D W W: the last writes are pass 4's WWDD on row 1 and DDWW
        // on row 3, each S = 3.64: capped, 0.07.
        {"window window door door window window", BothDirs, 910, -1,
         {{WIN36(540, 144), "3.0", "0.07", "3.0"},
          {WIN36(540, 180), EMPTIED},
          {DOOR36(540, 216), "3.0", "0.07", "3.0"},
          {DOOR36(540, 252), EMPTIED},
          {WIN36(540, 288), EMPTIED},
          {WIN36(540, 324), EMPTIED},
          WALL72(540, 360)}},
        // Eight windows of 9 px: S = 8 * 0.2275 = 1.82 in pass 8.
        {"eight windows under 3 m", BothDirs, 910, -1,
         {WALL72(540, 72),
          {540, 144, 153, W, "3", "0.23", "1.76", "0.23", "1.82", "0.22", "1.82"},
          {540, 153, 162, W, "3", "0.23", "1.76", "0.23", EMPTIED},
          {540, 162, 171, W, "3", "0.23", "1.76", "0.23", EMPTIED},
          {540, 171, 180, W, "3", "0.23", "1.76", "0.23", EMPTIED},
          {540, 180, 189, W, "3", "0.23", "1.76", "0.23", EMPTIED},
          {540, 189, 198, W, "3", "0.23", "1.76", "0.23", EMPTIED},
          {540, 198, 207, W, "3", "0.23", "1.76", "0.23", EMPTIED},
          {540, 207, 216, W, "3", "0.23", "1.76", "0.23", EMPTIED},
          WALL72(540, 216)}},
        // Nine windows of 18 px (0.455 m): two overlapping runs of eight,
        // each S = 3.64, capped; rows 3..9 of the run emptied.
        {"nine windows", BothDirs, 910, -1,
         {WALL72(540, 72),
          {540, 144, 162, W, "3", "0.46", "0.88", "0.46", "3.0", "0.13", "3.0"},
          {540, 162, 180, W, "3", "0.46", "0.88", "0.46", "3.0", "0.13", "3.0"},
          {540, 180, 198, W, "3", "0.46", "0.88", "0.46", EMPTIED},
          {540, 198, 216, W, "3", "0.46", "0.88", "0.46", EMPTIED},
          {540, 216, 234, W, "3", "0.46", "0.88", "0.46", EMPTIED},
          {540, 234, 252, W, "3", "0.46", "0.88", "0.46", EMPTIED},
          {540, 252, 270, W, "3", "0.46", "0.88", "0.46", EMPTIED},
          {540, 270, 288, W, "3", "0.46", "0.88", "0.46", EMPTIED},
          {540, 288, 306, W, "3", "0.46", "0.88", "0.46", EMPTIED},
          WALL72(540, 306)}},
        // A full opening splits the chain; each window stays a single opening.
        {"full opening in the middle", BothDirs, 910, -1,
         {WALL72(540, 72),
          {WIN36(540, 144)},
          {540, 180, 216, F, "0", "0.91", "0.0", "0.00"},
          {WIN36(540, 216)},
          WALL72(540, 252)}},
        // The head must carry the mark: (1,2,3) is skipped, (2,3) is a run.
        {"unmarked first element", BothDirs, 910, -1,
         {{540, 144, 180, W, "0", "0.91", "0.44", "0.00"},
          {WIN36(540, 180), "1.82", "0.22", "1.82"},
          {WIN36(540, 216), EMPTIED},
          WALL72(540, 252)}},
        // Touching but unmarked openings are not a run.
        {"unmarked pair", BothDirs, 910, -1,
         {{540, 144, 180, W, "0", "0.91", "0.44", "0.00"},
          {540, 180, 216, W, "0", "0.91", "0.44", "0.00"}}},
        // Both windows are marked (each meets a wall) but do not touch.
        {"gap between two windows", BothDirs, 910, -1,
         {WALL72(540, 72),
          {WIN36(540, 144)},
          {WIN36(540, 198)},
          WALL72(540, 234)}},
        // The first line ends at 216 where the next line's first window
        // starts: the three-member candidate leaves its line and is not a
        // run, so the next line's window keeps its single-opening values.
        {"run would cross into the next line", BothDirs, 910, -1,
         {WALL72(540, 72),
          {WIN36(540, 144), "1.82", "0.22", "1.82"},
          {WIN36(540, 180), EMPTIED},
          {WIN36(576, 216)},
          WALL72(576, 252)}},
        // A line change after the first pair is caught too.
        {"fourth member on the next line", BothDirs, 910, -1,
         {WALL72(540, 72),
          {WIN36(540, 144), "2.73", "0.15", "2.73"},  // 0.4 / 2.73 = 0.1465
          {WIN36(540, 180), EMPTIED},
          {WIN36(540, 216), EMPTIED},
          {WIN36(576, 252)},
          WALL72(576, 288)}},
        // Zero-length members: S = 0 is skipped; one zero member in a run
        // with a positive sum is an ordinary run (S = 0.91).
        {"members of zero length", BothDirs, 910, -1,
         {WALL72(540, 72),
          {540, 144, 144, W, "3", "0.00", "0", "0.00"},
          {540, 144, 144, W, "3", "0.00", "0", "0.00"}}},
        {"one member of zero length", BothDirs, 910, -1,
         {WALL72(540, 72),
          {540, 144, 144, W, "3", "0.00", "0", "0.00", "0.91", "0.44", "0.91"},
          {WIN36(540, 144), EMPTIED}}},
        // A grid module outside the four gives no lengths: nothing is written.
        {"unknown grid module", BothDirs, 900, -1,
         {WALL72(540, 72), {WIN36(540, 144)}, {WIN36(540, 180)}}},
        // A member the builder capped at 3.00 counts with its full length
        // (126 px = 3.185 m); the run's cap is written "3.0".
        {"capped member in a run", BothDirs, 910, -1,
         {WALL72(540, 18),
          {540, 90, 216, D, "3", "3.00", "0.07", "3.00", "3.0", "0.07", "3.0"},
          {WIN36(540, 216), EMPTIED}}},
    };
    return cases;
}

// X: [1] a, [2] line, [3] b, [4] line. Y (the same plan turned): [1] line,
// [2] K - a, [3] line, [4] K - b, so the element still runs from its larger
// [2] up to its smaller [4] and touching elements meet [4] = [2].
constexpr int K = 1332;

void FillRow(TWallTableRow& r, const El& e, int dir, int n) {
    const auto txt = [](int v) { return std::to_string(v); };
    if (dir == DirX) {
        r[WallCell::X1] = txt(e.a), r[WallCell::Y1] = txt(e.line), r[WallCell::X2] = txt(e.b), r[WallCell::Y2] = txt(e.line);
    } else {
        r[WallCell::X1] = txt(e.line), r[WallCell::Y1] = txt(K - e.a), r[WallCell::X2] = txt(e.line), r[WallCell::Y2] = txt(K - e.b);
    }
    r[WallCell::Kind] = e.kind;
    r[WallCell::Length] = e.b7;
    r[WallCell::OpeningFactor] = e.b10;
    r[WallCell::EffectiveLength] = e.b21;
    r[WallCell::RunMark] = e.mark;
    // Cells the evaluation neither reads nor writes, to see them kept.
    r[WallCell::BaseStrength] = "2.2";
    r[WallCell::CorrectedStrength] = txt(n);
    r[WallCell::IsOpening] = "1";
}

TEST(EvaluateOpeningRuns, CasesInBothDirections) {
    for (const Case& c : Cases()) {
        for (int dir : {DirX, DirY}) {
            if ((c.dirs == OnlyX && dir != DirX) || (c.dirs == OnlyY && dir != DirY)) continue;
            SCOPED_TRACE(std::string(c.name) + (dir == DirX ? " (X)" : " (Y)"));
            auto t = std::make_unique<WallTable>();
            for (size_t i = 0; i < c.rows.size(); ++i)
                FillRow(t->row[i + 1], c.rows[i], dir, static_cast<int>(i + 1));
            t->count = c.count < 0 ? static_cast<int>(c.rows.size()) : c.count;
            const auto before = std::make_unique<WallTable>(*t);

            for (int run = 1; run <= 2; ++run) {  // a second call changes nothing
                SCOPED_TRACE(run == 1 ? "first call" : "second call");
                EvaluateOpeningRuns(*t, dir, c.module);
                for (int i = 0; i <= WallTable::lastRow; ++i) {
                    const auto& r = t->row[static_cast<size_t>(i)];
                    const auto& r0 = before->row[static_cast<size_t>(i)];
                    const El* e = i >= 1 && i <= static_cast<int>(c.rows.size())
                                      ? &c.rows[static_cast<size_t>(i - 1)]
                                      : nullptr;
                    for (int cell = 1; cell <= TWallTableRow::cellCount; ++cell) {
                        std::string want = r0.cell(cell);
                        if (e && e->e7 && cell == 7) want = e->e7;
                        if (e && e->e10 && cell == 10) want = e->e10;
                        if (e && e->e21 && cell == 21) want = e->e21;
                        EXPECT_EQ(r.cell(cell), want) << "row " << i << " cell [" << cell << "]";
                    }
                }
            }
        }
    }
}

// A candidate whose coordinate cells are not integer texts is left alone,
// even though the texts compare equal (touch and line tests pass).
TEST(EvaluateOpeningRuns, NonIntegerCoordinatesLeaveTheRowsAlone) {
    struct Bad {
        const char* what;
        int cellX, cellY;  // cell spoilt in both rows (X table, Y table)
        bool bothRows;     // the touch cells: row 1's end and row 2's start
    };
    const Bad bads[] = {
        {"line", 2, 1, true},
        {"meeting point", 0, 0, true},
        {"far end of the second", 3, 4, false},
    };
    for (const Bad& b : bads) {
        for (int dir : {DirX, DirY}) {
            SCOPED_TRACE(std::string(b.what) + (dir == DirX ? " (X)" : " (Y)"));
            auto t = std::make_unique<WallTable>();
            FillRow(t->row[1], {WIN36(540, 144)}, dir, 1);
            FillRow(t->row[2], {WIN36(540, 180)}, dir, 2);
            t->count = 2;
            if (b.cellX == 0) {  // the point where the two windows meet
                const int endCell = dir == DirX ? 3 : 4, startCell = dir == DirX ? 1 : 2;
                t->row[1].cell(endCell) = "18O";
                t->row[2].cell(startCell) = "18O";
            } else {
                const int cell = dir == DirX ? b.cellX : b.cellY;
                t->row[2].cell(cell) = "5a0";
                if (b.bothRows) t->row[1].cell(cell) = "5a0";
            }
            const auto before = std::make_unique<WallTable>(*t);
            EvaluateOpeningRuns(*t, dir, 910);
            for (int i : {1, 2})
                for (int cell : {7, 10, 21})
                    EXPECT_EQ(t->row[i].cell(cell), before->row[i].cell(cell)) << "row " << i << " [" << cell << "]";
        }
    }
}

// The entry points work on the table of their storey and direction with the
// project's grid module.
TEST(EvaluateOpeningRuns, EntryPointsTakeTheirTable) {
    auto p = std::make_unique<Project>();
    p->GridModule = 910;
    void (*const entry[2][2])(Project&) = {{EvaluateOpeningRuns1FX, EvaluateOpeningRuns1FY},
                                           {EvaluateOpeningRuns2FX, EvaluateOpeningRuns2FY}};
    for (int storey : {Storey1F, Storey2F}) {
        for (int dir : {DirX, DirY}) {
            for (int s2 : {Storey1F, Storey2F})
                for (int d2 : {DirX, DirY}) {
                    WallTable& t = p->wallTable(s2, d2);
                    t.clear();
                    FillRow(t.row[1], {WIN36(540, 144)}, d2, 1);
                    FillRow(t.row[2], {WIN36(540, 180)}, d2, 2);
                    t.count = 2;
                }
            entry[storey][dir](*p);
            for (int s2 : {Storey1F, Storey2F})
                for (int d2 : {DirX, DirY}) {
                    const bool mine = s2 == storey && d2 == dir;
                    EXPECT_EQ(p->wallTable(s2, d2).row[1][WallCell::EffectiveLength], mine ? "1.82" : "0.91")
                        << "entry " << storey << dir << " table " << s2 << d2;
                    EXPECT_EQ(p->wallTable(s2, d2).row[2][WallCell::Length], mine ? "0.0" : "0.91");
                }
        }
    }
}

}  // namespace
}  // namespace rk
