#pragma once
// A plan window for core tests: records the messages, the room-name
// questions and the repaint requests, answers the room-name dialog from a
// script, and draws on recording canvases.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/draw/canvas.h"
#include "core/plan/ui_port.h"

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

    std::vector<std::string> messages;
    std::deque<std::optional<std::string>> roomNameAnswers;  // nullopt: Cancel
    int roomNameQuestions = 0;
    int planInvalidations = 0;
    int legendInvalidations = 0;
    RecordingCanvas plan;
    RecordingCanvas legend;
};

}  // namespace rk::test
