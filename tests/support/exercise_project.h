#pragma once
// Runs on an opened project what the program computes from it: the plan
// window's sheets at both zooms, the general items, the input check, every
// calculation item in both snow cases, the drawings of the result windows
// and every printed sheet, each drawn on a RecordingCanvas. What a step
// refuses (a message, or an error the handler's boundary would show) ends
// that step only. Meant for the sanitizer builds: the point is that the
// arithmetic on whatever the reader accepted stays defined, not what is drawn.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/build_tables.h"
#include "core/tables/check_input.h"
#include "core/canvas/canvas.h"
#include "core/draw/eccentricity_views.h"
#include "core/draw/nvalue_views.h"
#include "core/draw/plan_sheet.h"
#include "core/draw/print_selection.h"
#include "core/draw/sheet_frame.h"
#include "core/results/calc_run.h"
#include "core/model/general_items.h"
#include "core/model/model.h"
#include "core/model/project_file.h"

namespace rk::test {

// Runs one step; an exception ends it, as a handler's boundary would.
template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

// The plan window: every sheet at both zooms.
inline void ExercisePlanSheets(Project& p) {
    RecordingCanvas c;
    const int32_t sheet = p.CurrentSheet;
    for (int s = 1; s <= 17; ++s)
        for (int zoom : {100, 200}) {
            p.CurrentSheet = s;
            Guarded([&] { DrawPlanSheet(c, p, zoom, 0, 0); });
            c.clear();
        }
    p.CurrentSheet = sheet;
}

// The result windows' drawings and the printed sheets of a run's project.
inline void ExerciseResults(const Project& p, const GeneralItemsForm& f, CalcItem item) {
    RecordingCanvas c;
    for (Storey s : {Storey1F, Storey2F}) {
        if (item == CalcItem::Score) {
            Guarded([&] { DrawRigidityView(c, p, s); });
            Guarded([&] { DrawTorsionView(c, p, s); });
            Guarded([&] { DrawGravityView(c, p, s); });
        }
        if (item == CalcItem::NValue) Guarded([&] { DrawHardwarePlan(c, p, s); });
        c.clear();
    }
    const SheetContext ctx(p, f, [] { return LocalTime{2024, 3, 5, 14, 7, 9}; });
    const PrintState state = DecidePrintState(p);
    if (item == CalcItem::Score) {
        for (const ListEntry& e : ListEntries(p, state, PrintList::Diagnosis)) {
            RecordingPrintJob job;
            Guarded([&] { PrintSheet(job, ctx, e.routine, e.entry); });
        }
    }
    if (item == CalcItem::NValue) {
        for (const ListEntry& e : ListEntries(p, state, PrintList::NValue)) {
            RecordingPrintJob job;
            Guarded([&] { PrintSheet(job, ctx, e.routine, e.entry); });
            if (e.entry.empty()) continue;
            // The window's elevation of the same line.
            const std::string line = e.entry.substr(0, e.entry.size() - std::string("軸組").size());
            Guarded([&] { DrawFrameElevation(c, p, line[0] == 'Y' ? DirX : DirY, line); });
            c.clear();
        }
    }
}

// Everything above on a file the reader accepted.
inline void ExerciseProject(const LoadedProject& loaded) {
    auto p = std::make_unique<Project>();
    GeneralItemsForm f = DefaultGeneralItemsForm();
    OpenLoadedProject(*p, f, loaded);
    ExercisePlanSheets(*p);
    std::vector<std::string> messages;
    Guarded([&] { ApplyGeneralItems(*p, f, messages); });
    p->CalcOpenFlag = 1;
    Guarded([&] { BuildWallTables(*p); });
    for (int32_t snow : {0, 1}) {
        p->SnowCase = snow;
        std::vector<std::string> lines;
        Guarded([&] { CheckInput(*p, f, lines); });
        for (CalcItem item : {CalcItem::Score, CalcItem::Detail, CalcItem::NValue}) {
            std::unique_ptr<Project> out;
            Guarded([&] { out = RunCalculation(*p, f, item, snow); });
            if (out) ExerciseResults(*out, f, item);
        }
    }
}

}  // namespace rk::test
