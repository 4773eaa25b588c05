#pragma once
// Small drawing steps the table sheets share: page units to pixels, a cell
// text, the font and the table pen.
#include <string>

#include "core/canvas/canvas.h"
#include "core/draw/sheet_frame.h"

namespace rk::sheet {

// Page units to device pixels, truncated (PageUnits::T), as a function the
// table sheets call T (a plain variable, not a structured binding: their
// lambdas capture it, which clang 14 does not allow for a binding).
struct Truncate {
    PageUnits u;
    int operator()(Real v) const { return u.T(v); }
};

// A text with its top-left corner at (x, y); an empty text prints nothing.
inline void Put(Canvas& c, int x, int y, const std::string& text) {
    if (!text.empty()) c.textOut(x, y, text);
}

// "MS Pゴシック" in the given size.
inline void Gothic(Canvas& c, int size) {
    c.font.name = "MS Pゴシック";
    c.font.size = size;
}

// The pen of the ruled tables: solid black of the given width; clear brush.
inline void TablePen(Canvas& c, int width) {
    c.pen = Pen{clBlack, width, PenStyle::Solid, PenMode::Copy};
    c.brush.style = BrushStyle::Clear;
}

}  // namespace rk::sheet
