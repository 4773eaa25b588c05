#pragma once
// A print job on the program's printer (see ThePrinter in dialogs.h).
//
// A4 at 600 dpi with a margin of 100 pixels on each side, so that the
// printable page is measured as a printer's would be. When the printer
// set-up chose a PDF file, each job writes a file of its own: the first the
// chosen name, later ones the name with "-2", "-3" ... before ".pdf".
#include <QPainter>
#include <QString>
#include <memory>

#include "core/draw/canvas.h"
#include "gui/platform/qt_canvas.h"

class QPrinter;

namespace rk::gui {

class QtPrintJob : public PrintJob {
public:
    QtPrintJob();
    explicit QtPrintJob(QPrinter& printer);
    ~QtPrintJob() override;

    void setOrientation(Orientation o) override;
    Orientation orientation() const override { return orientation_; }
    int pageWidth() const override;
    int pageHeight() const override;
    void beginDoc() override;
    void newPage() override;
    void endDoc() override;
    bool aborted() const override;
    Canvas& canvas() override { return canvas_; }

    // The file this job wrote to, when it printed to PDF.
    QString outputFile() const { return outputFile_; }

private:
    void setUpPage();

    QPrinter& printer_;
    Orientation orientation_ = Orientation::Portrait;
    QPainter painter_;
    QtCanvas canvas_;
    QString chosenFile_;
    QString outputFile_;
};

}  // namespace rk::gui
