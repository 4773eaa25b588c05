// The rigidity and torsion plans of the two-storey golden project printed
// into one PDF: four pages with their titles, sums and a distance label,
// and the wall bars drawn solid although their pen keeps the grid's dotted
// style (a dotted pen wider than 1 draws solid).
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <memory>
#include <string>
#include <vector>

#include "core/draw/print_run.h"
#include "core/draw/sheet_frame.h"
#include "gui/platform/print_job.h"

#include "golden_project.h"
#include "pdf_tools.h"

namespace rk::gui {
namespace {

TEST(RigidityPlansPdf, TwoStoreyProjectFourPagesWithSolidWallBars) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty() || QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    test::PrintTestDir dir;
    const QString pdf = dir.filePath("rigidity.pdf");
    const auto p = rk::test::Calculated("two_storey_finished");
    SheetContext ctx{*p, {}, NowLocal};
    ctx.form.Edit[2] = "壁表検証邸";
    std::vector<SheetPrinter> sheets;
    for (SheetRoutine r : {SheetRoutine::RigidityPlan1F, SheetRoutine::RigidityPlan2F, SheetRoutine::TorsionPlan1F,
                           SheetRoutine::TorsionPlan2F})
        sheets.push_back([r, &ctx](PrintJob& job) { PrintSheet(job, ctx, r); });
    test::PrintSheetsToPdf(pdf, sheets);
    EXPECT_TRUE(test::ToolOutput("pdfinfo", {pdf}).contains(QRegularExpression("Pages: +4\\n")));

    // Titles, the stiffness totals of the working (two_storey_finished.tables.md:
    // first storey X 8327, Y 3111; second storey 2516, 2037) and the distance
    // of line y1116 from Y0, 3.64, on the rigidity plans.
    const struct {
        const char* title;
        const char* sums[2];
        bool label;
    } pages[] = {{"1階剛心算定伏図（雪なし)", {"8327", "3111"}, true},
                 {"2階剛心算定伏図（雪なし)", {"2516", "2037"}, true},
                 {"1階ねじり剛性伏図（雪なし)", {"8327", "3111"}, false},
                 {"2階ねじり剛性伏図（雪なし)", {"2516", "2037"}, false}};
    for (int i = 0; i < 4; ++i) {
        const QString text = test::PageText(pdf, i + 1, "-raw");
        EXPECT_TRUE(text.contains(QString::fromUtf8(pages[i].title))) << text.toStdString();
        for (const char* sum : pages[i].sums)
            EXPECT_TRUE(text.contains(QRegularExpression(QString("(^| )%1( |$)").arg(sum)))) << i << " " << sum;
        if (pages[i].label) {
            EXPECT_TRUE(text.contains("3.64")) << text.toStdString();
        }
    }

    // The first page at 600 dpi: the partition on x 216 from y 1260 to 1188 is
    // the bar (1231, 6542)-(1209, 6291) in device pixels (x 871.116 × 1.4 →
    // 1220 ± T(8 × 1.4) = 11; y 6560 − 18 and 6273 + 18), 100 px further in
    // on the sheet. One column of its left edge is dark from end to end.
    // The crop starts at sheet pixel (1280, 6380).
    test::ToolOutput("pdftoppm", {"-r", "600", "-f", "1", "-l", "1", "-x", "1280", "-y", "6380", "-W", "80", "-H", "280", "-gray",
                      "-png", pdf, dir.filePath("bar")});
    QImage img(dir.filePath("bar-1.png"));
    ASSERT_FALSE(img.isNull());
    int bestColumn = -1;
    for (int x = 1205 + 100; x <= 1214 + 100 && bestColumn < 0; ++x) {
        bool dark = true;
        for (int y = 6300 + 100; y <= 6530 + 100 && dark; ++y) dark = qGray(img.pixel(x - 1280, y - 6380)) < 128;
        if (dark) bestColumn = x;
    }
    EXPECT_GE(bestColumn, 0) << "no solid edge left of x 1214";
}

}  // namespace
}  // namespace rk::gui
