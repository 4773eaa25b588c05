#!/usr/bin/env python3
"""Writes the project-file fixtures of tests/golden from the file layout.

    python3 tests/golden/make_project_fixtures.py [DIR]

The files are laid out here on their own, line by line, so that reading them
through the program checks its reader against an independent writer:

- two_storey_plan.rk5: a small two-storey plan with a record in most kinds of
  register (the reserved third storey, gable walls and live loads included),
  room names with an empty name and "～①", and general items in the form the
  program saves them, so that Open followed by Save As gives the same bytes.
- two_storey_plan.rk4: the same plan in the previous format (no gable walls,
  no live loads, general items 1..150).
- damaged_decimal_in_column.rk5: items and counts, then the first column
  record with "1.5" as its third field on line 316, where the file ends.
- damaged_bom.rk5: the first lines of two_storey_plan.rk5 behind a UTF-8
  byte-order mark (EF BB BF).
- damaged_byte_in_plan_name.rk5: two_storey_plan.rk5 with the bytes 81 FF
  (a lead byte followed by a byte that is no trail byte, then one that is no
  CP932 at all) between 山田 and 邸 of the plan name on line 2.
- damaged_byte_in_count.rk5: the 250 items, then line 251 (the first count)
  "4" followed by the lone lead byte 81, where the file ends.
- damaged_wall_y_int_max.rk5, damaged_column_x_int_max.rk5,
  damaged_floor_rect_x_int_min.rk5: two_storey_plan.rk5 with a coordinate
  far outside -100000..100000 (the 32-bit limits): the X-direction wall of
  record 1 of Walls1FX at y = 2147483647 (Y1 on line 3922, Y2 on 3924), the
  column of record 1 of Columns1F at x = 2147483647 (line 314), the
  rectangle of record 1 of FloorSpecRects2F from x = -2147483648 (X1, line
  26209) to x = 72 (X2, line 26211).
"""
import os
import sys

SLOTS = ("1F", "2F", "R")  # first, second and the reserved third storey
DIRS = ("X", "Y")
SEGMENT_KINDS = ("Walls", "Openings", "OuterSpecs", "PartitionSpecs", "Braces", "MudWalls", "GableWalls")
RECT_KINDS = ("ReqAreaRects", "GravityRects", "FloorSpecRects", "LiveLoadRects")


def layout(v4):
    """The registers in block order: (name, first index, last index, fields)."""
    blocks = [("Columns" + s, 1, 100 if v4 else 200, 6) for s in SLOTS]
    for kind in SEGMENT_KINDS:
        if v4 and kind == "GableWalls":
            continue
        last = 100 if kind in ("Walls", "Openings") and not v4 else 50
        blocks += [(kind + s + d, 0, last, 7) for s in SLOTS for d in DIRS]
    blocks += [("FoundationsX", 0, 50, 7), ("FoundationsY", 0, 50, 7)]
    blocks += [("FootingStones", 0, 100 if v4 else 200, 7)]
    for kind in RECT_KINDS:
        if v4 and kind == "LiveLoadRects":
            continue
        blocks += [(kind + s, 1, 20, 7) for s in SLOTS]
    blocks += [("RoomNames" + s, 1, 50, 3) for s in SLOTS]
    return blocks


def count_order(v4):
    """The registers in the order of the counts (63, or the first 54)."""
    order = ["Columns" + s for s in SLOTS]
    for kind in ("Walls", "Openings", "OuterSpecs", "PartitionSpecs", "Braces", "MudWalls"):
        order += [kind + s + d for s in SLOTS for d in DIRS]
    order += ["FoundationsX", "FoundationsY", "FootingStones"]
    for kind in ("ReqAreaRects", "GravityRects", "FloorSpecRects", "RoomNames"):
        order += [kind + s for s in SLOTS]
    order += ["LiveLoadRects" + s for s in SLOTS]
    order += ["GableWalls" + s + d for s in SLOTS for d in DIRS]
    return order[:54] if v4 else order


# The plan: records 1.. of each register (segment registers keep record 0 at zero).
PLAN = {
    "Columns1F": [(0, 0, 1, 0, 0, 0), (3640, 0, 2, 0, 0, 0), (3640, 2730, 3, 0, 0, 0), (0, 2730, 1, 0, 0, 0)],
    "Columns2F": [(0, 0, 1, 0, 0, 0), (3640, 0, 1, 0, 0, 0)],
    "ColumnsR": [(5, 6, 7, 8, 9, -10)],
    "Walls1FX": [(0, 0, 3640, 0, 1, 0, 0), (0, 2730, 3640, 2730, 1, 0, 0)],
    "Walls1FY": [(0, 0, 0, 2730, 1, 0, 0)],
    "Walls2FX": [(0, 0, 3640, 0, 1, 0, 0)],
    "WallsRY": [(1, 2, 3, 4, 5, 6, 7)],
    "Openings1FX": [(910, 0, 1820, 0, 2, 0, 0)],
    "OuterSpecs1FX": [(0, 0, 3640, 0, 3, 12, 0)],
    "PartitionSpecs2FY": [(1820, 0, 1820, 2730, 4, 4, 0)],
    "Braces1FX": [(0, 0, 910, 0, 5, 3, 0)],
    "Braces2FY": [(0, 0, 0, 910, 14, 1, 0)],
    "MudWalls1FY": [(0, 910, 0, 1820, 7, 0, 0)],
    "GableWalls2FX": [(0, 0, 3640, 0, 1, 0, 0)],
    "FoundationsX": [(0, 0, 3640, 0, 1, 0, 0)],
    "FoundationsY": [(0, 0, 0, 2730, 2, 0, 0)],
    "FootingStones": [(1820, 1365, 0, 0, 1, 0, 0)],
    "ReqAreaRects1F": [(0, 2730, 3640, 0, 1, 0, 1)],
    "GravityRects1F": [(0, 2730, 3640, 0, 0, 0, 1), (0, 2730, 1820, 0, 0, 0, 7)],
    "FloorSpecRects2F": [(0, 2730, 3640, 0, 3, 0, 0)],
    "LiveLoadRects1F": [(0, 2730, 1820, 0, 1, 0, 2)],
    "RoomNames1F": [("1820", "1365", "居間"), ("2730.5", "455", ""), ("455", "2275", "和室～①")],
    "RoomNames2F": [("1820", "1365", "寝室")],
    "RoomNamesR": [("1", "2", "予備")],
}


def general_items():
    """Items 1..250 as the program saves them (an area "0" would come back
    "000.00", a U strength "0" as "00.0", a "0" memo line between others
    would be dropped: none of these is used)."""
    items = ["0"] * 251
    def put(first, values):
        for k, v in enumerate(values, start=first):
            items[k] = v
    put(1, ["1", "山田邸～①", "東京都杉並区高円寺南1-2-3", "山田太郎"])
    put(5, ["壁の配置を見直す", "基礎のひび割れを補修する"] + ["0"] * 6)
    put(13, ["052.17", "045.36", "000.00", "000.00", "000.00"])
    put(18, ["052.17", "045.36", "000.00", "000.00", "000.00"])
    put(23, ["000.00", "000.00"])
    put(25, ["2階建", "2階建",
             "専用住宅（地上階ガレージなし）", "専用住宅（地上階ガレージなし）",
             "一体の地下室なし、または別棟", "一体の地下室なし、または別棟",
             "火打3.3m2+合板厚12根太落込み@500N50@150", "火打3.3m2+合板厚12根太落込み@500N50@150"]
        + ["火打5m2+矩勾配杉板9x180垂木転ばし@500N50@150"] * 4
        + ["45x90片、ﾀｽｷ筋カイ端部接合略式"] * 2
        + ["カスガイ、釘打", "カスガイ、釘打", "HD金物、告示仕様", "HD金物、告示仕様",
           "重い建物（屋根桟瓦等外装土塗壁内装ﾎﾞｰﾄﾞ）", "重い建物（屋根桟瓦等外装土塗壁内装ﾎﾞｰﾄﾞ）",
           "無筋コンクリート基礎", "鉄筋コンクリート布・ベタ・杭基礎"])
    put(47, ["1"])
    put(48, ["平坦な一般地", "地盤の先行破壊はまず起きない", "擁壁等の築造替えを行う",
             "基礎の破損はまず起きない", "基礎補強する",
             "屋根・床面が損傷する可能性が低い", "屋根・床面が損傷する可能性が低い",
             "横架材の接合部はしっかりしている", "横架材の接合部を補強する",
             "棟瓦・平瓦の留め付けが不安である", "留め付け補強を行う"])
    ticks = ["0"] * 72
    for box in (1, 5, 12, 37, 50):
        ticks[box - 1] = "1"
    put(59, ticks)
    put(131, ["一般地", "Z=1.0", "2", "002.5", "001.2", "000.0", "000.0", "0"])
    put(139, ["7.0", "7.2", "5.8", "6.0", "2.8", "2.7", "2.9", "2.7", "0.5", "0.5",
              "4.0", "4.0", "0.6", "0.6", "4.0", "4.0", "0.6", "0.6", "2種"])
    put(158, ["000.0"] * 20)
    ticks = ["0"] * 36
    for box in (73, 80):
        ticks[box - 73] = "1"
    put(178, ticks)
    put(214, ["2", "1", "1", "0.80", "2", "1", "1"])
    return items


def project_lines(v4):
    item_count, total = (150, 17987) if v4 else (250, 27358)
    lines = general_items()[1:item_count + 1]
    lines += [str(len(PLAN.get(name, []))) for name in count_order(v4)]
    starts = {}
    for name, first, last, fields in layout(v4):
        starts[name] = len(lines) + 1
        records = PLAN.get(name, [])
        for i in range(first, last + 1):
            if 1 <= i <= len(records):
                lines += [str(v) for v in records[i - 1]]
            else:
                lines += ["0"] * fields
    assert len(lines) == total, len(lines)
    # Block starts as the layout tables give them.
    expected = {"Walls1FX": 2005, "Openings1FX": 4147, "FootingStones": 15571, "RoomNames1F": 17538} if v4 else \
               {"Walls1FX": 3914, "Openings1FX": 8156, "GableWalls1FX": 20966, "FootingStones": 23822,
                "LiveLoadRects1F": 26489, "RoomNames1F": 26909}
    for name, start in expected.items():
        assert starts[name] == start, (name, starts[name], start)
    return lines


def encode(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp932")


def write(path, lines):
    with open(path, "wb") as f:
        f.write(encode(lines))


def write_bytes(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    write(os.path.join(out, "two_storey_plan.rk5"), project_lines(v4=False))
    write(os.path.join(out, "two_storey_plan.rk4"), project_lines(v4=True))
    damaged = project_lines(v4=False)[:316]
    damaged[316 - 1] = "1.5"
    write(os.path.join(out, "damaged_decimal_in_column.rk5"), damaged)

    rk5 = project_lines(v4=False)
    write_bytes(os.path.join(out, "damaged_bom.rk5"), b"\xef\xbb\xbf" + encode(rk5[:3]))
    assert rk5[1] == "山田邸～①"
    plan = encode(rk5)
    at = plan.index("山田".encode("cp932")) + 4
    write_bytes(os.path.join(out, "damaged_byte_in_plan_name.rk5"), plan[:at] + b"\x81\xff" + plan[at:])
    write_bytes(os.path.join(out, "damaged_byte_in_count.rk5"), encode(rk5[:250]) + b"4\x81\r\n")

    # Coordinates at the 32-bit limits, field by field (line = 1-based).
    for name, fields in (("damaged_wall_y_int_max.rk5", {3922: "2147483647", 3924: "2147483647"}),
                         ("damaged_column_x_int_max.rk5", {314: "2147483647"}),
                         ("damaged_floor_rect_x_int_min.rk5", {26209: "-2147483648", 26211: "72"})):
        lines = list(rk5)
        for line, value in fields.items():
            lines[line - 1] = value
        write(os.path.join(out, name), lines)


if __name__ == "__main__":
    main()
