#include "gui/platform/paint_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "gui/platform/application.h"
#include "gui/platform/fonts.h"

namespace rk::gui {

namespace {

// An RGB32 image. One of 2 MB or more has its pixels in memory of their own,
// aligned to 2 MB and offered to the kernel for huge pages: a large backing
// image is then cleared and written down its columns with far fewer
// page-table misses.
QImage BackingImage(QSize size) {
    constexpr size_t kAlign = size_t{2} << 20;
    const qsizetype bpl = static_cast<qsizetype>(size.width()) * 4;
    const size_t bytes = static_cast<size_t>(bpl) * static_cast<size_t>(size.height());
    if (bytes < kAlign) return QImage(size, QImage::Format_RGB32);
    const size_t allocated = (bytes + kAlign - 1) / kAlign * kAlign;
    void* data = std::aligned_alloc(kAlign, allocated);
    if (!data) return QImage(size, QImage::Format_RGB32);
#if defined(MADV_HUGEPAGE)
    madvise(data, allocated, MADV_HUGEPAGE);
#endif
    return QImage(static_cast<uchar*>(data), size.width(), size.height(), bpl, QImage::Format_RGB32, std::free, data);
}

}  // namespace

PaintBox::PaintBox(QWidget* parent) : Control(parent), canvas_(nullptr, kLayoutDpi) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A paint has asked for the whole box already.
    canvas_.afterDraw = [this] {
        if (!painting_) update();
    };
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
    image_ = BackingImage(size.expandedTo(QSize(1, 1)));
    clear();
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

void PaintBox::clear() {
    if (image_.isNull()) return;
    // The painter's own buffer: constBits does not detach the image from it.
    // The lines of an RGB32 image follow each other without a gap.
    QRgb* bits = reinterpret_cast<QRgb*>(const_cast<uchar*>(image_.constBits()));
    FillPixels(bits, static_cast<size_t>(image_.width()) * static_cast<size_t>(image_.height()), ToQRgb(background_));
}

void PaintBox::invalidate() {
    ensureImage();
    clear();
    update();
    painting_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{painting_};
    Fire(OnPaint);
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
