// The first-storey column and wall plan and the foundation plan of the
// two-storey fixture printed into one PDF through the Qt print run: two
// portrait pages with their texts, and the colours of a foundation bar, an
// outer-wall bar and a column square at 150 dpi.
// RK_KEEP_PRINT_TEST=1 keeps the folder with the PDF and the page images.
#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>

#include "core/draw/plan_print.h"
#include "core/draw/print_run.h"
#include "core/draw/sheet_frame.h"
#include "core/model/project_file.h"
#include "gui/platform/print_job.h"

#include "pdf_tools.h"

namespace rk::gui {
namespace {

TEST(PlanSheetsPdfTest, ColumnWallAndFoundationPlansOfTheTwoStoreyFixture) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "poppler-utils are not installed";
    Project p;
    GeneralItemsForm form = DefaultGeneralItemsForm();
    OpenLoadedProject(p, form, ReadProjectFile(RK_GOLDEN_DIR "/two_storey_finished.rk5"));
    SheetContext ctx{p, form, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; }};

    test::PrintTestDir dir;
    const QString pdf = dir.filePath("plans.pdf");
    test::PrintSheetsToPdf(pdf, {[&](PrintJob& job) { PrintSheet(job, ctx, SheetRoutine::ColumnWallPlan1F); },
                                 [&](PrintJob& job) { PrintSheet(job, ctx, SheetRoutine::FoundationPlan); }});

    const QString info = test::ToolOutput("pdfinfo", {"-f", "1", "-l", "2", pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +2\\n"))) << info.toStdString();
    for (int page : {1, 2})  // A4 portrait
        EXPECT_TRUE(info.contains(QRegularExpression(QString("Page +%1 size: +59[56](\\.\\d+)? x 84[12](\\.\\d+)? pts").arg(page))))
            << info.toStdString();

    const QString plan = QString::fromStdString(form.Edit[2]);
    ASSERT_FALSE(plan.isEmpty());
    struct PageTexts {
        int page;
        QStringList texts;
    };
    const PageTexts pages[] = {
        {1, {"１階壁・柱 伏図", "凡例", "柱を示す", "外周壁を示す", "間仕切壁全開口を示す", "数値は劣化度を示す"}},
        {2, {"基礎伏図", "凡例", "布、ベタ基礎立上り部を示す。", "束石、玉石を示す。", "Ⅲ-その他の基礎"}},
    };
    for (const PageTexts& pt : pages) {
        const QString text = test::LaidOutPageText(pdf, pt.page);
        QStringList want = pt.texts;
        want << plan << "X0" << "X19" << "Y34" << "Y0";
        for (const QString& t : want) EXPECT_TRUE(text.contains(t)) << "page " << pt.page << ": " << t.toStdString();
    }
    // The caption stands under the plan as well as the title above it.
    EXPECT_EQ(test::LaidOutPageText(pdf, 1).count("１階壁・柱 伏図"), 2);
    EXPECT_EQ(test::LaidOutPageText(pdf, 2).count("基礎伏図"), 2);

    test::ToolOutput("pdftoppm", {"-r", "150", "-png", pdf, dir.filePath("page")});
    const QImage wallPage(dir.filePath("page-1.png")), foundationPage(dir.filePath("page-2.png"));
    ASSERT_FALSE(wallPage.isNull());
    ASSERT_FALSE(foundationPage.isNull());

    const PageUnits u{PageScale(4758)};
    const StoreyRegisters& r = p.plan(Storey1F);
    // A quarter along the first outer wall in X, and along the first X
    // foundation (their marks, on a white ground, stand near the middle).
    auto quarter = [&](const TPlanSegment& s, PlanOrigin o) { return test::At150(test::Quarter(u, o, s)); };
    int outer = 0;
    for (int i = 1; i <= r.Walls[DirX].count && !outer; ++i)
        if (r.Walls[DirX][i].Code1 == 1) outer = i;
    ASSERT_GT(outer, 0);
    ASSERT_GT(p.Foundations[DirX].count, 0);
    ASSERT_GT(r.Columns.count, 0);
    EXPECT_EQ(wallPage.pixelColor(quarter(r.Walls[DirX][outer], kColumnWallOrigin)), QColor(0, 0, 0));
    EXPECT_EQ(foundationPage.pixelColor(quarter(p.Foundations[DirX][1], kFoundationOrigin)), QColor(128, 128, 128));
    const TPlanColumn& col = r.Columns[1];
    const QPoint centre = test::At150(MapPlan(u, kColumnWallOrigin, col.X, col.Y));
    EXPECT_EQ(wallPage.pixelColor(centre), QColor(255, 255, 255));
    // Its outline, 16 device pixels (4 here) to the left, is dark: the square
    // is where the probe looked.
    int darkest = 255;
    for (int dx = 2; dx <= 6; ++dx) darkest = std::min(darkest, qGray(wallPage.pixel(centre.x() - dx, centre.y())));
    EXPECT_LT(darkest, 128);
}

}  // namespace
}  // namespace rk::gui
