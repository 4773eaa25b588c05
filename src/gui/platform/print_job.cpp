#include "gui/platform/print_job.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <algorithm>
#include <stdexcept>

#include "gui/platform/dialogs.h"

namespace rk::gui {

namespace {

constexpr int kDpi = 600;
// 12 pt is 100 px at 600 dpi.
constexpr double kMarginPt = 12.0;

const char* const kPdfCaption = "PDFファイルに印刷";
const char* const kPdfFilter = "PDF (*.pdf)|*.pdf";

QPageLayout::Orientation QtOrientation(Orientation o) {
    return o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

std::function<std::shared_ptr<PrintRun>()>& Factory() {
    static std::function<std::shared_ptr<PrintRun>()> f;
    return f;
}

}  // namespace

std::string PdfWriteFailedMessage(const QString& path) {
    return "PDFファイルに書き込めません！\n" + QDir::toNativeSeparators(path).toStdString();
}

// ---- QtPrintJob

QtPrintJob::QtPrintJob(QtPrintRun& run) : run_(run), canvas_(nullptr, kDpi) {
    if (!run_.toFile()) run_.printer_.setPageLayout(run_.layout(orientation_));
}

QtPrintJob::~QtPrintJob() {
    if (painter_.isActive()) {
        run_.printer_.abort();
        painter_.end();
    }
}

void QtPrintJob::setOrientation(Orientation o) {
    orientation_ = o;
    // A printer measures its page as it is set; so A4 and the orientation
    // go to it at once.
    if (!run_.toFile() && !begun_) run_.printer_.setPageLayout(run_.layout(o));
}

int QtPrintJob::pageWidth() const { return run_.layout(orientation_).paintRectPixels(kDpi).width(); }
int QtPrintJob::pageHeight() const { return run_.layout(orientation_).paintRectPixels(kDpi).height(); }

void QtPrintJob::beginDoc() {
    if (begun_) throw std::logic_error("print job already begun");
    if (!run_.ready()) throw std::runtime_error(kPrinterNotReady);
    if (run_.toFile()) {
        QPainter* p = run_.beginPdfSheet(run_.layout(orientation_));
        begun_ = true;
        canvas_.setPainter(p, nullptr);
        return;
    }
    QPrinter& printer = run_.printer_;
    printer.setResolution(kDpi);
    printer.setFullPage(false);
    printer.setPageLayout(run_.layout(orientation_));
    if (!painter_.begin(&printer)) throw std::runtime_error(kPrinterNotReady);
    begun_ = true;
    canvas_.setPainter(&painter_, nullptr);
}

void QtPrintJob::newPage() {
    if (!open()) throw std::logic_error("new page outside a print job");
    if (run_.toFile()) run_.newPdfPage();
    else run_.printer_.newPage();
}

void QtPrintJob::endDoc() {
    if (!open()) throw std::logic_error("end outside a print job");
    if (painter_.isActive()) painter_.end();
    canvas_.setPainter(nullptr, nullptr);
    ended_ = true;
}

void QtPrintJob::abort() {
    if (!begun_ || ended_ || aborted_) {
        aborted_ = aborted_ || !ended_;
        return;
    }
    aborted_ = true;
    canvas_.setPainter(nullptr, nullptr);
    if (run_.toFile()) {
        // Pages cannot be taken out of the document: the run can now only
        // be discarded.
        run_.pdfAborted_ = true;
        return;
    }
    run_.printer_.abort();
    if (painter_.isActive()) painter_.end();
}

bool QtPrintJob::aborted() const {
    return aborted_ || (!run_.toFile() && run_.printer_.printerState() == QPrinter::Aborted);
}

// ---- QtPrintRun

QtPrintRun::QtPrintRun(QPrinter& printer) : printer_(printer) {
    if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
        target_ = printer_.outputFileName();
}

QtPrintRun::~QtPrintRun() {
    if (!over_) discard();
}

bool QtPrintRun::ready() const {
    if (toFile()) return true;
    return printer_.outputFormat() == QPrinter::NativeFormat && printer_.isValid() &&
           !printer_.printerName().isEmpty();
}

void QtPrintRun::printToFile(const std::string& path) {
    if (job_) throw std::logic_error("the print run has already begun");
    target_ = QString::fromStdString(path);
}

QPageLayout QtPrintRun::layout(Orientation o) const {
    QMarginsF ours(kMarginPt, kMarginPt, kMarginPt, kMarginPt);
    if (toFile()) return QPageLayout(QPageSize(QPageSize::A4), QtOrientation(o), ours, QPageLayout::Point);
    // The printer's own margins where they are wider than ours.
    QPageLayout l = printer_.pageLayout();
    l.setUnits(QPageLayout::Point);
    l.setPageSize(QPageSize(QPageSize::A4));
    l.setOrientation(QtOrientation(o));
    QMarginsF least = l.minimumMargins();
    l.setMargins(QMarginsF(std::max(ours.left(), least.left()), std::max(ours.top(), least.top()),
                           std::max(ours.right(), least.right()), std::max(ours.bottom(), least.bottom())));
    return l;
}

PrintJob& QtPrintRun::nextJob() {
    if (over_) throw std::logic_error("print run already ended");
    if (job_ && job_->open()) throw std::logic_error("the sheet before has not ended");
    job_.reset();
    job_ = std::make_unique<QtPrintJob>(*this);
    return *job_;
}

void QtPrintRun::writeFailed() {
    const QString path = target_;
    closePdf(false);
    over_ = true;
    throw std::runtime_error(PdfWriteFailedMessage(path));
}

QPainter* QtPrintRun::beginPdfSheet(const QPageLayout& pageLayout) {
    if (!writer_) {
        file_ = std::make_unique<QSaveFile>(target_);
        file_->setDirectWriteFallback(false);
        if (QFileInfo(target_).isDir() || !file_->open(QIODevice::WriteOnly)) writeFailed();
        writer_ = std::make_unique<QPdfWriter>(file_.get());
        writer_->setResolution(kDpi);
        writer_->setCreator(QStringLiteral("ロクサム"));
        writer_->setPageLayout(pageLayout);
        if (!pdfPainter_.begin(writer_.get())) writeFailed();
        return &pdfPainter_;
    }
    // The layout of a new sheet is set just before its first page.
    writer_->setPageLayout(pageLayout);
    newPdfPage();
    return &pdfPainter_;
}

void QtPrintRun::newPdfPage() {
    if (!writer_->newPage()) writeFailed();
}

void QtPrintRun::closePdf(bool keep) {
    if (pdfPainter_.isActive()) pdfPainter_.end();
    writer_.reset();
    if (!file_) return;
    bool written = false;
    if (keep) written = file_->commit();
    else file_->cancelWriting();
    file_.reset();  // removes the temporary file unless committed
    if (keep && !written) throw std::runtime_error(PdfWriteFailedMessage(target_));
}

void QtPrintRun::finish() {
    if (over_) throw std::logic_error("print run already ended");
    if (job_ && job_->open()) throw std::logic_error("the last sheet has not ended");
    if (pdfAborted_) {
        discard();
        throw std::logic_error("a print run with an aborted sheet can only be discarded");
    }
    over_ = true;
    job_.reset();
    closePdf(true);
}

void QtPrintRun::discard() {
    if (over_) return;
    over_ = true;
    if (job_) job_->abort();
    job_.reset();
    closePdf(false);
}

// ---- PrintRuns

std::shared_ptr<PrintRun> PrintRuns::begin(const std::string& planName) {
    std::shared_ptr<PrintRun> run = Factory() ? Factory()() : std::make_shared<QtPrintRun>(ThePrinter());
    if (run->ready()) return run;
    // No printer and no file chosen in the set-up: ask for the file.
    std::string file = planName.empty() ? std::string() : planName + ".pdf";
    if (!Dialogs::saveFile(kPdfFilter, file, kPdfCaption)) return nullptr;
    if (!file.empty() && !QFileInfo(QString::fromStdString(file)).isDir()) run->printToFile(file);
    if (!run->ready()) throw std::runtime_error(kPrinterNotReady);
    return run;
}

void PrintRuns::setFactory(std::function<std::shared_ptr<PrintRun>()> factory) { Factory() = std::move(factory); }

}  // namespace rk::gui
