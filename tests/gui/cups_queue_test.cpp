// Printing through real CUPS queues of a scheduler that cups_queue_test.sh
// starts for these tests (its spool folder in RK_TEST_CUPS_SPOOL; skipped
// without it). The queues stand for a PostScript laser printer with an A4
// printable area of 18 pt at the sides and 36 pt at the top and bottom, and
// one (rk_wide) for a printer with 30 pt and 50 pt; the scheduler keeps the
// document of every job, as the program handed it over.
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
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/draw/print_run.h"
#include "core/draw/print_selection.h"
#include "core/draw/sheet_frame.h"
#include "core/results/calc_run.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/print_job.h"
#include "gui/print/form_prn.h"
#include "gui/app/app.h"
#include "gui/app/main_form.h"
#include "gui/project/form_ippan.h"

#include "forwarding_print.h"
#include "golden_project.h"
#include "pdf_tools.h"
#include "test_support.h"

namespace rk::gui {
namespace {

QString Spool() { return qEnvironmentVariable("RK_TEST_CUPS_SPOOL"); }

// The queues are the test scheduler's, which CUPS_SERVER names: without it
// the CUPS commands of the tests would reach the system's scheduler.
#define REQUIRE_QUEUES()                                                                        \
    if (Spool().isEmpty() || qEnvironmentVariable("CUPS_SERVER").isEmpty())                     \
        GTEST_SKIP() << "no test scheduler (tests/cups/cups_queue_test.sh)";                    \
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

// Every spooled document by its title.
std::map<QString, QString> SpooledDocuments() {
    std::map<QString, QString> out;
    const QDir spool(Spool());
    static const QRegularExpression line(QStringLiteral("^Title: +(.*)$"), QRegularExpression::MultilineOption);
    for (const QString& f : spool.entryList({"d*"}, QDir::Files, QDir::Name)) {
        const auto m = line.match(test::ToolOutput("pdfinfo", {spool.filePath(f)}));
        if (m.hasMatch()) out[m.captured(1).trimmed()] = spool.filePath(f);
    }
    return out;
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

// A queue and the printable area its PPD gives its A4 paper of 595 x 842
// pt: `side` points at the left and right, `end` at the top and bottom.
struct Queue {
    const char* name;
    double side, end;
};
constexpr Queue kLaser{"rk_a4", 18, 36};
constexpr Queue kWide{"rk_wide", 30, 50};

// An area of an A4 page in points from its top-left corner.
struct Area {
    double left, top, right, bottom;
    bool holds(const Ink& i, double slack = 0.5) const {
        return i.left >= left - slack && i.top >= top - slack && i.right <= right + slack && i.bottom <= bottom + slack;
    }
    bool holds(const test::TextBox& b) const {
        return b.xMin >= left && b.yMin >= top && b.xMax <= right && b.yMax <= bottom;
    }
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// The queue's printable area, portrait or turned to landscape.
Area Printable(const Queue& q, bool landscape) {
    return landscape ? Area{q.end, q.side, 842 - q.end, 595 - q.side} : Area{q.side, q.end, 595 - q.side, 842 - q.end};
}

// The page the program prints on: A4 less the margins the printer keeps.
// Portrait the printer's own; landscape the printer's portrait margins turned
// (its ends at the sides) and Qt's landscape page keeps the ends at the top
// and bottom as well.
Area PrinterPage(const Queue& q, bool landscape) {
    return landscape ? Area{q.end, q.end, 842 - q.end, 595 - q.end} : Area{q.side, q.end, 595 - q.side, 842 - q.end};
}

// The page of the program's PDF file: A4 less 12 pt all round, 4758 x 6817
// px at 600 dpi (571 x 818 pt), or turned.
Area PdfPage(bool landscape) { return landscape ? Area{12, 12, 842 - 12, 595 - 12} : Area{12, 12, 595 - 12, 842 - 12}; }

// Where the PDF page lands on the printer's page: reduced as a whole by the
// smaller ratio of the sides (never enlarged) and centred.
struct Placement {
    double factor, left, top;
    double x(double pdfX) const { return left + factor * (pdfX - 12); }
    double y(double pdfY) const { return top + factor * (pdfY - 12); }
};
Placement Place(const Queue& q, bool landscape) {
    const Area page = PrinterPage(q, landscape), pdf = PdfPage(landscape);
    const double f = std::min({1.0, page.width() / pdf.width(), page.height() / pdf.height()});
    return {f, page.left + (page.width() - f * pdf.width()) / 2, page.top + (page.height() - f * pdf.height()) / 2};
}

TEST(CupsQueue, ThePageIsA4InTheOrientationWithThePrintersMarginsMeasuredFromThePrinter) {
    REQUIRE_QUEUES();
    // Portrait: the printer's margins, all wider than 12 pt. Landscape: the
    // printer turns the page onto its paper, so its margins at the top and
    // bottom come to the sides; Qt keeps them at the top and bottom as well.
    // The printable page at 600 dpi, of the PPD's A4 of 595 x 842 pt, at
    // 600 / 72 px a point: rk_a4 (595 - 36) x (842 - 72) pt, turned
    // (842 - 72) x (595 - 72) pt; rk_wide (595 - 60) x (842 - 100) pt,
    // turned (842 - 100) x (595 - 100) pt. The sheets measure the page of
    // the PDF file all the same.
    const struct {
        const char* queue;
        Orientation o;
        QMarginsF margins;
        double width, height;
    } cases[] = {{"rk_a4", Orientation::Portrait, {18, 36, 18, 36}, 4658.3, 6416.7},
                 {"rk_a4", Orientation::Landscape, {36, 36, 36, 36}, 6416.7, 4358.3},
                 {"rk_wide", Orientation::Portrait, {30, 50, 30, 50}, 4458.3, 6183.3},
                 {"rk_wide", Orientation::Landscape, {50, 50, 50, 50}, 6183.3, 4125.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.queue) + (c.o == Orientation::Landscape ? " landscape" : " portrait"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(c.queue);
        ASSERT_TRUE(printer.isValid());
        QtPrintRun run(printer);
        PrintJob& job = run.nextJob();
        job.setOrientation(c.o);
        QPageLayout l = printer.pageLayout();
        l.setUnits(QPageLayout::Point);
        EXPECT_EQ(l.orientation(), c.o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        EXPECT_TRUE(l.pageSize().isEquivalentTo(QPageSize(QPageSize::A4)));
        EXPECT_EQ(l.margins(), c.margins);
        EXPECT_NEAR(printer.width(), c.width, 1.0);
        EXPECT_NEAR(printer.height(), c.height, 1.0);
        const bool landscape = c.o == Orientation::Landscape;
        EXPECT_EQ(job.pageWidth(), landscape ? 6817 : 4758);
        EXPECT_EQ(job.pageHeight(), landscape ? 4758 : 6817);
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
        const Area a = Printable(kLaser, s.landscape);
        bool found = false;
        for (const test::TextBox& b : test::TextBoxes(doc, 0)) {
            found = found || b.word.contains(QString::fromUtf8(s.text));
            EXPECT_TRUE(a.holds(b)) << "'" << b.word.toStdString() << "' " << b.xMin << "," << b.yMin << " - "
                                    << b.xMax << "," << b.yMax;
        }
        EXPECT_TRUE(found) << s.text;
        // Every drawn pixel too.
        const Ink ink = InkOf(doc);
        EXPECT_GT(ink.pixels, 1000);
        EXPECT_TRUE(a.holds(ink)) << ink.left << "," << ink.top << " - " << ink.right << "," << ink.bottom;

        // The laid-out page's frame: the page of the PDF file, reduced and
        // centred on the printer's page (the margins of the test above),
        // filling it in one side at least, inside the printable area.
        const Ink b = InkOf(border);
        const Area page = PrinterPage(kLaser, s.landscape), pdf = PdfPage(s.landscape);
        const Placement at = Place(kLaser, s.landscape);
        EXPECT_TRUE(a.holds(b)) << b.left << "," << b.top << " - " << b.right << "," << b.bottom;
        EXPECT_NEAR(b.left, at.x(pdf.left), 0.5);
        EXPECT_NEAR(b.top, at.y(pdf.top), 0.5);
        EXPECT_NEAR(b.right, at.x(pdf.right), 1.0);
        EXPECT_NEAR(b.bottom, at.y(pdf.bottom), 1.0);
        EXPECT_TRUE(std::abs(b.right - page.right) <= 1 || std::abs(b.bottom - page.bottom) <= 1)
            << b.right << " " << b.bottom;
    }
}

// The spooled documents' files.
QStringList SpoolFiles() { return QDir(Spool()).entryList({"d*"}, QDir::Files, QDir::Name); }

// Every spooled document but those of `before` by its title.
std::map<QString, QString> SpooledDocuments(const QStringList& before) {
    static const QRegularExpression line(QStringLiteral("^Title: +(.*)$"), QRegularExpression::MultilineOption);
    const QDir spool(Spool());
    std::map<QString, QString> docs;
    for (const QString& f : SpoolFiles()) {
        if (before.contains(f)) continue;
        const auto m = line.match(test::ToolOutput("pdfinfo", {spool.filePath(f)}));
        if (m.hasMatch()) docs[m.captured(1).trimmed()] = spool.filePath(f);
    }
    return docs;
}

int PageCount(const QString& doc) {
    static const QRegularExpression pages(QStringLiteral("Pages: +(\\d+)"));
    return pages.match(test::ToolOutput("pdfinfo", {doc})).captured(1).toInt();
}

// The inked pixels of a page of a document rendered in gray at `dpi`.
struct InkMask {
    int width = 0, height = 0;
    std::vector<char> dark;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && dark[y * width + x]; }
    // The same with every pixel inked that has an inked pixel at most `r`
    // pixels away in either direction.
    InkMask grown(int r) const {
        InkMask across = *this, out = *this;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int i = -r; i <= r && !across.dark[y * width + x]; ++i) across.dark[y * width + x] = at(x + i, y);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int j = -r; j <= r && !out.dark[y * width + x]; ++j) out.dark[y * width + x] = across.at(x, y + j);
        return out;
    }
};
InkMask PageInk(const QString& doc, int page, double dpi) {
    test::PrintTestDir dir;
    const QString n = QString::number(page);
    test::ToolOutput("pdftoppm", {"-r", QString::number(dpi, 'f', 4), "-gray", "-singlefile", "-f", n, "-l", n, doc,
                                  dir.filePath("page")});
    const QImage img = QImage(dir.filePath("page.pgm")).convertToFormat(QImage::Format_Grayscale8);
    InkMask m{img.width(), img.height(), std::vector<char>(static_cast<size_t>(img.width()) * img.height())};
    for (int y = 0; y < img.height(); ++y) {
        const uchar* line = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x) m.dark[y * m.width + x] = line[x] <= 200;
    }
    return m;
}

// The share of the inked pixels of `a` that have an inked pixel of `b` at
// most two pixels away, a pixel (x, y) of `a` lying on (x + dx, y + dy) of `b`.
double Covered(const InkMask& a, const InkMask& b, int dx, int dy) {
    const InkMask near = b.grown(2);
    long dark = 0, covered = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y)) {
                ++dark;
                if (near.at(x + dx, y + dy)) ++covered;
            }
    return dark == 0 ? 1.0 : static_cast<double>(covered) / dark;
}

// The score run, then the N-value run, of a golden fixture, without snow.
struct Calculated {
    std::unique_ptr<Project> project;
    GeneralItemsForm form;
};
Calculated CalculatedWithNValues(const std::string& fixture) {
    Calculated c;
    c.project = RunCalculation(*rk::test::Calculated(fixture, 0, c.form), c.form, CalcItem::NValue, 0);
    return c;
}

// On a printer whose printable page is smaller than the page of the PDF file,
// every sheet is the PDF page reduced as a whole and centred: the sheets of
// both lists of the print dialog, each printed into a PDF file of its own
// and on each queue, compared page by page. The reduction, by hand from the
// pages of the first test and the PDF page of 571 x 818 pt:
//   rk_a4   portrait  min(559 / 571, 770 / 818) = 0.9413
//           landscape min(770 / 818, 523 / 571) = 0.9159
//   rk_wide portrait  min(535 / 571, 742 / 818) = 0.9071
//           landscape min(742 / 818, 495 / 571) = 0.8669
TEST(CupsQueue, EverySheetIsThePdfPageReducedAsAWholeAndCentred) {
    REQUIRE_QUEUES();
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "poppler-utils are not installed";
    const Calculated c = CalculatedWithNValues("two_storey_finished");
    ASSERT_TRUE(c.project);
    const PrintState state = DecidePrintState(*c.project);
    std::vector<ListEntry> entries;
    for (PrintList list : {PrintList::Diagnosis, PrintList::NValue})
        for (const ListEntry& e : ListEntries(*c.project, state, list)) entries.push_back(e);
    ASSERT_GT(entries.size(), 30u);
    test::PrintTestDir dir;
    const struct {
        Queue queue;
        const char* plan;
        double portrait, landscape;
    } queues[] = {{kLaser, "縮小検証Ａ", 0.9413, 0.9159}, {kWide, "縮小検証Ｂ", 0.9071, 0.8669}};
    for (const auto& q : queues) {
        SCOPED_TRACE(q.queue.name);
        SheetContext ctx{*c.project, c.form, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; }};
        ctx.form.Edit[2] = q.plan;
        std::vector<SheetPrinter> sheets;
        std::vector<double> reductions(entries.size(), 0.0);
        std::set<std::string> titles;
        for (size_t k = 0; k < entries.size(); ++k) {
            const ListEntry& e = entries[k];
            titles.insert(JobTitle(SheetRowOf(e.routine), 0, e.entry, q.plan));
            sheets.push_back([&ctx, e, &reduction = reductions[k]](PrintJob& job) {
                PrintSheet(job, ctx, e.routine, e.entry);
                reduction = static_cast<QtPrintJob&>(job).reduction();
            });
            test::PrintSheetsToPdf(dir.filePath(QString("%1_%2.pdf").arg(q.queue.name).arg(k)),
                                   {[&ctx, e](PrintJob& job) { PrintSheet(job, ctx, e.routine, e.entry); }});
        }
        ASSERT_EQ(titles.size(), entries.size()) << "job titles that are not one for each sheet";
        const QStringList before = SpoolFiles();
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setPrinterName(q.queue.name);
            ASSERT_TRUE(printer.isValid());
            QtPrintRun run(printer);
            PrintSheets(run, sheets);
        }
        const std::map<QString, QString> spooled = SpooledDocuments(before);
        for (size_t k = 0; k < entries.size(); ++k) {
            const ListEntry& e = entries[k];
            const SheetRow& row = SheetRowOf(e.routine);
            SCOPED_TRACE(std::string(row.name) + " " + e.entry);
            const bool landscape = row.orientation == Orientation::Landscape;
            const Placement at = Place(q.queue, landscape);
            EXPECT_NEAR(at.factor, landscape ? q.landscape : q.portrait, 0.0001);
            EXPECT_NEAR(reductions[k], at.factor, 0.0005);
            const QString pdf = dir.filePath(QString("%1_%2.pdf").arg(q.queue.name).arg(k));
            const auto found = spooled.find(QString::fromStdString(JobTitle(row, 0, e.entry, q.plan)));
            ASSERT_NE(found, spooled.end()) << "no spooled document";
            const QString doc = found->second;
            const int pages = PageCount(pdf);
            ASSERT_GT(pages, 0);
            ASSERT_EQ(PageCount(doc), pages);

            // Every word where the reduced PDF page puts it, as large as
            // there within 1 %, and inside the printable area.
            const Area printable = Printable(q.queue, landscape);
            const auto wanted = test::TextBoxes(pdf), printed = test::TextBoxes(doc, 0);
            ASSERT_EQ(printed.size(), wanted.size());
            std::vector<bool> taken(printed.size(), false);
            for (const test::TextBox& w : wanted) {
                const double left = at.x(w.xMin), top = at.y(w.yMin), right = at.x(w.xMax), bottom = at.y(w.yMax);
                size_t best = printed.size();
                double bestDistance = 1e9;
                for (size_t i = 0; i < printed.size(); ++i) {
                    const test::TextBox& b = printed[i];
                    if (taken[i] || b.page != w.page || b.word != w.word) continue;
                    const double d = std::abs(b.xMin - left) + std::abs(b.yMin - top);
                    if (d < bestDistance) best = i, bestDistance = d;
                }
                ASSERT_LT(best, printed.size()) << "'" << w.word.toStdString() << "' not printed";
                taken[best] = true;
                const test::TextBox& b = printed[best];
                const double slackX = 0.01 * (right - left) + 0.05, slackY = 0.01 * (bottom - top) + 0.05;
                EXPECT_TRUE(std::abs(b.xMin - left) <= slackX && std::abs(b.xMax - right) <= slackX &&
                            std::abs(b.yMin - top) <= slackY && std::abs(b.yMax - bottom) <= slackY)
                    << "page " << w.page << " '" << w.word.toStdString() << "' " << b.xMin << "," << b.yMin << " - "
                    << b.xMax << "," << b.yMax << ", not " << left << "," << top << " - " << right << "," << bottom;
                EXPECT_TRUE(printable.holds(b)) << "'" << b.word.toStdString() << "' outside the printable area";
            }

            // Every inked pixel: the PDF page at 144 dpi (2 px a point) and
            // the printed page at 144 dpi over the factor lie on each other
            // pixel for pixel, and the ink stays inside the printable area.
            for (int page = 1; page <= pages; ++page) {
                SCOPED_TRACE("page " + std::to_string(page));
                const InkMask a = PageInk(pdf, page, 144), b = PageInk(doc, page, 144 / at.factor);
                ASSERT_TRUE(a.width > 0 && b.width > 0);
                const int dx = static_cast<int>(std::lround(2 * at.left / at.factor - 24));
                const int dy = static_cast<int>(std::lround(2 * at.top / at.factor - 24));
                EXPECT_GE(Covered(a, b, dx, dy), 0.99);
                EXPECT_GE(Covered(b, a, -dx, -dy), 0.99);
                double inkLeft = 1e9, inkTop = 1e9, inkRight = -1, inkBottom = -1;
                for (int y = 0; y < b.height; ++y)
                    for (int x = 0; x < b.width; ++x)
                        if (b.at(x, y)) {
                            inkLeft = std::min(inkLeft, x * at.factor / 2);
                            inkTop = std::min(inkTop, y * at.factor / 2);
                            inkRight = std::max(inkRight, (x + 1) * at.factor / 2);
                            inkBottom = std::max(inkBottom, (y + 1) * at.factor / 2);
                        }
                EXPECT_TRUE(printable.holds(Ink{inkLeft, inkTop, inkRight, inkBottom, 1}))
                    << inkLeft << "," << inkTop << " - " << inkRight << "," << inkBottom;
            }
        }
    }
}

// A queue deleted, or set to reject jobs without a reason, before the job
// begins or while its sheet is drawn: the job is refused with a message that
// says what became of the queue, the same whenever it happened.
TEST(CupsQueue, AQueueThatIsGoneOrRejectsJobsRefusesTheJobSayingSo) {
    REQUIRE_QUEUES();
    const auto p = rk::test::Calculated("one_storey_finished");
    const SheetContext ctx = Context(*p);
    // A queue that is gone: the scheduler's own words for a printer it does
    // not have (in the C locale of the tests), after the line that says they
    // are the system's; never the error of the document's hand-over.
    const std::string gone =
        std::string(kPrinterNotReady) + "\n" + kPrinterSystemRefused + "\nThe printer or class does not exist.";
    const std::string rejects = std::string(kPrinterNotReady) + "\n" + kQueueRejectsJobs;
    // rk_gone is deleted after the printer set-up chose it, rk_vanish while
    // the sheet is drawn; rk_late starts rejecting jobs, without a reason,
    // while the sheet is drawn, so its document is refused when it is handed
    // over.
    const struct {
        const char* queue;
        bool beforeBegin;
        const char* tool;
        QStringList args;
        std::string message;
    } cases[] = {{"rk_gone", true, "lpadmin", {"-x", "rk_gone"}, gone},
                 {"rk_vanish", false, "lpadmin", {"-x", "rk_vanish"}, gone},
                 {"rk_late", false, "cupsreject", {"rk_late"}, rejects}};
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
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(ended, c.beforeBegin ? 0 : 1);
    }
}

TEST(CupsQueue, ARejectingQueueEndsThePrintRunWithItsReasonAndTheDialogKeepsItsTicks) {
    REQUIRE_QUEUES();
    StartProgram();
    test::ScriptedResponder responder;
    responder.answer(Answer::Ok, test::GoldenCopy("one_storey_finished.rk5"));
    Main_Form()->N82->action()->trigger();
    responder.requests.clear();
    const QString before = ThePrinter().printerName();
    ThePrinter().setPrinterName("rk_reject");
    TForm_Prn* w = Form_Prn();
    w->show();
    for (int i : {0, 1, 2}) w->CheckListBox1->setChecked(i, true);
    w->Button4->click();
    // A press through a printer queue asks for no file.
    EXPECT_TRUE(responder.of(DialogKind::SaveFile).empty());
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

// A run whose queue starts rejecting jobs part-way, with the reason given or
// without one: before the job of sheet `at` is handed out (the operator
// rejects jobs between two sheets), or while that sheet is drawn, so that
// its document is refused when it is handed over.
class RejectingPartWay : public rk::test::ForwardingPrintRun {
public:
    RejectingPartWay(std::shared_ptr<PrintRun> run, std::string queue, size_t at, bool betweenJobs,
                     std::string reason)
        : ForwardingPrintRun(std::move(run)), queue_(std::move(queue)), at_(at), betweenJobs_(betweenJobs),
          reason_(std::move(reason)) {}
    PrintJob& nextJob() override {
        const size_t index = jobs_++;
        if (index == at_ && betweenJobs_) reject();
        PrintJob& job = run_->nextJob();
        if (index != at_ || betweenJobs_) return job;
        late_ = std::make_unique<LateJob>(job, *this);
        return *late_;
    }
    void reject() {
        QStringList args;
        if (!reason_.empty()) args << "-r" << QString::fromStdString(reason_);
        ASSERT_TRUE(Cups("cupsreject", args << QString::fromStdString(queue_)));
    }

private:
    // The job of the sheet while whose end the queue starts rejecting.
    class LateJob : public rk::test::ForwardingPrintJob {
    public:
        LateJob(PrintJob& job, RejectingPartWay& run) : ForwardingPrintJob(job), run_(run) {}
        void endDoc() override {
            run_.reject();
            job_.endDoc();
        }

    private:
        RejectingPartWay& run_;
    };

    std::string queue_;
    size_t at_;
    bool betweenJobs_;
    std::string reason_;
    size_t jobs_ = 0;
    std::unique_ptr<LateJob> late_;
};

// A queue that starts rejecting part-way through a print of five sheets:
// the message names how many of them the printer was handed and the first
// it was not, and gives the operator's reason, or, without one, says that
// the printer takes no jobs, whether the refusal comes before a sheet or at
// its hand-over. Each sheet handed over is whole in the spool; the refused
// one is not there at all; the ticks stay.
TEST(CupsQueue, AQueueThatStartsRejectingPartWaySaysWhatWentOut) {
    REQUIRE_QUEUES();
    StartProgram();
    test::ScriptedResponder responder;
    responder.answer(Answer::Ok, test::GoldenCopy("one_storey_finished.rk5"));
    Main_Form()->N82->action()->trigger();
    const QString before = ThePrinter().printerName();
    ThePrinter().setPrinterName("rk_partial");
    TForm_Prn* w = Form_Prn();
    w->Clock = [] { return LocalTime{2024, 3, 5, 14, 7, 9}; };
    // The titles of the five sheets of one storey without results, and the
    // pages of each.
    const std::vector<std::string> titles = {"一般事項・補強方針", "１階壁・柱 伏図", "１階･壁仕様 伏図",
                                             "１階軸組要素伏図", "基礎伏図"};
    const int pages[] = {3, 1, 1, 1, 1};
    const struct {
        const char* plan;  // a plan name of its own, so that its jobs are told apart in the spool
        size_t at;
        bool betweenJobs;
        const char* reason;
        std::string message;
    } cases[] = {
        {"途中拒否邸", 2, true, "トナーを交換してください",
         std::string(kPrinterNotReady) +
             "\n5枚のシートのうち2枚をプリンターに渡しました。3枚目の「１階･壁仕様 伏図」から後は印刷されていません。"
             "\nトナーを交換してください"},
        {"途中停止邸", 1, true, "",
         std::string(kPrinterNotReady) +
             "\n5枚のシートのうち1枚をプリンターに渡しました。2枚目の「１階壁・柱 伏図」から後は印刷されていません。"
             "\n" + kQueueRejectsJobs},
        {"受渡拒否邸", 3, false, "",
         std::string(kPrinterNotReady) +
             "\n5枚のシートのうち3枚をプリンターに渡しました。4枚目の「１階軸組要素伏図」から後は印刷されていません。"
             "\n" + kQueueRejectsJobs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        Form_Ippan()->Edit2->setText(c.plan);
        PrintRuns::setFactory([&] {
            return std::make_shared<RejectingPartWay>(std::make_shared<QtPrintRun>(ThePrinter()), "rk_partial", c.at,
                                                      c.betweenJobs, c.reason);
        });
        w->show();
        for (int i = 0; i < 5; ++i) w->CheckListBox1->setChecked(i, true);
        responder.requests.clear();
        w->Button4->click();
        EXPECT_EQ(responder.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(w->CheckListBox1->itemCount(), 5);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(w->CheckListBox1->checked(i)) << i;
        const std::map<QString, QString> spooled = SpooledDocuments();
        for (size_t k = 0; k < titles.size(); ++k) {
            SCOPED_TRACE(titles[k]);
            const auto it = spooled.find(QString::fromStdString(titles[k] + " " + c.plan));
            const QString doc = it == spooled.end() ? QString() : it->second;
            if (k >= c.at) {
                EXPECT_TRUE(doc.isEmpty()) << doc.toStdString();
                continue;
            }
            ASSERT_FALSE(doc.isEmpty());
            const QString info = test::ToolOutput("pdfinfo", {doc});
            EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +%1\\n").arg(pages[k]))))
                << info.toStdString();
        }
        w->hide();
        ASSERT_TRUE(Cups("cupsaccept", {"rk_partial"}));
    }
    PrintRuns::setFactory(nullptr);
    ThePrinter().setPrinterName(before);
    EndProgram();
}

}  // namespace
}  // namespace rk::gui
