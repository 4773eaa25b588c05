/*
 * Shows a TextGrid in a scroll area, either its own 5×5 grid or one handed in by setGrid. Most
 * setters change the grid or the sizes and then call refresh, which copies the grid's enabled
 * state, recomputes the scroll bars and repaints. Each column and row takes its size plus one
 * pixel for its grid line. Painting places fixed cells unscrolled and the others shifted by the
 * bar values, draws the scrolling area first and the fixed bands over it, and hands each cell to
 * OnDrawCell through a QtCanvas.
 */
#include "gui/platform/string_grid.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "gui/platform/application.h"
#include "gui/platform/fonts.h"
#include "gui/platform/qt_canvas.h"

namespace rk::gui {

StringGrid::StringGrid(QWidget* parent) : Control(parent) {
    // The default grid has one fixed column and one fixed row, and is used until setGrid supplies
    // another.
    own_.resize(5, 5);
    own_.setFixed(1, 1);
    setColor(clWindow);
    viewport()->setAutoFillBackground(false);
}

void StringGrid::setGrid(TextGrid* g) {
    // Null goes back to the own grid. A grid passed in is only pointed to, so it must outlive its
    // use here.
    grid_ = g ? g : &own_;
    refresh();
}

void StringGrid::setSize(int colCount, int rowCount) {
    grid_->resize(colCount, rowCount);
    refresh();
}

void StringGrid::setFixed(int fixedCols, int fixedRows) {
    grid_->setFixed(fixedCols, fixedRows);
    refresh();
}

void StringGrid::setCell(int col, int row, const std::string& text) {
    grid_->setCell(col, row, text);
    // Cell text does not change any size, so only a repaint is needed, not new bar ranges.
    viewport()->update();
}

void StringGrid::refresh() {
    setEnabled(grid_->enabled());
    updateBars();
    viewport()->update();
}

void StringGrid::setDrawCurrentCell(bool on) {
    drawCurrent_ = on;
    viewport()->update();
}

void StringGrid::setTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

void StringGrid::setFontFace(const std::string& faceName, int pixelHeight) {
    fontFace_ = faceName;
    setFont(MakeFontPx(faceName, pixelHeight));
    viewport()->update();
}

void StringGrid::setDefaultColWidth(int w) {
    defaultColWidth_ = w;
    refresh();
}

void StringGrid::setDefaultRowHeight(int h) {
    defaultRowHeight_ = h;
    refresh();
}

int StringGrid::colWidth(int col) const {
    // Indexes past the vector, and entries of -1 left by growing it, fall back to the default
    // width.
    if (col >= 0 && col < static_cast<int>(colWidths_.size()) && colWidths_[static_cast<size_t>(col)] >= 0)
        return colWidths_[static_cast<size_t>(col)];
    return defaultColWidth_;
}

int StringGrid::rowHeight(int row) const {
    if (row >= 0 && row < static_cast<int>(rowHeights_.size()) && rowHeights_[static_cast<size_t>(row)] >= 0)
        return rowHeights_[static_cast<size_t>(row)];
    return defaultRowHeight_;
}

void StringGrid::setColWidth(int col, int w) {
    if (col < 0) return;
    // Growing the vector fills the new slots with -1, so the columns in between keep the default.
    // A negative width is stored as 0.
    if (col >= static_cast<int>(colWidths_.size())) colWidths_.resize(static_cast<size_t>(col) + 1, -1);
    colWidths_[static_cast<size_t>(col)] = std::max(0, w);
    refresh();
}

void StringGrid::setRowHeight(int row, int h) {
    if (row < 0) return;
    if (row >= static_cast<int>(rowHeights_.size())) rowHeights_.resize(static_cast<size_t>(row) + 1, -1);
    rowHeights_[static_cast<size_t>(row)] = std::max(0, h);
    refresh();
}

void StringGrid::setScrollBars(bool horizontal, bool vertical) {
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    updateBars();
}

int StringGrid::fixedWidth() const {
    int w = 0;
    // The fixed count is capped at colCount, so a grid with fewer columns than fixed ones does not
    // read past its end.
    for (int c = 0; c < std::min(grid_->fixedCols(), grid_->colCount()); ++c) w += colWidth(c) + 1;
    return w;
}

int StringGrid::fixedHeight() const {
    int h = 0;
    for (int r = 0; r < std::min(grid_->fixedRows(), grid_->rowCount()); ++r) h += rowHeight(r) + 1;
    return h;
}

// The bars a grid needs follow from its own size, not from the viewport as
// the last layout left it: a bar shown while the grid was still small would
// otherwise keep the other one showing.
void StringGrid::updateBars() {
    int totalW = 0, totalH = 0;
    for (int c = 0; c < grid_->colCount(); ++c) totalW += colWidth(c) + 1;
    for (int r = 0; r < grid_->rowCount(); ++r) totalH += rowHeight(r) + 1;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bool mayH = horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const bool mayV = verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    int visW = width() - 2 * frameWidth(), visH = height() - 2 * frameWidth();
    bool needH = mayH && totalW > visW, needV = mayV && totalH > visH;
    if (needH) needV = mayV && totalH > visH - bar;
    if (needV) needH = mayH && totalW > visW - bar;
    if (needH) visH -= bar;
    if (needV) visW -= bar;
    horizontalScrollBar()->setRange(0, std::max(0, totalW - visW));
    // The fixed band never scrolls, so a page covers only the scrolling part of the view.
    horizontalScrollBar()->setPageStep(std::max(1, visW - fixedWidth()));
    horizontalScrollBar()->setSingleStep(defaultColWidth_);
    verticalScrollBar()->setRange(0, std::max(0, totalH - visH));
    verticalScrollBar()->setPageStep(std::max(1, visH - fixedHeight()));
    verticalScrollBar()->setSingleStep(defaultRowHeight_);
}

void StringGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateBars();
}

// The deltas are ignored because paintEvent reads the bar values and redraws everything.
void StringGrid::scrollContentsBy(int, int) { viewport()->update(); }

void StringGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    // Auto-fill is off on the viewport, so this fill is the only thing clearing it.
    p.fillRect(viewport()->rect(), ToQColor(color()));
    const TextGrid& g = *grid_;
    int fc = std::min(g.fixedCols(), g.colCount());
    int fr = std::min(g.fixedRows(), g.rowCount());
    int fw = fixedWidth(), fh = fixedHeight();
    int dx = horizontalScrollBar()->value(), dy = verticalScrollBar()->value();

    std::vector<int> xs(static_cast<size_t>(g.colCount())), ys(static_cast<size_t>(g.rowCount()));
    for (int c = 0, x = 0; c < g.colCount(); ++c) {
        // Fixed columns stay at their unscrolled x. The others move left by the horizontal bar
        // value.
        xs[static_cast<size_t>(c)] = c < fc ? x : x - dx;
        x += colWidth(c) + 1;
    }
    for (int r = 0, y = 0; r < g.rowCount(); ++r) {
        ys[static_cast<size_t>(r)] = r < fr ? y : y - dy;
        y += rowHeight(r) + 1;
    }

    QtCanvas canvas(&p, kLayoutDpi);
    QFontMetrics fm(font());
    const QColor fixedFill = ToQColor(clBtnFace), line = ToQColor(clSilver), fixedLine = ToQColor(clGray);
    const bool on = isEnabled();
    const QColor text = palette().color(on ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    const QColor highlightText = palette().color(QPalette::Active, QPalette::HighlightedText);
    QRect view = viewport()->rect();
    // The canvas of OnDrawCell: the grid's font, at the size in points that
    // gives its pixel height.
    canvas.font.name = fontFace_;
    const int pixels = font().pixelSize() > 0 ? font().pixelSize() : PointsToPixels(font().pointSize());
    // Rounds pixels to points at kLayoutDpi. If kLayoutDpi were 96, a 16 px font would give (1152
    // + 48) / 96 = 12 pt.
    canvas.font.size = (pixels * 72 + kLayoutDpi / 2) / kLayoutDpi;

    // Scrolling cells first, clipped to their area, then the fixed bands over them.
    auto paintCell = [&](int c, int r) {
        int x = xs[static_cast<size_t>(c)], y = ys[static_cast<size_t>(r)];
        int w = colWidth(c), h = rowHeight(r);
        QRect cellRect(x, y, w, h);
        // Widened by one pixel so that a cell whose grid line alone is visible is still drawn.
        if (!cellRect.adjusted(0, 0, 1, 1).intersects(view)) return;
        bool fixed = c < fc || r < fr;
        // Only a scrolling cell can be current, and only while the grid is enabled.
        bool current = drawCurrent_ && on && !fixed && c == g.currentCol() && r == g.currentRow();
        QColor fill = fixed ? fixedFill : current ? highlight : ToQColor(color());
        QColor ink = current ? highlightText : text;
        p.fillRect(cellRect, fill);
        p.setPen(fixed ? fixedLine : line);
        // The lines lie in the extra pixel past the cell's width and height.
        p.drawLine(x + w, y, x + w, y + h);
        p.drawLine(x, y + h, x + w, y + h);
        const std::string& text = g.cell(c, r);
        if (!text.empty()) {
            p.save();
            // IntersectClip keeps the band's clip, so the text stays inside both the cell and its
            // region.
            p.setClipRect(cellRect.adjusted(0, 0, -1, -1), Qt::IntersectClip);
            p.setPen(ink);
            p.setFont(font());
            p.drawText(QPoint(x + 2, y + 2 + fm.ascent()), QString::fromStdString(text));
            p.restore();
        }
        if (OnDrawCell) {
            canvas.font.color = FromQColor(ink);
            canvas.brush = Brush{FromQColor(fill), BrushStyle::Solid};
            p.save();
            // The save and restore keep pen, brush and clip changes made by the handler from
            // reaching the next cell.
            Fire(OnDrawCell, static_cast<Canvas&>(canvas), c, r, x, y, x + w, y + h);
            p.restore();
        }
    };
    p.save();
    // Each region is clipped so that scrolled cells cannot paint over the fixed bands.
    p.setClipRect(QRect(fw, fh, view.width() - fw, view.height() - fh));
    for (int r = fr; r < g.rowCount(); ++r)
        for (int c = fc; c < g.colCount(); ++c) paintCell(c, r);
    p.restore();
    p.save();
    p.setClipRect(QRect(fw, 0, view.width() - fw, fh));
    for (int r = 0; r < fr; ++r)
        for (int c = fc; c < g.colCount(); ++c) paintCell(c, r);
    p.restore();
    p.save();
    p.setClipRect(QRect(0, fh, fw, view.height() - fh));
    for (int r = fr; r < g.rowCount(); ++r)
        for (int c = 0; c < fc; ++c) paintCell(c, r);
    p.restore();
    // The corner cells are drawn last and without a clip, over both bands.
    for (int r = 0; r < fr; ++r)
        for (int c = 0; c < fc; ++c) paintCell(c, r);
}

}  // namespace rk::gui
