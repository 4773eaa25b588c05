#pragma once
// The figures of a recording canvas as text, for the drawing tests: each
// figure with its exact arguments and the pen, brush and font it was drawn
// with.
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

inline std::string PenText(const Pen& p) {
    const char* style = p.style == PenStyle::Solid ? "solid" : p.style == PenStyle::InsideFrame ? "inside" : "other";
    return " pen " + ColorName(p.color) + "/" + std::to_string(p.width) + "/" + style + "/" +
           (p.mode == PenMode::Copy ? "copy" : "xor");
}
inline std::string BrushText(const Brush& b) {
    return " brush " + ColorName(b.color) + (b.style == BrushStyle::Solid ? "/solid" : "/clear");
}
inline std::string FontText(const Font& f) {
    return " font " + f.name + "/" + std::to_string(f.size) + "/" + ColorName(f.color);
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

// One figure as text: its kind, its points, and the state it was drawn in.
inline std::string Describe(const RecordingCanvas::Call& c) {
    using Op = RecordingCanvas::Op;
    switch (c.op) {
        case Op::LineTo: return "Line " + Pt(c.points[0]) + "-" + Pt(c.points[1]) + PenText(c.pen);
        case Op::Rectangle:
            return "Rectangle(" + std::to_string(c.points[0].x) + "," + std::to_string(c.points[0].y) + "," +
                   std::to_string(c.points[1].x) + "," + std::to_string(c.points[1].y) + ")" + PenText(c.pen) +
                   BrushText(c.brush);
        case Op::Polygon: {
            std::string s = "Polygon";
            for (Point p : c.points) s += " " + Pt(p);
            return s + PenText(c.pen) + BrushText(c.brush);
        }
        case Op::Text: return "Text " + Pt(c.points[0]) + " \"" + c.text + "\"" + FontText(c.font) + BrushText(c.brush);
        case Op::Pixel: return "Pixel " + Pt(c.points[0]) + " " + ColorName(c.color);
        default: return "other";
    }
}

// A canvas in a state of its own, so that whatever a drawing leaves unset shows.
inline void Prepare(Canvas& c) {
    c.pen = Pen{clAqua, 3, PenStyle::Dash, PenMode::Xor};
    c.brush = Brush{clFuchsia, BrushStyle::Clear};
    c.font = Font{"Other", 7, FontBold, clRed};
}

// The figures (moves left out) of what draw puts on a prepared canvas.
inline Calls Described(const RecordingCanvas& c) {
    Calls out;
    for (const auto& call : c.calls())
        if (call.op != RecordingCanvas::Op::MoveTo) out.push_back(Describe(call));
    return out;
}

template <class Draw>
Calls Record(Draw draw) {
    RecordingCanvas c;
    Prepare(c);
    draw(c);
    return Described(c);
}

}  // namespace rk::test
