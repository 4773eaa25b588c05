#pragma once
// Kind groups and per-direction cell positions of the wall-table rows, shared
// by the steps that sort, match, mark and measure the rows.
#include <string>

#include "core/model/model.h"

namespace rk::wallrow {

// Solid walls: "外無", "間無".
inline bool IsSolidWall(const std::string& kind) { return kind == "外無" || kind == "間無"; }
// Openings that can form a run: windows and sweep-out doors.
inline bool IsRunOpening(const std::string& kind) {
    return kind == "外マド" || kind == "外戸" || kind == "間マド" || kind == "間戸";
}
// Full openings, which carry no strength.
inline bool IsFullOpening(const std::string& kind) { return kind == "外全" || kind == "間全"; }
inline bool IsWindow(const std::string& kind) { return kind == "外マド" || kind == "間マド"; }
inline bool IsDoor(const std::string& kind) { return kind == "外戸" || kind == "間戸"; }

// Which cells hold the line, the start and the end of a row. An X row lies on
// y = [Y1] and runs from x = [X1] to x = [X2]; a Y row lies on x = [X1] and runs
// from y = [Y1] up to y = [Y2].
struct Axis {
    WallCell line, start, end;
};
inline Axis AxisOf(int dir) { return dir == DirX ? Axis{WallCell::Y1, WallCell::X1, WallCell::X2} : Axis{WallCell::X1, WallCell::Y1, WallCell::Y2}; }

// Both rows on one line (the line compared as text, "0" is no line).
inline bool SameLine(const TWallTableRow& a, const TWallTableRow& b, const Axis& ax) {
    return a[ax.line] == b[ax.line] && a[ax.line] != "0";
}
// Row a ends where row b starts (compared as text).
inline bool Touches(const TWallTableRow& a, const TWallTableRow& b, const Axis& ax) {
    return a[ax.end] == b[ax.start];
}

}  // namespace rk::wallrow
