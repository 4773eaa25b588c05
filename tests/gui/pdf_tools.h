#pragma once
// Helpers of the GUI tests that look into the PDF files the program writes,
// through poppler-utils.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "core/draw/canvas.h"

namespace rk::gui::test {

// What a command-line tool prints on its standard output.
inline QString ToolOutput(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of one page of a PDF as pdftotext lays it out, every run of
// blanks, ideographic spaces and line breaks folded into one blank.
inline QString LaidOutPageText(const QString& pdf, int page) {
    static const QRegularExpression spaces(QStringLiteral("[ \\x{3000}\\n]+"));
    const QString n = QString::number(page);
    return ToolOutput("pdftotext", {"-layout", "-enc", "UTF-8", "-f", n, "-l", n, pdf, "-"}).replace(spaces, " ");
}

// A device pixel of the 600 dpi page (whose origin lies 100 px inside the
// sheet) in the 150 dpi image of the sheet.
inline QPoint At150(Point device) { return {(device.x + 100) / 4, (device.y + 100) / 4}; }

}  // namespace rk::gui::test
