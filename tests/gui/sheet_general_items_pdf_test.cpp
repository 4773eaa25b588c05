// The general-items sheet of a project file printed through the Qt print run
// into a PDF: three portrait pages whose texts a PDF reader finds.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStandardPaths>
#include <memory>

#include "core/draw/print_run.h"
#include "core/draw/sheet_frame.h"
#include "core/model/general_items.h"
#include "core/model/project_file.h"
#include "gui/platform/print_job.h"

#include "pdf_tools.h"

namespace rk::gui {
namespace {

TEST(GeneralItemsSheetPdf, TheOneStoreyFixturePrintsThreePortraitPages) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils are not installed";
    // As the print-selection dialog leaves the project: opened, the items
    // applied and the file images refreshed from the window.
    auto project = std::make_unique<Project>();
    GeneralItemsForm form;
    OpenLoadedProject(*project, form, ReadProjectFile(RK_GOLDEN_DIR "/one_storey_finished.rk5"));
    std::vector<std::string> messages;
    ApplyGeneralItems(*project, form, messages);
    SaveProjectToImages(*project, form);
    const SheetContext ctx{*project, form};

    test::PrintTestDir dir;
    const QString pdf = dir.filePath("general_items.pdf");
    test::PrintSheetsToPdf(pdf, {[&ctx](PrintJob& job) { PrintSheet(job, ctx, SheetRoutine::GeneralItemsSheet); }});

    const QString info = test::ToolOutput("pdfinfo", {"-f", "1", "-l", "3", pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +3\\n"))) << info.toStdString();
    static const QRegularExpression size("Page +\\d size: +([\\d.]+) x ([\\d.]+) pts");
    int pages = 0;
    for (auto m = size.globalMatch(info); m.hasNext(); ++pages) {
        auto hit = m.next();
        EXPECT_LT(hit.captured(1).toDouble(), hit.captured(2).toDouble()) << "portrait";
    }
    EXPECT_EQ(pages, 3);

    const QString text = test::ToolOutput("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    for (const char* expected :
         {"一般事項・補強方針", "補強方針（現況の診断では未記入）", "1階外周部に構造用合板の耐力壁を増設する",
          "柱頭柱脚の接合部を告示金物で補強する", "無筋の基礎は鉄筋コンクリートで補強する", "@910", "U-12"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

}  // namespace
}  // namespace rk::gui
