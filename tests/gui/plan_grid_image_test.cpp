// The plan grid drawn through the Qt canvas into an image of the canvas's
// size. With RK_IMAGE_DIR set, the images are also written there as PNG
// files to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdlib>

#include "core/draw/plan_grid.h"
#include "gui/platform/fonts.h"
#include "gui/platform/qt_canvas.h"

namespace rk::gui {
namespace {

// The plan view's background (the scroll box's tooltip colour).
constexpr Color kInfoBk = RGBColor(255, 255, 225);

QImage DrawGrid(int zoom, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(ToQColor(kInfoBk));
    {
        QPainter painter(&image);
        QtCanvas c(&painter, kLayoutDpi, &image);
        c.font.name = "ＭＳ Ｐゴシック";
        DrawPlanGrid(c, zoom, 0, zoom == 100 ? 780 : 2100);
    }
    if (const char* dir = std::getenv("RK_IMAGE_DIR"))
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("plan_grid_%1.png").arg(zoom)));
    return image;
}

Color At(const QImage& image, int x, int y) { return FromQColor(QColor(image.pixel(x, y))); }

TEST(PlanGridImageTest, BothZoomsOnTheQtCanvas) {
    const QImage at100 = DrawGrid(100, 800, 1440);
    EXPECT_EQ(At(at100, 36, 36), clBlue);      // a raster dot off the lines
    EXPECT_EQ(At(at100, 72, 600), clBlue);     // line X0
    EXPECT_EQ(At(at100, 400, 1260), clBlue);   // line Y0
    EXPECT_EQ(At(at100, 45, 45), kInfoBk);     // between dots, outside the grid
    EXPECT_EQ(At(at100, 90, 45), kInfoBk);     // inside a module, off the raster
    // The label "X0" at (64, 1314) stands on a clBtnFace box.
    int face = 0;
    for (int y = 1314; y < 1330; ++y)
        for (int x = 64; x < 80; ++x) face += At(at100, x, y) == clBtnFace;
    EXPECT_GT(face, 40);

    const QImage at200 = DrawGrid(200, 1600, 2880);
    EXPECT_EQ(At(at200, 180, 1000), clSilver);  // half-module line
    EXPECT_EQ(At(at200, 144, 1000), clBlue);    // line X0
    EXPECT_EQ(At(at200, 72, 2592), clBlue);     // the last raster dot of the rectangle area
    EXPECT_EQ(At(at200, 78, 2592), kInfoBk);
}

}  // namespace
}  // namespace rk::gui
