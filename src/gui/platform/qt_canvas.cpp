#include "gui/platform/qt_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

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

}  // namespace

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

bool QtCanvas::ready() const { return painter_ && painter_->isActive(); }

void QtCanvas::applyMode() {
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setCompositionMode(pen.mode == PenMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                          : QPainter::CompositionMode_SourceOver);
}

QFont QtCanvas::qfont() const { return MakeFont(font.name, font.size, font.style, dpi_); }

void QtCanvas::doLine(Point from, Point to) {
    if (!ready() || !penVisible() || from == to) return;
    applyMode();
    QPen p = outlinePen(pen.width <= 1);
    if (pen.width <= 1) {
        // A one-pixel line leaves out its end point.
        p.setCapStyle(Qt::FlatCap);
    } else {
        p.setCapStyle(Qt::RoundCap);
        p.setJoinStyle(Qt::RoundJoin);
    }
    painter_->setPen(p);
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

void QtCanvas::frame(const QRect& outer) {
    int w = std::max(pen.width, 1);
    if (drawnStyle() == PenStyle::Solid || drawnStyle() == PenStyle::InsideFrame) {
        // Four bands that do not overlap, so XOR touches each pixel once.
        QColor c = ToQColor(pen.color);
        int l = outer.left(), t = outer.top(), r = outer.right() + 1, b = outer.bottom() + 1;
        if (r - l <= 2 * w || b - t <= 2 * w) {
            painter_->fillRect(outer, c);
            return;
        }
        painter_->fillRect(QRect(l, t, r - l, w), c);
        painter_->fillRect(QRect(l, b - w, r - l, w), c);
        painter_->fillRect(QRect(l, t + w, w, b - t - 2 * w), c);
        painter_->fillRect(QRect(r - w, t + w, w, b - t - 2 * w), c);
        return;
    }
    painter_->setPen(outlinePen(true));
    painter_->setBrush(Qt::NoBrush);
    painter_->drawRect(QRect(outer.left(), outer.top(), outer.width() - 1, outer.height() - 1));
}

void QtCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (!ready()) return;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return;
    applyMode();
    if (!penVisible()) {
        if (brushVisible()) painter_->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(brush.color));
        drawn();
        return;
    }
    QRect outer = frameBounds(x1, y1, x2, y2);
    int w = std::max(pen.width, 1);
    QRect inner = outer.adjusted(w, w, -w, -w);
    if (brushVisible() && inner.width() > 0 && inner.height() > 0)
        painter_->fillRect(inner, ToQColor(brush.color));
    frame(outer);
    drawn();
}

void QtCanvas::fillRect(int x1, int y1, int x2, int y2) {
    if (!ready() || !brushVisible()) return;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    applyMode();
    painter_->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(brush.color));
    drawn();
}

void QtCanvas::ellipse(int x1, int y1, int x2, int y2) {
    if (!ready()) return;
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
    for (const Point& pt : points) poly << QPoint(pt.x, pt.y);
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
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    painter_->fillRect(QRect(x, y, 1, 1), ToQColor(c));
    drawn();
}

Color QtCanvas::pixel(int x, int y) const {
    if (!image_ || !image_->valid(x, y)) return clWhite;
    return FromQColor(QColor::fromRgb(image_->pixel(x, y)));
}

void QtCanvas::textOut(int x, int y, const std::string& text) {
    if (!ready()) return;
    QString s = QString::fromStdString(text);
    QFont f = qfont();
    QFontMetrics fm(f, painter_->device());
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    if (brushVisible())
        painter_->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(brush.color));
    painter_->setFont(f);
    painter_->setPen(ToQColor(font.color));
    painter_->drawText(QPoint(x, y + fm.ascent()), s);
    drawn();
}

int QtCanvas::textWidth(const std::string& text) const {
    QFont f = qfont();
    QFontMetrics fm = painter_ && painter_->device() ? QFontMetrics(f, painter_->device()) : QFontMetrics(f);
    return fm.horizontalAdvance(QString::fromStdString(text));
}

int QtCanvas::textHeight(const std::string&) const {
    QFont f = qfont();
    QFontMetrics fm = painter_ && painter_->device() ? QFontMetrics(f, painter_->device()) : QFontMetrics(f);
    return fm.height();
}

}  // namespace rk::gui
