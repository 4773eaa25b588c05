// Storey-above band [StoreyAboveBand] of the first-storey rows of a two-storey building.
#include <algorithm>
#include <array>
#include <vector>

#include "core/tables/factors.h"
#include "core/text/numtext.h"

namespace rk {
namespace {

// Inside needs both ends of a row within the rectangle. Each side test catches a row that crosses
// one side of the rectangle and spans it the other way.
enum class RectTest { Inside, LeftSide, RightSide, LowerSide, UpperSide };

struct RowPoints {
    int32_t x1, y1, x2, y2;
};

// The tests are exact as they stand: the X side tests are strict at two
// places where the Y side tests include the side.
bool Holds(RectTest test, const TPlanRect& r, const RowPoints& p) {
    switch (test) {
    case RectTest::Inside:
        // The rectangle's Y1 is its larger y and Y2 its smaller, so a rectangle with Y1 below Y2
        // holds no row.
        return r.X1 <= p.x1 && p.x1 <= r.X2 && r.X1 <= p.x2 && p.x2 <= r.X2 &&  //
               r.Y2 <= p.y1 && p.y1 <= r.Y1 && r.Y2 <= p.y2 && p.y2 <= r.Y1;
    case RectTest::LeftSide:
        return p.x1 < r.X1 && r.X1 <= p.x2 && p.x2 < r.X2 && p.y1 <= r.Y1 && p.y2 >= r.Y2;
    case RectTest::RightSide:
        return r.X1 < p.x1 && p.x1 <= r.X2 && p.x2 > r.X2 && p.y1 <= r.Y1 && p.y2 >= r.Y2;
    case RectTest::LowerSide:
        return p.x1 >= r.X1 && p.x2 <= r.X2 && p.y1 >= r.Y1 && r.Y2 <= p.y2 && p.y2 <= r.Y1;
    case RectTest::UpperSide:
        return p.x1 >= r.X1 && p.x2 <= r.X2 && r.Y2 <= p.y1 && p.y1 <= r.Y1 && p.y2 <= r.Y2;
    }
    return false;
}

// Raises the band by one level. The "1.0" check comes first, so "0" reaches only "1.0" in one
// call, not "2.0". Any other text, "2.0" included, stays as it is.
void RaiseBand(std::string& band) {
    if (band == "1.0") band = "2.0";
    if (band == "0") band = "1.0";
}

void SetBand(WallTable& t, const RectRegister& rects, const std::array<RectTest, 3>& passes) {
    // Clamped so that a count outside 0..lastRow neither reads past lastRow nor gives a negative
    // vector size.
    const int rows = std::clamp<int32_t>(t.count, 0, WallTable::lastRow);
    // Coordinates are parsed once per row, with index 0 unused, so the passes compare integers
    // rather than text.
    std::vector<RowPoints> points(static_cast<size_t>(rows) + 1);
    for (int r = 1; r <= rows; ++r) {
        const auto& row = t.at(r);
        points[static_cast<size_t>(r)] = {StrToInt(row[WallCell::X1]), StrToInt(row[WallCell::Y1]), StrToInt(row[WallCell::X2]),
                                          StrToInt(row[WallCell::Y2])};
    }
    const int rectCount = std::clamp<int32_t>(rects.count, 0, RectRegister::capacity);
    // The passes run in the given order over every rectangle. An Inside hit sets "2.0", which
    // later side hits leave alone. A row that crosses sides of two rectangles climbs from "0" to
    // "1.0" to "2.0".
    for (RectTest test : passes) {
        for (int k = 1; k <= rectCount; ++k) {
            const TPlanRect& rect = rects[k];
            // Only rectangles of kind 1 or 3 take part.
            if (rect.Kind != 1 && rect.Kind != 3) continue;
            for (int r = 1; r <= rows; ++r) {
                if (!Holds(test, rect, points[static_cast<size_t>(r)])) continue;
                std::string& band = t.at(r)[WallCell::StoreyAboveBand];
                if (test == RectTest::Inside) band = "2.0";
                else RaiseBand(band);
            }
        }
    }
}

}  // namespace

// Both tables use the first storey's gravity rectangles: X rows get the left and right side tests,
// Y rows the lower and upper ones.
void SetStoreyAboveBand(Project& p) {
    const RectRegister& rects = p.plan(Storey1F).GravityRects;
    SetBand(p.wallTable(Storey1F, DirX), rects,
            {RectTest::Inside, RectTest::LeftSide, RectTest::RightSide});
    SetBand(p.wallTable(Storey1F, DirY), rects,
            {RectTest::Inside, RectTest::LowerSide, RectTest::UpperSide});
}

}  // namespace rk
