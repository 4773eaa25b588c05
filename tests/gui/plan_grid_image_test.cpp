// The plan grid drawn through the Qt canvas into an image of the canvas's
// size. With RK_IMAGE_DIR set, the images are also written there as PNG
// files to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "core/draw/plan_grid.h"

#include "canvas_image.h"

namespace rk::gui {
namespace {

using test::At;

// The plan view's background is the scroll box's tooltip colour, clInfoBk.
QImage DrawGrid(int zoom) {
    return test::PlanViewImage(zoom, QStringLiteral("plan_grid_%1").arg(zoom),
                               [&](Canvas& c) { DrawPlanGrid(c, zoom, 0, zoom == 100 ? 780 : 2100); });
}

TEST(PlanGridImageTest, BothZoomsOnTheQtCanvas) {
    const QImage at100 = DrawGrid(100);
    EXPECT_EQ(At(at100, 36, 36), clBlue);      // a raster dot off the lines
    EXPECT_EQ(At(at100, 72, 600), clBlue);     // line X0
    EXPECT_EQ(At(at100, 400, 1260), clBlue);   // line Y0
    EXPECT_EQ(At(at100, 45, 45), clInfoBk);     // between dots, outside the grid
    EXPECT_EQ(At(at100, 90, 45), clInfoBk);     // inside a module, off the raster
    // The label "X0" at (64, 1314) stands on a clBtnFace box.
    int face = 0;
    for (int y = 1314; y < 1330; ++y)
        for (int x = 64; x < 80; ++x) face += At(at100, x, y) == clBtnFace;
    EXPECT_GT(face, 40);

    const QImage at200 = DrawGrid(200);
    EXPECT_EQ(At(at200, 180, 1000), clSilver);  // half-module line
    EXPECT_EQ(At(at200, 144, 1000), clBlue);    // line X0
    EXPECT_EQ(At(at200, 72, 2592), clBlue);     // the last raster dot of the rectangle area
    EXPECT_EQ(At(at200, 78, 2592), clInfoBk);
}

}  // namespace
}  // namespace rk::gui
