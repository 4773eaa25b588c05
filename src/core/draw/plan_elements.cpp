/*
 * Draws a storey's stored plan records on the canvas at 100 % or 200 % zoom. Each public routine
 * picks a register from the project, walks its used slots in order through EachRecord, and gives
 * every record to a lambda that sets pen, brush and font and draws the figure at the zoomed point.
 * Both underlay routines share the body DrawUnderlay; the UnderlayRow the caller picks by storey
 * and sheet supplies its line widths and square sizes. No routine keeps state between calls, and
 * the canvas properties it leaves set are its only trace.
 */
#include "core/draw/plan_elements.h"

#include <string>

#include "core/draw/plan_symbols.h"
#include "core/edit/raster.h"
#include "core/model/slots.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// Only these two zooms draw. DrawSegments does not test the zoom itself; it passes it on to the
// symbol routines.
bool ZoomDraws(int zoom) { return zoom == 100 || zoom == 200; }

// A model point at the zoom (a point far outside the plan is kept far
// outside the view, see DevicePos).
Point Zoomed(int zoom, int x, int y) { return ScreenPoint(zoom, x, y); }

// Calls symbol once for each slot UsedSlots yields, in that order; an empty register calls it
// never.
template <class Reg, class Symbol>
void EachRecord(const Reg& reg, Symbol symbol) {
    for (int i : UsedSlots(reg)) symbol(reg[i]);
}

// What differs between the underlay's three rows, [0] at 100 %, [1] at 200 %.
struct UnderlayRow {
    int wallWidth[2];
    int openingWidth[2];
    int columnHalf[2];
};
// Index [0] of each pair is used at 100 %, [1] at 200 %. The sheet-10 row differs from the
// first-storey row in thinner openings (1 and 2 px instead of 2 and 3) and a column half of 3
// instead of 5 at 200 %.
constexpr UnderlayRow kUnderlay1F{{3, 6}, {2, 3}, {3, 5}};
constexpr UnderlayRow kUnderlay2FOnSheet10{{3, 6}, {1, 2}, {3, 3}};
constexpr UnderlayRow kUnderlay2F{{3, 6}, {1, 2}, {3, 5}};

// The pen set here stays set on the canvas after the segment is drawn.
void UnderlayLine(Canvas& c, int zoom, const TPlanSegment& r, Color color, int width) {
    SetPen(c, color, width);
    const Point a = Zoomed(zoom, r.X1, r.Y1), b = Zoomed(zoom, r.X2, r.Y2);
    c.moveTo(a.x, a.y);
    c.lineTo(b.x, b.y);
}

void DrawUnderlay(Canvas& c, int zoom, const StoreyRegisters& s, const UnderlayRow& row) {
    if (!ZoomDraws(zoom)) return;
    // Selects the row column: 200 gives 1; 100 gives 0, since any other zoom has already returned.
    const size_t z = zoom == 200 ? 1 : 0;
    for (Dir d : {DirX, DirY}) {
        EachRecord(s.Walls[d], [&](const TPlanSegment& r) {
            if (r.Code1 == 1 || r.Code1 == 2) UnderlayLine(c, zoom, r, r.Code1 == 1 ? clGray : clSilver, row.wallWidth[z]);
        });
        EachRecord(s.Openings[d], [&](const TPlanSegment& r) {
            // Codes 1 and 2 draw grey and codes 3 and 4 silver; any other opening code is skipped.
            if (r.Code1 >= 1 && r.Code1 <= 4)
                UnderlayLine(c, zoom, r, r.Code1 <= 2 ? clGray : clSilver, row.openingWidth[z]);
        });
    }
    // Example: at 200 % h is 5, so a column is a filled square reaching 5 px to each side of its
    // zoomed point. No area test is applied here, unlike DrawColumns.
    const int h = row.columnHalf[z];
    EachRecord(s.Columns, [&](const TPlanColumn& col) {
        SetPen(c, clGray, 1);
        c.brush.style = BrushStyle::Solid;
        c.brush.color = clGray;
        const Point pt = Zoomed(zoom, col.X, col.Y);
        c.rectangle(pt.x - h, pt.y - h, pt.x + h, pt.y + h);
    });
}

}  // namespace

void DrawSegments(Canvas& c, int zoomPercent, const Project& p, SegmentKind k, Storey s, Dir d) {
    const StoreyRegisters& st = p.plan(s);
    switch (k) {
        case SegmentKind::Walls:
            return EachRecord(st.Walls[d], [&](const TPlanSegment& r) { DrawWallSymbol(c, zoomPercent, d, r); });
        case SegmentKind::Openings:
            return EachRecord(st.Openings[d], [&](const TPlanSegment& r) { DrawOpeningSymbol(c, zoomPercent, s, d, r); });
        case SegmentKind::OuterSpecs:
            return EachRecord(st.OuterSpecs[d],
                        [&](const TPlanSegment& r) { DrawFinishSymbol(c, zoomPercent, FinishWall::Outer, d, r); });
        case SegmentKind::PartitionSpecs:
            return EachRecord(st.PartitionSpecs[d],
                        [&](const TPlanSegment& r) { DrawFinishSymbol(c, zoomPercent, FinishWall::Partition, d, r); });
        case SegmentKind::Braces:
            return EachRecord(st.Braces[d], [&](const TPlanSegment& r) { DrawBraceSymbol(c, zoomPercent, d, r); });
        case SegmentKind::MudWalls:
            return EachRecord(st.MudWalls[d], [&](const TPlanSegment& r) { DrawMudWallSymbol(c, zoomPercent, d, r); });
        case SegmentKind::Foundations:
            // Foundations are read from the project itself, not from a storey's registers, so the
            // second storey returns without drawing.
            if (s != Storey1F) return;
            return EachRecord(p.Foundations[d], [&](const TPlanSegment& r) { DrawFoundationSymbol(c, zoomPercent, d, r); });
        case SegmentKind::GableWalls:
            return EachRecord(st.GableWalls[d], [&](const TPlanSegment& r) { DrawGableSymbol(c, zoomPercent, d, r); });
    }
}

void DrawColumns(Canvas& c, int zoomPercent, const Project& p, Storey s) {
    if (!ZoomDraws(zoomPercent)) return;
    // Example at 100 %: h is 3 and the outline runs from pt - 3 to pt + 4, so the right and bottom
    // edges reach one px further than the left and top.
    const int h = zoomPercent == 200 ? 5 : 3;
    EachRecord(p.plan(s).Columns, [&](const TPlanColumn& col) {
        if (!InPlanArea(col.X, col.Y)) return;
        // JointKind 2 gives "V" and 3 gives "告"; any other kind gives an empty label and no text.
        const char* label = col.JointKind == 2 ? "V" : col.JointKind == 3 ? "告" : "";
        const Point pt = Zoomed(zoomPercent, col.X, col.Y);
        SetPen(c, clFuchsia, 2);
        c.brush.style = BrushStyle::Clear;
        c.rectangle(pt.x - h, pt.y - h, pt.x + h + 1, pt.y + h + 1);
        SetFont(c, 8);
        // The solid button-face brush gives the label a background. It is set even when no label
        // follows, so the brush is left solid.
        c.brush.style = BrushStyle::Solid;
        c.brush.color = clBtnFace;
        if (*label) c.textOut(pt.x - 10, pt.y - 17, label);
    });
}

void DrawFootingStones(Canvas& c, int zoomPercent, const Project& p) {
    if (!ZoomDraws(zoomPercent)) return;
    // Only the first point (X1, Y1) of a footing-stone record is used, both for the area test and
    // for the plus.
    EachRecord(p.FootingStones, [&](const TPlanSegment& r) {
        if (!InPlanArea(r.X1, r.Y1)) return;
        const Point pt = Zoomed(zoomPercent, r.X1, r.Y1);
        SetPen(c, clNavy, 3);
        c.brush.style = BrushStyle::Solid;
        c.brush.color = clBtnFace;
        c.moveTo(pt.x - 4, pt.y);
        c.lineTo(pt.x + 4, pt.y);
        c.moveTo(pt.x, pt.y - 4);
        c.lineTo(pt.x, pt.y + 4);
    });
}

void DrawRoomNames(Canvas& c, int zoomPercent, const Project& p, Storey s) {
    if (!ZoomDraws(zoomPercent)) return;
    EachRecord(p.plan(s).RoomNames, [&](const TRoomName& r) {
        int32_t x = 0, y = 0;
        // The position is stored as text; an entry whose X or Y fails to parse is skipped, and the
        // rest still draw.
        if (!TryCoordText(r.XText, x) || !TryCoordText(r.YText, y)) return;
        const Point pt = Zoomed(zoomPercent, x, y);
        SetPen(c, clBlack, 1);
        c.brush.style = BrushStyle::Clear;
        SetFont(c, 10);
        if (!r.Name.empty()) c.textOut(pt.x, pt.y, r.Name);
    });
}

void DrawUnderlay1F(Canvas& c, int zoomPercent, const Project& p) {
    DrawUnderlay(c, zoomPercent, p.plan(Storey1F), kUnderlay1F);
}

void DrawUnderlay2F(Canvas& c, int zoomPercent, const Project& p, int sheet) {
    // Sheet 10 shows the first storey's underlay with the thinner second-storey widths; sheets
    // 11..17 show the second storey's own; any other sheet draws nothing.
    if (sheet == 10)
        DrawUnderlay(c, zoomPercent, p.plan(Storey1F), kUnderlay2FOnSheet10);
    else if (sheet >= 11 && sheet <= 17)
        DrawUnderlay(c, zoomPercent, p.plan(Storey2F), kUnderlay2F);
}

}  // namespace rk
