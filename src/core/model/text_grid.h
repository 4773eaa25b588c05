#pragma once
// A grid of text cells: the store of every result table that is shown,
// read back by other code or printed. Reads outside the grid give an empty
// text and writes outside it are ignored, as the result code relies on.
#include <string>
#include <vector>

namespace rk {

class TextGrid {
public:
    TextGrid() = default;
    TextGrid(int colCount, int rowCount) { resize(colCount, rowCount); }

    int colCount() const { return cols_; }
    int rowCount() const { return rows_; }
    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    void setFixed(int fixedColCount, int fixedRowCount) {
        fixedCols_ = fixedColCount;
        fixedRows_ = fixedRowCount;
    }

    // Keeps the cells that still fit; new cells are empty.
    void resize(int colCount, int rowCount) {
        if (colCount < 0) colCount = 0;
        if (rowCount < 0) rowCount = 0;
        std::vector<std::string> next(static_cast<size_t>(colCount) * rowCount);
        for (int r = 0; r < rowCount && r < rows_; ++r)
            for (int c = 0; c < colCount && c < cols_; ++c)
                next[static_cast<size_t>(r) * colCount + c] = std::move(cells_[index(c, r)]);
        cells_ = std::move(next);
        cols_ = colCount;
        rows_ = rowCount;
    }

    // Cell at column col, row row (the order the result code writes them).
    const std::string& cell(int col, int row) const {
        static const std::string empty;
        return inside(col, row) ? cells_[index(col, row)] : empty;
    }
    void setCell(int col, int row, std::string text) {
        if (inside(col, row)) cells_[index(col, row)] = std::move(text);
    }
    void clear() {
        for (auto& c : cells_) c.clear();
    }

    // The current (selected) cell, or none (-1, -1). Several fills select one.
    int currentCol() const { return curCol_; }
    int currentRow() const { return curRow_; }
    bool hasCurrent() const { return curCol_ >= 0 && curRow_ >= 0; }
    void setCurrent(int col, int row) {
        curCol_ = col;
        curRow_ = row;
    }
    void clearCurrent() { curCol_ = curRow_ = -1; }

    // Whether the grid's widget takes input and paints its cells as enabled.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool inside(int col, int row) const { return col >= 0 && row >= 0 && col < cols_ && row < rows_; }

private:
    size_t index(int col, int row) const { return static_cast<size_t>(row) * cols_ + col; }
    int cols_ = 0, rows_ = 0, fixedCols_ = 0, fixedRows_ = 0;
    int curCol_ = -1, curRow_ = -1;
    bool enabled_ = true;
    std::vector<std::string> cells_;
};

}  // namespace rk
