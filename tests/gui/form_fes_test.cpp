// The score window: its pages and grids, the colour of the upper-structure
// score, the wheel, activation and deactivation, the page changes of the
// views, the views' frames, and New and Open emptying it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <span>
#include <string>
#include <vector>

#include "core/results/fes_grids.h"
#include "core/results/gravity.h"
#include "core/model/model.h"
#include "gui/calc/form_nyuu_che.h"
#include "gui/platform/fonts.h"
#include "gui/platform/paint_box.h"
#include "gui/platform/string_grid.h"
#include "gui/results/form_fes.h"
#include "gui/app/app.h"
#include "gui/project/form_ippan.h"
#include "gui/app/main_form.h"
#include "gui/project/the_project.h"
#include "test_support.h"

namespace rk::gui {
namespace {

// A pixel of a view's paint box and the colour it should have.
struct Probe {
    PaintBox* box;
    int x, y;
    Color colour;
};

void ExpectColours(std::span<const Probe> probes) {
    for (const Probe& k : probes)
        EXPECT_EQ(FromQColor(k.box->image().pixelColor(k.x, k.y)), k.colour)
            << k.box->name() << " (" << k.x << ", " << k.y << ")";
}

class FormFesTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartProgram();
        w = Form_Fes();
    }
    void TearDown() override { EndProgram(); }

    // Another child window comes to the front, then the score window.
    void activate() {
        Form_Ippan()->show();
        w->show();
        ASSERT_EQ(Main_Form()->activeChild(), w);
    }

    // Every cell of every grid "x", each with a current cell.
    void fillEveryGrid() {
        for (const auto& [name, g] : w->grids()) {
            for (int c = 0; c < g->grid().colCount(); ++c)
                for (int r = 0; r < g->grid().rowCount(); ++r) g->grid().setCell(c, r, "x");
            g->grid().setCurrent(1, 1);
        }
        w->refreshGrids();
    }

    void expectEveryGridEmptyAndHidden() {
        for (const auto& [name, g] : w->grids()) {
            const TextGrid& t = g->grid();
            EXPECT_FALSE(t.hasCurrent()) << name;
            for (int c = 0; c < t.colCount(); ++c)
                for (int r = 0; r < t.rowCount(); ++r) EXPECT_EQ(t.cell(c, r), "") << name << " " << c << "," << r;
        }
        for (const FesGridShape& s : FesGridTable()) {
            const TextGrid& t = TheProject().Grids.Fes.*s.grid;
            EXPECT_EQ(t.colCount(), s.cols) << s.name;
            EXPECT_EQ(t.rowCount(), s.rows) << s.name;
        }
        EXPECT_FALSE(w->visible());
        EXPECT_FALSE(w->frame()->isVisible());
    }

    test::ScriptedResponder responder;
    TForm_Fes* w = nullptr;
};

std::vector<std::string> Captions(PageControl* pc) {
    std::vector<std::string> out;
    for (int i = 0; i < pc->pageCount(); ++i) out.push_back(pc->page(i)->caption());
    return out;
}

TEST_F(FormFesTest, PagesInTheirOrderWithTheFirstTableInFront) {
    EXPECT_EQ(w->caption(), "評点算定");
    EXPECT_EQ(w->font().pixelSize(), 12);
    EXPECT_EQ(w->font().family(), MapFontFamily("ＭＳ Ｐゴシック"));
    // The captions of the four table pages follow the snow case from the
    // first activation at start-up on.
    std::vector<std::string> names;
    for (int i = 0; i < w->PageControl10->pageCount(); ++i) names.push_back(w->PageControl10->page(i)->name());
    EXPECT_EQ(names, (std::vector<std::string>{"TabSheet20", "TabSheet10", "TabSheet01", "TabSheet04", "TabSheet02",
                                               "TabSheet03"}));
    EXPECT_EQ(w->TabSheet20->caption(), " ２階偏心率");
    EXPECT_EQ(w->TabSheet10->caption(), " １階偏心率 ");
    EXPECT_EQ(w->PageControl10->page(0), w->TabSheet20);
    EXPECT_EQ(w->PageControl10->activePage(), w->TabSheet01);
    EXPECT_EQ(w->PageControl10->geometry(), QRect(9, 8, 1262, 621));
    EXPECT_EQ(Captions(w->PageControl11), (std::vector<std::string>{"剛心算出 （１Ｆ）", "ねじり剛性（１F)",
                                                                    " 重心・偏心率(１Ｆ) "}));
    EXPECT_EQ(Captions(w->PageControl12),
              (std::vector<std::string>{"剛心（２Ｆ） ", "ねじり剛性（２F)", " 重心・偏心率(２Ｆ) "}));
    EXPECT_EQ(w->PageControl11->activePage(), w->TabSheet13);
    EXPECT_EQ(w->PageControl12->activePage(), w->TabSheet23);
    EXPECT_EQ(w->Label10->caption(), "積雪荷重(Ws)--積雪なしの時は表示されません");
    EXPECT_EQ(w->Label10->pos(), QPoint(34, 372));
    EXPECT_EQ(w->SpeedButton3->caption(), "Ｘ方向");
    EXPECT_EQ(w->SpeedButton3->geometry(), QRect(128, 352, 56, 113));
    EXPECT_EQ(w->StringGrid13->parentWidget(), w->TabSheet13);
    EXPECT_EQ(w->ScrollBox13->geometry(), QRect(0, 0, 925, 552));
}

TEST_F(FormFesTest, GridsShowTheModelsGridsWithTheirLayout) {
    struct Look {
        StringGrid* g;
        QRect bounds;
        int col0Width, lastListedCol, lastListedWidth;
        int row0Height, fontPixels;
        bool current, tabStop;
    };
    const Look looks[] = {
        {w->StringGrid13, {1014, 3, 217, 552}, 130, 1, 130, 20, 15, false, false},
        {w->StringGrid51, {33, 47, 920, 88}, 124, 6, 119, 19, 15, true, false},
        {w->StringGrid52, {34, 182, 919, 68}, 145, 2, 212, 19, 15, false, false},
        {w->StringGrid56, {34, 387, 919, 50}, 52, 11, 59, 19, 15, true, false},
        {w->StringGrid57, {81, 34, 512, 439}, 135, 4, 79, 18, 13, true, true},
        {w->StringGrid3, {241, 330, 716, 251}, 135, 5, 98, 18, 13, true, true},
        {w->StringGrid2, {128, 17, 831, 202}, 202, 4, 136, 21, 15, true, true},
        {w->StringGrid5, {81, 248, 832, 185}, 201, 4, 147, 19, 15, true, false},
    };
    for (const Look& l : looks) {
        const std::string name = l.g->name();
        EXPECT_EQ(l.g->geometry(), l.bounds) << name;
        EXPECT_EQ(l.g->colWidth(0), l.col0Width) << name;
        EXPECT_EQ(l.g->colWidth(l.lastListedCol), l.lastListedWidth) << name;
        EXPECT_EQ(l.g->rowHeight(0), l.row0Height) << name;
        EXPECT_EQ(l.g->font().pixelSize(), l.fontPixels) << name;
        EXPECT_EQ(l.g->drawsCurrentCell(), l.current) << name;
        EXPECT_EQ(l.g->focusPolicy() == Qt::StrongFocus, l.tabStop) << name;
    }
    EXPECT_EQ(w->StringGrid13->rowHeight(24), 20);
    EXPECT_EQ(w->StringGrid3->rowHeight(12), 18);

    // The widgets in the window's order, each over the model's grid of its name.
    const auto grids = w->grids();
    ASSERT_EQ(grids.size(), FesGridTable().size());
    for (size_t i = 0; i < grids.size(); ++i) {
        const FesGridShape& s = FesGridTable()[i];
        EXPECT_EQ(grids[i].first, s.name);
        EXPECT_EQ(grids[i].second->name(), s.name);
        EXPECT_EQ(&grids[i].second->grid(), &(TheProject().Grids.Fes.*s.grid)) << s.name;
        EXPECT_EQ(grids[i].second->grid().colCount(), s.cols) << s.name;
    }

    // The run's switch of the snow table reaches the widget.
    TheProject().Grids.Fes.StringGrid56.setEnabled(false);
    w->refreshGrids();
    EXPECT_FALSE(w->StringGrid56->isEnabled());
    TheProject().Grids.Fes.StringGrid56.setEnabled(true);
    w->refreshGrids();
    EXPECT_TRUE(w->StringGrid56->isEnabled());
}

TEST_F(FormFesTest, TheUpperScoreCellIsGreenFromOneAndYellowBelow) {
    w->PageControl10->setActivePage(w->TabSheet03);
    // The colour inside a cell of StringGrid1 or StringGrid5, clear of its text.
    auto colourAt = [](StringGrid* g, int col, int row) {
        QApplication::processEvents();
        QImage img = g->viewport()->grab().toImage();
        int x = 0, y = 0;
        for (int c = 0; c < col; ++c) x += g->colWidth(c) + 1;
        for (int r = 0; r < row; ++r) y += g->rowHeight(r) + 1;
        return FromQColor(img.pixelColor(x + g->colWidth(col) - 4, y + g->rowHeight(row) - 3));
    };
    struct Case {
        int storeys;
        std::string text;
        int col;           // the upper-score cell of that storey count
        Color expected;    // 0: the grid's own white
    };
    const Case cases[] = {
        {2, "1.00", 4, clLime}, {2, "0.99", 4, clYellow}, {2, "", 4, clWindow},
        {1, "1.00", 2, clLime}, {1, "0.99", 2, clYellow}, {1, "", 2, clWindow},
    };
    for (StringGrid* g : {w->StringGrid1, w->StringGrid5}) {
        for (const Case& k : cases) {
            TheProject().StoreyCount = k.storeys;
            TextGrid& t = g->grid();
            for (int c = 1; c < 5; ++c)
                for (int r = 2; r < 9; ++r) t.setCell(c, r, "1.00");
            t.setCell(k.col, 8, k.text);
            g->refresh();
            const std::string what = g->name() + " " + std::to_string(k.storeys) + " storeys '" + k.text + "'";
            EXPECT_EQ(colourAt(g, k.col, 8), k.expected == 0 ? clWindow : k.expected) << what;
            // No other cell is touched.
            EXPECT_EQ(colourAt(g, k.col == 4 ? 2 : 4, 8), clWindow) << what;
            EXPECT_EQ(colourAt(g, k.col, 7), clWindow) << what;
        }
    }
}

TEST_F(FormFesTest, TheWheelScrollsTheShownViewOfEachStorey) {
    w->PageControl10->setActivePage(w->TabSheet10);
    w->PageControl11->setActivePage(w->TabSheet12);
    w->PageControl12->setActivePage(w->TabSheet21);
    w->layoutViews(-1);
    ScrollBox* boxes[] = {w->ScrollBox11, w->ScrollBox12, w->ScrollBox13,
                          w->ScrollBox21, w->ScrollBox22, w->ScrollBox23};
    struct Case {
        int delta, move;
    };
    for (Case k : {Case{120, -30}, Case{-120, 30}, Case{2, 0}, Case{-3, 0}, Case{240, -60}}) {
        std::vector<int> before;
        for (ScrollBox* b : boxes) before.push_back(b->vertPosition());
        bool handled = false;
        w->OnMouseWheel(0, k.delta, 10, 10, handled);
        EXPECT_FALSE(handled);  // left as passed
        for (size_t i = 0; i < 6; ++i) {
            // Only the active page of each page control: TabSheet12 and TabSheet21.
            const int expected = (i == 1 || i == 3) ? before[i] + k.move : before[i];
            EXPECT_EQ(boxes[i]->vertPosition(), expected) << "delta " << k.delta << " view " << i;
        }
    }
    // The view moves with its scroll box: 30 px down for a notch away from the user.
    const int top = w->PaintBox12->top();
    bool handled = false;
    w->OnMouseWheel(0, 120, 10, 10, handled);
    EXPECT_EQ(w->PaintBox12->top(), top + 30);
}

TEST_F(FormFesTest, ActivationSetsTabsCaptionsAndSnowLoadAndLaysOutTheViews) {
    Project& p = TheProject();
    auto shown = [this] {
        std::vector<bool> out;
        for (TabSheet* t : {w->TabSheet10, w->TabSheet11, w->TabSheet12, w->TabSheet13, w->TabSheet20, w->TabSheet21,
                            w->TabSheet22, w->TabSheet23})
            out.push_back(t->tabVisible());
        return out;
    };
    const std::vector<bool> oneStorey = {true, true, true, true, false, false, false, false};
    const std::vector<bool> twoStoreys(8, true);

    // The scores' snow case decides, not the choice made since.
    p.StoreyCount = 1;
    p.ResultSnow.scores = 0;
    p.SnowCase = 1;
    p.SnowLoadWs = 0.39L;
    w->ScrollBox12->setVertPosition(0);
    activate();
    EXPECT_EQ(shown(), oneStorey);
    EXPECT_EQ(w->TabSheet01->caption(), "必要耐力・床均し荷重法（雪なし）");
    EXPECT_EQ(w->TabSheet04->caption(), "必要耐力・令88法（雪なし）");
    EXPECT_EQ(w->TabSheet02->caption(), "剛性率・床倍率（雪なし）");
    EXPECT_EQ(w->TabSheet03->caption(), "診断・補強効果判定（雪なし）");
    EXPECT_EQ(p.SnowLoadWs, 0);
    EXPECT_EQ(w->PaintBox12->size(), QSize(1260, 1640));
    EXPECT_EQ(w->PaintBox13->size(), QSize(925, 1640));
    EXPECT_EQ(w->PaintBox12->top(), -1080);
    EXPECT_EQ(w->ScrollBox12->vertRange(), 1640);
    EXPECT_EQ(w->ScrollBox13->horzRange(), 925);
    EXPECT_GT(w->ScrollBox12->vertPosition(), 1000);  // 1260, as far as the range allows

    p.StoreyCount = 2;
    p.ResultSnow.scores = 1;
    p.SnowCase = 0;
    p.SnowLoadWs = 0.39L;
    activate();
    EXPECT_EQ(shown(), twoStoreys);
    EXPECT_EQ(w->TabSheet01->caption(), "必要耐力・床均し荷重法（積雪時）");
    EXPECT_EQ(w->TabSheet04->caption(), "必要耐力・令88法（積雪時）");
    EXPECT_EQ(w->TabSheet02->caption(), "剛性率・床倍率（積雪時）");
    EXPECT_EQ(w->TabSheet03->caption(), "診断・補強効果判定（積雪時）");
    EXPECT_EQ(p.SnowLoadWs, 0.39L);

    // Another storey count changes no tab.
    p.StoreyCount = 1;
    activate();
    p.StoreyCount = 0;
    activate();
    EXPECT_EQ(shown(), oneStorey);
}

// A run that finds the window in front already activates nothing; the run
// itself captions the tabs by its snow case.
TEST_F(FormFesTest, ASnowRunWithTheWindowInFrontCaptionsItsTabs) {
    responder.answer(Answer::Ok, test::GoldenCopy("two_storey_finished.rk5"));
    Main_Form()->N82->action()->trigger();
    for (int snow : {0, 1}) {
        Main_Form()->N5->action()->trigger();
        TForm_nyuu_che* check = Form_nyuu_che();
        ASSERT_TRUE(check->visible());
        (snow ? check->RadioButton2 : check->RadioButton1)->click();
        check->RadioButton3->click();
        check->Button1->click();
        QApplication::processEvents();
        ASSERT_EQ(check->ResultWindow, w);
        ASSERT_EQ(Main_Form()->activeChild(), w);
    }
    EXPECT_EQ(w->caption(), "評点算定（積雪時）");
    EXPECT_EQ(Captions(w->PageControl10),
              (std::vector<std::string>{" ２階偏心率", " １階偏心率 ", "必要耐力・床均し荷重法（積雪時）",
                                        "必要耐力・令88法（積雪時）", "剛性率・床倍率（積雪時）",
                                        "診断・補強効果判定（積雪時）"}));
}

TEST_F(FormFesTest, APageChangeLaysOutTheThreeViewsOfThatStorey) {
    w->PageControl10->setActivePage(w->TabSheet10);
    w->layoutViews(-1);
    for (ScrollBox* b : {w->ScrollBox11, w->ScrollBox12, w->ScrollBox13, w->ScrollBox21}) b->setVertPosition(100);
    for (PaintBox* b : {w->PaintBox11, w->PaintBox12, w->PaintBox13, w->PaintBox21}) b->setTop(5);
    w->PageControl11->setCurrentIndex(0);  // as a click on the first tab
    ASSERT_EQ(w->PageControl11->activePage(), w->TabSheet11);
    // The page shown is scrolled as far towards 1260 as its range allows.
    EXPECT_EQ(w->ScrollBox11->vertPosition(), 1640 - w->ScrollBox11->client()->height());
    for (ScrollBox* b : {w->ScrollBox11, w->ScrollBox12, w->ScrollBox13}) EXPECT_GT(b->vertPosition(), 1000);
    for (PaintBox* b : {w->PaintBox11, w->PaintBox12, w->PaintBox13}) EXPECT_EQ(b->top(), -1080);
    // The other storey's views stay.
    EXPECT_EQ(w->ScrollBox21->vertPosition(), 100);
    EXPECT_EQ(w->PaintBox21->top(), 5);
}

TEST_F(FormFesTest, DeactivationEmptiesTheGravityRectangleCellsAndTheTorsionViewFillsThemAgain) {
    Project& p = TheProject();
    p.StoreyCount = 2;
    p.plan(Storey1F).GravityRects.count = 2;
    p.plan(Storey2F).GravityRects.count = 1;
    // What a run stored and filled: two first-storey rectangles.
    p.Gravity[Storey1F].RectCount = 2;
    for (int i = 1; i <= 2; ++i) {
        p.Gravity[Storey1F].Rects[static_cast<size_t>(i)] = {72, 540, 180, 360, 1};
        p.Gravity[Storey1F].Area[static_cast<size_t>(i)] = 1.5L * i;
    }
    FillGravityTable1F(p);
    activate();
    const TextGrid filled = p.Grids.Fes.StringGrid13;
    ASSERT_EQ(filled.colCount(), 4);
    ASSERT_EQ(filled.cell(1, 0), "A1-1");
    ASSERT_EQ(filled.cell(2, 3), "3.00");
    TextGrid& g23 = p.Grids.Fes.StringGrid23;
    g23.resize(4, 25);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 25; ++r) g23.setCell(c, r, "x");

    Form_Ippan()->show();  // the score window is deactivated
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 25; ++r) {
            const bool emptied = c >= 1 && r <= 8;
            EXPECT_EQ(p.Grids.Fes.StringGrid13.cell(c, r), emptied ? "" : filled.cell(c, r)) << c << "," << r;
            EXPECT_EQ(g23.cell(c, r), c >= 1 && c <= 2 && r <= 8 ? "" : "x") << c << "," << r;
        }
    EXPECT_EQ(w->StringGrid13->cell(1, 0), "");

    // The next activation repaints the views; the torsion view fills the
    // table again from the stored results.
    w->show();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 25; ++r) EXPECT_EQ(p.Grids.Fes.StringGrid13.cell(c, r), filled.cell(c, r)) << c << "," << r;
}

TEST_F(FormFesTest, TheViewsShowTheirFrames) {
    w->PageControl10->setActivePage(w->TabSheet10);
    activate();
    const Probe probes[] = {
        {w->PaintBox11, 72 + 18, 342 + 18, clBlue},  // half-module dot
        {w->PaintBox11, 72, 400, clBlue},            // grid line X0
        {w->PaintBox11, 792, 800, clBlack},          // right table's frame
        {w->PaintBox11, 47, 100, clBlack},           // top table's header line
        {w->PaintBox12, 51, 100, clBlack},
        {w->PaintBox12, 47, 100, clSilver},
        {w->PaintBox13, 756, 1566, clBlue},
        {w->PaintBox13, 792, 800, clSilver},         // no tables on the gravity view
        {w->PaintBox23, 72 + 36, 342 + 36, clBlue},
    };
    ExpectColours(probes);
}

// The views draw what the run stored, and the walls as the plan holds them;
// a paint computes nothing.
TEST_F(FormFesTest, TheViewsDrawTheStoredResultsAndTheLiveWalls) {
    Project& p = TheProject();
    // A reset keeps what earlier runs stored for the views; start from none.
    p.Extents = {};
    p.RigidityWorksheet = {};
    p.TorsionWorksheet = {};
    p.Gravity = {};
    p.StoreyCount = 1;
    p.GridModule = 910;
    LineRegister100& walls = p.plan(Storey1F).Walls[DirX];
    walls[++walls.count] = {72, 1260, 252, 1260, 1, 0, 0};  // bar (75, 1568)-(249, 1564)
    p.LineStiffness[Storey1F][DirX][206] = 1000;
    p.LineStiffness[Storey1F][DirY][116] = 1000;
    p.LineStrength[Storey1F][DirX][206] = 5;
    p.LineStrength[Storey1F][DirY][116] = 5;
    p.res(Storey1F, DirX).RigidityMark = 216;  // plan pixels: at (216, 1494) on the view
    p.res(Storey1F, DirY).RigidityMark = 1188;
    p.res(Storey1F, DirX).GravityMark = 180;  // view pixels
    p.res(Storey1F, DirY).GravityMark = 1404;
    p.Gravity[Storey1F].RectCount = 1;
    p.Gravity[Storey1F].Rects[1] = {432, 900, 504, 828, 5};  // (432, 1206)-(504, 1134) on the view
    w->PageControl10->setActivePage(w->TabSheet10);
    activate();
    const Probe probes[] = {
        {w->PaintBox11, 150, 1566, clTeal},    {w->PaintBox12, 150, 1566, clTeal},
        {w->PaintBox12, 217, 1495, clRed},     {w->PaintBox12, 181, 1405, clBlack},
        {w->PaintBox11, 217, 1495, clSilver},  // the marks only on the torsion view
        {w->PaintBox13, 468, 1170, clBtnFace}, {w->PaintBox13, 433, 1170, clBlue},
    };
    ExpectColours(probes);
    // Nothing was computed: the extents and the marks are as stored.
    EXPECT_EQ(p.Extents.ViewRefBottom, 0);
    EXPECT_EQ(p.res(Storey1F, DirX).RigidityMark, 216);
    EXPECT_EQ(p.res(Storey1F, DirY).GravityMark, 1404);
}

TEST_F(FormFesTest, NewEmptiesEveryGridAndHidesTheWindow) {
    activate();
    fillEveryGrid();
    Main_Form()->N7->action()->trigger();
    expectEveryGridEmptyAndHidden();
    EXPECT_EQ(w->StringGrid51->cell(0, 0), "");
    EXPECT_TRUE(responder.requests.empty());
}

TEST_F(FormFesTest, OpenEmptiesEveryGridAndHidesTheWindowOnceTheFileHasLoaded) {
    activate();
    fillEveryGrid();
    // A file that cannot be read leaves the results as they were.
    responder.answer(Answer::Ok, test::GoldenCopy("damaged_decimal_in_column.rk5"));
    Main_Form()->N82->action()->trigger();
    ASSERT_EQ(responder.of(DialogKind::Error).size(), 1u);
    EXPECT_TRUE(w->visible());
    EXPECT_EQ(w->StringGrid1->cell(1, 1), "x");

    responder.answer(Answer::Ok, test::GoldenCopy("one_storey_walls.rk5"));
    Main_Form()->N82->action()->trigger();
    ASSERT_EQ(responder.of(DialogKind::Error).size(), 1u);
    ASSERT_EQ(TheProject().StoreyCount, 1);
    expectEveryGridEmptyAndHidden();
}

}  // namespace
}  // namespace rk::gui
