#pragma once
// Project-file fixtures made by code: a project with every register at
// capacity, files of "0" lines, and CP932 bytes of lines. Shared by the
// project-file tests and benchmarks.
#include <string>
#include <type_traits>
#include <vector>

#include "core/model/model.h"
#include "core/model/project_file.h"
#include "core/text/linefile.h"
#include "core/text/numtext.h"

namespace rk::fixture {

// A value for field f of record i of register r: distinct along a file,
// negative ones included.
inline int32_t FieldValue(int r, int i, int f) { return ((r * 977 + i * 31 + f * 7) % 4001) - 500; }

template <class Reg>
void FillRegister(Reg& reg, int r) {
    reg.count = Reg::capacity;
    for (int i = Reg::first; i <= Reg::capacity; ++i) {
        auto& c = reg[i];
        if constexpr (std::is_same_v<Reg, ColumnRegister>) {
            c = {FieldValue(r, i, 0), FieldValue(r, i, 1), FieldValue(r, i, 2),
                 FieldValue(r, i, 3), FieldValue(r, i, 4), FieldValue(r, i, 5)};
        } else if constexpr (std::is_same_v<Reg, RoomNameRegister>) {
            c = {IntToStr(FieldValue(r, i, 0)) + ".5", IntToStr(FieldValue(r, i, 1)),
                 i == 7 ? std::string() : "居間～①" + IntToStr(i)};
        } else {
            c = {FieldValue(r, i, 0), FieldValue(r, i, 1), FieldValue(r, i, 2), FieldValue(r, i, 3),
                 FieldValue(r, i, 4), FieldValue(r, i, 5), FieldValue(r, i, 6)};
        }
    }
}

// Every register of both storeys, the reserved storey, the foundations and
// the footing stones at capacity, with distinct field values. Room name 7 of
// each storey is empty.
inline void FillAtCapacity(Project& p) {
    int r = 1;
    auto storey = [&](StoreyRegisters& s) {
        FillRegister(s.Columns, r++);
        for (int d = 0; d < 2; ++d) {
            FillRegister(s.Walls[d], r++);
            FillRegister(s.Openings[d], r++);
            FillRegister(s.OuterSpecs[d], r++);
            FillRegister(s.PartitionSpecs[d], r++);
            FillRegister(s.Braces[d], r++);
            FillRegister(s.MudWalls[d], r++);
            FillRegister(s.GableWalls[d], r++);
        }
        FillRegister(s.ReqAreaRects, r++);
        FillRegister(s.GravityRects, r++);
        FillRegister(s.FloorSpecRects, r++);
        FillRegister(s.LiveLoadRects, r++);
        FillRegister(s.RoomNames, r++);
    };
    storey(p.Plans[0]);
    storey(p.Plans[1]);
    storey(p.ReservedStoreySlot);
    FillRegister(p.Foundations[0], r++);
    FillRegister(p.Foundations[1], r++);
    FillRegister(p.FootingStones, r++);
}

// A file of the format's length in which every line is "0".
inline std::vector<std::string> ZeroLines(ProjectFileFormat f) {
    return std::vector<std::string>(f == ProjectFileFormat::Rk5 ? kRk5LineCount : kRk4LineCount, "0");
}

// The lines as the file holds them: CP932, CR LF.
inline std::string Cp932Bytes(const std::vector<std::string>& lines) {
    LineWriter w;
    for (const auto& l : lines) w.WriteLine(l);
    return w.Bytes();
}

}  // namespace rk::fixture
