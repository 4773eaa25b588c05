#pragma once
// The figures of a recording canvas as text, for the drawing tests: each
// figure with its exact arguments and the pen, brush and font it was drawn
// with, or the parts of them a test shows (Shown), in one wording for all.
#include <cstdint>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/canvas/canvas.h"

namespace rk::test {

using Calls = std::vector<std::string>;

inline std::string ColorName(Color c) {
    static const std::map<Color, std::string> kNames{
        {clTeal, "teal"},       {clPurple, "purple"}, {clBlack, "black"},     {clWhite, "white"},
        {clBtnFace, "btnface"}, {clGreen, "green"},   {clYellow, "yellow"},   {clMaroon, "maroon"},
        {clGray, "gray"},       {clAqua, "aqua"},     {clFuchsia, "fuchsia"}, {clRed, "red"},
        {clNavy, "navy"},       {clSilver, "silver"}, {clOlive, "olive"},     {clBlue, "blue"}};
    auto it = kNames.find(c);
    if (it != kNames.end()) return it->second;
    std::ostringstream s;
    s << std::hex << c;
    return s.str();
}

// The parts of the drawing state a description shows. A test shows the
// parts it checks by hand and leaves the others out; the default shows them
// all, pen styles by kind.
enum class StyleShown {
    No,
    Kind,  // solid, inside (the inside-frame pen) or other
    Name,  // each style by its name
};
struct Shown {
    bool penColor = true;
    bool penWidth = true;
    StyleShown penStyle = StyleShown::Kind;
    bool penMode = true;
    bool brushColor = true;
    bool clearBrushColor = true;  // also the colour of a clear brush, which paints nothing
    bool fontName = true;
    bool fontSize = true;
    bool fontColor = true;
};

inline std::string StyleName(PenStyle s) {
    switch (s) {
        case PenStyle::Solid: return "solid";
        case PenStyle::Dash: return "dash";
        case PenStyle::Dot: return "dot";
        case PenStyle::DashDot: return "dashdot";
        case PenStyle::DashDotDot: return "dashdotdot";
        case PenStyle::Clear: return "clear";
        case PenStyle::InsideFrame: return "inside";
    }
    return "?";
}

// The parts shown, each after a space and a word saying what they are
// ("pen", "brush", "font"), joined by "/"; nothing where no part is shown.
inline std::string StatePart(const std::string& word, const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) s += (s.empty() ? "" : "/") + p;
    return s.empty() ? s : " " + word + " " + s;
}

// " pen colour/width/style/mode".
inline std::string PenText(const Pen& p, const Shown& shown = {}) {
    std::vector<std::string> parts;
    if (shown.penColor) parts.push_back(ColorName(p.color));
    if (shown.penWidth) parts.push_back(std::to_string(p.width));
    if (shown.penStyle == StyleShown::Name) parts.push_back(StyleName(p.style));
    if (shown.penStyle == StyleShown::Kind)
        parts.push_back(p.style == PenStyle::Solid ? "solid" : p.style == PenStyle::InsideFrame ? "inside" : "other");
    if (shown.penMode) parts.push_back(p.mode == PenMode::Copy ? "copy" : "xor");
    return StatePart("pen", parts);
}
// " brush colour/style".
inline std::string BrushText(const Brush& b, const Shown& shown = {}) {
    const bool clear = b.style != BrushStyle::Solid;
    std::vector<std::string> parts;
    if (shown.brushColor && (!clear || shown.clearBrushColor)) parts.push_back(ColorName(b.color));
    parts.push_back(clear ? "clear" : "solid");
    return StatePart("brush", parts);
}
// " font name/size/colour".
inline std::string FontText(const Font& f, const Shown& shown = {}) {
    std::vector<std::string> parts;
    if (shown.fontName) parts.push_back(f.name);
    if (shown.fontSize) parts.push_back(std::to_string(f.size));
    if (shown.fontColor) parts.push_back(ColorName(f.color));
    return StatePart("font", parts);
}
inline std::string Pt(Point p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

// A colour as six upper-case hex digits, as it is stored.
inline std::string Hex(Color c) {
    std::ostringstream s;
    s << std::uppercase << std::hex << std::setw(6) << std::setfill('0') << c;
    return s.str();
}

// The calls of one kind, in order.
inline std::vector<RecordingCanvas::Call> Of(const std::vector<RecordingCanvas::Call>& calls, RecordingCanvas::Op op) {
    std::vector<RecordingCanvas::Call> out;
    for (const auto& c : calls)
        if (c.op == op) out.push_back(c);
    return out;
}
inline std::vector<RecordingCanvas::Call> Of(const RecordingCanvas& c, RecordingCanvas::Op op) { return Of(c.calls(), op); }

// The texts written by calls from..to (the end at most), in order.
inline std::vector<std::string> Texts(const std::vector<RecordingCanvas::Call>& calls, size_t from = 0,
                                      size_t to = SIZE_MAX) {
    std::vector<std::string> t;
    for (size_t i = from; i < to && i < calls.size(); ++i)
        if (calls[i].op == RecordingCanvas::Op::Text) t.push_back(calls[i].text);
    return t;
}

// A box's corners as "(x1,y1,x2,y2)".
inline std::string Box(const std::vector<Point>& p) {
    return "(" + std::to_string(p[0].x) + "," + std::to_string(p[0].y) + "," + std::to_string(p[1].x) + "," +
           std::to_string(p[1].y) + ")";
}

// One figure as text: its kind, its points, and the parts of the state it
// was drawn in that `shown` shows:
//   Move (x,y)
//   Line (x1,y1)-(x2,y2) pen ...
//   Rectangle(x1,y1,x2,y2) pen ... brush ...     (Ellipse likewise)
//   FillRect(x1,y1,x2,y2) brush ...
//   Polygon (x,y) (x,y) ... pen ... brush ...
//   Text (x,y) "text" font ... brush ...          (the brush: its background)
//   Pixel (x,y) colour
inline std::string Describe(const RecordingCanvas::Call& c, const Shown& shown = {}) {
    using Op = RecordingCanvas::Op;
    switch (c.op) {
        case Op::MoveTo: return "Move " + Pt(c.points[0]);
        case Op::LineTo: return "Line " + Pt(c.points[0]) + "-" + Pt(c.points[1]) + PenText(c.pen, shown);
        case Op::Rectangle: return "Rectangle" + Box(c.points) + PenText(c.pen, shown) + BrushText(c.brush, shown);
        case Op::Ellipse: return "Ellipse" + Box(c.points) + PenText(c.pen, shown) + BrushText(c.brush, shown);
        case Op::FillRect: return "FillRect" + Box(c.points) + BrushText(c.brush, shown);
        case Op::Polygon: {
            std::string s = "Polygon";
            for (Point p : c.points) s += " " + Pt(p);
            return s + PenText(c.pen, shown) + BrushText(c.brush, shown);
        }
        case Op::Text:
            return "Text " + Pt(c.points[0]) + " \"" + c.text + "\"" + FontText(c.font, shown) +
                   BrushText(c.brush, shown);
        case Op::Pixel: return "Pixel " + Pt(c.points[0]) + " " + ColorName(c.color);
    }
    return "other";
}

// A canvas in a state of its own, so that whatever a drawing leaves unset shows.
inline void Prepare(Canvas& c) {
    c.pen = Pen{clAqua, 3, PenStyle::Dash, PenMode::Xor};
    c.brush = Brush{clFuchsia, BrushStyle::Clear};
    c.font = Font{"Other", 7, FontBold, clRed};
}

// The figures (moves left out) of calls from..to (the end at most).
inline Calls Described(const std::vector<RecordingCanvas::Call>& calls, const Shown& shown = {}, size_t from = 0,
                       size_t to = SIZE_MAX) {
    Calls out;
    for (size_t i = from; i < to && i < calls.size(); ++i)
        if (calls[i].op != RecordingCanvas::Op::MoveTo) out.push_back(Describe(calls[i], shown));
    return out;
}
// The figures (moves left out) of what draw puts on a prepared canvas.
inline Calls Described(const RecordingCanvas& c, const Shown& shown = {}) { return Described(c.calls(), shown); }

template <class Draw>
Calls Record(Draw draw) {
    RecordingCanvas c;
    Prepare(c);
    draw(c);
    return Described(c);
}

}  // namespace rk::test
