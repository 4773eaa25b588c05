// Every plan symbol kind drawn over the grid through the Qt canvas into an
// image of the canvas's size, at both zooms. With RK_IMAGE_DIR set, the
// images are also written there as PNG files to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "core/draw/plan_grid.h"
#include "core/draw/plan_symbols.h"

#include "canvas_image.h"

namespace rk::gui {
namespace {

using test::At;

TPlanSegment X(int x1, int x2, int y, int code1, int code2 = 0) { return {x1, y, x2, y, code1, code2, 0}; }
TPlanSegment Y(int x, int y1, int y2, int code1, int code2 = 0) { return {x, y1, x, y2, code1, code2, 0}; }

// One row of the plan per kind, X records on the left, Y records on the right.
void DrawAll(Canvas& c, int zoom) {
    DrawPlanGrid(c, zoom, 0, 0);
    DrawWallSymbol(c, zoom, DirX, X(108, 252, 108, 1, 2));
    DrawWallSymbol(c, zoom, DirX, X(288, 432, 108, 2, 3));
    DrawWallSymbol(c, zoom, DirY, Y(504, 252, 108, 1, 2));
    DrawWallSymbol(c, zoom, DirY, Y(576, 252, 108, 2, 1));
    for (int k = 1; k <= 6; ++k) {
        DrawOpeningSymbol(c, zoom, Storey1F, DirX, X(108, 216, 216 + 36 * k, k, k % 3 + 1));
        DrawOpeningSymbol(c, zoom, Storey2F, DirY, Y(252 + 72 * k, 504, 396, k, k % 3 + 1));
    }
    DrawFinishSymbol(c, zoom, FinishWall::Outer, DirX, X(108, 252, 576, 1, 1));
    DrawFinishSymbol(c, zoom, FinishWall::Partition, DirX, X(288, 432, 576, 7, 1));
    DrawFinishSymbol(c, zoom, FinishWall::Outer, DirY, Y(504, 648, 504, 2, 11));
    DrawFinishSymbol(c, zoom, FinishWall::Partition, DirY, Y(612, 648, 504, 10, 20));
    DrawBraceSymbol(c, zoom, DirX, X(108, 252, 720, 1, 1));
    DrawBraceSymbol(c, zoom, DirX, X(288, 432, 720, 2, 3));
    DrawBraceSymbol(c, zoom, DirX, X(108, 252, 792, 3, 2));
    DrawBraceSymbol(c, zoom, DirX, X(288, 432, 792, 4, 3));
    DrawBraceSymbol(c, zoom, DirY, Y(504, 828, 684, 1, 1));
    DrawBraceSymbol(c, zoom, DirY, Y(612, 828, 684, 5, 3));
    DrawMudWallSymbol(c, zoom, DirX, X(108, 252, 900, 7));
    DrawMudWallSymbol(c, zoom, DirY, Y(504, 1008, 864, 9));
    DrawFoundationSymbol(c, zoom, DirX, X(288, 432, 900, 2));
    DrawFoundationSymbol(c, zoom, DirY, Y(612, 1008, 864, 3));
    DrawGableSymbol(c, zoom, DirX, X(108, 252, 1116, 1, 1));
    DrawGableSymbol(c, zoom, DirX, X(288, 432, 1116, 4, 2));
    DrawGableSymbol(c, zoom, DirY, Y(576, 1224, 1080, 2, 1));
    DrawGableSymbol(c, zoom, DirY, Y(720, 1224, 1080, 3, 1));
}

QImage Draw(int zoom) {
    return test::PlanViewImage(zoom, QStringLiteral("plan_symbols_%1").arg(zoom), [&](Canvas& c) { DrawAll(c, zoom); });
}

TEST(PlanSymbolsImageTest, EveryKindAtBothZooms) {
    const QImage at100 = Draw(100);
    EXPECT_EQ(At(at100, 150, 106), clTeal);     // inside the outer wall bar
    EXPECT_EQ(At(at100, 150, 576), clWhite);    // inside the outer finish bar
    EXPECT_EQ(At(at100, 150, 898), clMaroon);   // inside the mud wall bar
    EXPECT_EQ(At(at100, 330, 900), clGray);     // inside the foundation bar
    EXPECT_EQ(At(at100, 180, 1100), clBtnFace); // inside the outer gable
    EXPECT_EQ(At(at100, 130, 720), clGreen);    // the brace line

    const QImage at200 = Draw(200);
    EXPECT_EQ(At(at200, 300, 214), clTeal);     // wall bar at 200 %: y 211..220
    EXPECT_EQ(At(at200, 300, 1152), clWhite);   // finish bar
    EXPECT_EQ(At(at200, 300, 1800), clMaroon);  // mud wall bar
    EXPECT_EQ(At(at200, 660, 1800), clGray);    // foundation bar
}

}  // namespace
}  // namespace rk::gui
