// The wall strength and stiffness sheets of both storeys: the detail
// window's wall list, 52 rows a page, with the caption row on every page.
#include <array>

#include "core/draw/sheet_cells.h"
#include "core/draw/sheet_drawings.h"
#include "core/draw/sheets_score.h"
#include "core/results/wall_detail.h"

namespace rk {

namespace {

constexpr int kListColumns = kWallDetailColumns;
constexpr int kColumnSlots = 27;

// The slot of list column c: "タイプ" and "仕様" each take two slots.
constexpr int SlotOf(int c) { return c <= 4 ? c : c == 5 ? 6 : c + 2; }

}  // namespace

int WallSheetPageCount(int rows) {
    if (rows <= 0) return 1;
    return (rows + kWallSheetRowsPerPage - 1) / kWallSheetRowsPerPage;
}

void DrawWallSheet(SheetState& st) {
    const HyoujiGrids& grids = st.ctx.project.Grids.Hyouji;
    const TextGrid& list = st.row.storey == Storey1F ? grids.StringGrid11 : grids.StringGrid21;
    Canvas& c = st.canvas();

    // Positions of the column and row slots, once for the whole job.
    std::array<int, kColumnSlots> colX{};
    for (int k = 0; k < kColumnSlots; ++k) colX[static_cast<size_t>(k)] = st.units.T(180 + 115 * k);
    std::array<int, kWallSheetRowsPerPage + 1> rowY{};
    for (int r = 0; r <= kWallSheetRowsPerPage; ++r) rowY[static_cast<size_t>(r)] = st.units.T(200 + 40 * r);

    auto printRow = [&](int listRow, int slot) {
        for (int col = 0; col < kListColumns; ++col)
            sheet::Put(c, colX[static_cast<size_t>(SlotOf(col))], rowY[static_cast<size_t>(slot)],
                       list.cell(col, listRow));
    };

    const int n = list.rowCount() - 1;
    const int pages = WallSheetPageCount(n);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) SheetNewPage(st);
        sheet::Gothic(c, 8);
        printRow(0, 0);
        for (int slot = 1; slot <= kWallSheetRowsPerPage; ++slot) {
            const int listRow = page * kWallSheetRowsPerPage + slot;
            if (listRow > n) break;
            printRow(listRow, slot);
        }
    }
}

}  // namespace rk
