#pragma once
// The output of one press of a print button.
//
// A run hands out one PrintJob per printed sheet, in print order, and ends
// with finish or discard. On a printer each job is a job of its own; into a
// PDF file the run writes every sheet of the press into one document, which
// appears at its target only when the run finishes.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/canvas/canvas.h"

namespace rk {

class PrintRun {
public:
    virtual ~PrintRun() = default;

    // Whether the run has somewhere to print: a printer, or a PDF file.
    virtual bool ready() const = 0;
    // Whether each sheet is handed over as its job ends (a printer), so that
    // the sheets before an error are out; not into a PDF file, which an
    // error leaves unwritten.
    virtual bool handsOverEachSheet() const { return false; }
    // Prints the run into this PDF file in place of the printer.
    virtual void printToFile(const std::string& path) = 0;

    // The job of the next sheet. The job before it must have ended or been
    // aborted; throws std::logic_error otherwise or after the run's end.
    virtual PrintJob& nextJob() = 0;
    // Ends the run and hands over what it printed: a PDF file is put in place
    // of its target. Throws std::runtime_error when the file cannot be
    // written; nothing is then left at the target or beside it.
    virtual void finish() = 0;
    // Ends the run after an error: an open job is aborted; into a PDF file
    // nothing is written and a file at the target stays as it was. Jobs that
    // a printer has already been handed stay printed.
    virtual void discard() = 0;
};

// One sheet: draws one whole job, from its frame to its end.
using SheetPrinter = std::function<void(PrintJob&)>;

// Prints the sheets as one job each, in order, and finishes the run. An
// error inside a sheet aborts its job and discards the run before it goes on
// to the caller, so the sheets after it are not begun. Given the sheets'
// names (one per sheet, the sheet's title), an error that ends a run that
// hands over each sheet after at least one sheet went out goes on as a
// std::runtime_error whose message holds, after its first line,
// PartlyPrintedLine: the user sees what is on the printer and what is not.
void PrintSheets(PrintRun& run, const std::vector<SheetPrinter>& sheets, const std::vector<std::string>& names = {});

// "26枚のシートのうち12枚をプリンターに渡しました。13枚目の「…」から後は印刷されていません。"
std::string PartlyPrintedLine(size_t handedOver, size_t total, const std::string& firstNotPrinted);

// The name of the PDF file proposed for a press: the plan name, the tail
// ("_N値" for the N-value sheets) and ".pdf", with every character that
// cannot stand in a file name replaced by "_": a slash or backslash, a
// control character, and a dot at the start (so the name is never "." or
// "..", nor a hidden file). Always the name of a file in the folder it is
// proposed in; empty (nothing proposed) without a plan name.
std::string PdfFileProposal(std::string_view planName, std::string_view nameTail = {});

// The message of a run that has neither a printer nor a file to print to.
inline constexpr const char* kPrinterNotReady = "プリンターの準備ができていません";

// A run that records its jobs, for tests. Its jobs measure the page given
// (portrait sides; landscape swaps them).
class RecordingPrintRun : public PrintRun {
public:
    RecordingPrintRun() = default;
    RecordingPrintRun(int portraitWidth, int portraitHeight) : width_(portraitWidth), height_(portraitHeight) {}

    // Without a printer the run is ready only once printToFile named a file.
    void setHasPrinter(bool has) { hasPrinter_ = has; }
    // The job of this index (0 = the first) throws this message from endDoc.
    void failInJob(size_t index, std::string message);

    bool ready() const override { return hasPrinter_ || !file_.empty(); }
    bool handsOverEachSheet() const override { return hasPrinter_ && file_.empty(); }
    void printToFile(const std::string& path) override { file_ = path; }
    PrintJob& nextJob() override;
    void finish() override;
    void discard() override;

    // The jobs in the order they were handed out, each with its page starts.
    const std::vector<std::unique_ptr<RecordingPrintJob>>& jobs() const { return jobs_; }
    const std::string& file() const { return file_; }
    bool finished() const { return finished_; }
    bool discarded() const { return discarded_; }

private:
    bool over() const { return finished_ || discarded_; }

    int width_ = RecordingPrintJob::kA4Width;
    int height_ = RecordingPrintJob::kA4Height;
    bool hasPrinter_ = true;
    std::string file_;
    std::vector<std::unique_ptr<RecordingPrintJob>> jobs_;
    std::vector<std::pair<size_t, std::string>> failures_;
    bool finished_ = false;
    bool discarded_ = false;
};

}  // namespace rk
