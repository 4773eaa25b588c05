// Formatting and parsing of the numbers kept as text, and the line-file
// round trip of a project-sized file (about 27,000 lines).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/text/linefile.h"
#include "core/text/numtext.h"

namespace {

// A thousand values from -5 upward in steps of 0.91/36, so both signs and fractional parts occur:
// i = 0 gives -5 and i = 999 gives about 20.25.
std::vector<rk::Real> Values() {
    std::vector<rk::Real> v;
    for (int i = 0; i < 1000; ++i) v.push_back(i * 0.91L / 36 - 5);
    return v;
}

void BM_FormatFloat(benchmark::State& state, const char* pattern) {
    const auto values = Values();
    size_t i = 0;
    // Each iteration takes the next value and wraps after the thousandth, so no single value is
    // measured again and again.
    for (auto _ : state) {
        benchmark::DoNotOptimize(rk::FormatFloat(pattern, values[i]));
        i = (i + 1) % values.size();
    }
}
// The capture's name is the pattern itself, so the report shows which format was timed.
BENCHMARK_CAPTURE(BM_FormatFloat, "0.00", "0.00");
BENCHMARK_CAPTURE(BM_FormatFloat, "0", "0");

void BM_TruncateDecimals(benchmark::State& state) {
    const auto values = Values();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rk::TruncateDecimals(values[i], 2));
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_TruncateDecimals);

void BM_StrToFloat(benchmark::State& state) {
    std::vector<std::string> texts;
    // The texts come from FormatFloat with "0.00", so the parser sees the same form the formatter
    // writes.
    for (auto v : Values()) texts.push_back(rk::FormatFloat("0.00", v));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rk::StrToFloat(texts[i]));
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(BM_StrToFloat);

void BM_StrToInt(benchmark::State& state) {
    std::vector<std::string> texts;
    // i * 37 - 500 gives -500 to 36463, so the texts differ in sign and length.
    for (int i = 0; i < 1000; ++i) texts.push_back(rk::IntToStr(i * 37 - 500));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rk::StrToInt(texts[i]));
        i = (i + 1) % texts.size();
    }
}
BENCHMARK(BM_StrToInt);

// The lines of a file of project size: mostly numbers, some Japanese texts.
std::vector<std::string> ProjectSizedLines() {
    std::vector<std::string> lines;
    const auto values = Values();
    // Every fiftieth line is a text: 548 of the 27,358 lines.
    for (int i = 0; i < 27358; ++i) {
        lines.push_back(i % 50 == 0 ? std::string("外マド") : rk::FormatFloat("0.00", values[i % values.size()]));
    }
    return lines;
}

rk::LineWriter Write(const std::vector<std::string>& lines) {
    rk::LineWriter w;
    for (const auto& line : lines) w.WriteLine(line);
    return w;
}

void BM_WriteProjectSizedFile(benchmark::State& state) {
    const auto lines = ProjectSizedLines();
    for (auto _ : state) benchmark::DoNotOptimize(Write(lines).Bytes().size());
}
BENCHMARK(BM_WriteProjectSizedFile)->Unit(benchmark::kMillisecond);

void BM_ReadProjectSizedFile(benchmark::State& state) {
    const auto lines = ProjectSizedLines();
    // The bytes are written once before the loop, so only reading and parsing are timed.
    const std::string bytes = Write(lines).Bytes();
    for (auto _ : state) {
        rk::LineReader r = rk::LineReader::FromBytes(bytes);
        rk::Real sum = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string line = r.ReadLine();
            rk::Real v;
            // Only lines that TryStrToFloat accepts add to the sum; the text lines are read and
            // then passed over.
            if (rk::TryStrToFloat(line, v)) sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadProjectSizedFile)->Unit(benchmark::kMillisecond);

}  // namespace
