#pragma once
// Helpers of the GUI tests that print sheets into a PDF file through the Qt
// print run and look into it through poppler-utils.
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "core/canvas/canvas.h"
#include "core/draw/plan_print.h"
#include "core/draw/print_run.h"
#include "gui/platform/print_job.h"

namespace rk::gui::test {

// A folder for a test's PDF and page images; RK_KEEP_PRINT_TEST=1 keeps it
// to look at the pages.
class PrintTestDir : public QTemporaryDir {
public:
    PrintTestDir() { setAutoRemove(qEnvironmentVariableIsEmpty("RK_KEEP_PRINT_TEST")); }
};

// The sheets printed in one run into the PDF file `pdf`, as the printer
// set up to print into that file at high resolution prints them.
inline void PrintSheetsToPdf(const QString& pdf, const std::vector<SheetPrinter>& sheets) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QtPrintRun run(printer);
    PrintSheets(run, sheets);
}

// What a command-line tool prints on its standard output.
inline QString ToolOutput(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every run of blanks, ideographic spaces and line breaks folded into one
// blank, the ends trimmed.
inline QString Folded(QString s) {
    static const QRegularExpression spaces(QStringLiteral("[ \\x{3000}\\n]+"));
    return s.replace(spaces, QStringLiteral(" ")).trimmed();
}

// The text of one page of a PDF as pdftotext gives it in `mode` ("-layout"
// or "-raw"), folded.
inline QString PageText(const QString& pdf, int page, const QString& mode) {
    const QString n = QString::number(page);
    return Folded(ToolOutput("pdftotext", {mode, "-enc", "UTF-8", "-f", n, "-l", n, pdf, "-"}));
}

// The text of one page of a PDF as pdftotext lays it out, folded.
inline QString LaidOutPageText(const QString& pdf, int page) { return PageText(pdf, page, "-layout"); }

// A word of a PDF page as `pdftotext -bbox` gives it, in points from the
// page's top-left corner, with the paint rectangle of its page: the page
// less `margin` points on each side.
struct TextBox {
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    QString word;
};

inline std::vector<TextBox> TextBoxes(const QString& pdf, double margin = 12.0) {
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" yMax=\"([0-9.-]+)\">(.*)</word>"));
    std::vector<TextBox> boxes;
    int n = 0;
    double width = 0, height = 0;
    const QStringList lines = ToolOutput("pdftotext", {"-bbox", "-enc", "UTF-8", pdf, "-"}).split('\n');
    for (const QString& line : lines) {
        if (const auto m = page.match(line); m.hasMatch()) {
            ++n;
            width = m.captured(1).toDouble();
            height = m.captured(2).toDouble();
        } else if (const auto w = word.match(line); w.hasMatch()) {
            boxes.push_back({n, w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                             w.captured(4).toDouble(), margin, margin, width - margin, height - margin,
                             w.captured(5)});
        }
    }
    return boxes;
}

// A device pixel of the 600 dpi page (whose origin lies 100 px inside the
// sheet) in the 150 dpi image of the sheet.
inline QPoint At150(Point device) { return {(device.x + 100) / 4, (device.y + 100) / 4}; }

// The device point a quarter along a plan segment printed from origin `o`.
inline Point Quarter(const PageUnits& u, PlanOrigin o, const TPlanSegment& s) {
    const Point a = MapPlan(u, o, s.X1, s.Y1), b = MapPlan(u, o, s.X2, s.Y2);
    return {(3 * a.x + b.x) / 4, (3 * a.y + b.y) / 4};
}

}  // namespace rk::gui::test
