/*
 * Prints a list of sheets through a PrintRun, using one job per sheet. If a sheet fails,
 * PrintSheets aborts its job, discards the run, and rethrows. When some sheets were already handed
 * to the printer, it adds a line naming the first sheet that did not print. PdfFileProposal builds
 * a PDF file name from a plan name. RecordingPrintRun stores its jobs and checks call order: a job
 * that has begun must end or abort before the next one or finish, and nothing may follow finish or
 * discard.
 */
#include "core/draw/print_run.h"

#include <stdexcept>

#include "core/text/cp932.h"

namespace rk {

namespace {

// The message of the error being handled; empty for one that is no
// std::exception.
std::string MessageOfCurrentError() {
    // A bare throw rethrows the exception currently being handled, so this helper may only be
    // called inside a catch block.
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return {};
    }
}

}  // namespace

void PrintSheets(PrintRun& run, const std::vector<SheetPrinter>& sheets, const std::vector<std::string>& names) {
    // Only a run that hands over each sheet, given sheet names, gets the added line.
    const bool tellWhatWentOut = run.handsOverEachSheet() && !names.empty();
    for (size_t k = 0; k < sheets.size(); ++k) {
        // job stays null if nextJob itself throws, so abort is only called on a job that exists.
        PrintJob* job = nullptr;
        try {
            job = &run.nextJob();
            sheets[k](*job);
        } catch (...) {
            if (job) job->abort();
            run.discard();
            // k > 0 means at least one sheet was handed over. A failure on the first sheet, or one
            // with no message, rethrows the original exception.
            std::string message = tellWhatWentOut && k > 0 ? MessageOfCurrentError() : std::string();
            if (message.empty()) throw;
            const std::string line = PartlyPrintedLine(k, sheets.size(), k < names.size() ? names[k] : std::string());
            const size_t end = message.find('\n');
            // The line goes after the message's first line. For example, "Paper jam\nretry"
            // becomes "Paper jam\n<line>\nretry".
            message.insert(end == std::string::npos ? message.size() : end, "\n" + line);
            throw std::runtime_error(message);
        }
    }
    // finish is reached only after every sheet has printed without throwing.
    run.finish();
}

std::string PartlyPrintedLine(size_t handedOver, size_t total, const std::string& firstNotPrinted) {
    return std::to_string(total) + "枚のシートのうち" + std::to_string(handedOver) + "枚をプリンターに渡しました。" +
           std::to_string(handedOver + 1) + "枚目の「" + firstNotPrinted + "」から後は印刷されていません。";
}

std::string PdfFileProposal(std::string_view planName, std::string_view nameTail) {
    // An empty plan name gives an empty proposal, not ".pdf".
    if (planName.empty()) return {};
    const std::string name = std::string(planName) + std::string(nameTail);
    std::string out;
    out.reserve(name.size() + 4);
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // A nonzero length from ControlCharLength means the whole sequence becomes one underscore,
        // and i skips past its remaining bytes.
        if (const size_t control = ControlCharLength(name, i)) {
            out += '_';
            i += control - 1;
        } else if (c == '/' || c == '\\' || (c == '.' && i == 0)) {
            out += '_';
        } else {
            out += c;
        }
    }
    return out + ".pdf";
}

void RecordingPrintRun::failInJob(size_t index, std::string message) {
    failures_.emplace_back(index, std::move(message));
}

PrintJob& RecordingPrintRun::nextJob() {
    if (over()) throw std::logic_error("print run already ended");
    if (!jobs_.empty()) {
        const RecordingPrintJob& last = *jobs_.back();
        if (last.begun() && !last.ended() && !last.aborted()) throw std::logic_error("the sheet before has not ended");
    }
    auto job = std::make_unique<RecordingPrintJob>(width_, height_);
    // A failure is attached to the job whose position equals its index. Several failures with the
    // same index are each passed to failAtEnd.
    for (const auto& [index, message] : failures_)
        if (index == jobs_.size()) job->failAtEnd(message);
    jobs_.push_back(std::move(job));
    return *jobs_.back();
}

void RecordingPrintRun::finish() {
    if (over()) throw std::logic_error("print run already ended");
    if (!jobs_.empty()) {
        const RecordingPrintJob& last = *jobs_.back();
        if (last.begun() && !last.ended() && !last.aborted()) throw std::logic_error("the last sheet has not ended");
    }
    finished_ = true;
}

void RecordingPrintRun::discard() {
    // Calling discard after the run has already ended does nothing.
    if (over()) return;
    // Only the last job can still be open, because nextJob refuses to start a new job while an
    // earlier one is unended.
    if (!jobs_.empty() && !jobs_.back()->ended()) jobs_.back()->abort();
    discarded_ = true;
}

}  // namespace rk
