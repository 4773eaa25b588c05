#pragma once
// A plan window for core tests: records the messages, the room-name
// questions and the repaint requests, answers the room-name dialog from a
// script, draws on recording canvases, and keeps the canvas size and a scroll
// view whose visible part is that of the plan window (limits as the window's).
// And the plan editor on such a window, for the controller tests.
#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/canvas/canvas.h"
#include "core/editor/editor.h"
#include "core/edit/ui_port.h"
#include "core/model/model.h"

namespace rk::test {

class FakePlanUi : public PlanUi {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    // The next scripted answer; Cancel when the script is used up.
    std::optional<std::string> AskRoomName() override {
        ++roomNameQuestions;
        if (roomNameAnswers.empty()) return std::nullopt;
        std::optional<std::string> a = roomNameAnswers.front();
        roomNameAnswers.pop_front();
        return a;
    }
    void InvalidatePlan() override { ++planInvalidations; }
    void InvalidateLegend() override { ++legendInvalidations; }
    Canvas& PlanCanvas() override { return plan; }
    Canvas& LegendCanvas() override { return legend; }
    void SetPlanSize(int w, int h) override {
        width = w;
        height = h;
        ++sizeSets;
    }
    void SetScrollRanges(int h, int v) override {
        horzRange = h;
        vertRange = v;
        horzPos = Limit(horzPos, horzRange, visibleWidth);
        vertPos = Limit(vertPos, vertRange, visibleHeight);
    }
    int HorzPosition() const override { return horzPos; }
    int VertPosition() const override { return vertPos; }
    void SetHorzPosition(int p) override { horzPos = Limit(p, horzRange, visibleWidth); }
    void SetVertPosition(int p) override { vertPos = Limit(p, vertRange, visibleHeight); }

    static int Limit(int p, int range, int visible) { return std::clamp(p, 0, std::max(0, range - visible)); }

    std::vector<std::string> messages;
    std::deque<std::optional<std::string>> roomNameAnswers;  // nullopt: Cancel
    int roomNameQuestions = 0;
    int planInvalidations = 0;
    int legendInvalidations = 0;
    RecordingCanvas plan;
    RecordingCanvas legend;
    int width = 0, height = 0, sizeSets = 0;
    int horzRange = 0, vertRange = 0, horzPos = 0, vertPos = 0;
    int visibleWidth = 830, visibleHeight = 597;  // the plan window's view less its scroll bars
};

// A cleared project of `storeys` storeys and its plan editor on a fake
// window of kind Ui, created as the window creates it.
template <class Ui = FakePlanUi>
struct PlanEditorFixture {
    explicit PlanEditorFixture(int storeys = 2) : p(std::make_unique<Project>()), editor(*p, ui) {
        ClearProjectData(*p);
        p->StoreyCount = storeys;
        editor.FormCreate();
    }
    // The zoom set, the sheet chosen in the list, then the tool clicked (0: none).
    void choose(int sheet, int tool, int zoom = 100) {
        p->ZoomPercent = zoom;
        editor.ListBox13Click(sheet - 1);
        if (tool != 0) editor.SpeedButtonClick(tool);
    }
    void addColumn(Storey s, int x, int y, int joint = 1) {
        ColumnRegister& r = p->plan(s).Columns;
        ++r.count;
        r[r.count] = {x, y, joint, 0, 0, 0};
    }
    std::unique_ptr<Project> p;
    Ui ui;
    PlanEditor editor;
};

}  // namespace rk::test
