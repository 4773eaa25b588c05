// The wall-specification and frame-element plans of both storeys of the
// two-storey fixture printed into one PDF through the Qt print run: four
// portrait pages with their titles, captions and legends, a finish double
// line, a grey finish band and a black brace bar at 150 dpi.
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

// The darkest grey level within one pixel of p.
int Darkest(const QImage& img, QPoint p) {
    int d = 255;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) d = std::min(d, qGray(img.pixel(p.x() + dx, p.y() + dy)));
    return d;
}

TEST(WallSpecAndFramePlansPdfTest, WallSpecAndFramePlansOfTheTwoStoreyFixture) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "poppler-utils are not installed";
    Project p;
    GeneralItemsForm form = DefaultGeneralItemsForm();
    OpenLoadedProject(p, form, ReadProjectFile(RK_GOLDEN_DIR "/two_storey_finished.rk5"));
    SheetContext ctx{p, form, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; }};

    test::PrintTestDir dir;
    const QString pdf = dir.filePath("plans.pdf");
    test::PrintSheetsToPdf(pdf, {[&](PrintJob& job) { PrintSheet(job, ctx, SheetRoutine::WallSpecPlan1F); },
                                 [&](PrintJob& job) { PrintSheet(job, ctx, SheetRoutine::FramePlan1F); },
                                 [&](PrintJob& job) { PrintSheet(job, ctx, SheetRoutine::WallSpecPlan2F); },
                                 [&](PrintJob& job) { PrintSheet(job, ctx, SheetRoutine::FramePlan2F); }});

    const QString info = test::ToolOutput("pdfinfo", {"-f", "1", "-l", "4", pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +4\\n"))) << info.toStdString();
    for (int page = 1; page <= 4; ++page)  // A4 portrait
        EXPECT_TRUE(info.contains(QRegularExpression(QString("Page +%1 size: +59[56](\\.\\d+)? x 84[12](\\.\\d+)? pts").arg(page))))
            << info.toStdString();

    const QString plan = QString::fromStdString(form.Edit[2]);
    ASSERT_FALSE(plan.isEmpty());
    const QStringList specLegend{"外周壁仕様を示す。", "仕様記号", "S3 -大壁縦張窯業系サイディング",
                                 "ﾗ3-ラスボード(ｱ)7+モルタル(ｱ)14", "U12-ユーザー定義耐力要素", "kN/Rad/m"};
    const QStringList frameLegend{"片筋カイ方向未調査を示す。", "土塗壁を示す。", "筋カイ仕様",
                                  "B16-90x90タスキ筋カイM12ﾎﾞﾙﾄ", "T4-土塗壁厚9cm以上"};
    struct PageTexts {
        int page;
        QString title, caption;
        QStringList legend;
    };
    const PageTexts pages[] = {
        {1, "１階･壁仕様 伏図", "1階壁仕様 伏図", specLegend},
        {2, "１階軸組要素伏図", "１階軸組要素伏図", frameLegend},
        {3, "２階壁仕様 伏図", "2階壁仕様 伏図", specLegend},
        {4, "２階軸組要素伏図", "２階軸組要素伏図", frameLegend},
    };
    for (const PageTexts& pt : pages) {
        const QString text = test::LaidOutPageText(pdf, pt.page);
        QStringList want = pt.legend;
        want << plan << "凡例" << "X0" << "X19" << "Y34" << "Y0";
        for (const QString& t : want) EXPECT_TRUE(text.contains(t)) << "page " << pt.page << ": " << t.toStdString();
        // The title above the plan and the caption under it.
        EXPECT_EQ(text.count(pt.title), pt.title == pt.caption ? 2 : 1) << "page " << pt.page;
        EXPECT_TRUE(text.contains(pt.caption)) << "page " << pt.page;
    }
    EXPECT_TRUE(test::LaidOutPageText(pdf, 2).contains("物件名"));
    EXPECT_FALSE(test::LaidOutPageText(pdf, 4).contains("物件名"));

    test::ToolOutput("pdftoppm", {"-r", "150", "-png", pdf, dir.filePath("page")});
    const QImage specPage(dir.filePath("page-1.png")), framePage(dir.filePath("page-2.png"));
    ASSERT_FALSE(specPage.isNull());
    ASSERT_FALSE(framePage.isNull());

    const PageUnits u{PageScale(4758)};
    const StoreyRegisters& r = p.plan(Storey1F);
    ASSERT_GT(r.OuterSpecs[DirY].count, 0);
    ASSERT_GT(r.Braces[DirX].count, 0);
    // The first outer Y finish: its two lines r6 (8 px) either side of the
    // wall line (where the dotted grid line runs); on the frame plan a grey
    // band there.
    const TPlanSegment& finish = r.OuterSpecs[DirY][1];
    const Point q = test::Quarter(u, kWallSpecOrigin, finish);
    EXPECT_LT(Darkest(specPage, test::At150({q.x - u.R(6), q.y})), 100);
    EXPECT_LT(Darkest(specPage, test::At150({q.x + u.R(6), q.y})), 100);
    for (int i = 1; i <= r.Braces[DirY].count; ++i)  // no brace covers the band
        ASSERT_NE(r.Braces[DirY][i].X1, finish.X1);
    EXPECT_EQ(framePage.pixelColor(test::At150(test::Quarter(u, kFramePlanOrigin1F, finish))), QColor(128, 128, 128));
    // The first X brace's bar, 16 px wide, a quarter along it.
    const TPlanSegment& brace = r.Braces[DirX][1];
    ASSERT_TRUE(PrintedBraceShown(brace));
    EXPECT_EQ(framePage.pixelColor(test::At150(test::Quarter(u, kFramePlanOrigin1F, brace))), QColor(0, 0, 0));
}

}  // namespace
}  // namespace rk::gui
