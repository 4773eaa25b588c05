#pragma once
// Printing on the program's printer (ThePrinter in dialogs.h), as the
// printer set-up left it.
//
// One print press is one QtPrintRun. Every sheet is laid out on the page of
// the PDF file whichever way it prints: A4 in the sheet's orientation at 600
// dpi with margins of 12 pt (100 px), so the page a sheet measures is 4758 x
// 6817 px, or turned. To a PDF file, every sheet of the run goes into one
// document in print order, each from a new page in its own orientation, on
// that page; the file is the one the press asked for (PrintRuns::begin).
// The document is written to a temporary file beside the target and renamed
// over it when the run finishes; a discarded or failed run leaves nothing.
//
// To a printer, each sheet is one job of its own, named by its title: A4 in
// the sheet's orientation at 600 dpi, with margins of 12 pt or the printer's
// own where those are wider (in landscape also those of the printer's
// portrait page turned, since the printer turns the landscape page onto its
// paper); the page is measured from the printer after the orientation is
// set, and a printer that refuses that page refuses the job. The page of the
// PDF file is drawn on the printer's printable page as a whole, text and
// lines together, reduced by one factor where the printable page is smaller
// (the smaller of the two ratios of the sides, never above 1) and centred
// on it: on any printer a sheet is the PDF page, only smaller where the
// printer needs it. A job that the printer system refuses (a queue that
// rejects jobs or is gone, a document that cannot be handed over) ends with
// kPrinterNotReady and the reason (PrinterRefusedMessage): where the queue
// rejects jobs, the one its operator gave, else kQueueRejectsJobs; else the
// system's own text after a Japanese line that says so, for a queue that is
// gone its text of the queue. The reason is the same whether the refusal
// comes before the job begins or when its document is handed over.
//
// A sheet laid out on a page larger than its page (fitLayout) is drawn
// reduced by one factor more on every page of its job.
#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

#include "core/draw/print_run.h"
#include "gui/platform/qt_canvas.h"

class QBuffer;
class QPageLayout;
class QPdfWriter;
class QPrinter;

namespace rk::gui {

class QtPrintRun;

// One sheet of a QtPrintRun.
class QtPrintJob : public PrintJob {
public:
    explicit QtPrintJob(QtPrintRun& run);
    ~QtPrintJob() override;

    void setOrientation(Orientation o) override;
    Orientation orientation() const override { return orientation_; }
    int pageWidth() const override;
    int pageHeight() const override;
    void setTitle(const std::string& title) override { title_ = QString::fromStdString(title); }
    void fitLayout(int width, int height) override;
    void beginDoc() override;
    void newPage() override;
    void endDoc() override;
    void abort() override;
    bool aborted() const override;
    Canvas& canvas() override { return canvas_; }

    // Begun and neither ended nor aborted.
    bool open() const { return begun_ && !ended_ && !aborted_; }
    // The factor fitLayout reduces every page by (1: as laid out).
    double fit() const { return fit_; }
    // To a printer, once begun: the factor the page of the PDF file is
    // reduced by onto the printer's printable page (1: not reduced, and
    // always into a PDF file).
    double reduction() const { return reduction_; }

private:
    // To a printer: A4 in the orientation set in the printer, once.
    void setPrinterPage() const;
    // The page of the PDF file in the orientation, in device pixels.
    QSize filePage() const;
    // To a printer: its printable page and the reduction onto it.
    void measurePrinterPage();
    // The reduction onto the printer's page and that of fitLayout on the
    // painter of the page.
    void applyFit();

    QtPrintRun& run_;
    Orientation orientation_ = Orientation::Portrait;
    mutable bool pageSet_ = false;
    QString title_;
    double fit_ = 1.0;
    QSizeF printable_;  // to a printer, in device pixels
    double reduction_ = 1.0;
    QPainter painter_;  // to a printer: the job's own
    QtCanvas canvas_;
    bool begun_ = false;
    bool ended_ = false;
    bool aborted_ = false;
};

class QtPrintRun : public PrintRun {
public:
    // The printer's choice as the printer set-up left it: its printer queue,
    // or the PDF file it names.
    explicit QtPrintRun(QPrinter& printer);
    // A run that has not finished is discarded.
    ~QtPrintRun() override;

    bool ready() const override;
    bool handsOverEachSheet() const override { return !toFile(); }
    void printToFile(const std::string& path) override;
    PrintJob& nextJob() override;
    void finish() override;
    void discard() override;

    // The PDF file the run writes; empty when it prints to the printer.
    QString target() const { return target_; }

private:
    friend class QtPrintJob;

    bool toFile() const { return !target_.isEmpty(); }
    // The page of a sheet in the PDF file.
    static QPageLayout fileLayout(Orientation o);
    // Sets the printer to A4 in the orientation with its margins; throws
    // kPrinterNotReady when the printer refuses it.
    void setPrinterPage(Orientation o);
    // Into the PDF file: the painter of the document, on a new page in this
    // layout (the first sheet opens the document).
    QPainter* beginPdfSheet(const QPageLayout& layout);
    void newPdfPage();
    void closePdf(bool keep);
    [[noreturn]] void writeFailed(const std::string& reason = {});

    QPrinter& printer_;
    QString target_;
    std::unique_ptr<QBuffer> file_;  // the document until the run finishes
    std::unique_ptr<QPdfWriter> writer_;
    QPainter pdfPainter_;
    std::unique_ptr<QtPrintJob> job_;
    bool pdfAborted_ = false;
    bool over_ = false;
};

// The service every print press goes through.
class PrintRuns {
public:
    // The run of one press. Where the printer set-up chose a printer, the
    // printer's. Where it chose a PDF file, every press first asks for the
    // file to print into ("PDFファイルに印刷", proposing the plan name,
    // `nameTail` and ".pdf" in `folder`, the working folder when that is
    // empty; the dialog opens there), so that no press replaces a file
    // unasked. Without a printer and without a chosen file it asks likewise;
    // without a plan name it proposes no name. Null when the question is
    // cancelled. Throws std::runtime_error with the PDF message
    // (PdfWriteFailedMessage), before any job begins, when the answer names
    // no file; a file the run cannot write (a folder among them) is refused
    // by the run with its reason before the first sheet is drawn.
    static std::shared_ptr<PrintRun> begin(const std::string& planName, const std::string& nameTail = {},
                                           const std::string& folder = {});

    // Tests make the runs in place of the printer's; null restores it.
    static void setFactory(std::function<std::shared_ptr<PrintRun>()> factory);
};

// Whether the printer is set to print into a PDF file, as the printer
// set-up leaves it when it chose a file.
bool PrintsIntoFile(const QPrinter& printer);

// The message of a PDF file that cannot be written, with its path (where
// there is one) and, where there is one, the reason on lines of their own.
std::string PdfWriteFailedMessage(const QString& path, const std::string& reason = {});

// The message of a job the printer refuses: kPrinterNotReady, and the
// reason on a line of its own where there is one. The reason is the one the
// queue's operator gave, or the printer system's own text (systemText,
// often English), which follows kPrinterSystemRefused.
std::string PrinterRefusedMessage(const std::string& reason, bool systemText = false);
inline constexpr const char* kPrinterSystemRefused = "印刷システムが受け付けませんでした。システムからの説明：";
// The reason of a queue set to reject jobs without a reason of its own.
inline constexpr const char* kQueueRejectsJobs = "プリンターがジョブを受け付けない状態です。";

}  // namespace rk::gui
