// The rectangle sheets of both finished fixtures after a score run, printed
// into one PDF per fixture: pages, titles and key cells as the PDF holds
// them. RK_KEEP_PRINT_TEST=1 keeps the files to look at the pages.
#include <gtest/gtest.h>

#include <QProcess>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "core/calc/build_tables.h"
#include "core/draw/print_run.h"
#include "core/draw/sheet_frame.h"
#include "core/results/calc_run.h"
#include "core/shell/general_items.h"
#include "core/shell/project_file.h"
#include "gui/platform/print_job.h"

namespace rk::gui {
namespace {

// Runs a command-line tool and returns only its standard output; if it has not finished after 30
// seconds, whatever output is there is returned.
QString Tool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Runs of ASCII and ideographic spaces fold to one space.
QString Folded(QString s) {
    // Newlines fold as well, so a table row split across layout lines still matches as one run of
    // words.
    static const QRegularExpression spaces(QStringLiteral("[ \\x{3000}\\n]+"));
    return s.replace(spaces, QStringLiteral(" ")).trimmed();
}

QString PageText(const QString& pdf, int page) {
    const QString n = QString::number(page);
    // The -f and -l bounds limit extraction to one 1-based page, and "-" sends the text to
    // standard output for Tool to collect.
    return Folded(Tool("pdftotext", {"-layout", "-enc", "UTF-8", "-f", n, "-l", n, pdf, "-"}));
}

std::unique_ptr<Project> ScoreRun(const std::string& fixture, GeneralItemsForm& f) {
    auto p = std::make_unique<Project>();
    // The form is reset to defaults before loading, so values from an earlier fixture in the loop
    // cannot carry over.
    f = DefaultGeneralItemsForm();
    OpenLoadedProject(*p, f, ReadProjectFile(std::string(RK_GOLDEN_DIR) + "/" + fixture + ".rk5"));
    std::vector<std::string> messages;
    // Messages from applying the general items are collected and not checked here.
    ApplyGeneralItems(*p, f, messages);
    p->CalcOpenFlag = 1;
    BuildWallTables(*p);
    // The project handed back by RunCalculation is what the test reads; a null result fails the
    // ASSERT below.
    return RunCalculation(*p, f, CalcItem::Score, 0);
}

TEST(RectangleSheetsPdf, EachSheetOnItsPageWithItsTitleAndTable) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("RK_KEEP_PRINT_TEST"));
    for (const char* fixture : {"one_storey_finished", "two_storey_finished"}) {
        GeneralItemsForm f;
        const auto p = ScoreRun(fixture, f);
        ASSERT_TRUE(p) << fixture;
        // A fixed clock keeps the printed time the same on every run.
        const SheetContext ctx{*p, f, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; }};

        struct Sheet {
            void (*print)(PrintJob&, const SheetContext&);
            const char* title;
            std::string cell;  // a text the sheet's table copies
        };
        // Expected cells come from the computed grids, so each sheet is checked against what the
        // score run produced.
        const auto& g = p->Grids.Fes;
        std::vector<Sheet> sheets = {
            {PrintFloorMagnificationSheet1F, "1階平均床倍率シート（雪なし)", "平均床倍率"},
            {PrintRequiredAreaSheet1F, "1階必要耐力面積シート（雪なし)", "面積計(m2)"},
            {PrintGravitySheet1F, "1階重心算定シート（雪なし)", g.StringGrid13.cell(1, 3)},
        };
        // A two-storey fixture adds three second-storey sheets, so the PDF should have 6 pages
        // instead of 3.
        if (p->StoreyCount == 2) {
            sheets.push_back({PrintFloorMagnificationSheet2F, "2階平均床倍率シート（雪なし)", g.StringGrid4.cell(2, 1)});
            sheets.push_back({PrintRequiredAreaSheet2F, "2階必要耐力面積シート（雪なし)", g.StringGrid51.cell(2, 1)});
            sheets.push_back({PrintGravitySheet2F, "2階重心算定シート（雪なし)", g.StringGrid23.cell(1, 3)});
        }
        std::vector<SheetPrinter> printers;
        // Each printer captures ctx by reference, which is valid because the printers are used
        // only within this loop iteration.
        for (const Sheet& s : sheets) printers.push_back([&ctx, s](PrintJob& job) { s.print(job, ctx); });

        const QString pdf = dir.filePath(QString(fixture) + ".pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        {
            // The inner block destroys the run before pdfinfo and pdftotext read the file.
            QtPrintRun run(printer);
            PrintSheets(run, printers);
        }
        // The fixtures hold fewer than ten rectangles of each kind a storey:
        // one page a sheet.
        const QString info = Tool("pdfinfo", {pdf});
        // The trailing newline keeps a count of 3 from matching a report of 30 pages.
        EXPECT_TRUE(info.contains(QRegularExpression(QString("Pages: +%1\\n").arg(sheets.size()))))
            << fixture << "\n" << info.toStdString();
        for (size_t i = 0; i < sheets.size(); ++i) {
            // Sheets print in vector order, so sheet i is expected on page i + 1.
            const QString text = PageText(pdf, static_cast<int>(i) + 1);
            EXPECT_TRUE(text.contains(QString::fromUtf8(sheets[i].title))) << fixture << " page " << i + 1;
            EXPECT_TRUE(text.contains(QString::fromStdString(sheets[i].cell)))
                << fixture << " page " << i + 1 << ": " << sheets[i].cell << "\n" << text.toStdString();
            EXPECT_TRUE(text.contains("X19") && text.contains("Y34")) << fixture << " page " << i + 1;
        }
    }
}

}  // namespace
}  // namespace rk::gui
