#pragma once
// Helpers of the GUI tests: a responder that answers the program's message
// boxes and dialogs from a script and records what was asked, recording
// print runs, the test's own folder, the golden files, the items of a list
// and the user's clicks.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabBar>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/draw/print_run.h"
#include "gui/platform/controls.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/print_job.h"
#include "gui/app/main_form.h"

namespace rk::gui::test {

// The running test's own folder, its working folder when it starts (made
// by main.cpp under TMPDIR, removed after the test), without links.
QString TestFolder();

// The path of a file in tests/golden.
inline std::string Golden(const std::string& name) { return std::string(RK_GOLDEN_DIR) + "/" + name; }

// A writable copy of the golden file `name` in the test's own folder, for a
// test that opens it through the program: the project's folder and the
// working folder the Open leaves are then the test's, so that nothing the
// program saves or prints beside the project reaches the source tree.
inline std::string GoldenCopy(const std::string& name) {
    if (TestFolder().isEmpty()) throw std::runtime_error("no test is running");
    const QString copy = QDir(TestFolder()).filePath(QString::fromStdString(name).section('/', -1));
    QFile::remove(copy);
    if (!QFile::copy(QString::fromStdString(Golden(name)), copy) ||
        !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther))
        throw std::runtime_error("cannot copy " + Golden(name) + " into the test's folder");
    return copy.toStdString();
}

// The item texts of a list box or combo box, in order.
template <class Box>
std::vector<std::string> Items(const Box* box) {
    std::vector<std::string> out;
    for (int i = 0; i < box->itemCount(); ++i) out.push_back(box->item(i));
    return out;
}

// Mouse presses and releases as the user gives them, in widget coordinates.
inline void Press(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), QPointF(w->mapToGlobal(at)), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void Release(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(at), QPointF(w->mapToGlobal(at)), button, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void Click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    Press(w, at, button);
    Release(w, at, button);
}

inline void ClickItem(ListBox* l, int row) {
    Click(l->viewport(), l->visualItemRect(l->QListWidget::item(row)).center());
}

inline void ClickTab(PageControl* pc, int index) { Click(pc->tabBar(), pc->tabBar()->tabRect(index).center()); }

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

    // The texts of the message and error boxes shown, in order.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& r : requests)
            if (r.kind == DialogKind::Information || r.kind == DialogKind::Error) out.push_back(r.text);
        return out;
    }

    std::deque<DialogReply> replies;
    std::vector<DialogRequest> requests;
};

// Before New or Open in a test that is not about the question whether to
// save: the next reply is No when the project counts as changed (by an edit
// the test made), so the command goes on.
inline void DiscardChanges(ScriptedResponder& responder) {
    if (Main_Form() && Main_Form()->projectChanged()) responder.answer(Answer::No);
}

// Installs recording print runs in place of the printer's: each print press
// gets a new RecordingPrintRun, set up by `prepare`, kept in `runs`.
class RecordedPrinting {
public:
    RecordedPrinting() {
        PrintRuns::setFactory([this] {
            auto run = std::make_shared<RecordingPrintRun>(pageWidth, pageHeight);
            run->setHasPrinter(hasPrinter);
            if (prepare) prepare(*run);
            runs.push_back(run);
            return run;
        });
    }
    ~RecordedPrinting() { PrintRuns::setFactory(nullptr); }
    RecordedPrinting(const RecordedPrinting&) = delete;
    RecordedPrinting& operator=(const RecordedPrinting&) = delete;

    int pageWidth = RecordingPrintJob::kA4Width;
    int pageHeight = RecordingPrintJob::kA4Height;
    bool hasPrinter = true;
    std::function<void(RecordingPrintRun&)> prepare;
    std::vector<std::shared_ptr<RecordingPrintRun>> runs;
};

}  // namespace rk::gui::test
