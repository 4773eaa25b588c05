// Printing through real CUPS queues of a scheduler that cups_queue_test.sh
// starts for these tests (its spool folder in RK_TEST_CUPS_SPOOL; skipped
// without it). The queues stand for a PostScript laser printer with an A4
// printable area of 18 pt at the sides and 36 pt at the top and bottom; the
// scheduler keeps the document of every job, as the program handed it over.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/draw/print_run.h"
#include "core/draw/sheet_frame.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/print_job.h"
#include "gui/print/form_prn.h"
#include "gui/shell/app.h"
#include "gui/shell/main_form.h"

#include "golden_project.h"
#include "pdf_tools.h"
#include "test_support.h"

namespace rk::gui {
namespace {

QString Spool() { return qEnvironmentVariable("RK_TEST_CUPS_SPOOL"); }

#define REQUIRE_QUEUES()                                                                        \
    if (Spool().isEmpty()) GTEST_SKIP() << "no test scheduler (tests/cups/cups_queue_test.sh)"; \
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils are not installed"

// A CUPS command on the test scheduler; true when it succeeded.
bool Cups(const QString& tool, const QStringList& args) {
    const QString path = QStandardPaths::findExecutable(tool, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
    QProcess p;
    p.start(path.isEmpty() ? tool : path, args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The spooled document whose title is `title` (the job's name as the
// program set it), empty when there is none.
QString SpooledDocument(const std::string& title) {
    const QDir spool(Spool());
    for (const QString& f : spool.entryList({"d*"}, QDir::Files, QDir::Name)) {
        const QString info = test::ToolOutput("pdfinfo", {spool.filePath(f)});
        static const QRegularExpression line(QStringLiteral("^Title: +(.*)$"), QRegularExpression::MultilineOption);
        const auto m = line.match(info);
        if (m.hasMatch() && m.captured(1).trimmed() == QString::fromStdString(title).trimmed()) return spool.filePath(f);
    }
    return {};
}

SheetContext Context(const Project& p) {
    SheetContext ctx{p, {}, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; }};
    ctx.form.Edit[2] = "壁表検証邸";
    return ctx;
}

// Where a page of a spooled document is inked, in points, rendered at 144
// dpi (2 px a point); null when nothing is.
struct Ink {
    double left = 1e9, top = 1e9, right = -1, bottom = -1;
    int pixels = 0;
};
Ink InkOf(const QString& doc) {
    test::PrintTestDir dir;
    test::ToolOutput("pdftoppm", {"-r", "144", "-gray", "-png", "-f", "1", "-l", "1", doc, dir.filePath("page")});
    const QImage img(dir.filePath("page-1.png"));
    Ink ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (qGray(img.pixel(x, y)) > 200) continue;
            ++ink.pixels;
            ink.left = std::min(ink.left, x / 2.0);
            ink.top = std::min(ink.top, y / 2.0);
            ink.right = std::max(ink.right, (x + 1) / 2.0);
            ink.bottom = std::max(ink.bottom, (y + 1) / 2.0);
        }
    return ink;
}

// The printable area of the queues' A4 page in points from its top-left
// corner, portrait or turned to landscape.
struct Area {
    double left, top, right, bottom;
    bool holds(const Ink& i, double slack = 0.5) const {
        return i.left >= left - slack && i.top >= top - slack && i.right <= right + slack && i.bottom <= bottom + slack;
    }
};
Area Printable(bool landscape) {
    return landscape ? Area{36, 18, 842 - 36, 595 - 18} : Area{18, 36, 595 - 18, 842 - 36};
}

TEST(CupsQueue, ThePageIsA4InTheOrientationWithThePrintersMarginsMeasuredFromThePrinter) {
    REQUIRE_QUEUES();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName("rk_a4");
    ASSERT_TRUE(printer.isValid());
    // Portrait: the printer's margins, all wider than 12 pt. Landscape: the
    // printer turns the page onto its paper, so its 36 pt at the top and
    // bottom come to the sides; Qt keeps 36 pt at the top and bottom as well.
    // The printable page at 600 dpi, of the PPD's A4 of 595 x 842 pt:
    // (595 - 36) x (842 - 72) pt, and turned (842 - 72) x (595 - 72) pt, at
    // 600 / 72 px a point.
    const struct {
        Orientation o;
        QMarginsF margins;
        double width, height;
    } cases[] = {{Orientation::Portrait, {18, 36, 18, 36}, 4658.3, 6416.7},
                 {Orientation::Landscape, {36, 36, 36, 36}, 6416.7, 4358.3}};
    for (const auto& c : cases) {
        QtPrintRun run(printer);
        PrintJob& job = run.nextJob();
        job.setOrientation(c.o);
        QPageLayout l = printer.pageLayout();
        l.setUnits(QPageLayout::Point);
        EXPECT_EQ(l.orientation(), c.o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        EXPECT_TRUE(l.pageSize().isEquivalentTo(QPageSize(QPageSize::A4)));
        EXPECT_EQ(l.margins(), c.margins);
        EXPECT_NEAR(job.pageWidth(), c.width, 1.0);
        EXPECT_NEAR(job.pageHeight(), c.height, 1.0);
        run.discard();
    }
}

TEST(CupsQueue, LandscapeAndPortraitSheetsPrintTurnedAndInsideThePrintableArea) {
    REQUIRE_QUEUES();
    const auto p = rk::test::Calculated("two_storey_finished");
    const SheetContext ctx = Context(*p);
    SheetContext borderCtx = Context(*p);
    borderCtx.form.Edit[2] = "外枠";
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName("rk_a4");
    ASSERT_TRUE(printer.isValid());
    const struct {
        SheetRoutine routine;
        bool landscape;
        const char* text;  // a text of the sheet's bottom or right edge
    } sheets[] = {{SheetRoutine::WallSheet1F, true, "壁長"},
                  {SheetRoutine::RigidityPlan1F, false, "Y0"},
                  {SheetRoutine::JudgementFloorLoad, false, "上部構造評点"}};
    std::vector<SheetPrinter> printers;
    for (const auto& s : sheets)
        printers.push_back([&ctx, r = s.routine](PrintJob& job) { PrintSheet(job, ctx, r); });
    // With each, the frame of that sheet around its whole laid-out page.
    for (const auto& s : sheets)
        printers.push_back([&borderCtx, &row = SheetRowOf(s.routine)](PrintJob& job) {
            SheetState st = SheetFrame(job, borderCtx, row);
            SetPen(st.canvas(), clBlack, 4);
            SetBrush(st.canvas(), clWhite, BrushStyle::Clear);
            st.canvas().rectangle(0, 0, st.layout.x, st.layout.y);
            SheetEndJob(st);
        });
    {
        QtPrintRun run(printer);
        PrintSheets(run, printers);
    }
    for (const auto& s : sheets) {
        const SheetRow& row = SheetRowOf(s.routine);
        SCOPED_TRACE(row.name);
        // Each job carries the sheet's title with the plan name.
        const QString doc = SpooledDocument(JobTitle(row, 0, {}, "壁表検証邸"));
        const QString border = SpooledDocument(JobTitle(row, 0, {}, "外枠"));
        ASSERT_FALSE(doc.isEmpty() || border.isEmpty()) << "no spooled document titled " << JobTitle(row, 0, {}, "");
        const QString info = test::ToolOutput("pdfinfo", {doc});
        EXPECT_TRUE(info.contains(QRegularExpression(s.landscape ? "Page size: +842 x 595 pts" : "Page size: +595 x 842 pts")))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression("Page rot: +0\\n"))) << info.toStdString();

        // Every word inside the printable area, the sheet's edge texts among them.
        const Area a = Printable(s.landscape);
        bool found = false;
        for (const test::TextBox& b : test::TextBoxes(doc, 0)) {
            found = found || b.word.contains(QString::fromUtf8(s.text));
            EXPECT_TRUE(b.xMin >= a.left && b.yMin >= a.top && b.xMax <= a.right && b.yMax <= a.bottom)
                << "'" << b.word.toStdString() << "' " << b.xMin << "," << b.yMin << " - " << b.xMax << "," << b.yMax;
        }
        EXPECT_TRUE(found) << s.text;
        // Every drawn pixel too.
        const Ink ink = InkOf(doc);
        EXPECT_GT(ink.pixels, 1000);
        EXPECT_TRUE(a.holds(ink)) << ink.left << "," << ink.top << " - " << ink.right << "," << ink.bottom;

        // The laid-out page's frame: inside the printable area, from the
        // printable page's top-left corner (the margins of the test above),
        // filling it in one side at least.
        const Ink b = InkOf(border);
        const Area page = s.landscape ? Area{36, 36, 842 - 36, 595 - 36} : Area{18, 36, 595 - 18, 842 - 36};
        EXPECT_TRUE(a.holds(b)) << b.left << "," << b.top << " - " << b.right << "," << b.bottom;
        EXPECT_NEAR(b.left, page.left, 0.5);
        EXPECT_NEAR(b.top, page.top, 0.5);
        EXPECT_TRUE(std::abs(b.right - page.right) <= 1 || std::abs(b.bottom - page.bottom) <= 1)
            << b.right << " " << b.bottom;
    }
}

TEST(CupsQueue, AQueueThatIsGoneOrRejectsTheDocumentAtItsEndRefusesTheJob) {
    REQUIRE_QUEUES();
    const auto p = rk::test::Calculated("one_storey_finished");
    const SheetContext ctx = Context(*p);
    // rk_gone is deleted after the printer set-up chose it; rk_late starts
    // rejecting jobs after the job has begun, before its end.
    const struct {
        const char* queue;
        bool beforeBegin;
        const char* tool;
        QStringList args;
    } cases[] = {{"rk_gone", true, "lpadmin", {"-x", "rk_gone"}}, {"rk_late", false, "cupsreject", {"rk_late"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queue);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(c.queue);
        ASSERT_TRUE(printer.isValid());
        if (c.beforeBegin) {
            ASSERT_TRUE(Cups(c.tool, c.args));
        }
        int ended = 0;
        const SheetPrinter sheet = [&](PrintJob& job) {
            SheetState st = SheetFrame(job, ctx, SheetRowOf(SheetRoutine::ColumnWallPlan1F));
            if (!c.beforeBegin) {
                ASSERT_TRUE(Cups(c.tool, c.args));
            }
            ++ended;
            SheetEndJob(st);
        };
        std::string message;
        try {
            QtPrintRun run(printer);
            PrintSheets(run, {sheet});
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        // The program's message, then the system's reason.
        EXPECT_EQ(message.rfind(kPrinterNotReady, 0), 0u) << message;
        EXPECT_NE(message.find('\n'), std::string::npos) << message;
        EXPECT_EQ(ended, c.beforeBegin ? 0 : 1);
    }
}

TEST(CupsQueue, ARejectingQueueEndsThePrintRunWithItsReasonAndTheDialogKeepsItsTicks) {
    REQUIRE_QUEUES();
    StartProgram();
    test::ScriptedResponder responder;
    responder.answer(Answer::Ok, test::Golden("one_storey_finished.rk5"));
    Main_Form()->N82->action()->trigger();
    responder.requests.clear();
    const QString before = ThePrinter().printerName();
    ThePrinter().setPrinterName("rk_reject");
    TForm_Prn* w = Form_Prn();
    w->show();
    for (int i : {0, 1, 2}) w->CheckListBox1->setChecked(i, true);
    w->Button4->click();
    EXPECT_EQ(responder.messages(),
              std::vector<std::string>{PrinterRefusedMessage("トレイに用紙がありません")});
    EXPECT_TRUE(w->visible());
    std::vector<int> ticked;
    for (int i = 0; i < w->CheckListBox1->itemCount(); ++i)
        if (w->CheckListBox1->checked(i)) ticked.push_back(i);
    EXPECT_EQ(ticked, (std::vector<int>{0, 1, 2}));
    w->hide();
    ThePrinter().setPrinterName(before);
    EndProgram();
}

}  // namespace
}  // namespace rk::gui
