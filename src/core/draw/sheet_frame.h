#pragma once
// The frame every printed sheet begins with: orientation, page scale,
// header line, title and name box; the page change that repeats them; the
// end of the job. Each sheet's frame is given by its row of the registry.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "core/canvas/canvas.h"
#include "core/draw/sheet_registry.h"
#include "core/model/text_grid.h"
#include "core/model/general_items.h"
#include "core/model/model.h"
#include "core/text/numtext.h"

namespace rk {

// The sheets' arithmetic needs the 64-bit mantissa of x86 extended
// precision: 180 x 1.4 must truncate to 252.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be 80-bit extended");

// The page scale of a job from the page dimension D in device pixels: the
// value of the first band that holds D strictly inside, else D / 3360.
Real PageScale(int d);

// Page units to device pixels: T truncates, R rounds ties to even.
struct PageUnits {
    Real s = 1.0L;
    int32_t T(Real v) const { return TruncToInt(v * s); }
    int32_t R(Real v) const { return RoundToInt(v * s); }
};

// A local date and time, as the clock gives it.
struct LocalTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
using SheetClock = std::function<LocalTime()>;
// The clock of the machine.
LocalTime NowLocal();

// "yyyy/m/dd am|pm hh:mm:ss" on the 12-hour clock (midnight and noon 12).
std::string DateText(const LocalTime& t);

// What a sheet prints from beside the project: the general-items window's
// values as the print began (the plan name is Edit[2]), the clock, the
// gravity tables of both storeys and the N-value table.
//
// A context is made once per print run. It fills its own gravity tables
// from the stored results with the score window's fill, so the sheets never
// read the window's tables, whose rectangle rows the window empties when it
// is deactivated. These two tables are the one source of printed gravity
// tables. Likewise the N-value table is filled from the stored rows, as the
// N-value window's grid is emptied while its calculation tab is hidden.
struct SheetContext {
    SheetContext(const Project& p, GeneralItemsForm f = {}, SheetClock c = NowLocal);

    const Project& project;
    GeneralItemsForm form;
    SheetClock clock = NowLocal;
    std::array<TextGrid, 2> GravityTables;  // StringGrid13, StringGrid23 by Storey
    TextGrid NValueTable;                   // Form_Nchi.StringGrid1 as the run filled it
    const std::string& planName() const { return form.Edit[2]; }
    const TextGrid& gravityTable(Storey s) const { return GravityTables.at(static_cast<size_t>(s)); }
};

// The header literal of a variant and the text between " 　 " and the date.
const char* HeaderLiteral(HeaderVariant v);

// The page a sheet is laid out on at scale s, in device pixels: the
// program's own printable A4 page (RecordingPrintJob::kA4Width x kA4Height,
// sides swapped in landscape) in the page units of the scale that page
// gives, at the scale s. At the scale of the program's own page it is that
// page; on a printer whose page gives a smaller scale it is as much smaller.
Point LayoutPage(const SheetRow& row, Real s);

// One sheet in print: the job, its scale, its date text and its row.
struct SheetState {
    PrintJob& job;
    const SheetContext& ctx;
    const SheetRow& row;
    std::string entry;  // the list entry it is printed for (the N-value sheet's)
    PageUnits units;
    std::string date;
    Point layout;       // the laid-out page (LayoutPage): no text crosses its right edge
    Canvas& canvas() { return job.canvas(); }
};

// Draws a text at (x, y) that would otherwise cross the device x `right`
// with its letters narrowed (Font::stretch), so that it ends there; a text
// that ends before it is drawn as it is.
void TextOutWithin(Canvas& c, int x, int y, const std::string& text, int right);

// A text made of a head, the plan name and a tail, drawn at (x, y): as one
// text where it ends before the device x `right`; otherwise the head, then
// the plan name narrowed so that the whole ends there, then the tail from the
// plan name's measured end.
void TextOutWithPlanName(Canvas& c, int x, int y, const std::string& head, const std::string& plan,
                         const std::string& tail, int right);

// The name box: a head, the plan name and a tail at (x, y), to end before the
// device x `right`. Drawn as one text where it does; otherwise it gives way
// in this order, each step only as far as the box still needs:
//  1. the run of blanks (ASCII and ideographic spaces) that ends the head
//     and the one that begins the tail shorten, down to one ASCII space each
//     (the wider run first, a character at a time from the plan name's side);
//     where that is enough, the box is still one text;
//  2. the plan name alone narrows (Font::stretch), to no less than
//     kNameBoxMinStretch;
//  3. its font size steps down a point at a time, to no less than
//     kNameBoxMinSize, the name as wide as the room then lets it be;
//  4. it is cut after the last whole character (code point) that fits with
//     a following "…" at the least size and stretch, and the cut name is
//     drawn as wide as the room lets it.
// From step 2 on the head, the name and the tail are three texts, each from
// the end of the one before; a smaller name stands with its foot on that of
// the head. The canvas's font is as it was after the call.
inline constexpr int kNameBoxMinStretch = 60;
inline constexpr int kNameBoxMinSize = 7;
void TextOutNameBox(Canvas& c, int x, int y, const std::string& head, const std::string& plan,
                    const std::string& tail, int right);

// The frame's texts as drawn.
std::string HeaderText(HeaderVariant v, const std::string& plan, const std::string& date);
// What follows the plan name in the header line.
std::string HeaderTail(HeaderVariant v, const std::string& date);
// The snow case a sheet's title names: that of the results it prints
// (row.titleSnow), 0 for a sheet of one title.
int32_t TitleSnowCase(const SheetRow& row, const Project& p);
// The title for the snow case (empty: none is drawn); later: on page 2 on.
std::string TitleText(const SheetRow& row, int32_t snowCase, const std::string& entry, bool later = false);
std::string NameBoxText(const SheetRow& row, const std::string& plan, bool later = false);
// The name of the job in the printer's queue: the title for the snow case
// (the first title where the snow case gives none), its runs of spaces
// folded and its ends trimmed, then a space and the plan name.
std::string JobTitle(const SheetRow& row, int32_t snowCase, const std::string& entry, const std::string& plan);

// Sets the orientation, reads D from the A4 page, tells the job the laid-out
// page and its title, begins the job and draws the first page's frame. The
// frame's texts never print over one another: the name box stands right of
// the title, the empty box inside the laid-out page; the plan name of the
// header line is narrowed where the line would cross the page's edge, and
// the name box gives way (TextOutNameBox) where it would reach the empty box.
SheetState SheetFrame(PrintJob& job, const SheetContext& ctx, const SheetRow& row, std::string entry = {});
// Ends the page, begins the next and draws what the row repeats.
void SheetNewPage(SheetState& st);
// Ends the job.
void SheetEndJob(SheetState& st);

// Prints one whole sheet as one job: its frame, its drawing and the end of
// the job. The entry is the list entry the sheet is printed for (the
// N-value sheet's frame line); the other sheets take none.
void PrintSheet(PrintJob& job, const SheetContext& ctx, SheetRoutine r, const std::string& entry = {});

}  // namespace rk
