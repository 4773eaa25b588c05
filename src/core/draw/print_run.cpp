#include "core/draw/print_run.h"

#include <stdexcept>

namespace rk {

void PrintSheets(PrintRun& run, const std::vector<SheetPrinter>& sheets) {
    for (const SheetPrinter& sheet : sheets) {
        PrintJob* job = nullptr;
        try {
            job = &run.nextJob();
            sheet(*job);
        } catch (...) {
            if (job) job->abort();
            run.discard();
            throw;
        }
    }
    run.finish();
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
    if (over()) return;
    if (!jobs_.empty() && !jobs_.back()->ended()) jobs_.back()->abort();
    discarded_ = true;
}

}  // namespace rk
