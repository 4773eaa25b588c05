// Every sheet of a calculated two-storey project (score, then N-value run),
// list 1 and list 2 of the print dialog, as one print run: into one PDF
// through the Qt printer, and the same sheets into recording jobs, so that
// the difference is what the painter and the PDF writer take.
//   project 0: the finished two-storey fixture (tests/golden)
//   project 1: the largest legal two-storey project (largest_project.h)
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "../largest_project.h"
#include "core/tables/build_tables.h"
#include "core/draw/print_run.h"
#include "core/draw/print_selection.h"
#include "core/draw/sheet_frame.h"
#include "core/results/calc_run.h"
#include "core/model/project_file.h"
#include "gui/platform/print_job.h"

namespace {

using namespace rk;

struct Calculated {
    std::unique_ptr<Project> project;
    GeneralItemsForm form;
};

// As the user does it: the input check's tables, the score run, then the
// N-value run, without snow.
Calculated Calculate(int which) {
    Calculated c;
    std::unique_ptr<Project> p;
    if (which == 0) {
        p = std::make_unique<Project>();
        c.form = DefaultGeneralItemsForm();
        OpenLoadedProject(*p, c.form, ReadProjectFile(RK_GOLDEN_DIR "/two_storey_finished.rk5"));
    } else {
        p = bench::LargestTwoStoreyProject();
        c.form = bench::RunForm();
    }
    std::vector<std::string> messages;
    ApplyGeneralItems(*p, c.form, messages);
    if (which == 1) bench::SetRunValues(*p, 0);  // as the window would leave them
    p->CalcOpenFlag = 1;
    p->SnowCase = 0;
    BuildWallTables(*p);
    auto scored = RunCalculation(*p, c.form, CalcItem::Score, 0);
    c.project = RunCalculation(*scored, c.form, CalcItem::NValue, 0);
    return c;
}

// Every entry of both lists, as the dialog prints them.
std::vector<SheetPrinter> AllSheets(const SheetContext& ctx) {
    const PrintState state = DecidePrintState(ctx.project);
    std::vector<SheetPrinter> sheets;
    for (PrintList list : {PrintList::Diagnosis, PrintList::NValue})
        for (const ListEntry& e : ListEntries(ctx.project, state, list))
            sheets.push_back([&ctx, e](PrintJob& job) { PrintSheet(job, ctx, e.routine, e.entry); });
    return sheets;
}

LocalTime Fixed() { return {2024, 3, 5, 14, 7, 9}; }

void BM_PrintAllToPdf(benchmark::State& state) {
    const Calculated c = Calculate(static_cast<int>(state.range(0)));
    const SheetContext ctx(*c.project, c.form, Fixed);
    const std::vector<SheetPrinter> sheets = AllSheets(ctx);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("all.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    for (auto _ : state) {
        gui::QtPrintRun run(printer);
        PrintSheets(run, sheets);
    }
    state.counters["sheets"] = static_cast<double>(sheets.size());
    state.counters["kB"] = static_cast<double>(QFileInfo(pdf).size()) / 1024.0;
}
BENCHMARK(BM_PrintAllToPdf)->ArgName("project")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PrintAllRecording(benchmark::State& state) {
    const Calculated c = Calculate(static_cast<int>(state.range(0)));
    const SheetContext ctx(*c.project, c.form, Fixed);
    const std::vector<SheetPrinter> sheets = AllSheets(ctx);
    size_t pages = 0;
    for (auto _ : state) {
        RecordingPrintRun run;
        PrintSheets(run, sheets);
        pages = 0;
        for (const auto& job : run.jobs()) pages += job->pageStarts().size();
        benchmark::DoNotOptimize(run.jobs().data());
    }
    state.counters["sheets"] = static_cast<double>(sheets.size());
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_PrintAllRecording)->ArgName("project")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
