#pragma once
// The plan's geometry in model px (the pixels of the 100 % view, the unit
// the registers store): the module grid, the two input areas, and the texts
// that name a grid position ("X2.50", "Y3.5").
//
// Grid line Xi lies at x = kGridX0 + kModulePx * i (i = 0..kLastGridX), grid
// line Yj at y = kGridY0 - kModulePx * j (j = 0..kLastGridY): X counts to the
// right, Y upward.
#include <string>
#include <string_view>

#include "core/text/numtext.h"

namespace rk {

inline constexpr int kModulePx = 36;     // one grid module: the pitch of the grid lines
inline constexpr int kGridX0 = 72;       // x of grid line X0, the leftmost
inline constexpr int kGridY0 = 1260;     // y of grid line Y0, the lowest
inline constexpr int kLastGridX = 19;    // the rightmost grid line is X19
inline constexpr int kLastGridY = 34;    // the highest grid line is Y34

// The plan area holds segments, columns, footing stones and room names: the
// grid from X0 to X19 and from Y34 down to Y0. Bounds inclusive.
inline constexpr int kPlanLeft = kGridX0;
inline constexpr int kPlanRight = kGridX0 + kModulePx * kLastGridX;   // 756
inline constexpr int kPlanTop = kGridY0 - kModulePx * kLastGridY;     // 36
inline constexpr int kPlanBottom = kGridY0;
// The rectangle area, one module wider to the left and downward, holds the
// rectangles and the start of a gable wall. Bounds inclusive.
inline constexpr int kRectLeft = kPlanLeft - kModulePx;               // 36
inline constexpr int kRectRight = kPlanRight;
inline constexpr int kRectTop = kPlanTop;
inline constexpr int kRectBottom = kPlanBottom + kModulePx;           // 1296

// One square module in square model px (metres squared of the plan come
// from px^2 / kModuleAreaPx times the module's area).
inline constexpr int kModuleAreaPx = kModulePx * kModulePx;           // 1296

// The two axes of the grid: an x is counted from X0, a y from Y0.
enum class GridAxis { X, Y };

// A plan position as a grid number, in modules: (pos - kGridX0) / kModulePx
// on the X axis, (kGridY0 - pos) / kModulePx on the Y axis, in long double.
// X1 at x = 108 is 1, Y3.5 at y = 1134 is 3.5; a position left of X0 or
// below Y0 gives a negative number.
constexpr Real GridNumber(GridAxis axis, Real pos) {
    return axis == GridAxis::X ? (pos - kGridX0) / kModulePx : (kGridY0 - pos) / kModulePx;
}

// For GridText: the number written as FormatGeneral writes it (3.5, 4, -0.5).
inline constexpr std::string_view kGeneralFormat{};

// A plan position as its grid text: the axis letter and the grid number,
// written with the FormatFloat pattern ("0.0" gives "Y3.5" and "X4.0",
// "0.00" gives "X2.50"), or with kGeneralFormat as FormatGeneral writes it
// ("X3", "Y3.5").
std::string GridText(GridAxis axis, Real pos, std::string_view pattern);

}  // namespace rk
