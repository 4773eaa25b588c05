#pragma once
// A drawing surface with a backing image.
//
// Everything is drawn into the image, through canvas(); the screen only
// copies the image. invalidate() clears the image to the box's colour and
// runs OnPaint at once; drawing outside a paint (rubber bands, legends) goes
// to the same image and stays until the next invalidate. The canvas keeps its
// pen, brush and font from one paint to the next. A new size clears the image
// and paints it again, except inside a paint: there the paint goes on, on the
// new image.
#include <QImage>
#include <QPainter>
#include <memory>

#include "gui/platform/controls.h"
#include "gui/platform/qt_canvas.h"

namespace rk::gui {

class PaintBox : public Control<QWidget> {
public:
    explicit PaintBox(QWidget* parent);
    ~PaintBox() override;

    // The image has the box's size (a new size clears it).
    Canvas& canvas();
    const QImage& image();
    // Clears the image to the box's colour and runs OnPaint.
    void invalidate();
    // The colour the image is cleared to (default silver).
    void setBackground(Color c) { background_ = c; }

    Handler OnPaint;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseUp;
    MouseMoveHandler OnMouseMove;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void allocate(QSize size);
    void ensureImage();
    // Fills the image with the background colour.
    void clear();

    QImage image_;
    std::unique_ptr<QPainter> painter_;
    QtCanvas canvas_;
    Color background_ = clSilver;
    bool painting_ = false;  // OnPaint runs
};

}  // namespace rk::gui
