#pragma once
// Helpers of the GUI tests: a responder that answers the program's message
// boxes and dialogs from a script and records what was asked.
#include <deque>
#include <string>
#include <vector>

#include "gui/platform/dialogs.h"

namespace rk::gui::test {

class ScriptedResponder {
public:
    ScriptedResponder() {
        Dialogs::setResponder([this](const DialogRequest& r) {
            requests.push_back(r);
            if (replies.empty()) {
                bool asks = r.kind == DialogKind::Question || r.kind == DialogKind::OpenFile ||
                            r.kind == DialogKind::SaveFile || r.kind == DialogKind::ModalWindow;
                return DialogReply{asks ? Answer::Cancel : Answer::Ok, {}};
            }
            DialogReply reply = replies.front();
            replies.pop_front();
            return reply;
        });
    }
    ~ScriptedResponder() { Dialogs::setResponder(nullptr); }
    ScriptedResponder(const ScriptedResponder&) = delete;
    ScriptedResponder& operator=(const ScriptedResponder&) = delete;

    // The next request gets this reply; without one, questions, file dialogs
    // and modal windows get Cancel, messages OK.
    void answer(Answer a, std::string fileName = {}) { replies.push_back({a, std::move(fileName)}); }

    std::vector<DialogRequest> of(DialogKind kind) const {
        std::vector<DialogRequest> out;
        for (const auto& r : requests)
            if (r.kind == kind) out.push_back(r);
        return out;
    }

    std::deque<DialogReply> replies;
    std::vector<DialogRequest> requests;
};

}  // namespace rk::gui::test
