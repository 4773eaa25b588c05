#include "gui/platform/qt_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "gui/platform/fonts.h"

namespace rk::gui {

namespace {

// The dash pattern of a one-pixel pen, in units of a dot: about 0.2 mm, so
// a dotted line shows as dots on paper too (1 px on the screen, 5 px at
// 600 dpi) rather than as a pattern too fine to print.
QList<qreal> DashPattern(PenStyle s) {
    switch (s) {
        case PenStyle::Dash: return {3, 1};
        case PenStyle::Dot: return {1, 1};
        case PenStyle::DashDot: return {3, 1, 1, 1};
        case PenStyle::DashDotDot: return {3, 1, 1, 1, 1, 1};
        default: return {};
    }
}

// The pixels the painter gives a line along an axis, as runs along it: for
// each offset across the line, the pixels from the smaller end + lo to the
// larger end + hi. Found once per pen width and direction by drawing two
// lines of different lengths; a shape that is not such runs, or that
// differs between the lengths, is not usable and the painter draws.
struct Run {
    int across, lo, hi;
    bool operator==(const Run&) const = default;
};
struct LineShape {
    bool usable = false;
    std::vector<Run> runs;
};

constexpr int kMaxFastWidth = 16;
// At most as many runs across a usable line.
constexpr size_t kMaxRuns = 2 * kMaxFastWidth;

// dir: 0 towards +x, 1 towards -x, 2 towards +y, 3 towards -y.
std::vector<Run> MeasureLine(const QPen& pen, int dir, int length, bool& ok) {
    constexpr int size = 96, centre = 48, a = 20;
    const int b = a + length;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        switch (dir) {
            case 0: p.drawLine(a, centre, b, centre); break;
            case 1: p.drawLine(b, centre, a, centre); break;
            case 2: p.drawLine(centre, a, centre, b); break;
            default: p.drawLine(centre, b, centre, a); break;
        }
    }
    const bool horizontal = dir < 2;
    const auto inked = [&](int along, int across) {
        const int x = horizontal ? along : centre + across, y = horizontal ? centre + across : along;
        return image.pixel(x, y) != qRgb(255, 255, 255);
    };
    std::vector<Run> runs;
    ok = true;
    for (int across = -centre; across < size - centre; ++across) {
        int first = -1, last = -1, pieces = 0;
        for (int along = 0; along < size; ++along) {
            if (!inked(along, across)) continue;
            if (last != along - 1) ++pieces;
            if (first < 0) first = along;
            last = along;
        }
        if (pieces == 0) continue;
        if (pieces > 1 || first == 0 || last == size - 1) ok = false;
        runs.push_back({across, first - a, last - b});
    }
    return runs;
}

// The shape of a line of a QPen width (0 for a cosmetic pen) up to
// kMaxFastWidth in a direction; makePen gives the pen when the shape is
// measured, the first time it is asked for.
template <class MakePen>
const LineShape& ShapeOf(int width, int dir, MakePen makePen) {
    static std::array<std::optional<LineShape>, (kMaxFastWidth + 1) * 4> shapes;
    std::optional<LineShape>& slot = shapes[static_cast<size_t>(width * 4 + dir)];
    if (!slot) {
        const QPen pen = makePen();
        LineShape shape;
        bool ok1 = false, ok2 = false;
        shape.runs = MeasureLine(pen, dir, 21, ok1);
        shape.usable = ok1 && !shape.runs.empty() && shape.runs.size() <= kMaxRuns &&
                       MeasureLine(pen, dir, 34, ok2) == shape.runs && ok2;
        slot = std::move(shape);
    }
    return *slot;
}

// Texts kept per font before the font's texts are forgotten.
constexpr size_t kMaxTexts = 4096;

// Whether laid-out glyphs draw a text as QPainter::drawText does: not for
// underlined or struck-out fonts (drawText places those lines itself), nor
// for control characters.
bool GlyphsDrawText(const std::string& text, int style) {
    if (style & (FontUnderline | FontStrikeOut)) return false;
    return std::none_of(text.begin(), text.end(), [](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return u < 0x20 || u == 0x7F;
    });
}

// A position as the canvas takes it: kept within DevicePos's bounds, far
// outside any image or page, so that a figure far outside is not seen and
// the widths, pens and text sizes added to a position cannot overflow.
int Kept(int v) { return DevicePos(v); }
Point Kept(Point p) { return {Kept(p.x), Kept(p.y)}; }

}  // namespace

bool QtCanvas::ready() const { return painter_ && painter_->isActive(); }

void QtCanvas::applyMode() {
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setCompositionMode(pen.mode == PenMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                          : QPainter::CompositionMode_SourceOver);
}

QFont QtCanvas::qfont() const {
    QFont f = MakeFont(font.name, font.size, font.style, dpi_);
    if (font.stretch != 100) f.setStretch(std::clamp(font.stretch, 1, 4000));
    if (unhinted_) f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QtCanvas::FontEntry& QtCanvas::currentFont() const {
    const QPaintDevice* device = painter_ ? painter_->device() : nullptr;
    for (FontEntry& e : fonts_)
        if (e.device == device && e.size == font.size && e.style == font.style && e.stretch == font.stretch &&
            e.name == font.name)
            return e;
    QFont f = qfont();
    QFontMetrics m = device ? QFontMetrics(f, const_cast<QPaintDevice*>(device)) : QFontMetrics(f);
    fonts_.push_back({device, font.name, font.size, font.style, font.stretch, f, m, {}});
    return fonts_.back();
}

QtCanvas::TextEntry& QtCanvas::textEntry(FontEntry& f, const std::string& text) {
    auto it = f.texts.find(text);
    if (it != f.texts.end()) return it->second;
    if (f.texts.size() >= kMaxTexts) f.texts.clear();
    return f.texts.emplace(text, TextEntry{}).first->second;
}

int QtCanvas::cachedWidth(FontEntry& f, TextEntry& t, const std::string& text) const {
    if (t.width < 0) t.width = f.metrics.horizontalAdvance(QString::fromStdString(text));
    return t.width;
}

QtCanvas::Direct QtCanvas::direct() const {
    if (!image_ || !ready() || painter_->device() != image_) return {};
    if (painter_->hasClipping() || !painter_->deviceTransform().isIdentity()) return {};
    // The scan lines, found again only when the image's data is another.
    const qint64 key = image_->cacheKey();
    if (key != imageKey_) {
        imageKey_ = key;
        imageLines_ = {};
        const QImage::Format f = image_->format();
        if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied) {
            // The painter's own buffer: constBits does not detach the image from it.
            imageLines_.bits = reinterpret_cast<QRgb*>(const_cast<uchar*>(image_->constBits()));
            imageLines_.stride = image_->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
            imageLines_.width = image_->width();
            imageLines_.height = image_->height();
        }
    }
    return imageLines_;
}

void QtCanvas::row(const Direct& d, Point start, int count, QRgb rgb, bool xorMode) {
    // Clip the run to the image.
    int x = start.x;
    const int y = start.y;
    if (y < 0 || y >= d.height) return;
    if (x < 0) count += x, x = 0;
    count = std::min(count, d.width - x);
    if (count <= 0) return;
    QRgb* p = d.at(x, y);
    if (xorMode) {
        // As the painter's XOR raster operation: the colour bits only.
        const QRgb flip = rgb & 0x00FFFFFF;
        for (int i = 0; i < count; ++i) p[i] ^= flip;
    } else {
        FillPixels(p, static_cast<size_t>(count), rgb);
    }
}

void QtCanvas::fillBox(const Direct& d, const QRect& r, Color c, bool xorMode) {
    if (d) {
        const int top = std::max(r.top(), 0), bottom = std::min(r.bottom(), d.height - 1);
        for (int y = top; y <= bottom; ++y) row(d, {r.left(), y}, r.width(), ToQRgb(c), xorMode);
        return;
    }
    painter_->fillRect(r, ToQColor(c));
}

PenStyle QtCanvas::drawnStyle() const {
    // A pen wider than one pixel draws solid whatever its style.
    if (pen.width > 1 && pen.style != PenStyle::Clear && pen.style != PenStyle::InsideFrame) return PenStyle::Solid;
    return pen.style;
}

int QtCanvas::dotLength() const { return std::max(1, static_cast<int>(std::lround(dpi_ * 0.2 / 25.4))); }

QPen QtCanvas::outlinePen(bool cosmetic) const {
    QPen p(ToQColor(pen.color));
    p.setWidth(cosmetic ? 0 : pen.width);
    QList<qreal> pattern = DashPattern(drawnStyle());
    if (!pattern.isEmpty()) {
        for (qreal& d : pattern) d *= dotLength();
        p.setDashPattern(pattern);
    }
    return p;
}

QPen QtCanvas::linePen() const {
    QPen p = outlinePen(pen.width <= 1);
    if (pen.width <= 1) {
        // A one-pixel line leaves out its end point.
        p.setCapStyle(Qt::FlatCap);
    } else {
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
    }
    return p;
}

bool QtCanvas::axisLine(Point from, Point to) {
    if (from.x != to.x && from.y != to.y) return false;
    if (drawnStyle() != PenStyle::Solid && drawnStyle() != PenStyle::InsideFrame) return false;
    if (pen.width > kMaxFastWidth) return false;
    const Direct d = direct();
    if (!d) return false;
    const bool horizontal = from.y == to.y;
    const int dir = horizontal ? (to.x > from.x ? 0 : 1) : (to.y > from.y ? 2 : 3);
    const LineShape& shape = ShapeOf(pen.width <= 1 ? 0 : pen.width, dir, [this] {
        QPen p = linePen();
        p.setColor(Qt::black);
        return p;
    });
    if (!shape.usable) return false;
    const QRgb rgb = ToQRgb(pen.color);
    const bool xorMode = pen.mode == PenMode::Xor;
    const int lo = horizontal ? std::min(from.x, to.x) : std::min(from.y, to.y);
    const int hi = horizontal ? std::max(from.x, to.x) : std::max(from.y, to.y);
    const int at = horizontal ? from.y : from.x;
    if (horizontal) {
        for (const Run& r : shape.runs) {
            const int first = lo + r.lo;
            row(d, {first, at + r.across}, hi + r.hi - first + 1, rgb, xorMode);
        }
        return true;
    }
    // Down the image a line of it at a time, across all the runs: each line
    // of the image is visited once, however wide the pen.
    struct Column {
        int x, first, last;
    };
    std::array<Column, kMaxRuns> columns;
    size_t n = 0;
    int top = d.height, bottom = -1;
    for (const Run& r : shape.runs) {
        const Column c{at + r.across, std::max(lo + r.lo, 0), std::min(hi + r.hi, d.height - 1)};
        if (c.x < 0 || c.x >= d.width || c.first > c.last) continue;
        columns[n++] = c;
        top = std::min(top, c.first);
        bottom = std::max(bottom, c.last);
    }
    const QRgb flip = rgb & 0x00FFFFFF;
    for (int y = top; y <= bottom; ++y) {
        QRgb* line = d.at(0, y);
        for (size_t i = 0; i < n; ++i) {
            const Column& c = columns[i];
            if (y < c.first || y > c.last) continue;
            line[c.x] = xorMode ? line[c.x] ^ flip : rgb;
        }
    }
    return true;
}

void QtCanvas::doLine(Point from, Point to) {
    from = Kept(from);
    to = Kept(to);
    if (!ready() || !penVisible() || from == to) return;
    if (axisLine(from, to)) {
        drawn();
        return;
    }
    applyMode();
    painter_->setPen(linePen());
    painter_->setBrush(Qt::NoBrush);
    painter_->drawLine(from.x, from.y, to.x, to.y);
    drawn();
}

QRect QtCanvas::frameBounds(int x1, int y1, int x2, int y2) const {
    int w = std::max(pen.width, 1);
    if (drawnStyle() == PenStyle::Solid && w > 1) {
        // A wide solid pen is centred on the outline.
        int grow = (w - 1) / 2;
        int shrink = w - 1 - grow;
        return QRect(QPoint(x1 - grow, y1 - grow), QPoint(x2 - 1 + shrink, y2 - 1 + shrink));
    }
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

void QtCanvas::frame(const Direct& d, const QRect& outer) {
    int w = std::max(pen.width, 1);
    if (drawnStyle() == PenStyle::Solid || drawnStyle() == PenStyle::InsideFrame) {
        // Four bands that do not overlap, so XOR touches each pixel once.
        const Color c = pen.color;
        const bool xorMode = pen.mode == PenMode::Xor;
        int l = outer.left(), t = outer.top(), r = outer.right() + 1, b = outer.bottom() + 1;
        if (r - l <= 2 * w || b - t <= 2 * w) {
            fillBox(d, outer, c, xorMode);
            return;
        }
        fillBox(d, QRect(l, t, r - l, w), c, xorMode);
        fillBox(d, QRect(l, b - w, r - l, w), c, xorMode);
        fillBox(d, QRect(l, t + w, w, b - t - 2 * w), c, xorMode);
        fillBox(d, QRect(r - w, t + w, w, b - t - 2 * w), c, xorMode);
        return;
    }
    painter_->setPen(outlinePen(true));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(QRect(outer.left(), outer.top(), outer.width() - 1, outer.height() - 1));
}

void QtCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (!ready()) return;
    x1 = Kept(x1), y1 = Kept(y1), x2 = Kept(x2), y2 = Kept(y2);
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return;
    applyMode();
    const Direct d = direct();
    if (!penVisible()) {
        if (brushVisible()) fillBox(d, QRect(x1, y1, x2 - x1, y2 - y1), brush.color, pen.mode == PenMode::Xor);
        drawn();
        return;
    }
    QRect outer = frameBounds(x1, y1, x2, y2);
    int w = std::max(pen.width, 1);
    QRect inner = outer.adjusted(w, w, -w, -w);
    if (brushVisible() && inner.width() > 0 && inner.height() > 0)
        fillBox(d, inner, brush.color, pen.mode == PenMode::Xor);
    frame(d, outer);
    drawn();
}

void QtCanvas::fillRect(int x1, int y1, int x2, int y2) {
    if (!ready() || !brushVisible()) return;
    x1 = Kept(x1), y1 = Kept(y1), x2 = Kept(x2), y2 = Kept(y2);
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    applyMode();
    fillBox(direct(), QRect(x1, y1, x2 - x1, y2 - y1), brush.color, pen.mode == PenMode::Xor);
    drawn();
}

void QtCanvas::ellipse(int x1, int y1, int x2, int y2) {
    if (!ready()) return;
    x1 = Kept(x1), y1 = Kept(y1), x2 = Kept(x2), y2 = Kept(y2);
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return;
    applyMode();
    if (brushVisible()) {
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(ToQColor(brush.color));
        painter_->drawEllipse(QRect(x1, y1, x2 - x1, y2 - y1));
    }
    if (penVisible()) {
        int w = std::max(pen.width, 1);
        QPen p = outlinePen(w <= 1);
        QRectF box(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
        if (w > 1 && pen.style == PenStyle::InsideFrame) box.adjust(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
        painter_->setPen(p);
        painter_->setBrush(Qt::NoBrush);
        painter_->drawEllipse(box);
    }
    drawn();
}

void QtCanvas::polygon(const std::vector<Point>& points) {
    if (!ready() || points.size() < 2) return;
    applyMode();
    QPolygon poly;
    for (const Point& pt : points) poly << QPoint(Kept(pt.x), Kept(pt.y));
    if (penVisible()) {
        QPen p = outlinePen(pen.width <= 1);
        p.setJoinStyle(Qt::MiterJoin);
        painter_->setPen(p);
    } else {
        painter_->setPen(Qt::NoPen);
    }
    painter_->setBrush(brushVisible() ? QBrush(ToQColor(brush.color)) : QBrush(Qt::NoBrush));
    painter_->drawPolygon(poly, Qt::OddEvenFill);
    drawn();
}

void QtCanvas::setPixel(int x, int y, Color c) {
    if (!ready()) return;
    x = Kept(x), y = Kept(y);
    if (const Direct d = direct()) {
        if (x >= 0 && y >= 0 && x < d.width && y < d.height) *d.at(x, y) = ToQRgb(c);
        drawn();
        return;
    }
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    painter_->fillRect(QRect(x, y, 1, 1), ToQColor(c));
    drawn();
}

Color QtCanvas::pixel(int x, int y) const {
    if (!image_ || !image_->valid(x, y)) return clWhite;
    return FromQColor(QColor::fromRgb(image_->pixel(x, y)));
}

void QtCanvas::layOut(FontEntry& f, TextEntry& t, const std::string& text) const {
    // One line, as drawText lays out a text at a point.
    QTextLayout layout(QString::fromStdString(text), f.font, const_cast<QPaintDevice*>(f.device));
    QTextOption option;
    option.setTextDirection(painter_->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    t.runs = layout.glyphRuns();
    t.baseline = f.metrics.ascent() - (line.isValid() ? line.ascent() : 0);
    t.laidOut = true;
}

void QtCanvas::textOut(int x, int y, const std::string& text) {
    if (!ready()) return;
    x = Kept(x), y = Kept(y);
    FontEntry& e = currentFont();
    TextEntry& t = textEntry(e, text);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    const Direct d = direct();
    if (brushVisible()) fillBox(d, QRect(x, y, cachedWidth(e, t, text), e.metrics.height()), brush.color, false);
    painter_->setPen(ToQColor(font.color));
    if (d && GlyphsDrawText(text, font.style)) {
        // On the image, the glyphs laid out once.
        if (!t.laidOut) layOut(e, t, text);
        for (const QGlyphRun& r : t.runs) painter_->drawGlyphRun(QPointF(x, y + t.baseline), r);
        drawn();
        return;
    }
    // The painter keeps the font last set by this canvas.
    const int index = static_cast<int>(&e - fonts_.data());
    if (index != fontSet_) {
        painter_->setFont(e.font);
        fontSet_ = index;
    }
    painter_->drawText(QPoint(x, y + e.metrics.ascent()), QString::fromStdString(text));
    drawn();
}

int QtCanvas::textWidth(const std::string& text) const {
    FontEntry& e = currentFont();
    return cachedWidth(e, textEntry(e, text), text);
}

int QtCanvas::textHeight(const std::string&) const { return currentFont().metrics.height(); }

}  // namespace rk::gui
