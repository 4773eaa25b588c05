#pragma once
// The score window (評点算定): an MDI child, open from start-up, that shows
// every result of a score calculation on six pages: the eccentricity views
// of both storeys (centre of rigidity, torsional stiffness, centre of
// gravity, each with its frame), the required strength by both methods, the
// stiffness ratio and floor magnification, and the two score tables.
//
// Its grid widgets show the model's grids (TheProject().Grids.Fes); the
// calculation run fills those, calls refreshGrids, switches StringGrid56 and
// shows the window. The views draw what the run stored; a paint computes
// nothing.
#include <string>
#include <utility>
#include <vector>

#include "core/canvas/canvas.h"
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class PaintBox;
class StringGrid;

class TForm_Fes : public Form, public SingleInstance<TForm_Fes> {
public:
    TForm_Fes();

    // Shows the model's grids again after they were changed (their texts,
    // shapes, current cells and enabled flags) and redraws the views.
    void refreshGrids();

    // New and Open: every grid back to its empty shape at creation, current
    // cells included, and the window hidden until the next run shows it.
    void emptyResults();

    // The sixteen grid widgets by control name, in the order of the layout
    // table: StringGrid13, 23, 51, 52, 53, 54, 56, 55, 57, 59, 58, 3, 4, 2, 1, 5.
    const std::vector<std::pair<std::string, StringGrid*>>& grids() const { return grids_; }

    // The six eccentricity views.
    enum class ViewKind { Rigidity, Torsion, Gravity };
    // Draws one view on c: the canvas state of a paint, the frame, then what
    // the last calculation stored for it. The torsion view also fills its
    // storey's gravity table again from the stored results, when that table
    // holds a calculation's results. The paint handlers draw so on their
    // paint box.
    void paintView(ViewKind kind, int storey, Canvas& c);

    // View layout: each paint box of the storey (0 first, 1 second, -1 both)
    // 1260 (gravity views 925) × 1640, its scroll box's ranges set to that
    // size, scrolled to 1260 (as far as the range allows), the paint box
    // placed at top -1080, and the view drawn.
    void layoutViews(int storey);

    // The captions of the four table pages by the snow case: "（雪なし）" for
    // 0, "（積雪時）" for 1, unchanged for another value. The activation and
    // every calculation run set them.
    void captionTabsBySnowCase();

    // Handlers.
    void FormShow();
    void FormActivate();
    void FormDeactivate();
    void FormMouseWheel(ShiftState shift, int wheelDelta, int x, int y, bool& handled);
    void PageControl11Change();
    void PageControl12Change();
    void StringGrid1DrawCell(Canvas& c, int col, int row, int left, int top, int right, int bottom);
    void StringGrid5DrawCell(Canvas& c, int col, int row, int left, int top, int right, int bottom);

    PageControl* PageControl10;
    TabSheet* TabSheet20;  // " ２階偏心率"
    TabSheet* TabSheet10;  // " １階偏心率 "
    TabSheet* TabSheet01;  // required strength, floor-area load method
    TabSheet* TabSheet04;  // required strength, Article 88
    TabSheet* TabSheet02;  // stiffness ratio and floor magnification
    TabSheet* TabSheet03;  // scores
    PageControl* PageControl11;  // first-storey views
    PageControl* PageControl12;  // second-storey views
    TabSheet *TabSheet11, *TabSheet12, *TabSheet13;
    TabSheet *TabSheet21, *TabSheet22, *TabSheet23;
    ScrollBox *ScrollBox11, *ScrollBox12, *ScrollBox13;
    ScrollBox *ScrollBox21, *ScrollBox22, *ScrollBox23;
    PaintBox *PaintBox11, *PaintBox12, *PaintBox13;
    PaintBox *PaintBox21, *PaintBox22, *PaintBox23;

    StringGrid* StringGrid13;  // gravity table, first storey
    StringGrid* StringGrid23;  // gravity table, second storey
    StringGrid* StringGrid51;  // required areas
    StringGrid* StringGrid52;  // areas and the short side for the shape factor
    StringGrid* StringGrid53;  // Rfl, QKfl1, QKfl2
    StringGrid* StringGrid54;  // shape factor Cd
    StringGrid* StringGrid56;  // snow load Ws
    StringGrid* StringGrid55;  // required strength, floor-area load method
    StringGrid* StringGrid57;  // self-weight table
    StringGrid* StringGrid59;  // required strength, Article 88
    StringGrid* StringGrid58;  // vibration factor Rt
    StringGrid* StringGrid3;   // eccentricity and floor-specification reduction
    StringGrid* StringGrid4;   // average floor magnification
    StringGrid* StringGrid2;   // stiffness ratio
    StringGrid* StringGrid1;   // scores, floor-area load method
    StringGrid* StringGrid5;   // scores, Article 88

    Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    Label *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
    SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;
    SpeedButton *SpeedButton5, *SpeedButton6, *SpeedButton7, *SpeedButton8;

private:
    struct View {
        ViewKind kind;
        int storey;
        TabSheet* page;
        ScrollBox* box;
        PaintBox* paint;
    };
    // In the order TabSheet11, 12, 13, 21, 22, 23.
    std::vector<View> views_;
    // As they are created.
    std::vector<std::pair<std::string, StringGrid*>> grids_;

    void createGrids();
    void createLabelsAndButtons();
    void createViews();
};

// The one instance, created at start-up; null before and after the run.
TForm_Fes* Form_Fes();

}  // namespace rk::gui
