// The test driver: runs the program's own windows under the offscreen
// platform and its menu commands from the command line, answering every
// message box and dialog. Built with the tests, never installed.
//
//   rk_driver load FILE          Open FILE (.rk5 or .rk4, by its extension)
//   rk_driver roundtrip IN OUT   Open IN, then Save As OUT (an .rk4 IN is saved as .rk5)
//   rk_driver tables FILE [--snow 0|1] [--state]
//                                Open FILE, set the snow case, run the input check as
//                                the menu does; print the input-check window's lines,
//                                then every used row of the four wall tables
//   rk_driver calc FILE --snow 0|1 --item score|detail|nvalue
//                                Open FILE, run the input check, pick the snow case and the
//                                item on the input-check window and press " 計算開始"; print
//                                the window's lines before the press, every message box of the
//                                press (message<TAB>text, the text's lines joined by tabs), then
//                                the result window shown (window<TAB>caption) with every row of
//                                its grids (<Form>.<Grid><TAB>row<TAB>cells...) and each grid's
//                                current cell (<Form>.<Grid><TAB>current<TAB>col<TAB>row).
//                                Exits 0 when a result window was shown, else 1
//   rk_driver calc FILE --snow 0|1 --item ITEM [--then --snow 0|1 --item ITEM]... [--state]
//                                The further items run in the same process one after another,
//                                as the user presses " 計算開始" again from the menu's input
//                                check with the last result window still in front; each run
//                                after the first starts with run<TAB>N (N = 2, 3, ...), then its
//                                output as above. Stops at the first run that shows no window
//   rk_driver calc FILE --snow 0|1 --item ITEM [--then ...]... --revisit [--state]
//                                After the last run, as the user does: brings the N-value window
//                                to the front, clicks its first tab (so that its table is in
//                                front), its second tab and its first again, and prints a line
//                                revisit, then every row of the N-value table as the first page
//                                shows it (Form_Nchi.StringGrid1<TAB>row<TAB>cells...)
//   rk_driver views FILE --snow 0|1 DIR
//                                As calc with the score item, then writes the six eccentricity
//                                views of the score window, each whole as its paint box holds
//                                it, to DIR/PaintBox11.png .. DIR/PaintBox23.png
//   rk_driver print FILE --out OUT.pdf [--snow 0|1] [--calc none|score|nvalue|both] [--check all|L.I,...]
//                                Open FILE; with --calc run those calculations as calc does (score
//                                first), else set the snow case (default 0). With the printer set
//                                to print into OUT.pdf and the clock at 2024/3/05 14:07:09, show the
//                                print dialog as Print does, tick the entries (all, or entry I of
//                                list L) and print list 1's, then list 2's, in one run, choosing
//                                OUT.pdf when the press asks for the file. Prints the tab captions
//                                (tab<L><TAB>caption), every entry (list<L><TAB>index<TAB>text),
//                                every message (message<TAB>text) and every sheet printed
//                                (sheet<TAB>routine<TAB>pages). Exits 0 when OUT.pdf was
//                                written, 1 when a message ended the print (or nothing was
//                                ticked), 2 for a bad command line or a file that does not open.
//                                An empty OUT.pdf answers the question for the file with no
//                                name (the printer then set to print into a file not chosen)
//   rk_driver print FILE --out OUT.pdf --runs ITEM:S[,ITEM:S]... [--check all|L.I,...]
//                                As print, with the calculations ITEM (score, detail or nvalue)
//                                run one after another in this order, each with its snow case
//                                S (0 or 1), in place of --calc and --snow
//
//   rk_driver plan FILE SCRIPT [--state]
//                                Open FILE (- for a new project), run the plan-input command, then
//                                the lines of SCRIPT on the plan window as the user's actions run
//                                them: sheet N, tab N, tool N, list N I, radio N, zoom 100|200,
//                                down L|R|M X Y, move X Y, up L|R|M X Y, drag X1 Y1 X2 Y2,
//                                room NAME|- (the answer to the next room-name dialog), save FILE
//                                (Save As; a relative FILE is named from the folder the driver
//                                started in).
//                                Message boxes are answered OK. Prints every message
//                                (message<TAB>text, a carriage return as \r), the editor state
//                                (state<TAB>CurrentSheet<TAB>ZoomPercent<TAB>DragState<TAB>
//                                WheelAxisToggle) and every used slot of the element registers
//                                (<register><TAB><slot><TAB><fields>). Exits 2 for a bad command
//                                line, a file that does not open or a bad script line
//
// --state (calc, tables, plan): each calc run prints, right after its window
// line, tab<TAB>caption for each visible tab of the window it shows, in order
// (a tab's own page control's tabs follow it); the whole output ends with
// changed<TAB>yes or changed<TAB>no: whether New would now ask about unsaved
// work.
//
// Each command prints what it did on stdout and exits 0. When the program
// refuses (any message or error box), the messages go to stderr and the exit
// code is 1; a wrong command line exits with 2.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTabBar>
#include <QPrinter>
#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "core/draw/print_run.h"
#include "core/draw/sheet_frame.h"
#include "core/model/result_grids.h"
#include "core/model/model.h"
#include "core/model/project_file.h"
#include "core/model/slots.h"
#include "forwarding_print.h"
#include "gui/calc/form_nyuu_che.h"
#include "gui/plan/form_fusezu.h"
#include "gui/print/form_prn.h"
#include "gui/platform/application.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/paint_box.h"
#include "gui/platform/print_job.h"
#include "gui/platform/string_grid.h"
#include "gui/results/form_fes.h"
#include "gui/results/form_nchi.h"
#include "gui/app/app.h"
#include "gui/project/form_ippan.h"
#include "gui/plan/form_shitsu.h"
#include "gui/app/main_form.h"
#include "gui/project/the_project.h"

namespace rk::gui {
namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kUsage = 2;

// Answers the program's dialogs: a file dialog takes the next of the files
// given, or is cancelled when there is none; questions and modal windows are
// cancelled. Every message and error box is recorded.
class Driver {
public:
    Driver() {
        Dialogs::setResponder([this](const DialogRequest& r) { return respond(r); });
    }
    ~Driver() { Dialogs::setResponder(nullptr); }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // The file the next file dialog chooses.
    void choose(const std::string& file) { files_.push_back(file); }
    // Runs while a window is shown modally, before it is cancelled.
    std::function<void(const DialogRequest&)> onModalWindow;
    // When set, answers a modal window in place of the cancel.
    std::function<Answer(const DialogRequest&)> modalAnswer;

    // Clicks a button as the user does, inside the handler's exception
    // boundary; the messages shown meanwhile are kept for messages().
    void press(QAbstractButton* b) {
        messages_.clear();
        b->click();
    }
    const std::vector<std::string>& messages() const { return messages_; }

    // Runs a menu command through its handler (inside the handler's exception
    // boundary, as a click does). False, with the messages on stderr, when the
    // program showed any message.
    bool run(MenuItem* item) {
        messages_.clear();
        item->action()->trigger();
        for (const auto& m : messages_) std::cerr << m << "\n";
        return messages_.empty();
    }
    // Runs a menu command and keeps its messages for messages().
    void trigger(MenuItem* item) {
        messages_.clear();
        item->action()->trigger();
    }

private:
    DialogReply respond(const DialogRequest& r) {
        switch (r.kind) {
            case DialogKind::Information:
            case DialogKind::Error:
                messages_.push_back(r.text);
                return {Answer::Ok, {}};
            case DialogKind::OpenFile:
            case DialogKind::SaveFile: {
                if (files_.empty()) return {Answer::Cancel, {}};
                std::string file = files_.front();
                files_.pop_front();
                return {Answer::Ok, file};
            }
            case DialogKind::ModalWindow:
                if (onModalWindow) onModalWindow(r);
                if (modalAnswer) return {modalAnswer(r), {}};
                return {Answer::Cancel, {}};
            default:
                return {Answer::Cancel, {}};
        }
    }

    std::deque<std::string> files_;
    std::vector<std::string> messages_;
};

// The folder the driver started in.
const QDir& StartFolder() {
    static const QDir start = QDir::current();
    return start;
}

std::string Absolute(const std::string& path) {
    // The dialogs move the working folder: name every file from where the driver started.
    return QFileInfo(StartFolder(), QString::fromStdString(path)).absoluteFilePath().toStdString();
}

std::string LowerExtension(const std::string& path) {
    std::string ext = QFileInfo(QString::fromStdString(path)).suffix().toStdString();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

void PrintState() {
    const Project& p = TheProject();
    std::cout << "title: " << Main_Form()->caption() << "\n";
    std::cout << "file: " << p.ProjectFileName << "\n";
    std::cout << "plan name: " << Form_Ippan()->PlanName() << "\n";
    std::cout << "storeys: " << p.StoreyCount << "\n";
    // The counts in the order the project file keeps them.
    const std::vector<std::string> lines = ProjectFileLines(p);
    std::cout << "counts:";
    for (int k = kRk5ItemCount; k < kRk5ItemCount + kRk5CountCount; ++k) std::cout << " " << lines[static_cast<size_t>(k)];
    std::cout << "\n";
}

// Whether New would now ask about unsaved work.
void PrintChanged() {
    const bool changed = Main_Form()->projectChanged();
    std::cout << "changed\t" << (changed ? "yes" : "no") << "\n";
}

// The Open command of the format the file's extension names; `announce`
// prints the opened path.
int Open(Driver& d, const std::string& file, bool announce = true) {
    const std::string ext = LowerExtension(file);
    MenuItem* command = ext == "rk5" ? Main_Form()->N82 : ext == "rk4" ? Main_Form()->N81 : nullptr;
    if (!command) {
        std::cerr << "rk_driver: " << file << ": not an .rk5 or .rk4 file\n";
        return kUsage;
    }
    const std::string path = Absolute(file);
    d.choose(path);
    // A message after an open that went through (replaced characters) is no refusal.
    if (!d.run(command) && TheProject().ProjectFileName != path) return kRefused;
    if (announce) std::cout << "opened: " << path << "\n";
    return kDone;
}

int Load(Driver& d, const std::vector<std::string>& args) {
    int rc = Open(d, args[0]);
    if (rc == kDone) PrintState();
    return rc;
}

int Roundtrip(Driver& d, const std::vector<std::string>& args) {
    const std::string out = Absolute(args[1]);
    if (int rc = Open(d, args[0]); rc != kDone) return rc;
    d.choose(out);
    if (!d.run(Main_Form()->SaveAs1)) return kRefused;
    std::cout << "saved: " << out << "\n";
    PrintState();
    return kDone;
}

// The input-check window's lines, then the used rows of the wall tables, one
// line each: the table, the row number and cells [1] to [42], tab-separated.
void PrintTables() {
    for (const std::string& line : Form_nyuu_che()->Memo1->lines()) std::cout << line << "\n";
    const Project& p = TheProject();
    const char* names[2][2] = {{"1FX", "1FY"}, {"2FX", "2FY"}};
    for (int storey : {Storey1F, Storey2F})
        for (int dir : {DirX, DirY}) {
            const WallTable& t = p.wallTable(storey, dir);
            for (int i = 1; i <= t.count; ++i) {
                std::cout << names[storey][dir] << "\t" << i;
                for (int k = 1; k <= TWallTableRow::cellCount; ++k)
                    std::cout << "\t" << t.row[static_cast<size_t>(i)].cell(k);
                std::cout << "\n";
            }
        }
}

int Tables(Driver& d, const std::vector<std::string>& args) {
    int snowCase = -1;
    bool state = false;
    bool ok = true;
    for (size_t i = 1; ok && i < args.size(); ++i) {
        if (args[i] == "--state" && !state) {
            state = true;
        } else if (args[i] == "--snow" && snowCase < 0 && i + 1 < args.size() &&
                   (args[i + 1] == "0" || args[i + 1] == "1")) {
            snowCase = args[++i] == "1" ? 1 : 0;
        } else {
            ok = false;
        }
    }
    if (!ok) {
        std::cerr << "rk_driver tables: FILE [--snow 0|1] [--state]\n";
        return kUsage;
    }
    if (int rc = Open(d, args[0], false); rc != kDone) return rc;
    if (snowCase >= 0) TheProject().SnowCase = snowCase;
    if (!d.run(Main_Form()->N5)) return kRefused;
    PrintTables();
    if (state) PrintChanged();
    return kDone;
}

// Prints every row of a grid, and its current cell.
void PrintGridRows(const std::string& key, const TextGrid& g) {
    for (int r = 0; r < g.rowCount(); ++r) {
        std::cout << key << "\t" << r;
        for (int c = 0; c < g.colCount(); ++c) std::cout << "\t" << g.cell(c, r);
        std::cout << "\n";
    }
}

void PrintGrid(const std::string& key, const TextGrid& g) {
    PrintGridRows(key, g);
    if (g.hasCurrent()) std::cout << key << "\tcurrent\t" << g.currentCol() << "\t" << g.currentRow() << "\n";
}

// Prints every grid of the window's form: the score window's in the order it
// hands them over, the others in the order of the numbers in their names.
void PrintGrids(const std::string& form) {
    if (form == "Form_Fes" && Form_Fes()) {
        for (const auto& [name, widget] : Form_Fes()->grids()) PrintGrid(form + "." + name, widget->grid());
        return;
    }
    ForEachResultGrid(TheProject().Grids, [&](const char* f, const char* name, const TextGrid& g) {
        if (form == f) PrintGrid(std::string(f) + "." + name, g);
    });
}

// A message box's text on one line: its lines joined by tabs.
std::string OneLine(const std::string& text) {
    std::string out = text;
    std::replace(out.begin(), out.end(), '\n', '\t');
    return out;
}

// Whether w lies inside a page control below `within`.
bool InsidePageControl(const QWidget* w, const QWidget* within) {
    for (const QWidget* x = w->parentWidget(); x && x != within; x = x->parentWidget())
        if (dynamic_cast<const PageControl*>(x)) return true;
    return false;
}

// The visible tabs of the page controls inside `within`, each followed by
// those of the page controls on its page.
void PrintTabs(const QWidget* within) {
    for (const PageControl* pc : within->findChildren<PageControl*>()) {
        if (InsidePageControl(pc, within)) continue;
        for (int i = 0; i < pc->pageCount(); ++i) {
            const TabSheet* page = pc->page(i);
            if (!page->tabVisible()) continue;
            std::cout << "tab\t" << page->caption() << "\n";
            PrintTabs(page);
        }
    }
}

// Runs the input check, picks the snow case and the item and presses
// " 計算開始"; `shown` is the result window. With `echo` it prints the
// window's lines, the messages of the press and the window shown; without,
// the messages of the check and of the press are added to `messages`.
int PressStart(Driver& d, const std::string& snow, const std::string& item, Form*& shown, bool echo,
               std::vector<std::string>* messages = nullptr, bool tabs = false) {
    shown = nullptr;
    d.trigger(Main_Form()->N5);
    if (!d.messages().empty()) {
        for (const auto& m : d.messages()) {
            if (echo) std::cerr << m << "\n";
            else if (messages) messages->push_back(m);
        }
        return kRefused;
    }

    TForm_nyuu_che* w = Form_nyuu_che();
    RadioButton* snowButton = snow == "1" ? w->RadioButton2 : w->RadioButton1;
    RadioButton* itemButton = item == "score" ? w->RadioButton3 : item == "detail" ? w->RadioButton4 : w->RadioButton5;
    for (RadioButton* b : {snowButton, itemButton}) {
        if (b->isEnabled()) d.press(b);
        else std::cerr << "rk_driver calc: " << b->caption() << " is disabled\n";
    }
    if (echo)
        for (const std::string& line : w->Memo1->lines()) std::cout << line << "\n";
    if (!w->Button1->isEnabled()) {
        std::cerr << "rk_driver calc: " << w->Button1->caption() << " is disabled\n";
        return kRefused;
    }
    d.press(w->Button1);
    for (const std::string& m : d.messages()) {
        if (echo) std::cout << "message\t" << OneLine(m) << "\n";
        else if (messages) messages->push_back(m);
    }
    shown = w->ResultWindow;
    if (!shown) return kRefused;
    if (echo) std::cout << "window\t" << shown->caption() << "\n";
    if (echo && tabs) PrintTabs(shown);
    return kDone;
}

// Opens the file, runs the input check, picks the snow case and the item and
// presses " 計算開始", printing the window's lines and the messages of the
// press; `shown` is the result window.
int RunItem(Driver& d, const std::string& file, const std::string& snow, const std::string& item, Form*& shown) {
    shown = nullptr;
    if (int rc = Open(d, file, false); rc != kDone) return rc == kRefused ? kUsage : rc;
    return PressStart(d, snow, item, shown, true);
}

// One press of " 計算開始": its snow case and item.
struct CalcPress {
    std::string snow, item;
};

// FILE --snow S --item I [--then --snow S --item I]... [--revisit] [--state],
// the options of a run in either order; false for anything else.
bool ParseCalc(const std::vector<std::string>& args, std::vector<CalcPress>& presses, bool& state, bool& revisit) {
    presses.assign(1, {});
    state = false;
    revisit = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--state") {
            state = true;
        } else if (a == "--revisit") {
            revisit = true;
        } else if (a == "--then") {
            presses.push_back({});
        } else if ((a == "--snow" || a == "--item") && i + 1 < args.size()) {
            std::string& v = a == "--snow" ? presses.back().snow : presses.back().item;
            if (!v.empty()) return false;
            v = args[++i];
        } else {
            return false;
        }
    }
    for (const CalcPress& p : presses)
        if ((p.snow != "0" && p.snow != "1") || (p.item != "score" && p.item != "detail" && p.item != "nvalue"))
            return false;
    return true;
}

void ClickWidget(QWidget* w, QPoint at);

// A click on a tab of the page control: the tab strip takes the focus first,
// as a real click gives it (a sent mouse event moves no focus), so that a
// page the focus was on is left as the user leaves it.
void ClickTab(PageControl* pc, TabSheet* page) {
    QApplication::setActiveWindow(MdiFrame::instance());
    QTabBar* bar = pc->tabBar();
    bar->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ClickWidget(bar, bar->tabRect(page->pageIndex()).center());
    QApplication::processEvents();
}

// The N-value window brought to the front; its first tab, its second and
// its first again; then the table the first page shows.
int Revisit() {
    TForm_Nchi* w = Form_Nchi();
    if (!w) {
        std::cerr << "rk_driver calc: no N-value window\n";
        return kRefused;
    }
    w->show();
    w->bringToFront();
    QApplication::processEvents();
    for (TabSheet* page : {w->TabSheet0, w->TabSheet1, w->TabSheet0}) ClickTab(w->PageControl1, page);
    if (w->PageControl1->activePage() != w->TabSheet0) {
        std::cerr << "rk_driver calc: the N-value window's first page is not in front\n";
        return kRefused;
    }
    std::cout << "revisit\n";
    PrintGridRows("Form_Nchi.StringGrid1", TheProject().Grids.Nchi.StringGrid1);
    return kDone;
}

int Calc(Driver& d, const std::vector<std::string>& args) {
    std::vector<CalcPress> presses;
    bool state = false, revisit = false;
    if (!ParseCalc(args, presses, state, revisit)) {
        std::cerr << "rk_driver calc: FILE --snow 0|1 --item score|detail|nvalue "
                     "[--then --snow 0|1 --item score|detail|nvalue]... [--revisit] [--state]\n";
        return kUsage;
    }
    if (int rc = Open(d, args[0], false); rc != kDone) return rc == kRefused ? kUsage : rc;
    int rc = kDone;
    for (size_t n = 0; n < presses.size() && rc == kDone; ++n) {
        if (n > 0) std::cout << "run\t" << n + 1 << "\n";
        Form* shown = nullptr;
        rc = PressStart(d, presses[n].snow, presses[n].item, shown, true, nullptr, state);
        if (rc == kDone) PrintGrids(shown->objectName().toStdString());
    }
    if (revisit && rc == kDone) rc = Revisit();
    if (state) PrintChanged();
    return rc;
}

// The score run, then the six eccentricity views as the score window painted
// them, each written whole (its backing image) as DIR/PaintBoxNN.png.
int Views(Driver& d, const std::vector<std::string>& args) {
    if (args.size() != 4 || args[1] != "--snow" || (args[2] != "0" && args[2] != "1")) {
        std::cerr << "rk_driver views: FILE --snow 0|1 DIR\n";
        return kUsage;
    }
    Form* shown = nullptr;
    if (int rc = RunItem(d, args[0], args[2], "score", shown); rc != kDone) return rc;
    TForm_Fes* w = Form_Fes();
    const std::pair<const char*, PaintBox*> views[] = {{"PaintBox11", w->PaintBox11}, {"PaintBox12", w->PaintBox12},
                                                       {"PaintBox13", w->PaintBox13}, {"PaintBox21", w->PaintBox21},
                                                       {"PaintBox22", w->PaintBox22}, {"PaintBox23", w->PaintBox23}};
    for (const auto& [name, box] : views) {
        const std::string path = Absolute(args[3] + "/" + name + ".png");
        if (!box->image().save(QString::fromStdString(path))) {
            std::cerr << "rk_driver views: cannot write " << path << "\n";
            return kRefused;
        }
        std::cout << "view\t" << name << "\t" << path << "\n";
    }
    return kDone;
}

// A print run that counts the pages of each job it hands out.
class CountingJob : public rk::test::ForwardingPrintJob {
public:
    using ForwardingPrintJob::ForwardingPrintJob;
    void beginDoc() override {
        job_.beginDoc();
        pages = 1;
    }
    void newPage() override {
        job_.newPage();
        ++pages;
    }
    void endDoc() override {
        job_.endDoc();
        ended = true;
    }

    int pages = 0;
    bool ended = false;
};

class CountingRun : public rk::test::ForwardingPrintRun {
public:
    using ForwardingPrintRun::ForwardingPrintRun;
    PrintJob& nextJob() override {
        jobs.push_back(std::make_unique<CountingJob>(run_->nextJob()));
        return *jobs.back();
    }
    void finish() override {
        run_->finish();
        finished = true;
    }

    std::vector<std::unique_ptr<CountingJob>> jobs;
    bool finished = false;
};

// Entry I of list L, from "L.I".
struct Tick {
    int list = 0;
    int index = 0;
};

bool ParseTicks(const std::string& text, std::vector<Tick>& ticks) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string one = text.substr(start, end - start);
        const size_t dot = one.find('.');
        if (dot != 1 || (one[0] != '1' && one[0] != '2') || one.size() < 3 || one.size() > 6) return false;
        for (size_t i = 2; i < one.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(one[i]))) return false;
        ticks.push_back({one[0] - '0', std::stoi(one.substr(2))});
        start = end + 1;
    }
    return !ticks.empty();
}

// Opens the file, calculates or sets the snow case, and prints the ticked
// entries of the print dialog into one PDF file.
int Print(Driver& d, const std::vector<std::string>& args) {
    std::string out, snow = "0", calc = "none", check = "all", runs;
    bool ok = args.size() % 2 == 1, hasOut = false;
    for (size_t i = 1; ok && i + 1 < args.size(); i += 2) {
        if (args[i] == "--out") {
            out = args[i + 1];
            hasOut = true;
        }
        else if (args[i] == "--snow") snow = args[i + 1];
        else if (args[i] == "--calc") calc = args[i + 1];
        else if (args[i] == "--check") check = args[i + 1];
        else if (args[i] == "--runs") runs = args[i + 1];
        else ok = false;
    }
    // --runs: ITEM:S, comma-separated; not with --calc or --snow.
    std::vector<CalcPress> presses;
    for (size_t start = 0; ok && !runs.empty() && start <= runs.size();) {
        const size_t end = std::min(runs.find(',', start), runs.size());
        const std::string one = runs.substr(start, end - start);
        const size_t colon = one.find(':');
        CalcPress press;
        if (colon != std::string::npos) press = {one.substr(colon + 1), one.substr(0, colon)};
        ok = (press.item == "score" || press.item == "detail" || press.item == "nvalue") &&
             (press.snow == "0" || press.snow == "1");
        presses.push_back(press);
        start = end + 1;
    }
    if (!runs.empty()) ok = ok && calc == "none" && std::find(args.begin(), args.end(), "--snow") == args.end();
    std::vector<Tick> ticks;
    ok = ok && hasOut && (snow == "0" || snow == "1") &&
         (calc == "none" || calc == "score" || calc == "nvalue" || calc == "both") &&
         (check == "all" || ParseTicks(check, ticks));
    if (!ok) {
        std::cerr << "rk_driver print: FILE --out OUT.pdf [--snow 0|1] [--calc none|score|nvalue|both] "
                     "[--check all|L.I,...]\n"
                     "rk_driver print: FILE --out OUT.pdf --runs score|detail|nvalue:0|1[,...] [--check all|L.I,...]\n";
        return kUsage;
    }
    if (Open(d, args[0], false) != kDone) return kUsage;

    std::vector<std::string> messages;
    if (calc == "none" && presses.empty()) {
        TheProject().SnowCase = snow == "1" ? 1 : 0;
    } else {
        if (presses.empty()) {
            if (calc != "nvalue") presses.push_back({snow, "score"});
            if (calc != "score") presses.push_back({snow, "nvalue"});
        }
        for (const CalcPress& press : presses) {
            // The next calculation begins from the menu, which hides the check window.
            Main_Form()->HideTransientWindows();
            Form* shown = nullptr;
            if (PressStart(d, press.snow, press.item, shown, false, &messages) != kDone) {
                for (const std::string& m : messages) std::cout << "message\t" << OneLine(m) << "\n";
                return kRefused;
            }
        }
    }

    // The printer prints into the file, as the printer set-up leaves it
    // after print-to-file was chosen; without a name, into a file not
    // chosen yet (no printer queue either way).
    const std::string target = out.empty() ? std::string() : Absolute(out);
    ThePrinter().setOutputFormat(QPrinter::PdfFormat);
    if (!target.empty()) ThePrinter().setOutputFileName(QString::fromStdString(target));
    std::shared_ptr<CountingRun> run;
    PrintRuns::setFactory([&run] {
        run = std::make_shared<CountingRun>(std::make_shared<QtPrintRun>(ThePrinter()));
        return run;
    });
    TForm_Prn* w = Form_Prn();
    w->Clock = [] { return LocalTime{2024, 3, 5, 14, 7, 9}; };

    bool badTick = false;
    std::vector<std::string> lines;
    std::vector<SheetToPrint> sheets;
    d.onModalWindow = [&](const DialogRequest& r) {
        if (r.caption != w->caption() || !w->visible()) return;
        // The dialog's own handlers run inside its modal loop.
        ModalScope modal;
        CheckListBox* lists[2] = {w->CheckListBox1, w->CheckListBox2};
        if (check == "all") {
            for (CheckListBox* list : lists)
                for (int i = 0; i < list->itemCount(); ++i) list->setChecked(i, true);
        }
        for (const Tick& t : ticks) {
            CheckListBox* list = lists[t.list - 1];
            if (t.index >= list->itemCount()) {
                std::cerr << "rk_driver print: list " << t.list << " has no entry " << t.index << "\n";
                badTick = true;
                return;
            }
            list->setChecked(t.index, true);
        }
        lines.push_back("tab1\t" + w->TabSheet1->caption());
        lines.push_back("tab2\t" + w->TabSheet2->caption());
        for (int l = 0; l < 2; ++l)
            for (int i = 0; i < lists[l]->itemCount(); ++i)
                lines.push_back("list" + std::to_string(l + 1) + "\t" + std::to_string(i) + "\t" + lists[l]->item(i));
        sheets = w->CheckedDiagnosisSheets();
        for (const auto& s : w->CheckedNValueSheets()) sheets.push_back(s);
        // A press into a PDF file asks for the file: the driver's target.
        if (!sheets.empty()) d.choose(target);
        Guard([&] { w->PrintSheetList(sheets); });
    };
    d.trigger(Main_Form()->N12);
    d.onModalWindow = nullptr;
    PrintRuns::setFactory(nullptr);
    if (badTick) return kUsage;

    for (const std::string& m : d.messages()) messages.push_back(m);
    for (const std::string& line : lines) std::cout << line << "\n";
    for (const std::string& m : messages) std::cout << "message\t" << OneLine(m) << "\n";
    if (run)
        for (size_t k = 0; k < run->jobs.size() && k < sheets.size(); ++k)
            if (run->jobs[k]->ended)
                std::cout << "sheet\t" << SheetRowOf(sheets[k].routine).name << "\t" << run->jobs[k]->pages << "\n";
    if (sheets.empty()) {
        std::cerr << "rk_driver print: nothing ticked to print\n";
        return kRefused;
    }
    return run && run->finished && QFileInfo::exists(QString::fromStdString(target)) ? kDone : kRefused;
}

// ---- plan: a script of user actions on the plan window

// A mouse event on a widget at its client point.
void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                  : type == QEvent::MouseMove        ? Qt::MouseButtons(Qt::LeftButton)
                                                                     : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), type == QEvent::MouseMove ? Qt::NoButton : button,
                  held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void ClickWidget(QWidget* w, QPoint at) {
    SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, at);
    SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, at);
}

std::string MessageLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

void PrintPlanRegisters(const Project& p) {
    const auto segments = [](const std::string& name, const auto& reg) {
        for (int i : UsedSlots(reg)) {
            const TPlanSegment& r = reg[i];
            std::cout << name << "\t" << i << "\t" << r.X1 << "\t" << r.Y1 << "\t" << r.X2 << "\t" << r.Y2 << "\t"
                      << r.Code1 << "\t" << r.Code2 << "\t" << r.VacatedMark << "\n";
        }
    };
    const auto rects = [](const std::string& name, const RectRegister& reg) {
        for (int i : UsedSlots(reg)) {
            const TPlanRect& r = reg[i];
            std::cout << name << "\t" << i << "\t" << r.X1 << "\t" << r.Y1 << "\t" << r.X2 << "\t" << r.Y2 << "\t"
                      << r.Code1 << "\t" << r.Code2 << "\t" << r.Kind << "\n";
        }
    };
    for (int s : {Storey1F, Storey2F}) {
        const StoreyRegisters& r = p.plan(s);
        const std::string f = s == Storey1F ? "1F" : "2F";
        for (int i : UsedSlots(r.Columns)) {
            const TPlanColumn& c = r.Columns[i];
            std::cout << "Columns" << f << "\t" << i << "\t" << c.X << "\t" << c.Y << "\t" << c.JointKind << "\t"
                      << c.Extra1 << "\t" << c.Extra2 << "\t" << c.Extra3 << "\n";
        }
        for (int d : {DirX, DirY}) {
            const std::string fd = f + (d == DirX ? "X" : "Y");
            segments("Walls" + fd, r.Walls[d]);
            segments("Openings" + fd, r.Openings[d]);
            segments("OuterSpecs" + fd, r.OuterSpecs[d]);
            segments("PartitionSpecs" + fd, r.PartitionSpecs[d]);
            segments("Braces" + fd, r.Braces[d]);
            segments("MudWalls" + fd, r.MudWalls[d]);
            segments("GableWalls" + fd, r.GableWalls[d]);
        }
        rects("ReqAreaRects" + f, r.ReqAreaRects);
        rects("GravityRects" + f, r.GravityRects);
        rects("FloorSpecRects" + f, r.FloorSpecRects);
        rects("LiveLoadRects" + f, r.LiveLoadRects);
        for (int i : UsedSlots(r.RoomNames)) {
            const TRoomName& n = r.RoomNames[i];
            std::cout << "RoomNames" << f << "\t" << i << "\t" << n.XText << "\t" << n.YText << "\t" << n.Name << "\n";
        }
    }
    segments("Foundations1FX", p.Foundations[DirX]);
    segments("Foundations1FY", p.Foundations[DirY]);
    for (int i : UsedSlots(p.FootingStones)) {
        std::cout << "FootingStones\t" << i << "\t" << p.FootingStones[i].X1 << "\t" << p.FootingStones[i].Y1 << "\n";
    }
}

// Runs one script line on the plan window; false for a line it does not know.
bool RunPlanLine(Driver& d, TForm_Fusezu* w, const std::string& line,
                 std::deque<std::optional<std::string>>& roomAnswers) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    if (cmd == "room") {
        std::string name = line.substr(line.find("room") + 4);
        if (name.empty() || name[0] != ' ' || name.size() < 2) return false;
        name.erase(0, 1);
        roomAnswers.push_back(name == "-" ? std::nullopt : std::optional<std::string>(name));
        return true;
    }
    if (cmd == "save") {
        std::string file;
        if (!(in >> file)) return false;
        d.choose(Absolute(file));
        Main_Form()->SaveAs1->action()->trigger();
        return true;
    }
    std::vector<long> n;
    std::string word, button;
    if (cmd == "down" || cmd == "up") in >> button;
    while (in >> word) {
        char* end = nullptr;
        const long v = std::strtol(word.c_str(), &end, 10);
        if (*end != '\0' || v < -100000 || v > 100000) return false;
        n.push_back(v);
    }
    const auto args = [&](size_t k) { return n.size() == k; };
    if (cmd == "sheet" && args(1)) {
        if (n[0] < 1 || n[0] > w->ListBox13->itemCount()) return false;
        w->ListBox13->setItemIndex(static_cast<int>(n[0]) - 1);
        w->ListBox13Click();
        return true;
    }
    if (cmd == "tab" && args(1)) {
        TabSheet* t = n[0] >= 1 && n[0] <= 9 ? w->tabSheet(static_cast<int>(n[0])) : nullptr;
        if (!t) return false;
        QTabBar* bar = w->PageControl1->tabBar();
        ClickWidget(bar, bar->tabRect(t->pageIndex()).center());
        return true;
    }
    if (cmd == "tool" && args(1)) {
        SpeedButton* b = w->toolButton(static_cast<int>(n[0]));
        if (!b) return false;
        ClickWidget(b, b->rect().center());
        return true;
    }
    if (cmd == "list" && args(2)) {
        ListBox* l = w->toolList(static_cast<int>(n[0]));
        if (!l || n[1] < -1 || n[1] >= l->itemCount()) return false;
        l->setItemIndex(static_cast<int>(n[1]));
        if (l->OnClick) l->OnClick();
        return true;
    }
    if (cmd == "radio" && args(1) && (n[0] == 1 || n[0] == 2)) {
        (n[0] == 1 ? w->RadioButton1 : w->RadioButton2)->click();
        return true;
    }
    if (cmd == "zoom" && args(1) && (n[0] == 100 || n[0] == 200)) {
        SpeedButton* b = n[0] == 100 ? w->SpeedButton11 : w->SpeedButton12;
        ClickWidget(b, b->rect().center());
        return true;
    }
    QWidget* canvas = w->PaintBox11;
    if ((cmd == "down" || cmd == "up") && args(2)) {
        const Qt::MouseButton b = button == "L" ? Qt::LeftButton : button == "R" ? Qt::RightButton
                                : button == "M" ? Qt::MiddleButton : Qt::NoButton;
        if (b == Qt::NoButton) return false;
        SendMouse(canvas, cmd == "down" ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, b,
                  QPoint(static_cast<int>(n[0]), static_cast<int>(n[1])));
        return true;
    }
    if (cmd == "move" && args(2)) {
        SendMouse(canvas, QEvent::MouseMove, Qt::NoButton, QPoint(static_cast<int>(n[0]), static_cast<int>(n[1])));
        return true;
    }
    if (cmd == "drag" && args(4)) {
        const QPoint a(static_cast<int>(n[0]), static_cast<int>(n[1])), b(static_cast<int>(n[2]), static_cast<int>(n[3]));
        SendMouse(canvas, QEvent::MouseButtonPress, Qt::LeftButton, a);
        SendMouse(canvas, QEvent::MouseMove, Qt::NoButton, b);
        SendMouse(canvas, QEvent::MouseButtonRelease, Qt::LeftButton, b);
        return true;
    }
    return false;
}

int Plan(Driver& d, const std::vector<std::string>& args) {
    const bool state = args.size() == 3 && args[2] == "--state";
    if (args.size() == 3 && !state) {
        std::cerr << "rk_driver plan: FILE SCRIPT [--state]\n";
        return kUsage;
    }
    std::ifstream script(args[1]);
    if (!script) {
        std::cerr << "rk_driver plan: " << args[1] << ": cannot be read\n";
        return kUsage;
    }
    if (args[0] == "-") {
        d.trigger(Main_Form()->N7);
    } else if (Open(d, args[0], false) != kDone) {
        return kUsage;
    }
    std::deque<std::optional<std::string>> roomAnswers;
    d.modalAnswer = [&](const DialogRequest&) {
        if (roomAnswers.empty() || !roomAnswers.front()) {
            if (!roomAnswers.empty()) roomAnswers.pop_front();
            return Answer::Cancel;
        }
        Form_Shitsu()->ComboBox1->setText(*roomAnswers.front());
        roomAnswers.pop_front();
        return Answer::Ok;
    };
    d.trigger(Main_Form()->N3);
    QApplication::processEvents();
    TForm_Fusezu* w = Form_Fusezu();
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        if (!RunPlanLine(d, w, line, roomAnswers)) {
            std::cerr << "rk_driver plan: " << args[1] << ":" << number << ": bad line: " << line << "\n";
            return kUsage;
        }
    }
    for (const std::string& m : d.messages()) std::cout << "message\t" << MessageLine(m) << "\n";
    const Project& p = TheProject();
    std::cout << "state\t" << p.CurrentSheet << "\t" << p.ZoomPercent << "\t" << p.DragState << "\t"
              << p.WheelAxisToggle << "\n";
    PrintPlanRegisters(p);
    if (state) PrintChanged();
    return kDone;
}

// Options without a limit to their number.
constexpr size_t kAnyCount = static_cast<size_t>(-1) / 2;

struct Command {
    const char* name;
    std::vector<const char*> params;
    const char* what;
    int (*run)(Driver&, const std::vector<std::string>&);
    const char* options = nullptr;  // shown after the params
    size_t optionArgs = 0;          // arguments the options may add
};

const std::vector<Command>& Commands() {
    static const std::vector<Command> table = {
        {"load", {"FILE"}, "Open FILE (.rk5 or .rk4, by its extension)", Load},
        {"plan", {"FILE", "SCRIPT"},
         "Open FILE (- for new), run the plan input, then the SCRIPT's actions on the plan window; print the "
         "messages, the editor state and the element registers",
         Plan, "[--state]", 1},
        {"roundtrip", {"IN", "OUT"}, "Open IN, then Save As OUT", Roundtrip},
        {"tables", {"FILE"},
         "Open FILE, set the snow case, run the input check; print its lines and the wall tables", Tables,
         "[--snow 0|1] [--state]", 3},
        {"calc", {"FILE"},
         "Open FILE, run the input check, pick the snow case and item, press the start button; print the "
         "window's lines, the messages and the result window's grids; with --then the next press "
         "in the same process; with --revisit the N-value table again after a switch of its tabs",
         Calc, "--snow 0|1 --item score|detail|nvalue [--then --snow 0|1 --item ...]... [--revisit] [--state]",
         kAnyCount},
        {"views", {"FILE"},
         "Open FILE, run the score calculation; write the six eccentricity views as DIR/PaintBoxNN.png", Views,
         "--snow 0|1 DIR", 3},
        {"print", {"FILE"},
         "Open FILE, calculate or set the snow case, tick the print dialog's entries and print them into "
         "OUT.pdf; print the tabs, the entries, the messages and the sheets",
         Print, "--out OUT.pdf [--snow 0|1] [--calc none|score|nvalue|both] [--check all|L.I,...]", 8},
    };
    return table;
}

int Usage() {
    std::cerr << "usage:\n";
    for (const Command& c : Commands()) {
        std::cerr << "  rk_driver " << c.name;
        for (const char* p : c.params) std::cerr << " " << p;
        if (c.options) std::cerr << " " << c.options;
        std::cerr << "\n      " << c.what << "\n";
    }
    return kUsage;
}

// Keeps stderr for the program's messages: the offscreen platform reports
// each window operation it leaves out, and Qt the runtime folder it makes up.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& msg) {
    if (msg.startsWith("This plugin does not support") || msg.startsWith("QStandardPaths:")) return;
    if (type != QtDebugMsg) std::cerr << msg.toStdString() << "\n";
}

}  // namespace
}  // namespace rk::gui

int main(int argc, char** argv) {
    using namespace rk::gui;
    std::vector<std::string> args(argv + 1, argv + argc);
    const Command* command = nullptr;
    for (const Command& c : Commands())
        if (!args.empty() && args[0] == c.name) command = &c;
    if (!command || args.size() < command->params.size() + 1 ||
        args.size() > command->params.size() + 1 + command->optionArgs)
        return Usage();
    args.erase(args.begin());
    StartFolder();

    qInstallMessageHandler(QuietHandler);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    std::setlocale(LC_ALL, "C");
    InitApplication(app, "ロクサム");
    int rc;
    {
        Driver driver;
        StartProgram();
        rc = command->run(driver, args);
        EndProgram();
    }
    return rc;
}
