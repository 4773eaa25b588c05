#pragma once
// The drawing surface every view, legend and printed sheet draws on.
//
// Drawing code sets the public pen, brush and font and then calls the
// primitives; an implementation reads that state at each call. The same
// routine thus draws on the screen, on the printer and into a recording for
// tests. Coordinates are device pixels of the surface.
//
// Colours are 0x00BBGGRR integers: red in the low byte, blue in the third.
#include <cstdint>
#include <string>
#include <vector>

namespace rk {

using Color = uint32_t;

// Named colours, in the 0x00BBGGRR form the drawing code writes.
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clMaroon = 0x000080;
inline constexpr Color clGreen = 0x008000;
inline constexpr Color clOlive = 0x008080;
inline constexpr Color clNavy = 0x800000;
inline constexpr Color clPurple = 0x800080;
inline constexpr Color clTeal = 0x808000;
inline constexpr Color clGray = 0x808080;
inline constexpr Color clSilver = 0xC0C0C0;
inline constexpr Color clRed = 0x0000FF;
inline constexpr Color clLime = 0x00FF00;
inline constexpr Color clYellow = 0x00FFFF;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clFuchsia = 0xFF00FF;
inline constexpr Color clAqua = 0xFFFF00;
inline constexpr Color clWhite = 0xFFFFFF;
// The desktop colours the windows use, as fixed values.
inline constexpr Color clBtnFace = 0xF0F0F0;
inline constexpr Color clBtnShadow = 0xA0A0A0;
inline constexpr Color clWindow = 0xFFFFFF;
inline constexpr Color clWindowText = 0x000000;
inline constexpr Color clInfoBk = 0xE1FFFF;  // the tooltip background, RGB 255, 255, 225

constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr Color RGBColor(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// A device position worked out in 64 bits, kept within -kFarOff..kFarOff:
// far beyond any page or view, so a figure out there is simply not seen, and
// the offsets the drawing adds to a kept position cannot overflow.
inline constexpr int kFarOff = 1 << 24;
constexpr int DevicePos(int64_t v) {
    return v < -kFarOff ? -kFarOff : v > kFarOff ? kFarOff : static_cast<int>(v);
}

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

enum class PenStyle {
    Solid,
    Dash,
    Dot,
    DashDot,
    DashDotDot,
    Clear,        // draws nothing
    InsideFrame,  // solid; the outline of a closed figure lies inside its bounds
};

// Copy paints the pen colour; Xor combines it bitwise with what is there, so a
// figure drawn twice leaves the pixels as they were.
enum class PenMode { Copy, Xor };

enum class BrushStyle {
    Solid,  // fills; texts get an opaque background in the brush colour
    Clear,  // no fill; texts are drawn transparent
};

enum FontStyleBits : int { FontBold = 1, FontItalic = 2, FontUnderline = 4, FontStrikeOut = 8 };

struct Pen {
    Color color = clBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    Color color = clWhite;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const Brush&) const = default;
};

struct Font {
    std::string name = "MS Pゴシック";  // face name as the drawing code writes it
    int size = 9;                        // points
    int style = 0;                       // FontStyleBits
    Color color = clBlack;
    int stretch = 100;                   // width of the letters in percent of their own (100: as designed)
    bool operator==(const Font&) const = default;
};

// Primitives follow one convention for bounds: a figure given by the corners
// (x1, y1) and (x2, y2) covers x1..x2-1 and y1..y2-1. Lines include their
// start point and leave out their end point, so a chain of LineTo calls
// touches every pixel once.
class Canvas {
public:
    virtual ~Canvas() = default;

    Pen pen;
    Brush brush;
    Font font;

    void moveTo(int x, int y) {
        penPos_ = {x, y};
        doMoveTo(x, y);
    }
    // Draws from the pen position to (x, y) and moves the pen there.
    void lineTo(int x, int y) {
        Point from = penPos_;
        penPos_ = {x, y};
        doLine(from, {x, y});
    }
    Point penPos() const { return penPos_; }
    // A line from (x1, y1) to (x2, y2), leaving the pen at its end.
    void line(int x1, int y1, int x2, int y2) {
        moveTo(x1, y1);
        lineTo(x2, y2);
    }

    // Outlined with the pen, filled with the brush.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void polygon(const std::vector<Point>& points) = 0;
    // Fills with the brush, no outline.
    virtual void fillRect(int x1, int y1, int x2, int y2) = 0;

    virtual void setPixel(int x, int y, Color c) = 0;
    // The colour at (x, y); surfaces that cannot be read give clWhite.
    virtual Color pixel(int x, int y) const = 0;

    // Text with its top-left corner at (x, y), in the font, on the brush's
    // background (opaque with a solid brush, transparent with a clear one).
    virtual void textOut(int x, int y, const std::string& text) = 0;
    virtual int textWidth(const std::string& text) const = 0;
    virtual int textHeight(const std::string& text) const = 0;

protected:
    virtual void doMoveTo(int, int) {}
    virtual void doLine(Point from, Point to) = 0;

private:
    Point penPos_;
};

// The state the drawing code sets before a figure, each in one step.
// A copy-mode pen of the colour, width and style.
inline void SetPen(Canvas& c, Color color, int width, PenStyle style = PenStyle::Solid) {
    c.pen = Pen{color, width, style, PenMode::Copy};
}
inline void SetBrush(Canvas& c, Color color, BrushStyle style = BrushStyle::Solid) { c.brush = Brush{color, style}; }
// "MS Pゴシック" of the size in the colour; the font style is kept.
inline void SetFont(Canvas& c, int size, Color color = clBlack) {
    c.font.name = "MS Pゴシック";
    c.font.size = size;
    c.font.color = color;
}

// A canvas that draws nothing and keeps every call with the state it was
// made in. Text is measured with a fixed metric: the font's pixel height at
// 96 dpi (size * 96 / 72, rounded) per full-width character and half of it
// per ASCII character, the sum taken by the font's stretch (percent,
// truncated); the height is the pixel height.
class RecordingCanvas : public Canvas {
public:
    enum class Op { MoveTo, LineTo, Rectangle, Ellipse, Polygon, FillRect, Pixel, Text };
    struct Call {
        Op op;
        std::vector<Point> points;  // MoveTo: 1; LineTo: from, to; box ops: 2 corners; Polygon: all
        std::string text;
        Color color = 0;            // Pixel only
        Pen pen;
        Brush brush;
        Font font;
    };

    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void polygon(const std::vector<Point>& points) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void setPixel(int x, int y, Color c) override;
    Color pixel(int x, int y) const override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) const override;
    int textHeight(const std::string& text) const override;

    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

protected:
    void doMoveTo(int x, int y) override;
    void doLine(Point from, Point to) override;

private:
    void add(Op op, std::vector<Point> pts, std::string text = {}, Color c = 0);
    std::vector<Call> calls_;
};

enum class Orientation { Portrait, Landscape };

// One print job: one printed sheet, A4 at 100 %, one or more pages. Jobs are
// handed out by a PrintRun (print_run.h), one per sheet of a print press.
// setOrientation sets the paper to A4 and the orientation first; the page
// size is measured after it, so it is always that of an A4 page.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    // Throws std::runtime_error when the printer refuses A4 in the
    // orientation.
    virtual void setOrientation(Orientation o) = 0;
    virtual Orientation orientation() const = 0;
    // Printable page size in device pixels.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    // Before beginDoc: the name the job carries in the printer's queue.
    virtual void setTitle(const std::string& title) = 0;
    // Before beginDoc: the sheet is laid out on a page of width x height
    // device pixels. Where the printable page is smaller in either side,
    // every page of the job is drawn reduced by one factor so that the
    // laid-out page fits it.
    virtual void fitLayout(int width, int height) = 0;
    virtual void beginDoc() = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    // Cancels the job: nothing of it is printed. Harmless on a job that has
    // not begun or has already been aborted.
    virtual void abort() = 0;
    virtual bool aborted() const = 0;
    // The canvas of the current page; valid between beginDoc and endDoc.
    virtual Canvas& canvas() = 0;
};

// A print job that records into one RecordingCanvas (its state carries over
// from page to page, as on a printer) and notes where each page begins, for
// tests. Its portrait page is the one given (landscape swaps the sides); by
// default that of the program's print job: A4 (595 x 842 points) at 600 dpi
// less a margin of 100 pixels on each side.
class RecordingPrintJob : public PrintJob {
public:
    static constexpr int kA4Width = 4758;
    static constexpr int kA4Height = 6817;

    RecordingPrintJob() = default;
    RecordingPrintJob(int portraitWidth, int portraitHeight) : width_(portraitWidth), height_(portraitHeight) {}

    void setOrientation(Orientation o) override { orientation_ = o; }
    Orientation orientation() const override { return orientation_; }
    int pageWidth() const override;
    int pageHeight() const override;
    void setTitle(const std::string& title) override { title_ = title; }
    void fitLayout(int width, int height) override { layout_ = {width, height}; }
    void beginDoc() override;
    void newPage() override;
    void endDoc() override;
    void abort() override { aborted_ = true; }
    bool aborted() const override { return aborted_; }
    Canvas& canvas() override { return canvas_; }

    // endDoc throws std::runtime_error with this message (a sheet that fails
    // after it has drawn its pages); empty: it does not.
    void failAtEnd(std::string message) { failure_ = std::move(message); }

    const RecordingCanvas& recording() const { return canvas_; }
    const std::string& title() const { return title_; }
    // The laid-out page the sheet asked for ({0, 0}: none).
    Point layout() const { return layout_; }
    // Index into recording().calls() of the first call of each page.
    const std::vector<size_t>& pageStarts() const { return pageStarts_; }
    bool begun() const { return !pageStarts_.empty(); }
    bool ended() const { return ended_; }

private:
    int width_ = kA4Width;
    int height_ = kA4Height;
    Orientation orientation_ = Orientation::Portrait;
    RecordingCanvas canvas_;
    std::vector<size_t> pageStarts_;
    bool ended_ = false;
    bool aborted_ = false;
    std::string failure_;
    std::string title_;
    Point layout_;
};

}  // namespace rk
