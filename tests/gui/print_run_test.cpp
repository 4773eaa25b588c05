// Print runs on the program's printer: one PDF per press, failures that
// leave nothing, the question for a file when there is no printer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/draw/print_run.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/print_job.h"
#include "test_support.h"

#include "pdf_tools.h"

namespace rk::gui {
namespace {

bool HavePoppler() { return !QStandardPaths::findExecutable("pdfinfo").isEmpty(); }

QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void PrintToPdf(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
}

const char* const kHeader = "ロクサム　　　計画名：A棟 　 2024/3/05 pm 02:07:09";

// Three sheets: portrait with two pages, landscape with one, portrait with
// one; the texts name the sheet and page.
std::vector<SheetPrinter> ThreeSheets() {
    auto sheet = [](Orientation o, std::vector<std::string> pages) {
        return [o, pages](PrintJob& job) {
            job.setOrientation(o);
            job.beginDoc();
            for (size_t i = 0; i < pages.size(); ++i) {
                if (i > 0) job.newPage();
                Canvas& c = job.canvas();
                c.brush.style = BrushStyle::Clear;
                c.font = Font{"MS Ｐ明朝", 9, 0, clBlack};
                c.textOut(266, 28, kHeader);
                c.font = Font{"MS Pゴシック", 12, 0, clBlack};
                c.textOut(364, 252, pages[i]);
            }
            job.endDoc();
        };
    };
    return {sheet(Orientation::Portrait, {"一枚目　１頁 ｶﾀｶﾅ", "一枚目　２頁"}),
            sheet(Orientation::Landscape, {"二枚目　横向き"}), sheet(Orientation::Portrait, {"三枚目　縦向き"})};
}

TEST(PrintRunTest, ThePdfPageIsA4At600DpiWithTwelvePointMargins) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, dir.filePath("a.pdf"));
    QtPrintRun run(printer);
    ASSERT_TRUE(run.ready());
    PrintJob& job = run.nextJob();
    job.setOrientation(Orientation::Portrait);
    EXPECT_EQ(job.pageWidth(), 4758);
    EXPECT_EQ(job.pageHeight(), 6817);
    job.setOrientation(Orientation::Landscape);
    EXPECT_EQ(job.pageWidth(), 6817);
    EXPECT_EQ(job.pageHeight(), 4758);
    run.discard();
    EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

TEST(PrintRunTest, ASheetLaidOutLargerThanThePageIsDrawnReducedToFitIt) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, dir.filePath("fit.pdf"));
    {
        QtPrintRun run(printer);
        QtPrintJob& job = static_cast<QtPrintJob&>(run.nextJob());
        job.setOrientation(Orientation::Portrait);
        // Twice as wide as the page, as high: half the size.
        job.fitLayout(2 * 4758, 6817);
        EXPECT_DOUBLE_EQ(job.fit(), 0.5);
        job.beginDoc();
        job.newPage();
        Canvas& c = job.canvas();
        SetPen(c, clBlack, 40, PenStyle::InsideFrame);
        SetBrush(c, clWhite, BrushStyle::Clear);
        c.rectangle(0, 0, 2 * 4758, 6817);
        job.endDoc();
        run.finish();
    }
    // The second page at 72 dpi: the frame (20 px wide, 2.4 pt, inside its
    // bounds) from the margin's corner (12 pt) to 12 + 4758 x 72 / 600 =
    // 583 pt across and 12 + 6817 / 2 x 72 / 600 = 421 pt down.
    test::ToolOutput("pdftoppm", {"-r", "72", "-gray", "-png", "-f", "2", "-l", "2", dir.filePath("fit.pdf"),
                                  dir.filePath("p")});
    const QImage img(dir.filePath("p-2.png"));
    ASSERT_FALSE(img.isNull());
    auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    EXPECT_TRUE(dark(300, 13) && dark(300, 419) && dark(13, 200) && dark(581, 200));
    EXPECT_FALSE(dark(300, 424) || dark(300, 600) || dark(300, 200));
}

TEST(PrintRunTest, OnePressMakesOnePdfWithEverySheetInOrder) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
    test::PrintTestDir dir;
    const QString pdf = dir.filePath("計画.pdf");
    test::PrintSheetsToPdf(pdf, ThreeSheets());
    EXPECT_EQ(Entries(dir.path()), QStringList{"計画.pdf"});

    const QString info = test::ToolOutput("pdfinfo", {"-f", "1", "-l", "4", pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +4\\n"))) << info.toStdString();
    static const QRegularExpression size("Page +(\\d) size: +([\\d.]+) x ([\\d.]+) pts");
    int seen = 0;
    for (auto m = size.globalMatch(info); m.hasNext(); ++seen) {
        auto hit = m.next();
        const int page = hit.captured(1).toInt();
        double w = hit.captured(2).toDouble(), h = hit.captured(3).toDouble();
        if (page == 3) std::swap(w, h);  // the landscape sheet
        EXPECT_NEAR(w, 595.276, 1.0) << "page " << page;
        EXPECT_NEAR(h, 841.89, 1.0) << "page " << page;
    }
    EXPECT_EQ(seen, 4);

    const char* expected[] = {"一枚目 １頁 ｶﾀｶﾅ", "一枚目 ２頁", "二枚目 横向き", "三枚目 縦向き"};
    for (int page = 1; page <= 4; ++page) {
        const QString text = test::LaidOutPageText(pdf, page);
        EXPECT_TRUE(text.contains(test::Folded(QString::fromUtf8(kHeader)))) << text.toStdString();
        for (int other = 1; other <= 4; ++other)
            EXPECT_EQ(text.contains(QString::fromUtf8(expected[other - 1])), other == page)
                << "page " << page << ": " << text.toStdString();
    }

    const QString fonts = test::ToolOutput("pdffonts", {pdf});
    for (const char* family : {"IPAPGothic", "IPAPMincho"}) {
        QRegularExpression row(QString("\\n\\S*%1\\S* .* yes +\\S+ +\\S+ +\\d+ +\\d+").arg(family));
        EXPECT_TRUE(row.match(fonts).hasMatch()) << family << " embedded?\n" << fonts.toStdString();
    }

    // The header stands with its top-left corner at device (266, 28): the
    // device origin lies 100 px inside the sheet, 72 / 600 pt per pixel.
    const QString bbox = test::ToolOutput("pdftotext", {"-bbox-layout", "-enc", "UTF-8", "-f", "1", "-l", "1", pdf, "-"});
    static const QRegularExpression line("<line xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"");
    double bestX = 1e9, bestY = 1e9;
    for (auto m = line.globalMatch(bbox); m.hasNext();) {
        auto hit = m.next();
        if (hit.captured(2).toDouble() < bestY) {
            bestX = hit.captured(1).toDouble();
            bestY = hit.captured(2).toDouble();
        }
    }
    EXPECT_NEAR(bestX, (100 + 266) * 72.0 / 600, 1.0);
    // The box's top lies between the text's top and its top plus a
    // fraction of the 9 pt font, depending on how the font states its ascent.
    EXPECT_GE(bestY, (100 + 28) * 72.0 / 600 - 1.0);
    EXPECT_LE(bestY, (100 + 28) * 72.0 / 600 + 3.0);
}

TEST(PrintRunTest, AFailedSheetLeavesTheFileAtTheTargetAsItWas) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("old.pdf");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the earlier print");
    }
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, pdf);
    QtPrintRun run(printer);
    std::vector<SheetPrinter> sheets = ThreeSheets();
    sheets[1] = [](PrintJob& job) {
        job.beginDoc();
        job.canvas().textOut(0, 0, "half");
        throw std::runtime_error("sheet failed");
    };
    EXPECT_THROW(PrintSheets(run, sheets), std::runtime_error);
    EXPECT_EQ(Contents(pdf), QByteArray("the earlier print"));
    EXPECT_EQ(Entries(dir.path()), QStringList{"old.pdf"});
}

// A PDF target is saved as a project file is: onto a new name or a regular
// file only. Anything else is refused with the PDF message and the reason,
// before a sheet is drawn, and stays what it was; nothing is left beside it.
TEST(PrintRunTest, AFileThatCannotBeWrittenShowsTheMessageAndLeavesNothing) {
    QTemporaryDir dir;
    QFile(dir.filePath("plain")).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir("sub");
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    const bool device =
        ::mknod(QFile::encodeName(dir.filePath("device")).constData(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
    ASSERT_TRUE(QFile::link("loop", dir.filePath("loop")));
    struct Case {
        QString target;
        std::string reason;
    };
    // A folder that cannot be written in: for everybody, one that is a file;
    // for users other than root, one without write permission too.
    std::vector<Case> cases = {{dir.filePath("plain/out.pdf"), std::strerror(ENOTDIR)},
                               {dir.filePath("sub"), "フォルダです"},
                               {dir.filePath("pipe"), "通常のファイルではありません"},
                               {dir.filePath("loop"), std::strerror(ELOOP)}};
    if (device) cases.push_back({dir.filePath("device"), "通常のファイルではありません"});
    if (geteuid() != 0) {
        QDir(dir.path()).mkdir("locked");
        QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
        cases.push_back({dir.filePath("locked/out.pdf"), std::strerror(EACCES)});
    }
    const QStringList before = Entries(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        QPrinter printer(QPrinter::HighResolution);
        PrintToPdf(printer, c.target);
        QtPrintRun run(printer);
        int drawn = 0;
        std::vector<SheetPrinter> sheets = ThreeSheets();
        sheets[0] = [&drawn, first = sheets[0]](PrintJob& job) {
            first(job);
            ++drawn;
        };
        try {
            PrintSheets(run, sheets);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), "PDFファイルに書き込めません！\n" + c.target.toStdString() + "\n（" + c.reason + "）");
        }
        EXPECT_EQ(drawn, 0);
    }
    EXPECT_EQ(Entries(dir.path()), before);
    EXPECT_TRUE(QFileInfo(dir.filePath("pipe")).isFile() == false && QFileInfo::exists(dir.filePath("pipe")));
    EXPECT_TRUE(QFileInfo(dir.filePath("loop")).isSymLink());
    EXPECT_EQ(Entries(dir.filePath("sub")), QStringList{});
    if (geteuid() != 0) {
        EXPECT_EQ(Entries(dir.filePath("locked")), QStringList{});
        QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// Neither a printer nor a chosen file: the press asks for a PDF file.
class NoPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
        PrintRuns::setFactory([this] { return std::make_shared<QtPrintRun>(printer); });
    }
    void TearDown() override { PrintRuns::setFactory(nullptr); }
    QPrinter printer{QPrinter::HighResolution};
    QTemporaryDir dir;
    test::ScriptedResponder responder;
};

TEST_F(NoPrinterTest, ThePressAsksForAPdfFileAndPrintsIntoIt) {
    ASSERT_FALSE(QtPrintRun(printer).ready());
    const QString pdf = dir.filePath("A棟.pdf");
    responder.answer(Answer::Ok, pdf.toStdString());
    std::shared_ptr<PrintRun> run = PrintRuns::begin("A棟");
    ASSERT_TRUE(run);
    auto asked = responder.of(DialogKind::SaveFile);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].caption, "PDFファイルに印刷");
    // Without a project's folder, in the working folder.
    EXPECT_EQ(asked[0].fileName, QDir::currentPath().toStdString() + "/A棟.pdf");
    EXPECT_EQ(asked[0].folder, "");
    EXPECT_EQ(QtNameFilters(asked[0].filter), "PDF (*.pdf)");
    PrintSheets(*run, ThreeSheets());
    EXPECT_TRUE(QFile::exists(pdf));
    // The set-up's choice stays as it was.
    EXPECT_TRUE(printer.outputFileName().isEmpty());
}

TEST_F(NoPrinterTest, CancelEndsThePressAndAnAnswerWithoutANameGetsThePdfMessage) {
    responder.answer(Answer::Cancel);
    EXPECT_EQ(PrintRuns::begin("A棟"), nullptr);

    responder.answer(Answer::Ok, "");
    try {
        PrintRuns::begin("A棟");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "PDFファイルに書き込めません！\n（ファイル名がありません）");
    }
    EXPECT_TRUE(Entries(dir.path()).isEmpty());
    EXPECT_TRUE(responder.of(DialogKind::Error).empty());
}

// The printer set up to print into a file: each run asks for its file and
// never prints into the set-up's file unasked.
TEST(PrintRunTest, IntoTheSetUpsFileEachRunAsksForItsFile) {
    QTemporaryDir dir;
    const QString setUp = dir.filePath("setup.pdf");
    ThePrinter().setOutputFormat(QPrinter::PdfFormat);
    ThePrinter().setOutputFileName(setUp);
    test::ScriptedResponder responder;
    // A folder chosen is refused as every target that is no file: the PDF
    // message with the path and the reason, before anything is drawn.
    const std::string folder = dir.path().toStdString();
    const struct {
        Answer answer;
        std::string chosen;
        bool run;             // a run is begun
        std::string message;  // of the press, empty for none
    } cases[] = {{Answer::Ok, dir.filePath("chosen.pdf").toStdString(), true, {}},
                 {Answer::Cancel, {}, false, {}},
                 {Answer::Ok, {}, false, "PDFファイルに書き込めません！\n（ファイル名がありません）"},
                 {Answer::Ok, folder, true, "PDFファイルに書き込めません！\n" + folder + "\n（フォルダです）"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        responder.requests.clear();
        responder.answer(c.answer, c.chosen);
        std::shared_ptr<PrintRun> run;
        std::string message;
        int drawn = 0;
        try {
            run = PrintRuns::begin("A棟", "_N値", dir.filePath("計画").toStdString());
            if (run) {
                std::vector<SheetPrinter> sheets = ThreeSheets();
                sheets[0] = [&drawn, first = sheets[0]](PrintJob& job) {
                    first(job);
                    ++drawn;
                };
                PrintSheets(*run, sheets);
            }
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        const auto asked = responder.of(DialogKind::SaveFile);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].caption, "PDFファイルに印刷");
        EXPECT_EQ(asked[0].fileName, dir.filePath("計画/A棟_N値.pdf").toStdString());
        EXPECT_EQ(static_cast<bool>(run), c.run);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(drawn, c.run && c.message.empty() ? 1 : 0);
    }
    EXPECT_EQ(Entries(dir.path()), QStringList{"chosen.pdf"});
    // The set-up's choice stays as it was.
    EXPECT_EQ(ThePrinter().outputFileName(), setUp);
    ThePrinter().setOutputFileName(QString());
    ThePrinter().setOutputFormat(QPrinter::NativeFormat);
}

TEST(PrintRunTest, ARecordingRunWithoutPrinterGetsTheChosenFile) {
    test::ScriptedResponder responder;
    test::RecordedPrinting printing;
    printing.hasPrinter = false;
    const std::string pdf = test::TestFolder().toStdString() + "/plan.pdf";
    responder.answer(Answer::Ok, pdf);
    std::shared_ptr<PrintRun> run = PrintRuns::begin("plan");
    ASSERT_TRUE(run);
    ASSERT_EQ(printing.runs.size(), 1u);
    EXPECT_EQ(printing.runs[0]->file(), pdf);
}

}  // namespace
}  // namespace rk::gui
