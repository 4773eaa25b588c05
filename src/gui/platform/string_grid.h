#pragma once
// A grid of text cells on the screen, showing a core TextGrid.
//
// The TextGrid is the store: result code fills it and other code reads it;
// the widget only draws it. Fixed rows (at the top) and fixed columns (at
// the left) stay in place when the rest scrolls. Each column is its width
// plus a one-pixel grid line wide, each row its height plus one.
//
// The widget follows its grid's enabled flag on every refresh: a disabled
// grid takes no input and draws its texts greyed. A grid that marks its
// current cell draws that cell highlighted whether or not it has the focus.
#include <functional>
#include <vector>

#include "core/model/text_grid.h"
#include "gui/platform/controls.h"

namespace rk::gui {

class StringGrid : public Control<QAbstractScrollArea> {
public:
    explicit StringGrid(QWidget* parent);

    // The grid shown: the widget's own one, or the one given to setGrid.
    TextGrid& grid() { return *grid_; }
    const TextGrid& grid() const { return *grid_; }
    void setGrid(TextGrid* g);

    // Shortcuts to the grid shown; they repaint.
    void setSize(int colCount, int rowCount);
    void setFixed(int fixedCols, int fixedRows);
    std::string cell(int col, int row) const { return grid_->cell(col, row); }
    void setCell(int col, int row, const std::string& text);
    // Repaints after the grid was changed directly, and takes the grid's
    // enabled flag.
    void refresh();

    // Draws the grid's current cell highlighted (default off).
    void setDrawCurrentCell(bool on);
    bool drawsCurrentCell() const { return drawCurrent_; }
    // Whether Tab reaches the grid (a click gives it the focus either way).
    void setTabStop(bool on);

    // The text font: a face name as the drawing code writes it and a height
    // in pixels. OnDrawCell finds it on its canvas.
    void setFontFace(const std::string& faceName, int pixelHeight);

    int defaultColWidth() const { return defaultColWidth_; }
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultColWidth(int w);
    void setDefaultRowHeight(int h);
    int colWidth(int col) const;
    int rowHeight(int row) const;
    void setColWidth(int col, int w);
    void setRowHeight(int row, int h);
    void setScrollBars(bool horizontal, bool vertical);

    // Runs for every cell after it is drawn, with the cell's bounds. The
    // canvas has the grid's font and text colour and a brush of the cell's
    // background.
    std::function<void(Canvas& canvas, int col, int row, int left, int top, int right, int bottom)> OnDrawCell;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateBars();
    int fixedWidth() const;
    int fixedHeight() const;

    TextGrid own_;
    bool drawCurrent_ = false;
    std::string fontFace_ = "ＭＳ Ｐゴシック";
    TextGrid* grid_ = &own_;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    std::vector<int> colWidths_;   // -1: default
    std::vector<int> rowHeights_;  // -1: default
};

}  // namespace rk::gui
