#pragma once
// The frame every printed sheet begins with: orientation, page scale,
// header line, title and name box; the page change that repeats them; the
// end of the job. The frame of each sheet routine is one row of a table.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "core/canvas/canvas.h"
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

// The 29 sheet routines, in the order of the frame table.
enum class SheetRoutine {
    GeneralItemsSheet,
    ColumnWallPlan1F,
    WallSpecPlan1F,
    FramePlan1F,
    FoundationPlan,
    ColumnWallPlan2F,
    WallSpecPlan2F,
    FramePlan2F,
    WallSheet1F,
    WallSheet2F,
    FloorMagnificationSheet1F,
    FloorMagnificationSheet2F,
    RequiredAreaSheet1F,
    RequiredAreaSheet2F,
    GravitySheet1F,
    GravitySheet2F,
    RigidityPlan1F,
    RigidityPlan2F,
    TorsionPlan1F,
    TorsionPlan2F,
    StiffnessEccentricitySheet,
    RequiredStrengthFloorLoad,
    RequiredStrengthArt88,
    FeSheet,
    JudgementFloorLoad,
    JudgementArt88,
    HardwarePlan1F,
    HardwarePlan2F,
    NValueSheet,
};
inline constexpr int kSheetRoutineCount = 29;

enum class HeaderVariant { H1, H2, H3, H4 };
// The header literal of a variant and the text between " 　 " and the date.
const char* HeaderLiteral(HeaderVariant v);

// Positions are in page units.
struct FramePlace {
    Real x = 0, y = 0;
};

// What the pages after the first repeat besides the header.
enum class LaterPages {
    OnePage,     // the sheet has one page
    HeaderOnly,  // header line only
    Full,        // header, title, name box and empty box
    NameBoxes,   // header, name box and empty box at their own places; no title
};

struct FrameRow {
    SheetRoutine routine;
    const char* name;  // the routine's name
    Orientation orientation;
    bool dFromHeight;  // D is the page height (else the width)
    bool guarded;      // the job begins only when not aborted
    HeaderVariant header, laterHeader;
    bool snowTitles;           // two titles chosen by SnowCase; else title[0] always
    std::string title[2];      // SnowCase 0 / 1
    FramePlace titleAt;
    std::string namePrefix;    // N1..N3
    std::string nameSuffix;    // S1..S7
    Real nameX;
    std::string emptyBox;      // E1, E2
    Real emptyX;
    LaterPages later;
    // Later pages where they differ (empty / 0: as the first page).
    std::string laterSnowTitle;  // the title with snow
    std::string laterNameSuffix;
    Real laterNameX = 0;
    FramePlace laterNameAt{}, laterEmptyAt{};  // NameBoxes only
    bool datePerPage = false;                  // a new date text for each page
};

const std::array<FrameRow, kSheetRoutineCount>& FrameTable();
const FrameRow& FrameRowOf(SheetRoutine r);

// The page a sheet is laid out on at scale s, in device pixels: the
// program's own printable A4 page (RecordingPrintJob::kA4Width x kA4Height,
// sides swapped in landscape) in the page units of the scale that page
// gives, at the scale s. At the scale of the program's own page it is that
// page; on a printer whose page gives a smaller scale it is as much smaller.
Point LayoutPage(const FrameRow& row, Real s);

// One sheet in print: the job, its scale, its date text and its frame row.
struct SheetState {
    PrintJob& job;
    const SheetContext& ctx;
    const FrameRow& row;
    std::string entry;  // the N-value sheet's list entry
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

// The frame's texts as drawn.
std::string HeaderText(HeaderVariant v, const std::string& plan, const std::string& date);
// What follows the plan name in the header line.
std::string HeaderTail(HeaderVariant v, const std::string& date);
// The title for the snow case (empty: none is drawn); later: on page 2 on.
std::string TitleText(const FrameRow& row, int32_t snowCase, const std::string& entry, bool later = false);
std::string NameBoxText(const FrameRow& row, const std::string& plan, bool later = false);
// The name of the job in the printer's queue: the title for the snow case
// (the first title where the snow case gives none), its runs of spaces
// folded and its ends trimmed, then a space and the plan name.
std::string JobTitle(const FrameRow& row, int32_t snowCase, const std::string& entry, const std::string& plan);

// Sets the orientation, reads D from the A4 page, tells the job the laid-out
// page and its title, begins the job and draws the first page's frame. The
// frame's texts never print over one another: the name box stands right of
// the title, the empty box inside the laid-out page, and the plan name of
// the header line and of the name box is narrowed where the whole would
// cross the page's edge or the empty box.
SheetState SheetFrame(PrintJob& job, const SheetContext& ctx, const FrameRow& row, std::string entry = {});
// Ends the page, begins the next and draws what the row repeats.
void SheetNewPage(SheetState& st);
// Ends the job.
void SheetEndJob(SheetState& st);

// The sheet routines. Each prints one whole job.
void PrintGeneralItemsSheet(PrintJob& job, const SheetContext& ctx);
void PrintColumnWallPlan1F(PrintJob& job, const SheetContext& ctx);
void PrintWallSpecPlan1F(PrintJob& job, const SheetContext& ctx);
void PrintFramePlan1F(PrintJob& job, const SheetContext& ctx);
void PrintFoundationPlan(PrintJob& job, const SheetContext& ctx);
void PrintColumnWallPlan2F(PrintJob& job, const SheetContext& ctx);
void PrintWallSpecPlan2F(PrintJob& job, const SheetContext& ctx);
void PrintFramePlan2F(PrintJob& job, const SheetContext& ctx);
void PrintWallSheet1F(PrintJob& job, const SheetContext& ctx);
void PrintWallSheet2F(PrintJob& job, const SheetContext& ctx);
void PrintFloorMagnificationSheet1F(PrintJob& job, const SheetContext& ctx);
void PrintFloorMagnificationSheet2F(PrintJob& job, const SheetContext& ctx);
void PrintRequiredAreaSheet1F(PrintJob& job, const SheetContext& ctx);
void PrintRequiredAreaSheet2F(PrintJob& job, const SheetContext& ctx);
void PrintGravitySheet1F(PrintJob& job, const SheetContext& ctx);
void PrintGravitySheet2F(PrintJob& job, const SheetContext& ctx);
void PrintRigidityPlan1F(PrintJob& job, const SheetContext& ctx);
void PrintRigidityPlan2F(PrintJob& job, const SheetContext& ctx);
void PrintTorsionPlan1F(PrintJob& job, const SheetContext& ctx);
void PrintTorsionPlan2F(PrintJob& job, const SheetContext& ctx);
void PrintStiffnessEccentricitySheet(PrintJob& job, const SheetContext& ctx);
void PrintRequiredStrengthFloorLoad(PrintJob& job, const SheetContext& ctx);
void PrintRequiredStrengthArt88(PrintJob& job, const SheetContext& ctx);
void PrintFeSheet(PrintJob& job, const SheetContext& ctx);
void PrintJudgementFloorLoad(PrintJob& job, const SheetContext& ctx);
void PrintJudgementArt88(PrintJob& job, const SheetContext& ctx);
void PrintHardwarePlan1F(PrintJob& job, const SheetContext& ctx);
void PrintHardwarePlan2F(PrintJob& job, const SheetContext& ctx);
void PrintNValueSheet(PrintJob& job, const SheetContext& ctx, const std::string& entry);

// The routine of a sheet by its place in the table (the N-value sheet takes
// its entry separately).
using SheetRoutineFn = void (*)(PrintJob&, const SheetContext&);
SheetRoutineFn SheetRoutineOf(SheetRoutine r);

}  // namespace rk
