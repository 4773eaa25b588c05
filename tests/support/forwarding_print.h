#pragma once
// A print job and a print run that hand every call on to another, for the
// tests and the driver that watch a run or change it from outside: a
// subclass overrides only what it watches.
#include <memory>
#include <string>
#include <utility>

#include "core/draw/print_run.h"

namespace rk::test {

class ForwardingPrintJob : public PrintJob {
public:
    explicit ForwardingPrintJob(PrintJob& job) : job_(job) {}
    void setOrientation(Orientation o) override { job_.setOrientation(o); }
    Orientation orientation() const override { return job_.orientation(); }
    int pageWidth() const override { return job_.pageWidth(); }
    int pageHeight() const override { return job_.pageHeight(); }
    void setTitle(const std::string& title) override { job_.setTitle(title); }
    void fitLayout(int width, int height) override { job_.fitLayout(width, height); }
    void beginDoc() override { job_.beginDoc(); }
    void newPage() override { job_.newPage(); }
    void endDoc() override { job_.endDoc(); }
    void abort() override { job_.abort(); }
    bool aborted() const override { return job_.aborted(); }
    Canvas& canvas() override { return job_.canvas(); }

protected:
    PrintJob& job_;
};

class ForwardingPrintRun : public PrintRun {
public:
    explicit ForwardingPrintRun(std::shared_ptr<PrintRun> run) : run_(std::move(run)) {}
    bool ready() const override { return run_->ready(); }
    bool handsOverEachSheet() const override { return run_->handsOverEachSheet(); }
    void printToFile(const std::string& path) override { run_->printToFile(path); }
    PrintJob& nextJob() override { return run_->nextJob(); }
    void finish() override { run_->finish(); }
    void discard() override { run_->discard(); }

protected:
    std::shared_ptr<PrintRun> run_;
};

}  // namespace rk::test
