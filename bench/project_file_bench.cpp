// Opening and saving a full project file (every register at capacity),
// beside only reading and splitting the same file's lines: the ratio of the
// two shows what the format's checks and the load cost on top of the file.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/core/project_file_fixture.h"
#include "../tests/support/temp_folder.h"
#include "core/model/project_file.h"
#include "core/text/linefile.h"

namespace rk {
namespace {

struct FullFile {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    GeneralItemsForm form = DefaultGeneralItemsForm();
    test::TempFolder dir{"rk_bench"};
    std::string path;

    FullFile() {
        ClearProjectData(*project);
        ClearReservedStoreySlot(*project);
        SetGeneralItemDefaults(*project);
        fixture::FillAtCapacity(*project);
        form.Edit[2] = "ベンチ邸";
        form.MemoLines = {"耐力壁を追加する", "接合部を補強する"};
        SaveProjectToImages(*project, form);
        path = dir / "full.rk5";
        WriteProjectFile(*project, path);
    }
};

FullFile& Full() {
    static FullFile f;
    return f;
}

void BM_ReadAndSplitLinesOnly(benchmark::State& state) {
    const std::string& path = Full().path;
    for (auto _ : state) {
        LineReader in = LineReader::FromFile(path);
        benchmark::DoNotOptimize(in.ReadRemaining().size());
    }
}
BENCHMARK(BM_ReadAndSplitLinesOnly)->Unit(benchmark::kMillisecond);

void BM_ReadAndCheckProjectFile(benchmark::State& state) {
    const std::string& path = Full().path;
    for (auto _ : state) {
        LoadedProject f = ReadProjectFile(path);
        benchmark::DoNotOptimize(f.Registers.FootingStones.count);
    }
}
BENCHMARK(BM_ReadAndCheckProjectFile)->Unit(benchmark::kMillisecond);

// Open: read, check, reset the project and the window, load.
void BM_OpenProjectFile(benchmark::State& state) {
    const std::string& path = Full().path;
    auto p = std::make_unique<Project>();
    GeneralItemsForm form;
    for (auto _ : state) {
        const LoadedProject f = ReadProjectFile(path);
        OpenLoadedProject(*p, form, f);
        benchmark::DoNotOptimize(p->StoreyCount);
    }
}
BENCHMARK(BM_OpenProjectFile)->Unit(benchmark::kMillisecond);

// Save without the file: items from the window, the lines, CP932 encoding.
void BM_SaveProjectLinesAndEncode(benchmark::State& state) {
    FullFile& full = Full();
    for (auto _ : state) {
        SaveProjectToImages(*full.project, full.form);
        LineWriter w;
        for (const std::string& line : ProjectFileLines(*full.project)) w.WriteLine(line);
        benchmark::DoNotOptimize(w.Bytes().size());
    }
}
BENCHMARK(BM_SaveProjectLinesAndEncode)->Unit(benchmark::kMillisecond);

// Save: as above, then the temporary file, its sync and the rename.
void BM_SaveProjectFile(benchmark::State& state) {
    FullFile& full = Full();
    const std::string target = full.dir / "saved.rk5";
    for (auto _ : state) {
        SaveProjectToImages(*full.project, full.form);
        WriteProjectFile(*full.project, target);
    }
}
BENCHMARK(BM_SaveProjectFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rk
