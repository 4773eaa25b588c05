// The table of printed sheets.
#include "core/draw/sheet_registry.h"

#include <stdexcept>

#include "core/draw/sheet_drawings.h"

namespace rk {

namespace {

// Spaces of the frame's texts, spelt out so that their counts show.
std::string Rep(const char* s, int n) {
    // Appends s to an empty string n times; n of zero or less gives an empty string. For example
    // Rep(A, 4) is four ASCII spaces and Rep(I, 6) six ideographic ones, each appended whole.
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
// The wider blank of the frame's texts; in a name box it belongs to the blank runs that
// TextOutNameBox may shorten, down to one ASCII space.
const char* const I = "　";  // ideographic space
// The narrow blank. The name-box prefixes end with a run of these, and some suffixes mix them with
// ideographic spaces.
const char* const A = " ";   // ASCII space

// Columns of the general-items sheet's layout grid.
constexpr Real kItemColumn = 107.48L;

// A sheet with one title whatever the snow case.
std::array<std::string, 2> One(const std::string& title) { return {title, title}; }
// A sheet whose title follows the snow case: "（雪なし) " / " (積雪時)".
std::array<std::string, 2> Snow(const std::string& head) { return {head + "（雪なし) ", head + " (積雪時)"}; }

// The print dialog's entries: an input sheet of the diagnosis list, a
// result sheet of it (listed only with results), a sheet of the N-value
// list (always with results).
constexpr SheetListing Input(const char* text, ListPart part) { return {PrintList::Diagnosis, text, part, false}; }
// A result sheet of the diagnosis list: the last field is true, so the dialog lists it only when
// results exist.
constexpr SheetListing Result(const char* text, ListPart part) { return {PrintList::Diagnosis, text, part, true}; }
// A sheet of the N-value list, always listed with results, like Result but on PrintList::NValue.
constexpr SheetListing NValues(const char* text, ListPart part) { return {PrintList::NValue, text, part, true}; }
// A null listing text, used only by the N-value sheet's row. That sheet's list entry comes with
// each print as the entry argument of PrintSheet and SheetFrame, and its row sets entryInTitle.
constexpr const char* kPerFrameLine = nullptr;

// Builds the sheet table once, into a function-local static array, and checks that the array
// matches SheetRoutine before returning a span over it. The strings below are temporaries that are
// copied into the rows when the array is first built; the span points at the static array, so it
// outlives every call.
std::span<const SheetRow> BuildTable() {
    using O = Orientation;
    using H = HeaderVariant;
    using L = LaterPages;
    using P = ListPart;
    using R = SheetRoutine;
    using S = TitleSnow;
    // Name boxes: their prefixes N, suffixes S and empty boxes E.
    const std::string N1 = "（計画名" + Rep(A, 4);
    // The three name-box prefixes differ only after the opening bracket: N1 has nothing there, N2
    // an ideographic space and N3 an ASCII space. Each ends in four ASCII spaces, the head's blank
    // run that TextOutNameBox may shorten to one.
    const std::string N2 = std::string("（") + I + "計画名" + Rep(A, 4);
    const std::string N3 = std::string("（") + A + "計画名" + Rep(A, 4);
    // Each suffix begins with the blank run that TextOutNameBox may shorten and ends with the
    // closing bracket. S1 is six ideographic spaces, then 邸, an ideographic space and ）.
    const std::string S1 = Rep(I, 6) + "邸" + I + "）";
    // S2 drops the 邸 and keeps only the blanks and the bracket; the hardware plans and the N-value
    // sheet use it.
    const std::string S2 = Rep(I, 6) + "）";
    const std::string S3 = Rep(I, 4) + "邸" + I + "）";
    // A mixed run: five ideographic spaces, one ASCII space and one ideographic space, seven
    // blanks before 邸. TextOutNameBox treats the mixed run as a single run of blanks.
    const std::string S4 = Rep(I, 5) + A + I + "邸" + I + "）";
    const std::string S5 = Rep(I, 2) + "邸" + I + "）";
    // Eight blanks before 邸: four ideographic spaces, three ASCII spaces and one ideographic
    // space. Only the two required-strength sheets use this suffix.
    const std::string S6 = Rep(I, 4) + Rep(A, 3) + I + "邸" + I + "）";
    // Four blanks, ideographic at both ends with two ASCII spaces between. The required-area
    // sheets use it on the first page; the 2F sheet switches to S4 on later pages.
    const std::string S7 = std::string(I) + Rep(A, 2) + I + "邸" + I + "）";
    // The empty boxes are brackets round eight (E1) or seven (E2) ideographic spaces. Each row
    // places its box at emptyX, and SheetFrame makes the name box give way where it would reach
    // the box.
    const std::string E1 = "（" + Rep(I, 8) + "）";
    const std::string E2 = "（" + Rep(I, 7) + "）";
    // The two shared title places differ only in their second value, 180 or 120. The wall sheets
    // use at120, the general-items sheet its own grid-based place, and every other row at180.
    const FramePlace at180{260, 180}, at120{260, 120};

    // The array is static, so the rows are built on the first call only. Designated initializers
    // must follow SheetRow's field order, and any field left out keeps SheetRow's default (for
    // example storey on whole-building sheets, or laterNameSuffix). The general-items row gives
    // its places in columns of that sheet's layout grid: nameX = 9 × 107.48 = 967.32 page units.
    // It is the only row with NameBoxes later pages and datePerPage.
    static const SheetRow rows[] = {
        // ---- the input sheets
        {.routine = R::GeneralItemsSheet, .name = "PrintGeneralItemsSheet", .draw = DrawGeneralItemsSheet,
         .listing = Input("一般事項・補強方針", P::FirstStorey),
         .orientation = O::Portrait, .dFromHeight = true, .guarded = true, .header = H::H2, .laterHeader = H::H1,
         .titleSnow = S::None, .title = One("一般事項・補強方針"), .titleAt = {3 * kItemColumn, 240},
         .namePrefix = N2, .nameSuffix = S4, .nameX = 9 * kItemColumn, .emptyBox = E2, .emptyX = 19 * kItemColumn,
         .later = L::NameBoxes, .laterNameAt = {10 * kItemColumn, 120}, .laterEmptyAt = {19 * kItemColumn, 120},
         .datePerPage = true},
        {.routine = R::ColumnWallPlan1F, .name = "PrintColumnWallPlan1F", .draw = DrawColumnWallPlan,
         .storey = Storey1F, .listing = Input("1階柱・壁伏図", P::FirstStorey), .caption = "１階壁・柱 伏図",
         .orientation = O::Portrait, .dFromHeight = false, .guarded = false, .header = H::H1, .laterHeader = H::H1,
         .titleSnow = S::None, .title = One("１階壁・柱 伏図"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S1, .nameX = 1100, .emptyBox = E1, .emptyX = 2600, .later = L::OnePage},
        {.routine = R::WallSpecPlan1F, .name = "PrintWallSpecPlan1F", .draw = DrawWallSpecPlan,
         .storey = Storey1F, .listing = Input("1階壁仕様伏図", P::FirstStorey), .caption = "1階壁仕様 伏図",
         .orientation = O::Portrait, .dFromHeight = false, .guarded = false, .header = H::H1, .laterHeader = H::H1,
         .titleSnow = S::None, .title = One("１階･壁仕様 伏図"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S1, .nameX = 1100, .emptyBox = E1, .emptyX = 2600, .later = L::OnePage},
        {.routine = R::FramePlan1F, .name = "PrintFramePlan1F", .draw = DrawFramePlan,
         .storey = Storey1F, .listing = Input("1階軸組要素伏図", P::FirstStorey), .caption = "１階軸組要素伏図",
         .orientation = O::Portrait, .dFromHeight = false, .guarded = false, .header = H::H4, .laterHeader = H::H4,
         .titleSnow = S::None, .title = One("１階軸組要素伏図"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S1, .nameX = 1300, .emptyBox = E1, .emptyX = 2600, .later = L::OnePage},
        {.routine = R::FoundationPlan, .name = "PrintFoundationPlan", .draw = DrawFoundationPlan,
         .listing = Input("基礎伏図", P::FirstStorey), .caption = "基礎伏図",
         .orientation = O::Portrait, .dFromHeight = false, .guarded = false, .header = H::H4, .laterHeader = H::H4,
         .titleSnow = S::None, .title = One("基礎伏図"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S1, .nameX = 1300, .emptyBox = E1, .emptyX = 2600, .later = L::OnePage},
        {.routine = R::ColumnWallPlan2F, .name = "PrintColumnWallPlan2F", .draw = DrawColumnWallPlan,
         .storey = Storey2F, .listing = Input("2階柱・壁伏図", P::SecondStorey), .caption = "2階柱・壁 伏図",
         .orientation = O::Portrait, .dFromHeight = false, .guarded = false, .header = H::H1, .laterHeader = H::H1,
         .titleSnow = S::None, .title = One("２階柱・壁 伏図"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S1, .nameX = 1100, .emptyBox = E1, .emptyX = 2600, .later = L::OnePage},
        {.routine = R::WallSpecPlan2F, .name = "PrintWallSpecPlan2F", .draw = DrawWallSpecPlan,
         .storey = Storey2F, .listing = Input("2階壁仕様伏図", P::SecondStorey), .caption = "2階壁仕様 伏図",
         .orientation = O::Portrait, .dFromHeight = false, .guarded = false, .header = H::H1, .laterHeader = H::H1,
         .titleSnow = S::None, .title = One("２階壁仕様 伏図"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S1, .nameX = 1100, .emptyBox = E1, .emptyX = 2600, .later = L::OnePage},
        {.routine = R::FramePlan2F, .name = "PrintFramePlan2F", .draw = DrawFramePlan,
         .storey = Storey2F, .listing = Input("2階軸組要素伏図", P::SecondStorey), .caption = "２階軸組要素伏図",
         .orientation = O::Portrait, .dFromHeight = false, .guarded = false, .header = H::H1, .laterHeader = H::H1,
         .titleSnow = S::None, .title = One("２階軸組要素伏図"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S1, .nameX = 1300, .emptyBox = E1, .emptyX = 2600, .later = L::OnePage},

        // ---- the result sheets of each storey
        {.routine = R::WallSheet1F, .name = "PrintWallSheet1F", .draw = DrawWallSheet,
         .storey = Storey1F, .listing = Result("1階耐力剛性　  シート", P::FirstStorey),
         .orientation = O::Landscape, .dFromHeight = false, .guarded = true, .header = H::H1, .laterHeader = H::H1,
         .titleSnow = S::Details,
         .title = {std::string("1階壁耐力剛性") + I + "シート（雪なし）", std::string("1階壁耐力剛性") + I + "シート（積雪時）"},
         .titleAt = at120,
         .namePrefix = N1, .nameSuffix = S1, .nameX = 1000, .emptyBox = E2, .emptyX = 3000, .later = L::HeaderOnly},
        {.routine = R::WallSheet2F, .name = "PrintWallSheet2F", .draw = DrawWallSheet,
         .storey = Storey2F, .listing = Result("2階耐力剛性　  シート", P::SecondStorey),
         .orientation = O::Landscape, .dFromHeight = false, .guarded = true, .header = H::H1, .laterHeader = H::H1,
         .titleSnow = S::Details, .title = {"2階壁耐力剛性シート(雪なし)", "2階壁耐力剛性シート(積雪時)"}, .titleAt = at120,
         .namePrefix = N1, .nameSuffix = S1, .nameX = 1000, .emptyBox = E2, .emptyX = 3000, .later = L::HeaderOnly},
        {.routine = R::FloorMagnificationSheet1F, .name = "PrintFloorMagnificationSheet1F",
         .draw = DrawFloorMagnificationSheet, .storey = Storey1F,
         .listing = Result("1階平均床倍率  シート", P::FirstStorey),
         .orientation = O::Portrait, .dFromHeight = false, .guarded = true, .header = H::H2, .laterHeader = H::H2,
         .titleSnow = S::Scores, .title = Snow("1階平均床倍率シート"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S4, .nameX = 1300, .emptyBox = E2, .emptyX = 2600, .later = L::Full},
        {.routine = R::FloorMagnificationSheet2F, .name = "PrintFloorMagnificationSheet2F",
         .draw = DrawFloorMagnificationSheet, .storey = Storey2F,
         .listing = Result("2階平均床倍率  シート", P::SecondStorey),
         .orientation = O::Portrait, .dFromHeight = false, .guarded = true, .header = H::H2, .laterHeader = H::H2,
         .titleSnow = S::Scores, .title = Snow("2階平均床倍率シート"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S4, .nameX = 1300, .emptyBox = E2, .emptyX = 2600, .later = L::Full},
        {.routine = R::RequiredAreaSheet1F, .name = "PrintRequiredAreaSheet1F", .draw = DrawRequiredAreaSheet,
         .storey = Storey1F, .listing = Result("1階必要耐力面積シート", P::FirstStorey),
         .orientation = O::Portrait, .dFromHeight = false, .guarded = true, .header = H::H2, .laterHeader = H::H2,
         .titleSnow = S::Scores, .title = Snow("1階必要耐力面積シート"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S7, .nameX = 1400, .emptyBox = E2, .emptyX = 2600, .later = L::Full},
        {.routine = R::RequiredAreaSheet2F, .name = "PrintRequiredAreaSheet2F", .draw = DrawRequiredAreaSheet,
         .storey = Storey2F, .listing = Result("2階必要耐力面積シート", P::SecondStorey),
         .orientation = O::Portrait, .dFromHeight = false, .guarded = true, .header = H::H2, .laterHeader = H::H2,
         .titleSnow = S::Scores, .title = Snow("2階必要耐力面積シート"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S7, .nameX = 1400, .emptyBox = E2, .emptyX = 2600, .later = L::Full,
         .laterNameSuffix = S4, .laterNameX = 1300},
        {.routine = R::GravitySheet1F, .name = "PrintGravitySheet1F", .draw = DrawGravitySheet,
         .storey = Storey1F, .listing = Result("1階重心算定    シート", P::FirstStorey),
         .orientation = O::Portrait, .dFromHeight = false, .guarded = true, .header = H::H2, .laterHeader = H::H1,
         .titleSnow = S::Scores, .title = {"1階重心算定シート（雪なし) ", "1階重心算定シート (積雪時 )"}, .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S4, .nameX = 1400, .emptyBox = E2, .emptyX = 2600, .later = L::Full},
        {.routine = R::GravitySheet2F, .name = "PrintGravitySheet2F", .draw = DrawGravitySheet,
         .storey = Storey2F, .listing = Result("2階重心算定    シート", P::SecondStorey),
         .orientation = O::Portrait, .dFromHeight = false, .guarded = true, .header = H::H2, .laterHeader = H::H1,
         .titleSnow = S::Scores, .title = Snow("2階重心算定シート"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S4, .nameX = 1400, .emptyBox = E2, .emptyX = 2600, .later = L::Full,
         .laterSnowTitle = "2階重心算定シート (積雪時 )"},
        {.routine = R::RigidityPlan1F, .name = "PrintRigidityPlan1F", .draw = DrawRigidityPlan,
         .storey = Storey1F, .listing = Result("1階剛心算定  伏図", P::FirstStorey),
         .orientation = O::Portrait, .dFromHeight = false, .guarded = false, .header = H::H1, .laterHeader = H::H1,
         .titleSnow = S::Scores, .title = Snow("1階剛心算定伏図"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S3, .nameX = 1400, .emptyBox = E2, .emptyX = 2600, .later = L::OnePage},
        {.routine = R::RigidityPlan2F, .name = "PrintRigidityPlan2F", .draw = DrawRigidityPlan,
         .storey = Storey2F, .listing = Result("2階剛心算定  伏図", P::SecondStorey),
         .orientation = O::Portrait, .dFromHeight = false, .guarded = false, .header = H::H1, .laterHeader = H::H1,
         .titleSnow = S::Scores, .title = Snow("2階剛心算定伏図"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S3, .nameX = 1400, .emptyBox = E2, .emptyX = 2600, .later = L::OnePage},
        {.routine = R::TorsionPlan1F, .name = "PrintTorsionPlan1F", .draw = DrawTorsionPlan,
         .storey = Storey1F, .listing = Result("1階ねじり剛性伏図", P::FirstStorey),
         .orientation = O::Portrait, .dFromHeight = false, .guarded = true, .header = H::H3, .laterHeader = H::H3,
         .titleSnow = S::Scores, .title = Snow("1階ねじり剛性伏図"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S4, .nameX = 1400, .emptyBox = E2, .emptyX = 2600, .later = L::OnePage},
        {.routine = R::TorsionPlan2F, .name = "PrintTorsionPlan2F", .draw = DrawTorsionPlan,
         .storey = Storey2F, .listing = Result("2階ねじり剛性伏図", P::SecondStorey),
         .orientation = O::Portrait, .dFromHeight = false, .guarded = true, .header = H::H3, .laterHeader = H::H3,
         .titleSnow = S::Scores, .title = Snow("2階ねじり剛性伏図"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S4, .nameX = 1400, .emptyBox = E2, .emptyX = 2600, .later = L::OnePage},

        // ---- the result sheets of the whole building
        {.routine = R::StiffnessEccentricitySheet, .name = "PrintStiffnessEccentricitySheet",
         .draw = DrawStiffnessEccentricitySheet, .listing = Result("剛性率・偏心率シート", P::Building),
         .orientation = O::Portrait, .dFromHeight = false, .guarded = true, .header = H::H2, .laterHeader = H::H2,
         .titleSnow = S::Scores, .title = Snow(std::string("剛性率・偏心率") + I + "シート"), .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S4, .nameX = 1400, .emptyBox = E2, .emptyX = 2600, .later = L::OnePage},
        {.routine = R::RequiredStrengthFloorLoad, .name = "PrintRequiredStrengthFloorLoad",
         .draw = DrawRequiredStrengthFloorLoad, .listing = Result("必要耐力・均し床荷重法", P::Building),
         .orientation = O::Portrait, .dFromHeight = true, .guarded = true, .header = H::H2, .laterHeader = H::H2,
         .titleSnow = S::Scores, .title = {"必要耐力（均し床荷重法・雪なし) ", "必要耐力（均し床荷重法・積雪時)"},
         .titleAt = at180,
         .namePrefix = N3, .nameSuffix = S6, .nameX = 1000, .emptyBox = E2, .emptyX = 2000, .later = L::OnePage},
        {.routine = R::RequiredStrengthArt88, .name = "PrintRequiredStrengthArt88",
         .draw = DrawRequiredStrengthArt88, .listing = Result("必要耐力・令88条法", P::Building),
         .orientation = O::Portrait, .dFromHeight = true, .guarded = true, .header = H::H2, .laterHeader = H::H2,
         .titleSnow = S::Scores, .title = {"必要耐力（令88条法・雪なし) ", "必要耐力（令88条法・積雪時)"}, .titleAt = at180,
         .namePrefix = N3, .nameSuffix = S6, .nameX = 1000, .emptyBox = E2, .emptyX = 2000, .later = L::OnePage},
        {.routine = R::FeSheet, .name = "PrintFeSheet", .draw = DrawFeSheet,
         .listing = Result("偏心率と床仕様低減シート", P::Building),
         .orientation = O::Landscape, .dFromHeight = false, .guarded = true, .header = H::H2, .laterHeader = H::H2,
         .titleSnow = S::Scores, .title = {"偏心率と床仕様低減シート（雪なし) ", "偏心率と床仕様低減シート(積雪時)"},
         .titleAt = at180,
         .namePrefix = N2, .nameSuffix = S5, .nameX = 1300, .emptyBox = E2, .emptyX = 3000, .later = L::OnePage},
        {.routine = R::JudgementFloorLoad, .name = "PrintJudgementFloorLoad", .draw = DrawJudgementFloorLoad,
         .listing = Result("診断補強判定・均し床荷重", P::Building),
         .orientation = O::Portrait, .dFromHeight = true, .guarded = true, .header = H::H2, .laterHeader = H::H2,
         .titleSnow = S::Scores,
         .title = {"耐震診断補強判定書（均し床荷重法・雪なし) ", "耐震診断補強判定書（均し床荷重法・積雪時)"},
         .titleAt = at180,
         .namePrefix = N2, .nameSuffix = S5, .nameX = 1300, .emptyBox = E2, .emptyX = 2000, .later = L::OnePage},
        {.routine = R::JudgementArt88, .name = "PrintJudgementArt88", .draw = DrawJudgementArt88,
         .listing = Result("診断補強判定・令88条法", P::Building),
         .orientation = O::Portrait, .dFromHeight = true, .guarded = true, .header = H::H2, .laterHeader = H::H2,
         .titleSnow = S::Scores, .title = {"耐震診断補強判定書（令88条法・雪なし) ", "耐震診断補強判定書（令88条法・積雪時)"},
         .titleAt = at180,
         .namePrefix = N2, .nameSuffix = S5, .nameX = 1300, .emptyBox = E2, .emptyX = 2000, .later = L::OnePage},

        // ---- the N-value list
        {.routine = R::HardwarePlan1F, .name = "PrintHardwarePlan1F", .draw = DrawHardwarePlan,
         .storey = Storey1F, .listing = NValues("1階告示金物伏図", P::FirstStorey), .caption = "1階告示金物伏図",
         .orientation = O::Portrait, .dFromHeight = false, .guarded = false, .header = H::H1, .laterHeader = H::H1,
         .titleSnow = S::NValues, .title = {"1階告示金物伏図(雪なし)", "1階告示金物伏図(積雪時)"}, .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S2, .nameX = 1100, .emptyBox = E2, .emptyX = 2600, .later = L::OnePage},
        {.routine = R::HardwarePlan2F, .name = "PrintHardwarePlan2F", .draw = DrawHardwarePlan,
         .storey = Storey2F, .listing = NValues("2階告示金物伏図", P::SecondStorey), .caption = "2階告示金物伏図",
         .orientation = O::Portrait, .dFromHeight = false, .guarded = false, .header = H::H1, .laterHeader = H::H1,
         .titleSnow = S::NValues, .title = {"2階告示金物伏図(雪なし)", "2階告示金物伏図(積雪時)"}, .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S2, .nameX = 1100, .emptyBox = E2, .emptyX = 2600, .later = L::OnePage},
        {.routine = R::NValueSheet, .name = "PrintNValueSheet", .draw = DrawNValueSheet,
         .listing = NValues(kPerFrameLine, P::Building),
         .orientation = O::Landscape, .dFromHeight = false, .guarded = true, .header = H::H1, .laterHeader = H::H1,
         .titleSnow = S::NValues,
         .title = {"診断用N値計算シート" + Rep(A, 7) + "(雪なし" + Rep(A, 3), "診断用N値計算シート" + Rep(A, 7) + "(積雪時" + Rep(A, 3)},
         .titleAt = at180,
         .namePrefix = N1, .nameSuffix = S2, .nameX = 1500, .emptyBox = E2, .emptyX = 3000, .later = L::HeaderOnly,
         .entryInTitle = true},
    };
    // The count has to equal SheetRoutine::Count at compile time, so a routine added without a
    // row, or a row added without a routine, fails to build.
    static_assert(std::size(rows) == static_cast<size_t>(SheetRoutine::Count), "one row for each SheetRoutine");
    // The count check cannot catch two rows that trade places, so this loop checks the order: row
    // k must carry routine k, because SheetRowOf indexes by the routine's value. The first
    // misplaced row throws logic_error with its name. The throw happens inside SheetTable's static
    // initialisation, so the caller of the first SheetTable call sees it, and by the language's
    // rule the initialisation is tried again on the next call.
    for (size_t k = 0; k < std::size(rows); ++k)
        if (static_cast<size_t>(rows[k].routine) != k)
            throw std::logic_error(std::string("the sheet table is out of order at ") + rows[k].name);
    // The static array converts to a span over all its rows, one for each SheetRoutine value in
    // order.
    return rows;
}

}  // namespace

// The table of all sheets, indexed by SheetRoutine. BuildTable runs only on the first call; the
// language's rule for local statics makes concurrent first calls wait for that single
// initialisation.
std::span<const SheetRow> SheetTable() {
    static const std::span<const SheetRow> table = BuildTable();
    return table;
}

// Looks up the row of a routine by index, which the order check in BuildTable makes valid. A value
// at or past the table's size, such as SheetRoutine::Count, throws out_of_range instead of reading
// past the array.
const SheetRow& SheetRowOf(SheetRoutine r) {
    const std::span<const SheetRow> table = SheetTable();
    const auto k = static_cast<size_t>(r);
    if (k >= table.size()) throw std::out_of_range("no such sheet");
    return table[k];
}

}  // namespace rk
