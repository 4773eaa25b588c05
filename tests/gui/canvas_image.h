#pragma once
// Helpers of the GUI tests that paint through the Qt canvas into an image of
// the plan view's canvas and read its pixels.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdlib>
#include <functional>

#include "core/canvas/canvas.h"
#include "gui/platform/fonts.h"
#include "gui/platform/qt_canvas.h"

namespace rk::gui::test {

// The plan view's canvas at a zoom (800 x 1440 at 100 %, twice that at
// 200 %) on its background colour, painted by `draw` through the Qt canvas
// in the plan's font. With RK_IMAGE_DIR set, the image is also written there
// as `name`.png to be looked at.
inline QImage PlanViewImage(int zoom, const QString& name, const std::function<void(Canvas&)>& draw) {
    const int w = zoom == 100 ? 800 : 1600, h = zoom == 100 ? 1440 : 2880;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(ToQColor(clInfoBk));
    {
        QPainter painter(&image);
        QtCanvas c(&painter, kLayoutDpi, &image);
        c.font.name = "ＭＳ Ｐゴシック";
        draw(c);
    }
    if (const char* dir = std::getenv("RK_IMAGE_DIR"))
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
    return image;
}

// The colour of one pixel of an image.
inline Color At(const QImage& image, int x, int y) { return FromQColor(QColor(image.pixel(x, y))); }

}  // namespace rk::gui::test
