#include "gui/platform/print_job.h"

#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <stdexcept>

#include "gui/platform/dialogs.h"

namespace rk::gui {

namespace {

constexpr int kDpi = 600;
constexpr double kMarginMm = 100.0 * 25.4 / kDpi;

QString NumberedFile(const QString& chosen) {
    static QHash<QString, int> used;
    int n = ++used[chosen];
    if (n == 1) return chosen;
    QString base = chosen;
    QString ext;
    if (base.endsWith(".pdf", Qt::CaseInsensitive)) {
        ext = base.right(4);
        base.chop(4);
    }
    return base + "-" + QString::number(n) + ext;
}

}  // namespace

QtPrintJob::QtPrintJob() : QtPrintJob(ThePrinter()) {}

QtPrintJob::QtPrintJob(QPrinter& printer) : printer_(printer), canvas_(nullptr, kDpi) { setUpPage(); }

QtPrintJob::~QtPrintJob() {
    if (painter_.isActive()) painter_.end();
    if (!chosenFile_.isEmpty()) printer_.setOutputFileName(chosenFile_);
}

void QtPrintJob::setUpPage() {
    printer_.setResolution(kDpi);
    printer_.setFullPage(false);
    QPageLayout layout(QPageSize(QPageSize::A4),
                       orientation_ == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    printer_.setPageLayout(layout);
}

void QtPrintJob::setOrientation(Orientation o) {
    orientation_ = o;
    setUpPage();
}

int QtPrintJob::pageWidth() const { return printer_.pageLayout().paintRectPixels(kDpi).width(); }
int QtPrintJob::pageHeight() const { return printer_.pageLayout().paintRectPixels(kDpi).height(); }

void QtPrintJob::beginDoc() {
    if (painter_.isActive()) throw std::logic_error("print job already begun");
    bool toFile = printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty();
    if (!toFile && (printer_.outputFormat() != QPrinter::NativeFormat || !printer_.isValid() ||
                    printer_.printerName().isEmpty()))
        throw std::runtime_error("プリンターの準備ができていません");
    if (toFile) {
        chosenFile_ = printer_.outputFileName();
        outputFile_ = NumberedFile(chosenFile_);
        printer_.setOutputFileName(outputFile_);
    }
    setUpPage();
    if (!painter_.begin(&printer_)) throw std::runtime_error("プリンターの準備ができていません");
    canvas_.setPainter(&painter_, nullptr);
}

void QtPrintJob::newPage() {
    if (!painter_.isActive()) throw std::logic_error("new page outside a print job");
    printer_.newPage();
}

void QtPrintJob::endDoc() {
    if (painter_.isActive()) painter_.end();
    canvas_.setPainter(nullptr, nullptr);
    if (!chosenFile_.isEmpty()) {
        printer_.setOutputFileName(chosenFile_);
        chosenFile_.clear();
    }
}

bool QtPrintJob::aborted() const { return printer_.printerState() == QPrinter::Aborted; }

}  // namespace rk::gui
