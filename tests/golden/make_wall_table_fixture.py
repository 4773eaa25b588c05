#!/usr/bin/env python3
"""Writes the fixtures of the wall-table golden tests:

    python3 tests/golden/make_wall_table_fixture.py [DIR]

one_storey_walls.rk5 (walls, openings and columns only), one_storey_finished.rk5
(the same with finishes, braces, a mud wall and foundations), one_storey_runs.rk5
(window runs), one_storey_gravity.rk5 (four walls and one gravity rectangle),
two_storey_finished.rk5 (a complete two-storey project) and
one_storey_bad_floor_code.rk5 (one_storey_finished with a floor-specification
rectangle whose bracing code 22 is outside the table) and two_storey_empty_plan.rk5
(the general items of two_storey_finished with an empty plan: the start of the
plan drawn by mouse in plan/whole_plan.script) and one_storey_eccentric.rk5 (strong
walls on two sides only) and two_storey_upper_columns.rk5 (second-storey columns
in and off the middle of first-storey walls, for the N-values).
Plan pixels: x = 72 + 36 i, y = 1260 - 36 j; module 910 everywhere.

one_storey_walls.rk5 / one_storey_finished.rk5: a one-storey house of 4 x 3
modules with walls, a window, a door, a partition and columns. The wall and
opening records are stored out of order, so the build has to sort them.

    y = 1152  o--------------------------------o
              |                                D    door on x = 216, y 1188..1152
    y = 1188  |               o                o
              |               |                |    partition on x = 144
    y = 1260  o------o========o========o-------o    window on y = 1260, x 108..180
             x=72   108      144      180     216

Columns (o) stand at every end; the joint kinds differ so that the weaker
joint of each row shows.

one_storey_finished.rk5 adds an outer finish on each outer line (outside and
inside face), a partition finish on x = 144, foundations of all three classes
under every row, a brace B5 and a mud wall T2 on the wall y = 1260, x 72..108
(M, B5, T2, ﾗ1: 4.10 after the brace, 6.90 after the mud wall, 7.90 and 1760
at the end, "MB5T2ﾗ1", [33] [34] "1", [40] 3, [41] 1) and a brace B1 on the
wall x = 72 ("S3B1G3", 4.40 / 760, [41] 2). It is also a complete project, so
the input check finds nothing: every general item entered and ticked, a
required-area rectangle, a gravity rectangle and two roof rectangles that
adjoin on x = 144; its snow depth is 1.0m (Ws 0.26), so the calculation
runs with snow too. Its reinforcement policy has three lines (the memo enters
no calculation; the printed general-items sheet shows it), a footing stone and
a room name in each room (neither enters a calculation; the foundation plan and
the column-and-wall plan print them). one_storey_walls.rk5 keeps the general items of a first
draft (building specification, soil class and the height marks missing) and
no rectangles, so the input check lists what is missing.

one_storey_runs.rk5: a complete one-storey house of 5 x 2 modules whose X
lines hold runs of 36 px windows between solid walls: three windows on
y = 1188 (x 108..216; the first gets 2.73 / 0.15 / 2.73 in [7] [10] [21], the
other two "0.0") and two on y = 1260 (x 108..180; 1.82 / 0.22 / 1.82, then
"0.0"). Y lines x = 72 and x = 252 are solid walls.

one_storey_gravity.rk5: a complete one-storey house of 5 x 2 modules with
four solid walls only (y = 1260 x 180..252, y = 1188 x 72..108, x = 72 and
x = 252), each a copy of a row of one_storey_runs (X9, X1, Y1, Y2: the same
finish, length, end columns and foundation, so the same row values), and one
6-非常に重い屋根 gravity rectangle over x 108..252; the eccentricity chain
and its gravity table are worked out by hand for it.

one_storey_eccentric.rk5: a complete one-storey house of 4 x 3 modules
(snow depth 1.0m, so both snow cases apply) whose strong walls stand on the
south and west sides and whose weak walls on the north and east lines are
short, so that the eccentricity ratios fall in the higher bands of Fe (0.3 to
0.45, 0.45 to 0.6 and 0.6 upwards); its roof's floor magnification 0.65 takes
the middle column of the Fe table.

two_storey_finished.rk5: a complete two-storey project with snow depth 1.5 m
(so both snow cases apply). First storey 6 x 4 modules (x 72..288, y 1116..1260)
with a 2階床 gravity rectangle over x 72..216 and a 軽い屋根 one over the rest,
so the storey-above band [37] is "2.0" (rows inside x 72..216), "1.0" (the
walls y = 1260 x 180..252, which crosses x = 216, and y = 1116 x 216..288,
which starts on it) or "0" (x 252..288 and the line x = 288); a brace B5, a window, a partition door,
deterioration 分劣 and 劣化, foundations of all classes. Second storey
4 x 4 modules over the left part: on y = 1260 a window and a sweep-out opening
in a run (1.82 / 0.11 / 1.82 and "0.0"), on x = 216 a run of two windows in Y
(1.82 / 0.22 / 1.82 and "0.0"), a wall y = 1116 with P1, B7 and G1 (11.60, so
釘 gives "0.2" without and "0.3" with snow), a partition x = 144, a 分劣 wall,
and columns whose kinds differ at the two ends of most rows ([38] / [39]).
For the printed sheets it also holds a three-line reinforcement policy, a
footing stone and two room names on each storey, none of which enters a
calculation.

coordinates_at_bounds.rk5 and room_name_y_int_max.rk5: two_storey_finished
with elements that enter no calculation of the score item, for the range of
coordinates Open accepts (-100000..100000). coordinates_at_bounds adds a
first-storey column at x = 100000, y = -100000, a second-storey column at
x = -100000, y = 100000, a footing stone at x = -100000, y = 100000 and a
first-storey room name at "100000", "-100000": every coordinate at a bound.
room_name_y_int_max adds a first-storey room name "納戸" at "132",
"2147483647": its y text is no coordinate Open accepts, so the name is not
drawn. The working is in damaged_files.md.

two_storey_upper_columns.rk5: a two-storey house of 5 x 3 modules, the second
storey over the whole first storey, every column 告示 and every wall sound, so
that each wall value is the strength of its finish. The first storey has the
walls y = 1260 x 72..144 and 144..252 and x = 72, x = 252 (1260..1152); the
second storey stands on y = 1260 with columns at x 72, 108, 144, 180 and 252
(108 in the middle of 72..144, 180 a third into 144..252) and on x = 72 with
a column at y 1188 (two thirds along 1260..1152). Its N-value table is worked
out in calc/two_storey_upper_columns.Form_Nchi.StringGrid1.md.

Checked by hand: the expected files of every fixture were worked out from the
rules, not from the program's output, and the working of each is committed
beside it, cell by cell with its rule and arithmetic: one_storey_walls.tables.md,
one_storey_finished.tables.md (both snow cases), one_storey_runs.tables.md,
two_storey_finished.tables.md and one_storey_eccentric.tables.md (both snow
cases).
"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written beside the fixtures
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_project_fixtures import count_order, layout  # noqa: E402  (the file layout)

PLAN = {
    # X, Y, joint kind (1 釘打, 2 VP, 3 告示)
    "Columns1F": [(216, 1152, 3, 0, 0, 0), (72, 1260, 1, 0, 0, 0), (108, 1260, 2, 0, 0, 0),
                  (180, 1260, 2, 0, 0, 0), (216, 1260, 3, 0, 0, 0), (72, 1152, 1, 0, 0, 0),
                  (216, 1188, 1, 0, 0, 0), (144, 1260, 2, 0, 0, 0), (144, 1188, 2, 0, 0, 0)],
    # X1, Y1, X2, Y2, Code1 (1 outer, 2 partition), Code2 (1 健全, 2 分劣, 3 劣化), vacated mark
    "Walls1FX": [(72, 1152, 216, 1152, 1, 1, 0), (180, 1260, 216, 1260, 1, 2, 0), (72, 1260, 108, 1260, 1, 1, 0)],
    "Walls1FY": [(216, 1260, 216, 1188, 1, 1, 0), (144, 1260, 144, 1188, 2, 1, 0), (72, 1260, 72, 1152, 1, 3, 0)],
    # Code1: 1 outer window, 2 outer door
    "Openings1FX": [(108, 1260, 180, 1260, 1, 1, 0)],
    "Openings1FY": [(216, 1188, 216, 1152, 2, 1, 0)],
}

FINISHED = dict(PLAN)
FINISHED.update({
    # X1, Y1, X2, Y2, Code1 (outside / first face), Code2 (inside / second face), vacated mark
    "OuterSpecs1FX": [(72, 1260, 216, 1260, 1, 1, 0),    # M + ﾗ1 over wall, window, wall
                      (72, 1152, 216, 1152, 3, 8, 0)],   # P1 + G1
    "OuterSpecs1FY": [(72, 1260, 72, 1152, 2, 4, 0),     # S3 + G3
                      (216, 1260, 216, 1152, 4, 0, 0)],  # P2 alone, over wall and door
    "PartitionSpecs1FY": [(144, 1260, 144, 1188, 5, 6, 0)],  # G4 + G5
    # Code1: foundation class 1 基Ⅰ, 2 基Ⅱ, 3 基Ⅲ
    "FoundationsX": [(72, 1260, 216, 1260, 1, 0, 0), (72, 1152, 216, 1152, 2, 0, 0)],
    "FoundationsY": [(72, 1260, 72, 1152, 3, 0, 0), (144, 1260, 144, 1188, 1, 0, 0),
                     (216, 1260, 216, 1152, 2, 0, 0)],
    # X1, Y1, X2, Y2, Code1, Code2, Kind
    "ReqAreaRects1F": [(72, 1260, 216, 1152, 0, 0, 1)],
    "GravityRects1F": [(72, 1260, 216, 1152, 0, 0, 4)],      # 4-軽い屋根
    # Code1 8 a roof specification, Code2 12 the first horizontal bracing
    "FloorSpecRects1F": [(72, 1260, 144, 1152, 8, 12, 0), (144, 1260, 216, 1152, 8, 12, 0)],
    # X1, Y1, X2, Y2, Code1 (brace specification), Code2 (direction), vacated mark
    "Braces1FX": [(72, 1260, 108, 1260, 3, 1, 0)],     # B5 on the 36 px wall
    "Braces1FY": [(72, 1260, 72, 1152, 1, 2, 0)],      # B1 on the wall of x = 72
    # Code1: mud-wall specification 5 T1, 7 T2, 9 T3, 11 T4
    "MudWalls1FX": [(72, 1260, 108, 1260, 7, 0, 0)],   # T2 on the same wall as B5
    # a footing stone under the floor of the larger room (X1, Y1 only)
    "FootingStones": [(180, 1188, 0, 0, 0, 0, 0)],
    # x, y (plan pixels as text), name: one name in each room
    "RoomNames1F": [("84", "1176", "居間"), ("156", "1236", "和室")],
})

# one_storey_finished with a bracing code outside the table (22) on its first
# floor-specification rectangle: the calculation stops with a message.
BAD_FLOOR_CODE = dict(FINISHED)
BAD_FLOOR_CODE["FloorSpecRects1F"] = [(72, 1260, 144, 1152, 8, 22, 0), (144, 1260, 216, 1152, 8, 12, 0)]

# A one-storey house of 5 x 2 modules with window runs on both X lines.
RUNS = {
    "Columns1F": [(72, 1188, 1, 0, 0, 0), (108, 1188, 2, 0, 0, 0), (144, 1188, 3, 0, 0, 0),
                  (180, 1188, 2, 0, 0, 0), (216, 1188, 3, 0, 0, 0), (252, 1188, 3, 0, 0, 0),
                  (72, 1260, 3, 0, 0, 0), (108, 1260, 1, 0, 0, 0), (144, 1260, 2, 0, 0, 0),
                  (180, 1260, 2, 0, 0, 0), (252, 1260, 1, 0, 0, 0)],
    "Walls1FX": [(72, 1260, 108, 1260, 1, 1, 0), (180, 1260, 252, 1260, 1, 1, 0),
                 (72, 1188, 108, 1188, 1, 1, 0), (216, 1188, 252, 1188, 1, 2, 0)],
    "Walls1FY": [(252, 1260, 252, 1188, 1, 1, 0), (72, 1260, 72, 1188, 1, 1, 0)],
    # three windows on y = 1188, two on y = 1260, 36 px each
    "Openings1FX": [(144, 1260, 180, 1260, 1, 1, 0), (108, 1260, 144, 1260, 1, 1, 0),
                    (108, 1188, 144, 1188, 1, 1, 0), (144, 1188, 180, 1188, 1, 1, 0),
                    (180, 1188, 216, 1188, 1, 1, 0)],
    "OuterSpecs1FX": [(72, 1260, 252, 1260, 1, 1, 0),   # M + ﾗ1
                      (72, 1188, 252, 1188, 3, 8, 0)],  # P1 + G1
    "OuterSpecs1FY": [(72, 1260, 72, 1188, 2, 4, 0),    # S3 + G3
                      (252, 1260, 252, 1188, 4, 0, 0)], # P2
    "FoundationsX": [(72, 1260, 252, 1260, 1, 0, 0), (72, 1188, 252, 1188, 2, 0, 0)],
    "FoundationsY": [(72, 1260, 72, 1188, 1, 0, 0), (252, 1260, 252, 1188, 3, 0, 0)],
    "ReqAreaRects1F": [(72, 1260, 252, 1188, 0, 0, 1)],
    "GravityRects1F": [(72, 1260, 252, 1188, 0, 0, 4)],
    "FloorSpecRects1F": [(72, 1260, 252, 1188, 8, 12, 0)],
}

# A two-storey house: the first storey 6 x 4 modules, the second storey over
# its left 4 x 4 modules (a 2階床 gravity rectangle), a lower roof on the right.
TWO_STOREY = {
    "Columns1F": [(72, 1260, 1, 0, 0, 0), (144, 1260, 2, 0, 0, 0), (180, 1260, 2, 0, 0, 0),
                  (252, 1260, 3, 0, 0, 0), (288, 1260, 1, 0, 0, 0), (216, 1260, 3, 0, 0, 0),
                  (216, 1188, 2, 0, 0, 0), (72, 1116, 3, 0, 0, 0), (216, 1116, 2, 0, 0, 0),
                  (288, 1116, 2, 0, 0, 0)],
    "Walls1FX": [(72, 1116, 216, 1116, 1, 2, 0), (216, 1116, 288, 1116, 1, 1, 0),
                 (72, 1260, 144, 1260, 1, 1, 0), (180, 1260, 252, 1260, 1, 2, 0),
                 (252, 1260, 288, 1260, 1, 1, 0)],
    "Walls1FY": [(288, 1260, 288, 1116, 1, 3, 0), (72, 1260, 72, 1116, 1, 1, 0),
                 (216, 1260, 216, 1188, 2, 1, 0)],
    "Openings1FX": [(144, 1260, 180, 1260, 1, 1, 0)],   # window
    "Openings1FY": [(216, 1188, 216, 1116, 4, 1, 0)],   # partition door
    "OuterSpecs1FX": [(72, 1260, 288, 1260, 1, 1, 0),   # M + ﾗ1
                      (72, 1116, 288, 1116, 3, 8, 0)],  # P1 + G1
    "OuterSpecs1FY": [(72, 1260, 72, 1116, 2, 4, 0),    # S3 + G3
                      (288, 1260, 288, 1116, 4, 1, 0)], # P2 + ﾗ1
    "PartitionSpecs1FY": [(216, 1260, 216, 1116, 6, 6, 0)],  # G5 + G5
    "Braces1FX": [(72, 1260, 144, 1260, 3, 1, 0)],      # B5
    "FoundationsX": [(72, 1260, 288, 1260, 1, 0, 0), (72, 1116, 288, 1116, 2, 0, 0)],
    "FoundationsY": [(72, 1260, 72, 1116, 1, 0, 0), (216, 1260, 216, 1116, 2, 0, 0),
                     (288, 1260, 288, 1116, 3, 0, 0)],
    "ReqAreaRects1F": [(72, 1260, 288, 1116, 0, 0, 1)],
    "GravityRects1F": [(72, 1260, 216, 1116, 0, 0, 1),     # 1-2階床: the storey above
                       (216, 1260, 288, 1116, 0, 0, 4)],   # 4-軽い屋根: no storey above
    "FloorSpecRects1F": [(72, 1260, 216, 1116, 2, 12, 0),  # second floor
                         (216, 1260, 288, 1116, 8, 12, 0)],  # lower roof
    "Columns2F": [(72, 1260, 3, 0, 0, 0), (108, 1260, 1, 0, 0, 0), (144, 1260, 2, 0, 0, 0),
                  (180, 1260, 2, 0, 0, 0), (216, 1260, 3, 0, 0, 0), (72, 1116, 1, 0, 0, 0),
                  (216, 1116, 2, 0, 0, 0), (216, 1224, 1, 0, 0, 0), (216, 1188, 3, 0, 0, 0),
                  (216, 1152, 2, 0, 0, 0), (144, 1188, 1, 0, 0, 0)],
    "Walls2FX": [(180, 1260, 216, 1260, 1, 1, 0), (72, 1116, 216, 1116, 1, 1, 0),
                 (72, 1260, 108, 1260, 1, 1, 0)],
    "Walls2FY": [(216, 1260, 216, 1224, 1, 1, 0), (216, 1152, 216, 1116, 1, 1, 0),
                 (72, 1260, 72, 1116, 1, 2, 0), (144, 1260, 144, 1188, 2, 1, 0)],
    "Openings2FX": [(144, 1260, 180, 1260, 2, 1, 0),    # sweep-out opening
                    (108, 1260, 144, 1260, 1, 1, 0)],   # window: with it a run of two
    "Openings2FY": [(216, 1224, 216, 1188, 1, 1, 0),    # two windows: a run in Y
                    (216, 1188, 216, 1152, 1, 1, 0)],
    "OuterSpecs2FX": [(72, 1260, 216, 1260, 1, 1, 0),   # M + ﾗ1
                      (72, 1116, 216, 1116, 3, 8, 0)],  # P1 + G1
    "OuterSpecs2FY": [(72, 1260, 72, 1116, 2, 4, 0),    # S3 + G3
                      (216, 1260, 216, 1116, 4, 6, 0)], # P2 + G5
    "PartitionSpecs2FY": [(144, 1260, 144, 1188, 5, 5, 0)],  # G4 + G4
    "Braces2FX": [(72, 1116, 216, 1116, 5, 3, 0)],      # B7, crossed
    "ReqAreaRects2F": [(72, 1260, 216, 1116, 0, 0, 3)],  # 3: 2階屋根, as the plan window writes it
    "GravityRects2F": [(72, 1260, 216, 1116, 0, 0, 4)],
    "FloorSpecRects2F": [(72, 1260, 216, 1116, 8, 12, 0)],
    "FootingStones": [(144, 1188, 0, 0, 0, 0, 0)],   # under the second storey's partition end
    "RoomNames1F": [("96", "1164", "居間"), ("240", "1164", "台所")],
    "RoomNames2F": [("96", "1164", "寝室"), ("168", "1212", "洋室")],
}

# A two-storey house of 5 x 3 modules, both storeys over the same plan, for
# the shares of the upper columns in the N-values: on the line y = 1260 the
# first storey has walls 72..144 and 144..252 and the second storey columns
# at 72, 108 (the middle of 72..144), 144, 180 (a third into 144..252) and
# 252; on the line x = 72 one first-storey wall 1260..1152 carries a
# second-storey column at 1188 (two thirds along it). Neighbouring walls
# have different finishes, so that no column between two of them has a wall
# value of 0; every column is 告示 and every wall sound (on 基Ⅰ in the first
# storey), so each wall value is the strength of its finish.
UPPER_COLUMNS = {
    "Columns1F": [(72, 1260, 3, 0, 0, 0), (144, 1260, 3, 0, 0, 0), (252, 1260, 3, 0, 0, 0),
                  (72, 1152, 3, 0, 0, 0), (252, 1152, 3, 0, 0, 0)],
    "Walls1FX": [(72, 1260, 144, 1260, 1, 1, 0), (144, 1260, 252, 1260, 1, 1, 0)],
    "Walls1FY": [(72, 1260, 72, 1152, 1, 1, 0), (252, 1260, 252, 1152, 1, 1, 0)],
    "OuterSpecs1FX": [(72, 1260, 144, 1260, 3, 8, 0),     # P1 + G1
                      (144, 1260, 252, 1260, 1, 1, 0)],   # M + ﾗ1
    "OuterSpecs1FY": [(72, 1260, 72, 1152, 2, 4, 0),      # S3 + G3
                      (252, 1260, 252, 1152, 2, 4, 0)],
    "FoundationsX": [(72, 1260, 252, 1260, 1, 0, 0)],
    "FoundationsY": [(72, 1260, 72, 1152, 1, 0, 0), (252, 1260, 252, 1152, 1, 0, 0)],
    "ReqAreaRects1F": [(72, 1260, 252, 1152, 0, 0, 1)],
    "GravityRects1F": [(72, 1260, 252, 1152, 0, 0, 1)],    # 1-2階床 over the whole storey
    "FloorSpecRects1F": [(72, 1260, 252, 1152, 2, 12, 0)],
    "Columns2F": [(72, 1260, 3, 0, 0, 0), (108, 1260, 3, 0, 0, 0), (144, 1260, 3, 0, 0, 0),
                  (180, 1260, 3, 0, 0, 0), (252, 1260, 3, 0, 0, 0), (72, 1188, 3, 0, 0, 0),
                  (72, 1152, 3, 0, 0, 0), (252, 1152, 3, 0, 0, 0)],
    "Walls2FX": [(72, 1260, 108, 1260, 1, 1, 0), (108, 1260, 144, 1260, 1, 1, 0),
                 (144, 1260, 180, 1260, 1, 1, 0), (180, 1260, 252, 1260, 1, 1, 0)],
    "Walls2FY": [(72, 1260, 72, 1188, 1, 1, 0), (72, 1188, 72, 1152, 1, 1, 0),
                 (252, 1260, 252, 1152, 1, 1, 0)],
    "OuterSpecs2FX": [(72, 1260, 108, 1260, 1, 1, 0),     # M + ﾗ1
                      (108, 1260, 144, 1260, 3, 8, 0),    # P1 + G1
                      (144, 1260, 180, 1260, 2, 4, 0),    # S3 + G3
                      (180, 1260, 252, 1260, 3, 8, 0)],   # P1 + G1
    "OuterSpecs2FY": [(72, 1260, 72, 1188, 1, 1, 0),      # M + ﾗ1
                      (72, 1188, 72, 1152, 3, 8, 0),      # P1 + G1
                      (252, 1260, 252, 1152, 1, 1, 0)],   # M + ﾗ1
    "ReqAreaRects2F": [(72, 1260, 252, 1152, 0, 0, 3)],
    "GravityRects2F": [(72, 1260, 252, 1152, 0, 0, 4)],
    "FloorSpecRects2F": [(72, 1260, 252, 1152, 8, 12, 0)],
}

# two_storey_finished with a coordinate at each bound of the accepted range.
AT_BOUNDS = dict(TWO_STOREY)
AT_BOUNDS["Columns1F"] = TWO_STOREY["Columns1F"] + [(100000, -100000, 1, 0, 0, 0)]
AT_BOUNDS["Columns2F"] = TWO_STOREY["Columns2F"] + [(-100000, 100000, 1, 0, 0, 0)]
AT_BOUNDS["FootingStones"] = TWO_STOREY["FootingStones"] + [(-100000, 100000, 0, 0, 0, 0, 0)]
AT_BOUNDS["RoomNames1F"] = TWO_STOREY["RoomNames1F"] + [("100000", "-100000", "外")]

# two_storey_finished with a room name whose y text lies beyond the range.
ROOM_NAME_Y_INT_MAX = dict(TWO_STOREY)
ROOM_NAME_Y_INT_MAX["RoomNames1F"] = TWO_STOREY["RoomNames1F"] + [("132", "2147483647", "納戸")]

# A small one-storey house of 5 x 2 modules for the eccentricity chain: four
# walls whose rows repeat rows of one_storey_runs (the same finish, length,
# joint kinds at both ends and foundation), no opening, and one very heavy
# roof rectangle over the right four modules.
GRAVITY = {
    "Columns1F": [(72, 1188, 1, 0, 0, 0), (108, 1188, 2, 0, 0, 0), (72, 1260, 3, 0, 0, 0),
                  (180, 1260, 2, 0, 0, 0), (252, 1260, 1, 0, 0, 0), (252, 1188, 3, 0, 0, 0)],
    "Walls1FX": [(180, 1260, 252, 1260, 1, 1, 0), (72, 1188, 108, 1188, 1, 1, 0)],
    "Walls1FY": [(252, 1260, 252, 1188, 1, 1, 0), (72, 1260, 72, 1188, 1, 1, 0)],
    "OuterSpecs1FX": RUNS["OuterSpecs1FX"],
    "OuterSpecs1FY": RUNS["OuterSpecs1FY"],
    "FoundationsX": RUNS["FoundationsX"],
    "FoundationsY": RUNS["FoundationsY"],
    "ReqAreaRects1F": RUNS["ReqAreaRects1F"],
    "GravityRects1F": [(108, 1260, 252, 1188, 0, 0, 6)],  # 6-非常に重い屋根
    "FloorSpecRects1F": RUNS["FloorSpecRects1F"],
}

# A one-storey house of 4 x 3 modules with one strong corner, for the higher
# bands of Fe: the south wall (y = 1260) and the west wall (x = 72) run the
# whole side in P1 + G1 on 告示 joints, while the north line has M + ﾗ1 over
# three modules and the east line over one module, each ending on a 釘打
# column. The centre of rigidity lies near the south-west corner, the centre
# of gravity (one light roof over the whole plan) in the middle. The roof's
# floor magnification is 0.50 + 0.15 = 0.65, so Fe comes from the middle
# class (0.5 <= a < 1.0).
ECCENTRIC = {
    "Columns1F": [(72, 1260, 3, 0, 0, 0), (216, 1260, 3, 0, 0, 0), (72, 1152, 3, 0, 0, 0),
                  (180, 1152, 1, 0, 0, 0), (216, 1224, 1, 0, 0, 0)],
    "Walls1FX": [(72, 1152, 180, 1152, 1, 1, 0), (72, 1260, 216, 1260, 1, 1, 0)],
    "Walls1FY": [(72, 1260, 72, 1152, 1, 1, 0), (216, 1260, 216, 1224, 1, 1, 0)],
    "OuterSpecs1FX": [(72, 1152, 180, 1152, 1, 1, 0),   # M + ﾗ1
                      (72, 1260, 216, 1260, 3, 8, 0)],  # P1 + G1
    "OuterSpecs1FY": [(72, 1260, 72, 1152, 3, 8, 0),    # P1 + G1
                      (216, 1260, 216, 1224, 1, 1, 0)], # M + ﾗ1
    "FoundationsX": [(72, 1152, 180, 1152, 1, 0, 0), (72, 1260, 216, 1260, 1, 0, 0)],
    "FoundationsY": [(72, 1260, 72, 1152, 1, 0, 0), (216, 1260, 216, 1224, 1, 0, 0)],
    "ReqAreaRects1F": [(72, 1260, 216, 1152, 0, 0, 1)],
    "GravityRects1F": [(72, 1260, 216, 1152, 0, 0, 4)],      # 4-軽い屋根
    # Code1 9 (roof 0.50), Code2 12 (horizontal bracing 0.15)
    "FloorSpecRects1F": [(72, 1260, 216, 1152, 9, 12, 0)],
}

# The reinforcement policy of one_storey_finished (three memo lines), for the
# printed general-items sheet.
FINISHED_POLICY = ("1階外周部に構造用合板の耐力壁を増設する",
                   "柱頭柱脚の接合部を告示金物で補強する",
                   "無筋の基礎は鉄筋コンクリートで補強する")

# The reinforcement policy of two_storey_finished (three memo lines).
TWO_STOREY_POLICY = ("2階外周部の耐力壁に構造用合板を張り増す",
                     "1階の劣化した壁を補修する",
                     "基礎のひび割れを樹脂注入で補修する")

LIGHT_BUILDING = "軽い建物（屋根ｽﾚｰﾄ等外装モルタル内装ﾎﾞｰﾄﾞ）"


def general_items(complete=False, storeys=1, snow="一般地", policy=()):
    """Items 1..250 as the program saves them: one storey (平屋, ticked,
    item 133 = 1) or two (2階建, item 133 = 2, the second-storey unit loads
    chosen), module 910 (item 138 = 0), the snow depth `snow` (ticked 現況
    when `complete`). `complete` enters and ticks (現況) what the input check
    asks for besides. `policy` holds the lines of the reinforcement policy
    (items 5.., the others "0"); it enters no calculation."""
    items = ["0"] * 251

    def put(first, values):
        for k, v in enumerate(values, start=first):
            items[k] = v
    put(1, ["0", "壁表検証邸", "東京都杉並区高円寺南1-2-3", "山田太郎"])
    put(5, list(policy))
    area2 = "013.25" if storeys == 2 else "000.00"
    put(13, ["019.87", area2, "000.00", "000.00", "000.00"] if storeys == 2 else
        ["013.25", "000.00", "000.00", "000.00", "000.00"])
    put(18, ["019.87", area2, "000.00", "000.00", "000.00"] if storeys == 2 else
        ["013.25", "000.00", "000.00", "000.00", "000.00"])
    put(23, ["000.00", "000.00"])
    put(25, ["2階建", "2階建"] if storeys == 2 else ["平屋", "平屋"])
    ticks = ["0"] * 72
    ticks[0] = "1"  # 階数, 現況
    put(59, ticks)
    put(131, [snow, "Z=1.0", str(storeys), "000.0", "000.0", "000.0", "000.0", "0"])
    put(158, ["000.0"] * 20)
    put(214, ["1", "1", "1", "1", "1", "2", "1"] if storeys == 2 else ["0", "0", "0", "0", "1", "2", "1"])
    if complete:
        items[43] = LIGHT_BUILDING      # 建物仕様 (ComboBox19)
        items[48] = "平坦な一般地"        # 地形 (ComboBox24)
        items[58 + 37] = "1"            # 建物仕様, 現況 (CheckBox37)
        items[58 + 45] = "1"            # 地盤, 現況 (CheckBox45)
        items[58 + 69] = "1"            # 積雪深, 現況 (CheckBox69)
        items[58 + 71] = "1"            # 地震地域係数, 現況 (CheckBox71)
        items[157] = "1種"               # 地盤種 (ComboBox56)
        # first rows of 最高の高さ .. 1階屋根軒の出 (ComboBox38, 40, .., 54)
        # with their 現況 marks (CheckBox73, 77, .., 105)
        heights = (["7.0", "6.0", "2.8", "2.9", "0.5", "4.0", "0.6", "4.0", "0.6"] if storeys == 2 else
                   ["4.5", "3.2", "0", "2.8", "0.5", "0", "0", "4.0", "0.6"])
        for q, v in enumerate(heights):
            items[139 + 2 * q] = v
            items[178 + 4 * q] = "1"
    return items


def project_lines(plan, complete, storeys=1, snow="一般地", policy=()):
    lines = general_items(complete, storeys, snow, policy)[1:251]
    lines += [str(len(plan.get(name, []))) for name in count_order(v4=False)]
    for name, first, last, fields in layout(v4=False):
        records = plan.get(name, [])
        for i in range(first, last + 1):
            if 1 <= i <= len(records):
                lines += [str(v) for v in records[i - 1]]
            else:
                lines += ["0"] * fields
    assert len(lines) == 27358, len(lines)
    return lines


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    fixtures = (("one_storey_walls.rk5", PLAN, False, 1, "一般地", ()),
                ("one_storey_finished.rk5", FINISHED, True, 1, "1.0m", FINISHED_POLICY),
                ("one_storey_runs.rk5", RUNS, True, 1, "一般地", ()),
                ("one_storey_bad_floor_code.rk5", BAD_FLOOR_CODE, True, 1, "一般地", ()),
                ("two_storey_finished.rk5", TWO_STOREY, True, 2, "1.5m", TWO_STOREY_POLICY),
                ("two_storey_empty_plan.rk5", {}, True, 2, "1.5m", TWO_STOREY_POLICY),
                ("one_storey_gravity.rk5", GRAVITY, True, 1, "一般地", ()),
                ("one_storey_eccentric.rk5", ECCENTRIC, True, 1, "1.0m", ()),
                ("coordinates_at_bounds.rk5", AT_BOUNDS, True, 2, "1.5m", TWO_STOREY_POLICY),
                ("room_name_y_int_max.rk5", ROOM_NAME_Y_INT_MAX, True, 2, "1.5m", TWO_STOREY_POLICY),
                ("two_storey_upper_columns.rk5", UPPER_COLUMNS, True, 2, "一般地", ()))
    for name, plan, complete, storeys, snow, policy in fixtures:
        with open(os.path.join(out, name), "wb") as f:
            lines = project_lines(plan, complete, storeys, snow, policy)
            f.write("".join(line + "\r\n" for line in lines).encode("cp932"))


if __name__ == "__main__":
    main()
