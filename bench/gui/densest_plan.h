#pragma once
// The densest legal plan: every register of both storeys at its capacity,
// with records inside their areas, on the raster, without overlaps within a
// register and with valid codes. For the repaint benchmark.
//
// Lines: X line j lies on y = 1260 - 36 j, Y line j on x = 72 + 36 j (j =
// 0..19 stay in the plan area); bay b of an X line runs from x = 72 + 36 b,
// of a Y line up from y = 1260 - 36 b.
#include <array>
#include <memory>
#include <string>

#include "core/model/model.h"
#include "core/text/numtext.h"

namespace rk::bench {

template <class Reg>
void Append(Reg& reg, const TPlanSegment& s) {
    reg[++reg.count] = s;
}

// Bays b0 .. b1 - 1 of line j in direction d.
inline TPlanSegment Bays(Dir d, int j, int b0, int b1, int code1, int code2) {
    if (d == DirX) return {72 + 36 * b0, 1260 - 36 * j, 72 + 36 * b1, 1260 - 36 * j, code1, code2, 0};
    return {72 + 36 * j, 1260 - 36 * b0, 72 + 36 * j, 1260 - 36 * b1, code1, code2, 0};
}

inline void FillDensestStorey(StoreyRegisters& s, int storey) {
    for (Dir d : {DirX, DirY}) {
        // 20 lines of five walls and five openings in alternate bays: 100 + 100.
        for (int j = 0; j < 20; ++j)
            for (int b = 0; b < 10; ++b) {
                if (b % 2 == 0) Append(s.Walls[d], Bays(d, j, b, b + 1, 1 + j % 2, 1 + b % 3));
                else Append(s.Openings[d], Bays(d, j, b, b + 1, 1 + (j + b) % 6, 1 + j % 3));
            }
        // Five two-bay segments on each of ten lines: 50 per register.
        for (int j = 0; j < 10; ++j)
            for (int k = 0; k < 5; ++k) {
                Append(s.OuterSpecs[d], Bays(d, j, 2 * k, 2 * k + 2, 1 + (j + k) % 20, 1 + (j * 5 + k) % 28));
                Append(s.PartitionSpecs[d], Bays(d, 10 + j, 2 * k, 2 * k + 2, 1 + (j + k) % 28, 1 + k % 28));
                Append(s.Braces[d], Bays(d, j, 2 * k, 2 * k + 1, 1 + (j * 5 + k) % 14, 1 + k % 2));
                Append(s.MudWalls[d], Bays(d, 10 + j, 2 * k, 2 * k + 1, 5 + 2 * ((j + k) % 4), 0));
                // Gable walls: X lines 20..29, Y lines 0..9 in bays 10..19.
                const TPlanSegment g = d == DirX ? Bays(d, 20 + j, 2 * k, 2 * k + 2, 1 + k % 4, 1 + j % 2)
                                                 : Bays(d, j, 10 + 2 * k, 12 + 2 * k, 1 + k % 4, 1 + j % 2);
                Append(s.GableWalls[d], g);
            }
    }
    // 200 columns at the crossings of X lines 0..9 and Y lines 0..19.
    for (int i = 0; i < 200; ++i) s.Columns[++s.Columns.count] = {72 + 36 * (i % 20), 1260 - 36 * (i / 20), 1 + i % 3};
    // 50 room names in the modules of the lower left.
    static const std::array<const char*, 19> kNames{"居間", "台所", "ダイニング", "ＬＤＫ", "ＤＫ", "玄関", "和６",
                                                    "和８", "和４５", "洗面", "浴室", "便所", "洋６", "洋４５",
                                                    "納戸", "階段", "ホール", "押入", "物入"};
    for (int k = 0; k < 50; ++k)
        s.RoomNames[++s.RoomNames.count] = {IntToStr(80 + 72 * (k % 10)), IntToStr(1230 - 72 * (k / 10)),
                                            kNames[static_cast<size_t>(k % 19)]};
    // 20 rectangles of each kind: 5 x 4 blocks of 3 x 2 modules.
    for (int k = 0; k < 20; ++k) {
        const int x1 = 72 + 108 * (k % 5), y1 = 1260 - 72 * (k / 5);
        const TPlanRect r{x1, y1, x1 + 108, y1 - 72, 0, 0, 0};
        TPlanRect req = r, grav = r, floor = r, live = r;
        req.Kind = storey == 0 ? 1 + k % 3 : 3;
        grav.Kind = 1 + k % 7;
        floor.Code1 = 1 + k % 11;
        floor.Code2 = 12 + k % 10;
        live.Code1 = 1 + k % 10;
        s.ReqAreaRects[++s.ReqAreaRects.count] = req;
        s.GravityRects[++s.GravityRects.count] = grav;
        s.FloorSpecRects[++s.FloorSpecRects.count] = floor;
        s.LiveLoadRects[++s.LiveLoadRects.count] = live;
    }
}

inline std::unique_ptr<Project> DensestPlan() {
    auto p = std::make_unique<Project>();
    FillDensestStorey(p->plan(Storey1F), 0);
    FillDensestStorey(p->plan(Storey2F), 1);
    for (Dir d : {DirX, DirY})
        for (int j = 0; j < 10; ++j)
            for (int k = 0; k < 5; ++k) Append(p->Foundations[d], Bays(d, 10 + j, 2 * k, 2 * k + 2, 1 + k % 3, 0));
    // 200 footing stones on X lines 20..29.
    for (int i = 0; i < 200; ++i) Append(p->FootingStones, {72 + 36 * (i % 20), 1260 - 36 * (20 + i / 20), 0, 0, 0, 0, 0});
    p->StoreyCount = 2;
    p->ZoomPercent = 100;
    return p;
}

}  // namespace rk::bench
