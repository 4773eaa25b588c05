#include "gui/platform/paint_box.h"

#include <QMouseEvent>
#include <QPaintEvent>

#include "gui/platform/application.h"
#include "gui/platform/fonts.h"

namespace rk::gui {

PaintBox::PaintBox(QWidget* parent) : Control(parent), canvas_(nullptr, kLayoutDpi) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.afterDraw = [this] { update(); };
    allocate(QSize(1, 1));
}

PaintBox::~PaintBox() {
    canvas_.setPainter(nullptr, nullptr);
    if (painter_) painter_->end();
}

void PaintBox::allocate(QSize size) {
    canvas_.setPainter(nullptr, nullptr);
    if (painter_) painter_->end();
    painter_.reset();
    image_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image_.fill(ToQColor(background_));
    painter_ = std::make_unique<QPainter>(&image_);
    canvas_.setPainter(painter_.get(), &image_);
}

void PaintBox::ensureImage() {
    // A hidden widget gets its resize event only when shown; its size is
    // already the new one.
    if (size().expandedTo(QSize(1, 1)) != image_.size()) allocate(size());
}

Canvas& PaintBox::canvas() {
    ensureImage();
    return canvas_;
}

const QImage& PaintBox::image() {
    ensureImage();
    return image_;
}

void PaintBox::invalidate() {
    ensureImage();
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    painter_->fillRect(image_.rect(), ToQColor(background_));
    update();
    painting_ = true;
    Fire(OnPaint);
    painting_ = false;
}

void PaintBox::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.drawImage(e->rect().topLeft(), image_, e->rect());
}

void PaintBox::resizeEvent(QResizeEvent* e) {
    Control::resizeEvent(e);
    if (size().expandedTo(QSize(1, 1)) == image_.size()) return;
    allocate(size());
    // A size set by the paint itself gives it the new, cleared image to
    // draw on; the paint goes on, and no second one starts.
    if (!painting_) invalidate();
}

void PaintBox::mousePressEvent(QMouseEvent* e) {
    QPoint p = e->position().toPoint();
    Fire(OnMouseDown, ButtonFromQt(e->button()), ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* e) {
    QPoint p = e->position().toPoint();
    Fire(OnMouseUp, ButtonFromQt(e->button()), ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* e) {
    QPoint p = e->position().toPoint();
    Fire(OnMouseMove, ShiftFromQt(e->modifiers(), e->buttons()), p.x(), p.y());
}

}  // namespace rk::gui
