/*
 * Implements the recording canvas and the recording print job that tests and benchmarks draw into.
 * Each primitive becomes a Call that stores its points and text together with the pen, brush and
 * font current at that moment, so later state changes leave earlier calls as they were. The print
 * job marks each page by the call count at its start and keeps the order beginDoc, newPage...,
 * endDoc, throwing std::logic_error otherwise.
 */
#include "core/canvas/canvas.h"

#include <stdexcept>

namespace rk {

namespace {

// Pixel height of a font size in points at 96 dpi, rounded half up.
int PixelHeight(int sizePt) { return (sizePt * 96 + 36) / 72; }

// Code points of a UTF-8 text; a broken sequence counts one per byte.
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // The length comes from the lead byte: 0xxxxxxx gives 1, 110xxxxx 2, 1110xxxx 3, 11110xxx
        // 4. Continuation bytes are not checked; only that enough bytes remain.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // A bad lead byte, or a sequence cut off at the end, is pushed as its own byte value.
        if (len == 0 || i + len > s.size()) {
            out.push_back(b);
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        // For example, C3 A9 gives len 2, then (0x03 << 6) | 0x29 = 0xE9.
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

}  // namespace

void RecordingCanvas::add(Op op, std::vector<Point> pts, std::string text, Color c) {
    calls_.push_back(Call{op, std::move(pts), std::move(text), c, pen, brush, font});
}

void RecordingCanvas::doMoveTo(int x, int y) { add(Op::MoveTo, {{x, y}}); }
void RecordingCanvas::doLine(Point from, Point to) { add(Op::LineTo, {from, to}); }
void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) { add(Op::Rectangle, {{x1, y1}, {x2, y2}}); }
void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2) { add(Op::Ellipse, {{x1, y1}, {x2, y2}}); }
void RecordingCanvas::polygon(const std::vector<Point>& points) { add(Op::Polygon, points); }
void RecordingCanvas::fillRect(int x1, int y1, int x2, int y2) { add(Op::FillRect, {{x1, y1}, {x2, y2}}); }
void RecordingCanvas::setPixel(int x, int y, Color c) { add(Op::Pixel, {{x, y}}, {}, c); }

Color RecordingCanvas::pixel(int x, int y) const {
    // Searching from the newest call makes the last setPixel at a point win. Other figures never
    // change what is read back.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->op == Op::Pixel && it->points[0] == Point{x, y}) return it->color;
    return clWhite;
}

void RecordingCanvas::textOut(int x, int y, const std::string& text) { add(Op::Text, {{x, y}}, text); }

int RecordingCanvas::textWidth(const std::string& text) const {
    // At 9 pt, h = (864 + 36) / 72 = 12, so "A漢" is 6 + 12 = 18 wide, and 27 at a stretch of 150.
    int h = PixelHeight(font.size);
    int w = 0;
    for (char32_t cp : CodePoints(text)) {
        // Broken bytes of 0x80 and above count as full width.
        bool half = cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F);
        w += half ? h / 2 : h;
    }
    return w * font.stretch / 100;
}

int RecordingCanvas::textHeight(const std::string&) const { return PixelHeight(font.size); }

// A4 taken as 595 x 842 points, as the printer set-up measures it: 4958 x
// 7017 pixels at 600 dpi.
int RecordingPrintJob::pageWidth() const { return orientation_ == Orientation::Portrait ? width_ : height_; }
// In landscape the portrait sides swap.
int RecordingPrintJob::pageHeight() const { return orientation_ == Orientation::Portrait ? height_ : width_; }

void RecordingPrintJob::beginDoc() {
    if (begun()) throw std::logic_error("print job already begun");
    // begun() means pageStarts_ is not empty, so this first entry both starts page one and makes a
    // second beginDoc throw.
    pageStarts_.push_back(canvas_.calls().size());
}

void RecordingPrintJob::newPage() {
    if (!begun() || ended_ || aborted_) throw std::logic_error("new page outside a print job");
    pageStarts_.push_back(canvas_.calls().size());
}

void RecordingPrintJob::endDoc() {
    if (!begun() || ended_ || aborted_) throw std::logic_error("end outside a print job");
    // The failure is thrown before ended_ is set, so a failing job never reports ended.
    if (!failure_.empty()) throw std::runtime_error(failure_);
    ended_ = true;
}

}  // namespace rk
