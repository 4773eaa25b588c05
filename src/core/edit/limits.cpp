/*
 * Holds each limit group's capacity and messages and applies the limit before an append.
 * LimitGroupOf maps a segment kind, or a rectangle kind and storey, to its group, and LimitTextsOf
 * finds that group's row by the enumerator's value. ApplyLimitRule checks the given count against
 * the row's capacity: it refuses through ShowLimitRefusal, or raises the count and warns as it
 * reaches the capacity. Each composed message is left in Project::MsgText as well as shown.
 */
#include "core/edit/limits.h"

#include <algorithm>
#include <stdexcept>

namespace rk {

namespace {

// Shared by most rectangle groups; only the first-storey required-area refusal has its own
// instruction.
constexpr const char* kRectInstruction = "不要な矩形を削除してください！";

// In the order of LimitGroup.
constexpr std::array<LimitTexts, kLimitGroupCount> kLimitTexts{{
    {100, "壁の入力制限100個を越えています。\r", "壁の入力制限100個に達しました。\r", "不要な壁を削除してください！",
     "不要な壁を削除してください！"},
    {100, "開口の入力制限100個を越えています。\r", "開口の入力制限100個に達しました。\r",
     "不要な開口を削除してください！", "不要な開口を削除してください！"},
    {50, "外周壁の入力制限50個を越えています。\r", "外周壁の入力制限50個に達しました。\r",
     "不要な外周壁を削除してください！", "不要な外周壁を削除してください！"},
    {50, "間仕切壁の入力制限50個を越えています。\r", "間仕切壁の入力制限50個に達しました。\r",
     "不要な間仕切壁を削除してください！", "不要な間仕切壁を削除してください！"},
    {50, "筋カイの入力制限50個を越えています。\r", "筋カイの入力制限50個に達しました。\r",
     "不要な筋カイを削除してください！", "不要な筋カイを削除してください！"},
    {50, "土壁の入力制限50個を越えています。\r", "土壁の入力制限50個に達しました。\r", "不要な土壁を削除してください！",
     "不要な土壁を削除してください！"},
    {50, "基礎の入力制限50個を越えています。\r", "基礎の入力制限50個に達しました。\r", "不要な基礎を削除してください！",
     "不要な基礎を削除してください！"},
    {50, "妻壁の入力制限50個を越えています。\r", "妻壁の入力制限50個に達しました。\r", "不要な妻壁を削除してください！",
     "不要な妻壁を削除してください！"},
    {200, "柱の入力制限200個を越えました。\r", "柱の入力制限200個に達しました。\r", "不要な柱を削除してください！",
     "不要な柱を削除してください！"},
    {200, "束石の入力制限200個を越えました。\r", "束石の入力制限200個に達しました。\r",
     "不要な束石・玉石を削除してください！", "不要な束石・玉石を削除してください！"},
    {50, "室名の入力数が50個を越えました。\r", "室名の入力数が50個に達しました。\r", "不要な室名を削除してください！",
     "不要な室名を削除してください！"},
    {20, "1階必耐面矩形の入力数は20個を越えました。\r", "１階必耐面矩形の入力数は20個までです。\r",
     "不要な必耐面矩形を削除してください！", kRectInstruction},
    {20, "1階重心矩形の入力数は20個を越えました。\r", "１階重心矩形の入力数は20個までです。\r", kRectInstruction,
     kRectInstruction},
    {20, "1階床仕様矩形の入力数は20個を越えました。\r", "1階床仕様矩形の入力数は20個までです。\r", kRectInstruction,
     kRectInstruction},
    {20, "1階積載矩形の入力数は20個を越えました。\r", "1階積載矩形の入力数は20個までです。\r", kRectInstruction,
     kRectInstruction},
    {20, "2階必耐面矩形の入力数は20個を越えました。\r", "2階必耐面矩形の入力数は20個までです。\r", kRectInstruction,
     kRectInstruction},
    {20, "2階重心矩形の入力数は20個を越えました。\r", "2階重心矩形の入力数は20個までです。\r", kRectInstruction,
     kRectInstruction},
    {20, "2階屋根仕様矩形の入力数は20個を越えました。\r", "2階屋根仕様矩形の入力数は20個までです。\r", kRectInstruction,
     kRectInstruction},
    {20, "2階積載矩形の入力数は20個を越えました。\r", "2階積載矩形の入力数は20個までです。\r", kRectInstruction,
     kRectInstruction},
}};

}  // namespace

const LimitTexts& LimitTextsOf(LimitGroup g) {
    const int i = static_cast<int>(g);
    // A value cast from outside the 19 enumerators throws rather than reading past the table.
    if (i < 0 || i >= kLimitGroupCount) throw std::invalid_argument("unknown limit group");
    return kLimitTexts[static_cast<size_t>(i)];
}

// One group serves both storeys and both directions of a kind; the rule still checks whichever
// register's count its caller passes.
LimitGroup LimitGroupOf(SegmentKind k) {
    switch (k) {
        case SegmentKind::Walls: return LimitGroup::Walls;
        case SegmentKind::Openings: return LimitGroup::Openings;
        case SegmentKind::OuterSpecs: return LimitGroup::OuterSpecs;
        case SegmentKind::PartitionSpecs: return LimitGroup::PartitionSpecs;
        case SegmentKind::Braces: return LimitGroup::Braces;
        case SegmentKind::MudWalls: return LimitGroup::MudWalls;
        case SegmentKind::Foundations: return LimitGroup::Foundations;
        case SegmentKind::GableWalls: return LimitGroup::GableWalls;
    }
    throw std::invalid_argument("unknown segment kind");
}

// Rectangles are split by storey because their messages name the storey.
LimitGroup LimitGroupOf(RectKind k, Storey s) {
    const bool f1 = s == Storey1F;
    switch (k) {
        case RectKind::ReqArea: return f1 ? LimitGroup::ReqAreaRects1F : LimitGroup::ReqAreaRects2F;
        case RectKind::Gravity: return f1 ? LimitGroup::GravityRects1F : LimitGroup::GravityRects2F;
        case RectKind::FloorSpec: return f1 ? LimitGroup::FloorSpecRects1F : LimitGroup::FloorSpecRects2F;
        case RectKind::LiveLoad: return f1 ? LimitGroup::LiveLoadRects1F : LimitGroup::LiveLoadRects2F;
    }
    throw std::invalid_argument("unknown rectangle kind");
}

void ShowLimitRefusal(Project& p, PlanUi& ui, LimitGroup g) {
    const LimitTexts& t = LimitTextsOf(g);
    // MsgText is replaced, not appended to, so any earlier text in it is dropped.
    p.MsgText = t.refusal;
    p.MsgText += t.refusalInstruction;
    ui.ShowMessage(p.MsgText);
}

// Example with capacity 50: count 48 becomes 49 with no message; count 49 becomes 50 with the
// warning shown; count 50 or more gives the refusal, the count unchanged and false.
bool ApplyLimitRule(Project& p, PlanUi& ui, LimitGroup g, int32_t& count) {
    const LimitTexts& t = LimitTextsOf(g);
    if (count >= t.capacity) {
        ShowLimitRefusal(p, ui, g);
        return false;
    }
    // A negative count is lifted to 0 first, so count -3 becomes 1.
    count = std::max(count, int32_t{0}) + 1;
    // The warning fires only on the append that reaches the capacity exactly, so it is shown once
    // before refusals begin.
    if (count == t.capacity) {
        p.MsgText = t.warning;
        // The warning joins W, this fixed phrase, a line break and the warning instruction in that
        // order.
        p.MsgText += "これ以上入力するのであれば、";
        p.MsgText += "\r";
        p.MsgText += t.warningInstruction;
        ui.ShowMessage(p.MsgText);
    }
    return true;
}

}  // namespace rk
