// Every sheet of the largest legal project and of both finished fixtures,
// with long plan names, printed into the program's PDF: no text box leaves
// the paint rectangle of its page and no two texts of the frame (header
// line, title, name box, empty box) overlap.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QString>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/draw/print_run.h"
#include "core/draw/print_selection.h"
#include "core/draw/sheet_frame.h"
#include "core/results/calc_run.h"
#include "gui/platform/print_job.h"

#include "golden_project.h"
#include "largest_project.h"
#include "pdf_tools.h"

namespace rk::gui {
namespace {

struct Calculated {
    std::unique_ptr<Project> project;
    GeneralItemsForm form;
};

// The score run, then the N-value run, without snow or with it.
Calculated Calculate(const std::string& fixture, int snow) {
    Calculated c;
    std::unique_ptr<Project> p;
    if (fixture.empty()) {
        p = bench::LargestTwoStoreyProject();
        c.form = bench::RunForm();
    } else {
        p = std::make_unique<Project>();
        c.form = DefaultGeneralItemsForm();
        OpenLoadedProject(*p, c.form, ReadProjectFile(rk::test::Golden(fixture + ".rk5")));
    }
    std::vector<std::string> messages;
    ApplyGeneralItems(*p, c.form, messages);
    if (fixture.empty()) bench::SetRunValues(*p, snow);
    p->CalcOpenFlag = 1;
    p->SnowCase = snow;
    BuildWallTables(*p);
    auto scored = RunCalculation(*p, c.form, CalcItem::Score, snow);
    c.project = RunCalculation(*scored, c.form, CalcItem::NValue, snow);
    return c;
}

// Every entry of both lists of the print dialog, as the dialog prints them.
std::vector<SheetPrinter> AllSheets(const SheetContext& ctx, std::vector<const SheetRow*>& rows) {
    const PrintState state = DecidePrintState(ctx.project);
    std::vector<SheetPrinter> sheets;
    for (PrintList list : {PrintList::Diagnosis, PrintList::NValue})
        for (const ListEntry& e : ListEntries(ctx.project, state, list)) {
            rows.push_back(&SheetRowOf(e.routine));
            sheets.push_back([&ctx, e](PrintJob& job) { PrintSheet(job, ctx, e.routine, e.entry); });
        }
    return sheets;
}

LocalTime Fixed() { return {2024, 12, 28, 23, 59, 59}; }

TEST(SheetsFitPdf, EveryTextInsideThePaintRectangleAndNoFrameTextsOverlap) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "poppler-utils are not installed";
    test::PrintTestDir dir;
    const struct {
        const char* fixture;
        int snow;
    } projects[] = {{"", 0}, {"one_storey_finished", 0}, {"two_storey_finished", 1}};
    // The general items set no limit to the plan name: twelve letters as a
    // client's name may have, the widest letters, and forty.
    const char* names[] = {"壁表検証邸壁表検証邸壁表", "ＷＷＷＷＷＷＷＷＷＷＷＷ",
                           "壁表検証邸壁表検証邸壁表検証邸壁表検証邸壁表検証邸壁表検証邸壁表検証邸壁表検証邸"};
    int k = 0;
    for (const auto& pr : projects) {
        const Calculated c = Calculate(pr.fixture, pr.snow);
        ASSERT_TRUE(c.project);
        for (const char* name : names) {
            SheetContext ctx{*c.project, c.form, Fixed};
            ctx.form.Edit[2] = name;
            std::vector<const SheetRow*> rows;
            const auto sheets = AllSheets(ctx, rows);
            const QString pdf = dir.filePath(QString("fit%1.pdf").arg(k++));
            test::PrintSheetsToPdf(pdf, sheets);
            const auto boxes = test::TextBoxes(pdf);
            // The pages of each sheet, from the same run recorded, and the
            // line of the frame's lowest texts on each page: the title's line,
            // the name box's on later pages without a title, the header's on
            // pages with the header only. Every word reaching no lower than
            // 14 pt under that line (the title's font is 12 pt) is a frame text.
            RecordingPrintRun recorded;
            PrintSheets(recorded, sheets);
            ASSERT_EQ(recorded.jobs().size(), rows.size());
            std::vector<double> frameBottom;  // per page, in points
            for (size_t j = 0; j < rows.size(); ++j) {
                const SheetRow& r = *rows[j];
                const bool landscape = r.orientation == Orientation::Landscape;
                const int w = landscape ? RecordingPrintJob::kA4Height : RecordingPrintJob::kA4Width;
                const int h = landscape ? RecordingPrintJob::kA4Width : RecordingPrintJob::kA4Height;
                const PageUnits u{PageScale(r.dFromHeight ? h : w)};
                for (size_t pg = 0; pg < recorded.jobs()[j]->pageStarts().size(); ++pg) {
                    Real line = r.titleAt.y;
                    if (pg > 0 && r.later == LaterPages::NameBoxes) line = r.laterNameAt.y;
                    if (pg > 0 && r.later == LaterPages::HeaderOnly) line = 20;
                    frameBottom.push_back(12 + u.T(line) * 72.0 / 600 + 14);
                }
            }
            for (const test::TextBox& b : boxes) {
                const bool inside = b.xMin >= b.left - 0.01 && b.yMin >= b.top - 0.01 && b.xMax <= b.right + 0.01 &&
                                    b.yMax <= b.bottom + 0.01;
                EXPECT_TRUE(inside) << pr.fixture << " page " << b.page << " '" << b.word.toStdString() << "' "
                                    << b.xMin << "," << b.yMin << " - " << b.xMax << "," << b.yMax;
            }
            ASSERT_EQ(frameBottom.size(), static_cast<size_t>(boxes.empty() ? 0 : boxes.back().page));
            for (size_t i = 0; i < boxes.size(); ++i) {
                const test::TextBox& a = boxes[i];
                if (a.yMax > frameBottom[static_cast<size_t>(a.page - 1)]) continue;
                for (size_t j = i + 1; j < boxes.size() && boxes[j].page == a.page; ++j) {
                    const test::TextBox& b = boxes[j];
                    if (b.yMax > frameBottom[static_cast<size_t>(b.page - 1)]) continue;
                    const bool overlap = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin) > 0.3 &&
                                         std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin) > 0.3;
                    EXPECT_FALSE(overlap) << pr.fixture << " " << name << " page " << a.page << " '"
                                          << a.word.toStdString() << "' over '" << b.word.toStdString() << "'";
                }
            }
        }
    }
}

}  // namespace
}  // namespace rk::gui
