#pragma once
// The largest legal two-storey project, for the benchmarks: on each storey
// 100 walls and 100 openings in each direction, 200 columns, outer and
// partition finishes, braces and mud walls, first-storey foundations, and 20
// rectangles of each kind (required area, centre of gravity, floor and roof
// specification, live load). The wall and opening registers are stored in
// reverse order so that the sorts have work to do.
#include <memory>
#include <string>
#include <vector>

#include "core/results/calc_run.h"
#include "core/model/general_items.h"
#include "core/model/model.h"

namespace rk::bench {

template <class Reg>
inline void Add(Reg& reg, const rk::TPlanSegment& s) {
    reg[++reg.count] = s;
}

// Ten lines per direction, each of twenty one-module bays: wall, opening,
// wall, ... X line j lies on y = 1260 - 36 j and runs from x = 72; Y line j
// lies on x = 72 + 36 j and runs up from y = 1260.
inline void FillStorey(rk::StoreyRegisters& s) {
    for (int line = 9; line >= 0; --line)
        for (int bay = 19; bay >= 0; --bay) {
            const int y = 1260 - 36 * line, x = 72 + 36 * line;
            const int a = 72 + 36 * bay, b = 1260 - 36 * bay;
            auto& reg = bay % 2 ? s.Openings : s.Walls;
            const int code1 = bay % 2 ? 1 + bay % 4 : 1 + bay % 2;  // windows and doors; outer and partition walls
            Add(reg[rk::DirX], {a, y, a + 36, y, code1, 1 + bay % 3, 0});
            Add(reg[rk::DirY], {x, b, x, b - 36, code1, 1 + bay % 3, 0});
        }
    for (int i = 0; i < 200; ++i) s.Columns[++s.Columns.count] = {72 + 36 * (i % 20), 1260 - 36 * (i / 20), 1 + i % 3};
    for (int line = 0; line < 10; ++line) {
        const int y = 1260 - 36 * line, x = 72 + 36 * line;
        // Finishes along the whole line (one segment per line and group).
        Add(s.OuterSpecs[rk::DirX], {72, y, 72 + 36 * 20, y, 1, 1, 0});
        Add(s.OuterSpecs[rk::DirY], {x, 1260, x, 1260 - 36 * 20, 3, 8, 0});
        Add(s.PartitionSpecs[rk::DirX], {72, y, 72 + 36 * 20, y, 8, 4, 0});
        Add(s.PartitionSpecs[rk::DirY], {x, 1260, x, 1260 - 36 * 20, 1, 2, 0});
        // Braces on five walls of every line, mud walls on the other five.
        for (int bay = 0; bay < 20; bay += 2) {
            const int a = 72 + 36 * bay, b = 1260 - 36 * bay;
            auto& reg = bay % 4 ? s.MudWalls : s.Braces;
            const int code1 = bay % 4 ? 5 + 2 * (bay / 4 % 4) : 1 + bay / 4 + line % 10;
            Add(reg[rk::DirX], {a, y, a + 36, y, code1, 1 + bay % 3, 0});
            Add(reg[rk::DirY], {x, b, x, b - 36, code1, 1 + bay % 3, 0});
        }
    }
}

inline std::unique_ptr<rk::Project> LargestTwoStoreyProject() {
    auto p = std::make_unique<rk::Project>();
    FillStorey(p->plan(rk::Storey1F));
    FillStorey(p->plan(rk::Storey2F));
    for (int line = 0; line < 10; ++line) {
        const int y = 1260 - 36 * line, x = 72 + 36 * line;
        Add(p->Foundations[rk::DirX], {72, y, 72 + 36 * 20, y, 1 + line % 3, 0, 0});
        Add(p->Foundations[rk::DirY], {x, 1260, x, 1260 - 36 * 20, 1 + line % 3, 0, 0});
    }
    // Twenty rectangles of each kind on each storey: 5 x 4 blocks of 4 x 2
    // modules from the bottom left. The first block of the first storey's
    // gravity register stands under the second storey (kind 1: 1-2階床).
    for (int s : {rk::Storey1F, rk::Storey2F}) {
        rk::StoreyRegisters& st = p->plan(s);
        for (int k = 0; k < 20; ++k) {
            const int x1 = 72 + 144 * (k % 5), y1 = 1260 - 72 * (k / 5);
            const int x2 = x1 + 144, y2 = y1 - 72;
            st.ReqAreaRects[++st.ReqAreaRects.count] = {x1, y1, x2, y2, 0, 0, s == rk::Storey1F ? 1 : 3};
            st.GravityRects[++st.GravityRects.count] = {x1, y1, x2, y2, 0, 0, 1 + k % 7};
            st.FloorSpecRects[++st.FloorSpecRects.count] = {x1, y1, x2, y2, 1 + k % 11, 12 + k % 10, 0};
            st.LiveLoadRects[++st.LiveLoadRects.count] = {x1, y1, x2, y2, 0, 0, 1 + k % 4};
        }
    }
    p->GeneralItems[1] = "0";
    return p;
}

inline void SetRunValues(rk::Project& p, int snowCase) {
    p.CalcOpenFlag = 1;
    p.GridModule = 910;
    p.StoreyCount = 2;
    p.SnowCase = snowCase;
}

// The general-items window of the run: the start values with the first
// building-specification row, every first height row ticked and a listed
// unit load in every box.
inline rk::GeneralItemsForm RunForm() {
    rk::GeneralItemsForm f = rk::DefaultGeneralItemsForm();
    f.CheckBox[37] = true;
    for (int q = 0; q < 9; ++q) f.CheckBox[static_cast<size_t>(73 + 4 * q)] = true;
    for (int n = 57; n <= 63; ++n) rk::SetComboIndex(f, n, 1);
    return f;
}

// The largest project with the run form's items applied, ready for a run
// with snow or without (the input check's flags set).
inline std::unique_ptr<rk::Project> LargestProjectReadyToRun(int snowCase = 1) {
    auto p = LargestTwoStoreyProject();
    std::vector<std::string> messages;
    rk::ApplyGeneralItems(*p, RunForm(), messages);
    SetRunValues(*p, snowCase);
    return p;
}

// The project a run of the item leaves for the largest project with the
// run form; null when the run stopped.
inline std::unique_ptr<rk::Project> LargestProjectAfterRun(rk::CalcItem item, int snowCase = 1) {
    return rk::RunCalculation(*LargestProjectReadyToRun(snowCase), RunForm(), item, snowCase);
}

}  // namespace rk::bench
