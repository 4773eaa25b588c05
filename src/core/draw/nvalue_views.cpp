/*
 * Draws two families of views. One is the frame elevations of a grid line: each storey is a band,
 * and each frame record on that line becomes a post, a panel, braces and its Pw value. The other
 * is the hardware plans: a fixed grid and legend, then the storey's walls and hardware marks.
 * DrawElevationBand takes all placement from an ElevationBand, whose x and label functions
 * WindowBand fills for the window's scale of 28 px per module. Records are matched to a line by
 * comparing FrameLineName text, so the caller's line name must come from that same function.
 */
#include "core/draw/nvalue_views.h"

#include "core/model/plan_geometry.h"
#include "core/model/slots.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

constexpr const char* kFace = "MS Pゴシック";
constexpr const char* kPlanFace = "ＭＳ Ｐゴシック";  // the page control's face, the same glyphs

// Also clears the style, so bold or italic left by earlier drawing does not carry into these
// texts.
void SetFont(Canvas& c, const char* face, int size, Color color) {
    c.font.name = face;
    c.font.size = size;
    c.font.style = 0;
    c.font.color = color;
}

using F = FrameField;

// The elevation's x of a plan position: 28 px per module, X0 or Y0 at x 28.
int ElevationX(Dir d, Real planPos) {
    // Rounds through the "0" format and back to an integer. X elevations run left to right, while
    // Y elevations are mirrored from 1008: a scaled value of 84 gives x 56 on an X elevation and
    // 924 on a Y one.
    const int n = StrToInt(FormatFloat("0", planPos * 28 / kModulePx));
    return d == DirX ? n - 28 : 1008 - n;
}

// The window's band of a storey: 28 px per module, the label 8 px left of
// the column and 50 or 30 px above the band's bottom.
ElevationBand WindowBand(Dir d, int top, int bottom) {
    ElevationBand band;
    band.top = top;
    band.bottom = bottom;
    band.x = [d](Real along) { return ElevationX(d, along); };
    // The lambdas capture d and bottom by value, so the band keeps working after WindowBand
    // returns. Odd-numbered labels stand 50 px above the bottom and even ones 30 px, so the values
    // of neighbouring posts alternate in height.
    band.label = [d, bottom](const TFrameRecord& r, int n) {
        return Point{ElevationX(d, r[F::Position]) - 8, bottom - (n % 2 == 1 ? 50 : 30)};
    };
    return band;
}

}  // namespace

std::string FrameLineName(Dir d, Real lineCoord) {
    // A frame along X lies on a Y grid line and is named after it, and the other way round.
    // Coordinates that print the same to two decimals give the same name.
    return GridText(d == DirX ? GridAxis::Y : GridAxis::X, lineCoord, "0.00") + "通";
}

void DrawFrameElevation(Canvas& c, const Project& p, Dir d, const std::string& lineName) {
    // There are 20 verticals (X0..X19) or 35 (Y0..Y34). The horizontals end at the last one: 28 +
    // 28·19 = 560 or 28 + 28·34 = 980.
    const int verticals = d == DirX ? 20 : 35;
    const int lineEnd = d == DirX ? 560 : 980;
    const char* axis = d == DirX ? "X" : "Y";
    SetPen(c, clNavy, 1, PenStyle::Dot);
    SetBrush(c, clSilver, BrushStyle::Clear);
    SetFont(c, kFace, 10, clNavy);
    for (int i = 0; i < verticals; ++i) {
        c.line(28 + 28 * i, 32, 28 + 28 * i, 230);
        c.textOut(28 * i + 20, 15, axis + IntToStr(i));
    }
    // Three lines bound the two storey bands: the upper storey runs from 50 to 140 and the lower
    // from 140 to 230.
    for (int y : {50, 140, 230}) c.line(28, y, lineEnd, y);
    DrawElevationBand(c, p, Storey2F, d, lineName, WindowBand(d, 50, 140));
    DrawElevationBand(c, p, Storey1F, d, lineName, WindowBand(d, 140, 230));
}

void DrawElevationBand(Canvas& c, const Project& p, Storey s, Dir d, const std::string& lineName,
                       const ElevationBand& band) {
    const auto& recs = p.FrameRecords[s][d];
    // fromBottom only swaps the end from which each post and panel is drawn.
    const int low = band.fromBottom ? band.bottom : band.top;
    const int high = band.fromBottom ? band.top : band.bottom;
    int counter = 0;
    // Record slots run 1..kNValuePoints. The counter numbers only the records on the chosen line,
    // and the labels alternate by it.
    for (size_t i = 1; i <= kNValuePoints; ++i) {
        const TFrameRecord& r = recs[i];
        if (FrameLineName(d, r[F::Line]) != lineName) continue;
        const int x1 = band.x(r[F::Position]);
        SetPen(c, clBlack, band.penWidth);
        c.line(x1, low, x1, high);
        // A positive wall end adds a beam along the band's top, and kind 0 fills a panel between
        // the two positions. solidAfterPanel turns the pen back to solid for the braces.
        if (r[F::WallEnd] > 0) {
            const int x2 = band.x(r[F::WallEnd]);
            c.line(x1, band.top, x2, band.top);
            if (r[F::Kind] == 0) {
                SetPen(c, clBlack, band.penWidth, PenStyle::InsideFrame);
                SetBrush(c, band.panelBrush);
                c.rectangle(x1, low, x2, high);
                if (band.solidAfterPanel) SetPen(c, clBlack, band.penWidth);
            }
            // Brace 1 rises from the post's foot to the top at the wall end; brace 2 falls from
            // the post's top to the foot at the wall end.
            if (r[F::BraceDirection] == 1) c.line(x1, band.bottom, x2, band.top);
            if (r[F::BraceDirection] == 2) c.line(x1, band.top, x2, band.bottom);
        }
        ++counter;
        SetFont(c, kFace, band.labelSize, clBlack);
        // Without a solid label brush only the colour changes, and the brush keeps its style.
        if (band.labelBrushSolid) SetBrush(c, band.labelBrush);
        else c.brush.color = band.labelBrush;
        const Point at = band.label(r, counter);
        c.textOut(at.x, at.y, FormatGeneral(r[F::Pw]));
    }
}

// ---- hardware plans

std::string HardwareShortName(int32_t code) {
    // Codes 1..15 pick a name; any other code gives an empty text.
    static const char* const kNames[] = {"釘", "PL", "VP", "羽", "羽ｽｸ", "10", "15", "20",
                                         "25", "30", "35", "40", "45", "50", "55"};
    return code >= 1 && code <= 15 ? kNames[code - 1] : "";
}

void DrawHardwarePlanFrame(Canvas& c, Storey s, int scrollPosition) {
    for (int i = 0; i <= kLastGridX; ++i) {
        const int x = kGridX0 + kModulePx * i;
        SetPen(c, clBlue, 1);
        c.line(x, kPlanTop, x, kPlanBottom);
        // Each X line also runs from y 18 down to the plan and has a short tick from 1305 to 1314
        // at its lower label. The upper label is placed at scrollPosition - 180, so it moves with
        // the scroll.
        c.line(x, 18, x, kPlanTop);
        c.line(x, 1305, x, 1314);
        SetBrush(c, clSilver);
        SetFont(c, kPlanFace, 10, clBlue);
        c.textOut(x - 8, 1314, "X" + IntToStr(i));
        c.textOut(x - 8, scrollPosition - 180, "X" + IntToStr(i));
    }
    // Rows from the top; the labels, 6 px above their lines, from Y0 up.
    for (int j = 0; j <= kLastGridY; ++j) {
        const int y = kPlanTop + kModulePx * j;
        SetPen(c, clBlue, 1);
        c.line(kPlanLeft, y, kPlanRight, y);
        // Y lines continue right to x 774, where their labels stand.
        c.line(kPlanRight, y, 774, y);
        SetBrush(c, clSilver);
        SetFont(c, kPlanFace, 10, clBlue);
        c.textOut(774, kGridY0 - 6 - kModulePx * j, "Y" + IntToStr(j));
    }
    // A dot at every point of the rectangle raster.
    for (int i = 0; i <= 40; ++i)
        for (int j = 0; j <= 70; ++j) c.setPixel(kRectLeft + 18 * i, kRectTop + 18 * j, clBlue);

    SetFont(c, kPlanFace, 10, clBlack);
    c.textOut(868, 1276, s == Storey1F ? "1階告示金物伏図" : "2階告示金物伏図");

    // Legend.
    SetFont(c, kPlanFace, 11, clBlack);
    c.textOut(868, 792, "凡例");
    // The sample square matches DrawHardwarePlan's column marks: a fuchsia pen of width 2, a white
    // fill and a 7 px box.
    SetPen(c, clFuchsia, 2);
    SetBrush(c, clWhite);
    c.rectangle(881, 837, 888, 844);
    SetFont(c, kFace, 10, clBlack);
    SetBrush(c, clSilver);
    c.textOut(868, 823, "釘");
    c.textOut(888, 844, "PL");
    SetPen(c, clBlack, 1);
    SetBrush(c, clSilver, BrushStyle::Clear);
    c.line(900, 840, 908, 840);
    SetFont(c, kFace, 10, clBlack);
    c.textOut(916, 834, "柱を示す。");
    c.textOut(916, 850, "柱左上の文字はX方向");
    c.textOut(916, 866, "告示金物");
    c.textOut(916, 882, "柱右下の文字はY方向");
    c.textOut(916, 898, "告示金物");

    struct Row {
        int r;
        int code;     // 0: the second line of the row before
        bool leader;  // a leader line before the text
        const char* text;
    };
    // The second 羽子板 row (Code 5) shares the leader of the first.
    static const Row kRows[] = {
        {9, 1, true, "釘打、カスガイを示す"},   {10, 2, true, "CPL金物"},
        {11, 3, true, "CPT,VP金物"},            {12, 4, true, "羽子板ﾎﾞﾙﾄor短冊金物"},
        {13, 0, false, "(ｽｸﾘｭｳ釘なし)"},        {14, 5, false, "羽子板ﾎﾞﾙﾄor短冊金物"},
        {15, 0, false, "(ｽｸﾘｭｳ釘あり)"},        {16, 6, true, "HDB-10"},
        {17, 7, true, "HDB-15"},                {18, 8, true, "HDB-20"},
        {19, 9, true, "HDB-25"},                {20, 10, true, "HDB-30"},
        {21, 11, true, "HD-35"},                {22, 12, true, "HD-40"},
        {23, 13, true, "HD-45"},                {24, 14, true, "HD-50"},
        {25, 15, true, "HD-55"},
    };
    for (const Row& row : kRows) {
        // Legend row r sits 16 px per row below 792: row 9 gives y 936, with its text 6 px higher
        // at 930 and its leader at 936. Rows with code 0 only continue the text of the row above.
        const int y = 792 + 16 * row.r;
        if (row.code > 0) c.textOut(880, y - 6, HardwareShortName(row.code));
        c.textOut(916, y - 6, row.text);
        if (row.leader) c.line(900, y, 908, y);
    }
}

void DrawHardwarePlan(Canvas& c, const Project& p, Storey s) {
    const StoreyRegisters& plan = p.plan(s);
    for (Dir d : {DirX, DirY}) {
        const LineRegister100& walls = plan.Walls[d];
        for (int i : UsedSlots(walls)) {
            const TPlanSegment& w = walls[i];
            SetPen(c, clGray, 3);
            // Walls are drawn with their plan coordinates as they stand, with no map or shift.
            c.line(w.X1, w.Y1, w.X2, w.Y2);
        }
    }
    for (Dir d : {DirX, DirY}) {
        const auto& marks = p.HardwareMarks[s][d];
        // Mark slots start at 1.
        for (size_t i = 1; i < marks.size(); ++i) {
            const THardwareMark& m = marks[i];
            // Kept device positions: a column far outside is not seen.
            const int x = DevicePos(m.X), y = DevicePos(m.Y);
            SetPen(c, clFuchsia, 2);
            SetBrush(c, clWhite);
            // The square and the name appear only for marks with X of 36 or more. X-direction
            // names sit up and to the left of the column, Y-direction ones down and to the right,
            // as the legend says.
            if (m.X >= 36) c.rectangle(x - 3, y - 3, x + 4, y + 4);
            SetFont(c, kFace, 10, clBlack);
            SetBrush(c, clSilver);
            if (m.X >= 36) {
                if (d == DirX) c.textOut(x - 17, y - 16, HardwareShortName(m.Code));
                else c.textOut(x + 3, y + 3, HardwareShortName(m.Code));
            }
        }
    }
}

}  // namespace rk
