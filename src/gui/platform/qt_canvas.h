#pragma once
// The Canvas on a QPainter: the screen's backing images and the printer.
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QPen>
#include <QRect>
#include <QRgb>
#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/canvas/canvas.h"

class QImage;
class QPainter;
class QPaintDevice;

namespace rk::gui {

// Sets n pixels to one value, with the C library's wide fill where its
// element is a pixel wide (it writes many pixels a store).
inline void FillPixels(QRgb* p, size_t n, QRgb value) {
    if constexpr (sizeof(wchar_t) == sizeof(QRgb))
        std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(value), n);
    else
        std::fill(p, p + n, value);
}

// Draws through a QPainter that its owner keeps active. Geometry is drawn
// without anti-aliasing, so XOR figures drawn twice restore every pixel.
// Font sizes turn into pixels at dpi (96 on the screen, the printer's
// resolution on paper). With an image given, pixel() reads it.
//
// On an image that the painter draws into untransformed and unclipped (the
// backing image of a paint box), pixels and straight lines along an axis are
// written into the image's scan lines directly, in the shape the painter
// gives such a line; fonts and their metrics are kept per font, and the
// width and the laid-out glyphs of each text per font, so a text drawn again
// is neither measured nor shaped again.
class QtCanvas : public Canvas {
public:
    QtCanvas(QPainter* painter, int dpi, QImage* image = nullptr)
        : painter_(painter), image_(image), dpi_(dpi) {}
    void setPainter(QPainter* painter, QImage* image) {
        painter_ = painter;
        image_ = image;
        fonts_.clear();
        fontSet_ = -1;
        imageKey_ = -1;
    }
    QPainter* painter() const { return painter_; }
    int dpi() const { return dpi_; }
    // Texts measured and drawn from the fonts' outlines without hinting, so
    // that their widths do not depend on the platform's font settings (a
    // desktop's hint style): the printed sheets, which must come out the
    // same wherever the program runs.
    void setUnhintedText(bool on) {
        unhinted_ = on;
        fonts_.clear();
        fontSet_ = -1;
    }

    void rectangle(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void polygon(const std::vector<Point>& points) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void setPixel(int x, int y, Color c) override;
    Color pixel(int x, int y) const override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) const override;
    int textHeight(const std::string& text) const override;

    // The QFont the canvas font resolves to on this surface.
    QFont qfont() const;

    // Runs after every primitive (a paint box asks for a screen update).
    std::function<void()> afterDraw;

protected:
    void doLine(Point from, Point to) override;

private:
    // A text in one font: its width (-1 until measured) and its glyphs, laid
    // out with the baseline at height baseline below the text's top.
    struct TextEntry {
        int width = -1;
        bool laidOut = false;
        QList<QGlyphRun> runs;
        qreal baseline = 0;
    };
    struct FontEntry {
        const QPaintDevice* device;
        std::string name;
        int size, style, stretch;
        QFont font;
        QFontMetrics metrics;
        std::unordered_map<std::string, TextEntry> texts;
    };
    // The QFont and metrics of the canvas font on this surface.
    FontEntry& currentFont() const;
    // The entry of a text in the font (a new one when the font holds none).
    static TextEntry& textEntry(FontEntry& f, const std::string& text);
    int cachedWidth(FontEntry& f, TextEntry& t, const std::string& text) const;
    void layOut(FontEntry& f, TextEntry& t, const std::string& text) const;

    // The image's scan lines when the painter writes them untransformed and
    // unclipped (bits null otherwise).
    struct Direct {
        QRgb* bits = nullptr;
        qsizetype stride = 0;  // pixels from one line to the next
        int width = 0, height = 0;
        explicit operator bool() const { return bits != nullptr; }
        QRgb* at(int x, int y) const { return bits + static_cast<qsizetype>(y) * stride + x; }
    };
    Direct direct() const;
    // A line along an axis drawn as spans of pixels; false when the line
    // needs the painter.
    bool axisLine(Point from, Point to);
    // count pixels from start rightward, clipped to the image, in the
    // colour, XOR or opaque.
    static void row(const Direct& d, Point start, int count, QRgb rgb, bool xorMode);
    // A box filled in the colour, XOR or opaque: into the image directly
    // where it can, else by the painter in its current composition mode.
    void fillBox(const Direct& d, const QRect& r, Color c, bool xorMode);
    // The style the pen draws in, and a QPen of it (cosmetic: one pixel);
    // the pen of a line, with its caps.
    PenStyle drawnStyle() const;
    int dotLength() const;
    QPen outlinePen(bool cosmetic) const;
    QPen linePen() const;

    bool ready() const;
    void applyMode();
    void drawn() {
        if (afterDraw) afterDraw();
    }
    bool penVisible() const { return pen.style != PenStyle::Clear; }
    bool brushVisible() const { return brush.style != BrushStyle::Clear; }
    // The pixels the outline of the box x1..x2-1, y1..y2-1 covers, and the
    // drawing of that outline in the pen colour.
    QRect frameBounds(int x1, int y1, int x2, int y2) const;
    void frame(const Direct& d, const QRect& outer);

    QPainter* painter_;
    QImage* image_;
    int dpi_;
    bool unhinted_ = false;
    mutable std::vector<FontEntry> fonts_;
    int fontSet_ = -1;  // the entry the painter was last given (the canvas owns the painter's font)
    // The image's scan lines as last found, and the cache key of the data
    // they were found in.
    mutable Direct imageLines_;
    mutable qint64 imageKey_ = -1;
};

}  // namespace rk::gui
