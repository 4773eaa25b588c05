#pragma once
// The registry of printed sheets: one row per sheet, from which the frame
// takes its texts and orientation, the print run the sheet's drawing, the
// plan sheets their caption and the print dialog its lists.
//
// A new sheet is a name in SheetRoutine, a row in the table
// (sheet_registry.cpp) and a drawing in a file of its own (declared in
// sheet_drawings.h); the table refuses to build while the names and the rows
// do not match one for one.
#include <array>
#include <span>
#include <string>

#include "core/canvas/canvas.h"
#include "core/model/model.h"
#include "core/text/numtext.h"

namespace rk {

// The sheets by name, in the order of the table.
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
    Count  // not a sheet: how many there are, which the table must match
};

enum class HeaderVariant { H1, H2, H3, H4 };

// Whose snow case a sheet's title names: none (one title), or that of the
// results the sheet prints (ResultSnow in model.h).
enum class TitleSnow { None, Scores, Details, NValues };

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

// The print dialog's two lists, one a tab: the diagnosis and reinforcement
// sheets, and the hardware plans with the N-value sheets.
enum class PrintList { None, Diagnosis, NValue };

// Each list is made of three parts, in this order: the first storey's sheets
// (the general items and the foundation plan stand with them), the second
// storey's (only where the project has two storeys), then the whole
// building's. Within a part the sheets stand in table order.
enum class ListPart { FirstStorey, SecondStorey, Building };

// Where the print dialog lists a sheet.
struct SheetListing {
    PrintList list = PrintList::None;
    // The entry's text; null: one entry per named frame line, the line's
    // name followed by "軸組", which the sheet is printed for.
    const char* text = nullptr;
    ListPart part = ListPart::FirstStorey;
    bool needsResults = false;  // listed only where results exist
};

struct SheetState;
// Draws a sheet between its frame and the end of its job (SheetNewPage
// begins each page after the first).
using SheetDrawing = void (*)(SheetState&);

// One printed sheet. The members without a default must be given in every
// row (the compiler warns of one left out).
struct SheetRow {
    SheetRoutine routine;
    const char* name;     // the routine's name, as print reports give it
    SheetDrawing draw;
    Storey storey = Storey1F;  // the storey a drawing of either storey draws
    SheetListing listing{};
    std::string caption{};  // printed under the plan (DrawPlanCaption); empty: none

    // The frame.
    Orientation orientation;
    bool dFromHeight;  // D is the page height (else the width)
    bool guarded;      // the job begins only when not aborted
    HeaderVariant header, laterHeader;
    TitleSnow titleSnow;               // two titles chosen by that snow case; None: title[0] always
    std::array<std::string, 2> title;  // snow case 0 / 1
    FramePlace titleAt;
    std::string namePrefix;  // N1..N3
    std::string nameSuffix;  // S1..S7
    Real nameX;
    std::string emptyBox;  // E1, E2
    Real emptyX;
    LaterPages later;
    // Later pages where they differ (empty / 0: as the first page).
    std::string laterSnowTitle{};  // the title with snow
    std::string laterNameSuffix{};
    Real laterNameX = 0;
    FramePlace laterNameAt{}, laterEmptyAt{};  // NameBoxes only
    bool datePerPage = false;                  // a new date text for each page
    bool entryInTitle = false;                 // the title ends with the list entry and "  )"
};

// Every sheet, one row each, row k for the routine k.
std::span<const SheetRow> SheetTable();
const SheetRow& SheetRowOf(SheetRoutine r);

}  // namespace rk
