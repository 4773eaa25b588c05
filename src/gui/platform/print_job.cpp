#include "gui/platform/print_job.h"

#include <QBuffer>
#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <stdexcept>

#include "core/text/linefile.h"
#include "gui/platform/dialogs.h"

#ifdef RK_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace rk::gui {

namespace {

constexpr int kDpi = 600;
// 12 pt is 100 px at 600 dpi.
constexpr double kMarginPt = 12.0;

const char* const kPdfCaption = "PDFファイルに印刷";
const char* const kPdfFilter = "PDF (*.pdf)|*.pdf";
// The reason given where the question for the PDF file was answered
// without a name.
const char* const kNoPdfFileName = "ファイル名がありません";

QPageLayout::Orientation QtOrientation(Orientation o) {
    return o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

std::function<std::shared_ptr<PrintRun>()>& Factory() {
    static std::function<std::shared_ptr<PrintRun>()> f;
    return f;
}

// A refusal with the reason the queue's operator gave, or with the printer
// system's own text (systemText).
[[noreturn]] void Refuse(const std::string& reason = {}, bool systemText = false) {
    throw std::runtime_error(PrinterRefusedMessage(reason, systemText));
}

// The least margins of the printer's page in points.
QMarginsF LeastMargins(const QPrinter& printer) {
    QPageLayout l = printer.pageLayout();
    l.setUnits(QPageLayout::Point);
    return l.minimumMargins();
}

QMarginsF Wider(const QMarginsF& a, const QMarginsF& b) {
    return {std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
            std::max(a.bottom(), b.bottom())};
}

#ifdef RK_HAVE_CUPS
// The queue and instance of a printer name ("queue/instance").
struct QueueName {
    QByteArray queue, instance;
    explicit QueueName(const QString& name) {
        const qsizetype slash = name.indexOf('/');
        queue = (slash < 0 ? name : name.left(slash)).toLocal8Bit();
        if (slash >= 0) instance = name.mid(slash + 1).toLocal8Bit();
    }
};

// The printer's state message as the scheduler reports it (the reason given
// when the queue was set to reject jobs), empty where there is none.
std::string StateMessage(const char* uri) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    std::string message;
    if (response) {
        if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT)) {
            if (const char* text = ippGetString(a, 0, nullptr)) message = text;
        }
        ippDelete(response);
    }
    return message;
}

// What the printer system says of the queue now: whether it is there (the
// system's own words where it is not) and takes jobs, and the reason given
// when it was set to reject them.
struct QueueState {
    bool found = false;
    std::string missing;  // the system's text of the lookup that found no queue
    bool accepting = true;
    std::string reason;
};

QueueState StateOf(const QString& printerName) {
    QueueState state;
    const QueueName name(printerName);
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.queue.constData(),
                                         name.instance.isEmpty() ? nullptr : name.instance.constData());
    if (!dest) {
        if (const char* text = cupsLastErrorString()) state.missing = text;
        return state;
    }
    state.found = true;
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
    state.accepting = !(accepting && std::string(accepting) == "false");
    if (!state.accepting && uri) state.reason = StateMessage(uri);
    // The state message the scheduler sets where no reason was given is no
    // reason of the operator's.
    if (state.reason == "Rejecting Jobs") state.reason.clear();
    cupsFreeDests(1, dest);
    return state;
}

// Throws the refusal of a queue that is gone or rejects jobs, in the same
// words whether that is found before a job begins or when its document is
// handed over: the system's own text of the lookup for a queue that is gone,
// the operator's reason, else kQueueRejectsJobs, for one that rejects jobs.
void RefuseUnlessTakingJobs(const QueueState& state) {
    if (!state.found) Refuse(state.missing, true);
    if (!state.accepting) Refuse(state.reason.empty() ? std::string(kQueueRejectsJobs) : state.reason);
}
#endif

// Throws the refusal when the printer system does not take jobs for the
// queue now: the queue is gone or rejects jobs.
void CheckQueue(const QString& printerName) {
#ifdef RK_HAVE_CUPS
    RefuseUnlessTakingJobs(StateOf(printerName));
#else
    (void)printerName;
#endif
}

// Throws the refusal when the printer system did not take the document
// that the job has just handed over: as CheckQueue where the queue is now
// gone or rejects jobs (the error of the hand-over itself, such as a file
// not found for a queue deleted meanwhile, would not say so), else with the
// system's text of the hand-over.
void CheckHandedOver(const QString& printerName) {
#ifdef RK_HAVE_CUPS
    if (cupsLastError() < IPP_STATUS_ERROR_BAD_REQUEST) return;
    const std::string systemText = cupsLastErrorString() ? cupsLastErrorString() : "";
    RefuseUnlessTakingJobs(StateOf(printerName));
    Refuse(systemText, true);
#else
    (void)printerName;
#endif
}

}  // namespace

bool PrintsIntoFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

std::string PdfWriteFailedMessage(const QString& path, const std::string& reason) {
    std::string message = "PDFファイルに書き込めません！";
    if (!path.isEmpty()) message += "\n" + QDir::toNativeSeparators(path).toStdString();
    if (!reason.empty()) message += "\n（" + reason + "）";
    return message;
}

std::string PrinterRefusedMessage(const std::string& reason, bool systemText) {
    std::string message = kPrinterNotReady;
    if (reason.empty()) return message;
    if (systemText) message += "\n" + std::string(kPrinterSystemRefused);
    return message + "\n" + reason;
}

// ---- QtPrintJob

QtPrintJob::QtPrintJob(QtPrintRun& run) : run_(run), canvas_(nullptr, kDpi) { canvas_.setUnhintedText(true); }

QtPrintJob::~QtPrintJob() {
    if (painter_.isActive()) {
        run_.printer_.abort();
        painter_.end();
    }
}

void QtPrintJob::setPrinterPage() const {
    if (pageSet_ || run_.toFile()) return;
    run_.setPrinterPage(orientation_);
    pageSet_ = true;
}

void QtPrintJob::setOrientation(Orientation o) {
    if (begun_) throw std::logic_error("orientation of a begun print job");
    orientation_ = o;
    pageSet_ = false;
    setPrinterPage();
}

QSize QtPrintJob::filePage() const { return QtPrintRun::fileLayout(orientation_).paintRectPixels(kDpi).size(); }

// A sheet is laid out on the page of the PDF file whichever way it prints;
// to a printer its page is set and checked first all the same.
int QtPrintJob::pageWidth() const {
    setPrinterPage();
    return filePage().width();
}

int QtPrintJob::pageHeight() const {
    setPrinterPage();
    return filePage().height();
}

void QtPrintJob::fitLayout(int width, int height) {
    if (begun_) throw std::logic_error("layout of a begun print job");
    fit_ = 1.0;
    if (width > 0) fit_ = std::min(fit_, static_cast<double>(pageWidth()) / width);
    if (height > 0) fit_ = std::min(fit_, static_cast<double>(pageHeight()) / height);
}

void QtPrintJob::measurePrinterPage() {
    reduction_ = 1.0;
    if (run_.toFile()) return;
    const QSize page = filePage();
    const QPrinter& printer = run_.printer_;
    printable_ = QSizeF(printer.width(), printer.height());
    reduction_ = std::min({1.0, printable_.width() / page.width(), printable_.height() / page.height()});
}

void QtPrintJob::applyFit() {
    QPainter* p = canvas_.painter();
    if (!p) return;
    p->resetTransform();
    if (!run_.toFile()) {
        // The page of the PDF file, reduced as a whole where the printable
        // page is smaller, in the middle of the printable page.
        const QSize page = filePage();
        p->translate((printable_.width() - reduction_ * page.width()) / 2,
                     (printable_.height() - reduction_ * page.height()) / 2);
        if (reduction_ < 1.0) p->scale(reduction_, reduction_);
    }
    if (fit_ < 1.0) p->scale(fit_, fit_);
}

void QtPrintJob::beginDoc() {
    if (begun_) throw std::logic_error("print job already begun");
    if (!run_.ready()) throw std::runtime_error(kPrinterNotReady);
    if (run_.toFile()) {
        QPainter* p = run_.beginPdfSheet(QtPrintRun::fileLayout(orientation_));
        begun_ = true;
        canvas_.setPainter(p, nullptr);
        applyFit();
        return;
    }
    QPrinter& printer = run_.printer_;
    setPrinterPage();
    CheckQueue(printer.printerName());
    printer.setDocName(title_);
    if (!painter_.begin(&printer)) Refuse();
    measurePrinterPage();
    begun_ = true;
    canvas_.setPainter(&painter_, nullptr);
    applyFit();
}

void QtPrintJob::newPage() {
    if (!open()) throw std::logic_error("new page outside a print job");
    if (run_.toFile()) run_.newPdfPage();
    else if (!run_.printer_.newPage()) Refuse();
    applyFit();
}

void QtPrintJob::endDoc() {
    if (!open()) throw std::logic_error("end outside a print job");
    const bool toPrinter = painter_.isActive();
    const bool handedOver = !toPrinter || painter_.end();
    canvas_.setPainter(nullptr, nullptr);
    ended_ = true;
    if (!handedOver) Refuse();
    if (toPrinter) CheckHandedOver(run_.printer_.printerName());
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
    if (PrintsIntoFile(printer_)) target_ = printer_.outputFileName();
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

QPageLayout QtPrintRun::fileLayout(Orientation o) {
    const QMarginsF ours(kMarginPt, kMarginPt, kMarginPt, kMarginPt);
    return QPageLayout(QPageSize(QPageSize::A4), QtOrientation(o), ours, QPageLayout::Point);
}

void QtPrintRun::setPrinterPage(Orientation o) {
    QPrinter& p = printer_;
    p.setFullPage(false);
    p.setResolution(kDpi);
    // A4 first: the printer gives the least margins of its own A4 with it.
    if (!p.setPageSize(QPageSize(QPageSize::A4))) Refuse();
    // The printer turns a landscape page onto its paper, so the margins of
    // its portrait page apply turned; either way round, as the printer
    // decides the direction.
    if (!p.setPageOrientation(QPageLayout::Portrait)) Refuse();
    const QMarginsF portrait = LeastMargins(p);
    if (!p.setPageOrientation(QtOrientation(o))) Refuse();
    QMarginsF least = LeastMargins(p);
    if (o == Orientation::Landscape) {
        const qreal across = std::max(portrait.top(), portrait.bottom());
        const qreal along = std::max(portrait.left(), portrait.right());
        least = Wider(least, QMarginsF(across, along, across, along));
    }
    const QMarginsF margins = Wider(least, QMarginsF(kMarginPt, kMarginPt, kMarginPt, kMarginPt));
    if (!p.setPageMargins(margins, QPageLayout::Point)) Refuse();
    // What the printer now reports: A4 in the orientation asked for.
    const QPageLayout l = p.pageLayout();
    const QSizeF paper = l.fullRect(QPageLayout::Point).size();
    const bool landscape = paper.width() > paper.height();
    if (!l.pageSize().isEquivalentTo(QPageSize(QPageSize::A4)) || l.orientation() != QtOrientation(o) ||
        landscape != (o == Orientation::Landscape))
        Refuse();
}

PrintJob& QtPrintRun::nextJob() {
    if (over_) throw std::logic_error("print run already ended");
    if (job_ && job_->open()) throw std::logic_error("the sheet before has not ended");
    job_.reset();
    job_ = std::make_unique<QtPrintJob>(*this);
    return *job_;
}

void QtPrintRun::writeFailed(const std::string& reason) {
    const QString path = target_;
    closePdf(false);
    over_ = true;
    throw std::runtime_error(PdfWriteFailedMessage(path, reason));
}

QPainter* QtPrintRun::beginPdfSheet(const QPageLayout& pageLayout) {
    if (!writer_) {
        // A target the document could not be saved onto is refused before
        // anything is drawn.
        try {
            CheckCommitTarget(target_.toStdString());
        } catch (const InOutError& e) {
            writeFailed(e.cause());
        }
        file_ = std::make_unique<QBuffer>();
        if (!file_->open(QIODevice::WriteOnly)) writeFailed();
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
    const bool ended = !pdfPainter_.isActive() || pdfPainter_.end();
    writer_.reset();
    if (!file_) return;
    const std::unique_ptr<QBuffer> document = std::move(file_);
    if (!keep) return;
    if (!ended) throw std::runtime_error(PdfWriteFailedMessage(target_));
    try {
        const QByteArray& bytes = document->data();
        CommitFile(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), target_.toStdString());
    } catch (const InOutError& e) {
        throw std::runtime_error(PdfWriteFailedMessage(target_, e.cause()));
    }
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

std::shared_ptr<PrintRun> PrintRuns::begin(const std::string& planName, const std::string& nameTail,
                                           const std::string& folder) {
    std::shared_ptr<PrintRun> run = Factory() ? Factory()() : std::make_shared<QtPrintRun>(ThePrinter());
    // Into the file of the set-up, each press would write the same file over
    // what the press before wrote: it asks, as without a printer.
    const bool intoFile = PrintsIntoFile(ThePrinter());
    if (run->ready() && !intoFile) return run;
    // The proposal is a file in the project's folder, whatever folder the
    // program is working in (an Open that was refused may have moved it).
    std::string file = PdfFileProposal(planName, nameTail);
    if (!file.empty()) {
        const QDir in = folder.empty() ? QDir::current() : QDir(QString::fromStdString(folder));
        file = QDir::cleanPath(in.absoluteFilePath(QString::fromStdString(file))).toStdString();
    }
    if (!Dialogs::saveFile(kPdfFilter, file, kPdfCaption, true, folder)) return nullptr;
    if (file.empty()) throw std::runtime_error(PdfWriteFailedMessage({}, kNoPdfFileName));
    // A target that cannot be written (a folder, a link to one, a pipe) is
    // refused by the run before its first sheet is drawn, with the reason.
    run->printToFile(file);
    if (!run->ready()) throw std::runtime_error(kPrinterNotReady);
    return run;
}

void PrintRuns::setFactory(std::function<std::shared_ptr<PrintRun>()> factory) { Factory() = std::move(factory); }

}  // namespace rk::gui
