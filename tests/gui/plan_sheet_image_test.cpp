// Sheets 1, 3 and 10 of the two-storey fixture painted through the Qt canvas
// into an image of the canvas's size, at both zooms. With RK_IMAGE_DIR set,
// the images are also written there as PNG files to be looked at.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <memory>
#include <string>

#include "core/draw/plan_sheet.h"
#include "core/model/project_file.h"

#include "canvas_image.h"

namespace rk::gui {
namespace {

using test::At;

QImage Paint(Project& p, int sheet, int zoom) {
    p.CurrentSheet = sheet;
    return test::PlanViewImage(zoom, QStringLiteral("plan_sheet_%1_%2").arg(sheet).arg(zoom),
                               [&](Canvas& c) { DrawPlanSheet(c, p, zoom, 0, zoom == 100 ? 780 : 2100); });
}

TEST(PlanSheetImageTest, SheetsOfTheTwoStoreyFixture) {
    auto p = std::make_unique<Project>();
    LoadProjectFromImages(*p, ReadProjectFile(std::string(RK_GOLDEN_DIR) + "/two_storey_finished.rk5"));
    p->StoreyCount = 2;

    // Sheet 1: the VP column at (216, 1188) over the walls; the grid beside.
    const QImage s1 = Paint(*p, 1, 100);
    EXPECT_EQ(At(s1, 213, 1188), clFuchsia);
    EXPECT_EQ(At(s1, 400, 1260), clBlue);
    EXPECT_EQ(At(Paint(*p, 1, 200), 427, 2376), clFuchsia);  // the square's left side at 200 %: x 432 - 5

    // Sheet 3: the brace B5 on the first storey's outer wall, over the grey underlay.
    EXPECT_EQ(At(Paint(*p, 3, 100), 84, 1260), clGreen);
    EXPECT_EQ(At(Paint(*p, 3, 200), 168, 2520), clGreen);

    // Sheet 10: the first storey's wall (216..288, 1116) in grey where the
    // second storey has none.
    EXPECT_EQ(At(Paint(*p, 10, 100), 252, 1116), clGray);
    EXPECT_EQ(At(Paint(*p, 10, 200), 504, 2232), clGray);
}

}  // namespace
}  // namespace rk::gui
