#pragma once
// The drawings of the N-value window: the frame elevation of one frame line
// and the notified-hardware plans of both storeys. They read the frame
// records and hardware marks that the N-value run left and the wall
// registers as they are.
#include <functional>
#include <string>

#include "core/canvas/canvas.h"
#include "core/model/model.h"

namespace rk {

// The name of a frame line as the line lists show it: the grid text of the
// line (GridText, two decimals) and "通": an X-direction line at plan y is
// "Y" + (1260 - y) / 36 + "通", a Y-direction line at plan x
// "X" + (x - 72) / 36 + "通".
std::string FrameLineName(Dir d, Real lineCoord);

// The frame elevation (軸組) of the line named `lineName` of direction d:
// the dotted grid with its labels and the three storey lines, then for each
// storey (second on top) every record of that line with its column, the
// beam over a following wall, the panel of a wall without opening, the
// diagonal of a single brace of direction 1 (rising) or 2 (falling), and
// its Pw, the labels of neighbouring columns at alternating heights.
// 28 px per grid module; an X line reads from X0 at x 28, a Y line from Y0.
void DrawFrameElevation(Canvas& c, const Project& p, Dir d, const std::string& lineName);

// One storey's band of a frame elevation and how it is drawn. The window and
// the printed sheet draw the same records in the same order and differ only
// in these.
struct ElevationBand {
    int top = 0, bottom = 0;
    // The x of a position along the line (plan pixels: field 3 or 4 of a
    // record), and the top-left corner of the Pw label of the n-th record
    // drawn in this band (n from 1).
    std::function<int(Real along)> x;
    std::function<Point(const TFrameRecord& r, int n)> label;
    int penWidth = 2;               // columns, beams, panels and diagonals
    bool fromBottom = false;        // columns and panels are given from the bottom up
    bool solidAfterPanel = true;    // the solid pen is set again after a panel
    Color panelBrush = clWhite;
    int labelSize = 10;
    Color labelBrush = clSilver;
    bool labelBrushSolid = true;    // the label sets a solid brush (else only its colour)
};

// Every record of the storey's frame records of direction d on the line
// named `lineName` ("Y3.00通"), in record order: its column, the beam and
// the panel of a following wall without opening, the diagonal of a single
// brace of direction 1 (rising) or 2 (falling), and its Pw.
void DrawElevationBand(Canvas& c, const Project& p, Storey s, Dir d, const std::string& lineName,
                       const ElevationBand& band);

// The hardware plan's frame for a storey in plan pixels of the 100 % view:
// grid, raster, axis labels (the X labels once more at `scrollPosition` -
// 180, a row that stays near the visible top), title and legend.
void DrawHardwarePlanFrame(Canvas& c, Storey s, int scrollPosition);
// The storey's walls, then at every column with a hardware mark its square
// and the short name of its class: the X-direction line's at the upper
// left, the Y-direction line's at the lower right.
void DrawHardwarePlan(Canvas& c, const Project& p, Storey s);

// The short name drawn at a column for hardware Code 1..15 ("釘", "PL", ...,
// "55"); empty for any other code.
std::string HardwareShortName(int32_t code);

}  // namespace rk
