// Project files: layout, writer and checking reader of both formats.
#include "core/model/project_file.h"

#include <type_traits>
#include <utility>

#include "core/text/cp932.h"
#include "core/text/linefile.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

// ---------------------------------------------------------------- layout
//
// Storey slot 0 and 1 are the first and second storey, 2 the reserved third
// storey. Works on Project and ProjectRegisters alike (same member names).

template <class Regs>
auto& storeySlot(Regs& r, int slot) {
    return slot < 2 ? r.Plans[static_cast<size_t>(slot)] : r.ReservedStoreySlot;
}

enum class Kind {
    Columns, Walls, Openings, OuterSpecs, PartitionSpecs, Braces, MudWalls, GableWalls,
    Foundations, FootingStones, ReqAreaRects, GravityRects, FloorSpecRects, LiveLoadRects, RoomNames
};

// Names for messages: "１階X方向壁", "３階（予備）室名".
const char* kindName(Kind k) {
    switch (k) {
        case Kind::Columns: return "柱";
        case Kind::Walls: return "壁";
        case Kind::Openings: return "開口";
        case Kind::OuterSpecs: return "外周壁仕様";
        case Kind::PartitionSpecs: return "間仕切壁仕様";
        case Kind::Braces: return "筋カイ";
        case Kind::MudWalls: return "土壁";
        case Kind::GableWalls: return "妻壁";
        case Kind::Foundations: return "基礎";
        case Kind::FootingStones: return "束石";
        case Kind::ReqAreaRects: return "必要耐力面積";
        case Kind::GravityRects: return "重心";
        case Kind::FloorSpecRects: return "床・屋根仕様";
        case Kind::LiveLoadRects: return "積載荷重";
        case Kind::RoomNames: return "室名";
    }
    return "";
}
const char* storeyName(int slot) {
    static const char* const names[] = {"１階", "２階", "３階（予備）"};
    return names[slot];
}
const char* dirName(int dir) { return dir == DirX ? "X方向" : dir == DirY ? "Y方向" : ""; }

std::string registerName(Kind k, int slot, int dir) {
    return std::string(storeyName(slot)) + dirName(dir) + kindName(k);
}

// Highest index a format stores of a register: the capacity in the current
// format; the previous format has half the columns, walls, openings and
// footing stones.
template <class Reg>
constexpr int lastIndex(ProjectFileFormat f) {
    if (f == ProjectFileFormat::Rk4) {
        if constexpr (std::is_same_v<std::remove_const_t<Reg>, ColumnRegister>) return 100;
        if constexpr (std::is_same_v<std::remove_const_t<Reg>, LineRegister100>) return 50;
        if constexpr (std::is_same_v<std::remove_const_t<Reg>, FootingStoneRegister>) return 100;
    }
    return Reg::capacity;
}

// Calls fn(register, kind, slot, dir) for each register in the order of the
// counts (dir -1 where the register has no direction). The previous format
// stops after position 54 (no live loads, no gable walls).
template <class Regs, class Fn>
void forEachCount(Regs& r, ProjectFileFormat f, Fn&& fn) {
    auto perStorey = [&](auto member, Kind k) {
        for (int s = 0; s < 3; ++s) fn(storeySlot(r, s).*member, k, s, -1);
    };
    auto perStoreyDir = [&](auto member, Kind k) {
        for (int s = 0; s < 3; ++s)
            for (int d = 0; d < 2; ++d) fn((storeySlot(r, s).*member)[static_cast<size_t>(d)], k, s, d);
    };
    perStorey(&StoreyRegisters::Columns, Kind::Columns);                  // 1-3
    perStoreyDir(&StoreyRegisters::Walls, Kind::Walls);                   // 4-9
    perStoreyDir(&StoreyRegisters::Openings, Kind::Openings);             // 10-15
    perStoreyDir(&StoreyRegisters::OuterSpecs, Kind::OuterSpecs);         // 16-21
    perStoreyDir(&StoreyRegisters::PartitionSpecs, Kind::PartitionSpecs); // 22-27
    perStoreyDir(&StoreyRegisters::Braces, Kind::Braces);                 // 28-33
    perStoreyDir(&StoreyRegisters::MudWalls, Kind::MudWalls);             // 34-39
    for (int d = 0; d < 2; ++d) fn(r.Foundations[static_cast<size_t>(d)], Kind::Foundations, 0, d);  // 40-41
    fn(r.FootingStones, Kind::FootingStones, 0, -1);                     // 42
    perStorey(&StoreyRegisters::ReqAreaRects, Kind::ReqAreaRects);        // 43-45
    perStorey(&StoreyRegisters::GravityRects, Kind::GravityRects);        // 46-48
    perStorey(&StoreyRegisters::FloorSpecRects, Kind::FloorSpecRects);    // 49-51
    perStorey(&StoreyRegisters::RoomNames, Kind::RoomNames);              // 52-54
    if (f == ProjectFileFormat::Rk4) return;
    perStorey(&StoreyRegisters::LiveLoadRects, Kind::LiveLoadRects);      // 55-57
    perStoreyDir(&StoreyRegisters::GableWalls, Kind::GableWalls);         // 58-63
}

// Calls fn(register, kind, slot, dir) for each register block in file order.
template <class Regs, class Fn>
void forEachBlock(Regs& r, ProjectFileFormat f, Fn&& fn) {
    const bool v5 = f == ProjectFileFormat::Rk5;
    auto perStorey = [&](auto member, Kind k) {
        for (int s = 0; s < 3; ++s) fn(storeySlot(r, s).*member, k, s, -1);
    };
    auto perStoreyDir = [&](auto member, Kind k) {
        for (int s = 0; s < 3; ++s)
            for (int d = 0; d < 2; ++d) fn((storeySlot(r, s).*member)[static_cast<size_t>(d)], k, s, d);
    };
    perStorey(&StoreyRegisters::Columns, Kind::Columns);
    perStoreyDir(&StoreyRegisters::Walls, Kind::Walls);
    perStoreyDir(&StoreyRegisters::Openings, Kind::Openings);
    perStoreyDir(&StoreyRegisters::OuterSpecs, Kind::OuterSpecs);
    perStoreyDir(&StoreyRegisters::PartitionSpecs, Kind::PartitionSpecs);
    perStoreyDir(&StoreyRegisters::Braces, Kind::Braces);
    perStoreyDir(&StoreyRegisters::MudWalls, Kind::MudWalls);
    if (v5) perStoreyDir(&StoreyRegisters::GableWalls, Kind::GableWalls);
    for (int d = 0; d < 2; ++d) fn(r.Foundations[static_cast<size_t>(d)], Kind::Foundations, 0, d);
    fn(r.FootingStones, Kind::FootingStones, 0, -1);
    perStorey(&StoreyRegisters::ReqAreaRects, Kind::ReqAreaRects);
    perStorey(&StoreyRegisters::GravityRects, Kind::GravityRects);
    perStorey(&StoreyRegisters::FloorSpecRects, Kind::FloorSpecRects);
    if (v5) perStorey(&StoreyRegisters::LiveLoadRects, Kind::LiveLoadRects);
    perStorey(&StoreyRegisters::RoomNames, Kind::RoomNames);
}

// The integer fields of a record in file order.
template <class Rec, class Fn>
void forEachField(Rec& c, Fn&& fn) {
    using R = std::remove_const_t<Rec>;
    if constexpr (std::is_same_v<R, TPlanColumn>) {
        fn(c.X), fn(c.Y), fn(c.JointKind), fn(c.Extra1), fn(c.Extra2), fn(c.Extra3);
    } else if constexpr (std::is_same_v<R, TPlanSegment>) {
        fn(c.X1), fn(c.Y1), fn(c.X2), fn(c.Y2), fn(c.Code1), fn(c.Code2), fn(c.VacatedMark);
    } else {
        static_assert(std::is_same_v<R, TPlanRect>);
        fn(c.X1), fn(c.Y1), fn(c.X2), fn(c.Y2), fn(c.Code1), fn(c.Code2), fn(c.Kind);
    }
}

// The name of field `field` (0-based, file order) of a record when it is a
// coordinate; nullptr for the codes and marks after them.
template <class Rec>
const char* coordinateName(int field) {
    if constexpr (std::is_same_v<std::remove_const_t<Rec>, TPlanColumn>) {
        static const char* const names[] = {"X", "Y"};
        return field < 2 ? names[field] : nullptr;
    } else {
        static const char* const names[] = {"X1", "Y1", "X2", "Y2"};
        return field < 4 ? names[field] : nullptr;
    }
}

template <class Reg>
constexpr bool isRoomNames = std::is_same_v<std::remove_const_t<Reg>, RoomNameRegister>;

// ---------------------------------------------------------------- field names

// The label of the control a general item lives in, for messages.
std::string comboLabel(int n) {
    static const char* const pairs[] = {
        "階数", "用途", "地階・地下車庫", "2階床下地", "下屋下地", "屋根下地", "筋カイ仕様",
        "2階柱頭柱脚", "1階柱頭柱脚", "建物仕様", "基礎仕様"};  // ComboBox1..22, two rows each
    static const char* const problems[] = {"地盤の破壊", "基礎の破壊", "床面等の損傷", "横架材の接合",
                                           "瓦等の落下防止"};  // ComboBox25..34
    static const char* const heights[] = {"最高の高さ", "軒高", "2F階高", "1F階高", "1F床高",
                                          "2階妻壁勾配", "2階屋根軒の出", "１階妻壁勾配",
                                          "１階屋根軒の出"};  // ComboBox38..55
    static const char* const loads[] = {"2階屋根", "2階外壁", "2階内壁", "2階床",
                                        "1階屋根", "1階外壁", "1階内壁"};  // ComboBox57..63
    if (n >= 1 && n <= 22) return pairs[(n - 1) / 2];
    if (n == 23) return "地盤";
    if (n == 24) return "地形";
    if (n >= 25 && n <= 34) return problems[(n - 25) / 2];
    if (n == 35) return "積雪深";
    if (n == 36) return "地震地域係数";
    if (n == 37) return "グリッド";
    if (n >= 38 && n <= 55) return heights[(n - 38) / 2];
    if (n == 56) return "地盤種";
    if (n >= 57 && n <= 63) return std::string("部位自重 ") + loads[n - 57];
    return "一般事項";
}

std::string editLabel(int n) {
    static const char* const areas[] = {"1F", "2F", "BF", "延", "建築"};
    switch (n) {
        case 1: return "計画回数";
        case 2: return "計画名";
        case 3: return "設計者住所";
        case 4: return "氏名";
        case 5: return "増築";
        case 6: return "減築";
        default: break;
    }
    if (n >= 11 && n <= 15) return std::string("床面積 現況 ") + areas[n - 11];
    if (n >= 21 && n <= 25) return std::string("床面積 補強後 ") + areas[n - 21];
    if (n >= 31 && n <= 54) {
        const int k = (n - 29) / 2;  // U-k: strength Edit(29+2k), stiffness Edit(30+2k)
        return "U-" + IntToStr(k) + (n % 2 == 1 ? " 基準耐力" : " 基準剛性");
    }
    return "一般事項";
}

std::string itemFieldName(int item) {
    const ItemSlot& s = ItemTable()[static_cast<size_t>(item)];
    switch (s.control) {
        case ItemControl::Edit: return editLabel(s.number);
        case ItemControl::MemoLine: return "補強方針 " + IntToStr(s.number) + "行目";
        case ItemControl::ComboText:
        case ItemControl::ComboIndex:
        case ItemControl::UnitLoad: return comboLabel(s.number);
        default: return "一般事項 " + IntToStr(item);
    }
}

std::string roomFieldName(int slot, int index, int field) {
    std::string name = std::string(storeyName(slot)) + "室名 " + IntToStr(index);
    if (field == 0) name += " の X 位置";
    if (field == 1) name += " の Y 位置";
    return name;
}

// A CR or LF inside a text goes into the file as a blank.
std::string oneLine(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

// Emits the lines of the current format: sink(text, isText, fieldName-maker).
// The field name is only made for texts, which alone can fail to encode.
// The general items come from `items`, everything else from p.
template <class Sink>
void emitLines(const std::array<std::string, 251>& items, const Project& p, Sink&& sink) {
    constexpr auto f = ProjectFileFormat::Rk5;
    for (int k = 1; k <= kRk5ItemCount; ++k)
        sink(items[static_cast<size_t>(k)], [k] { return itemFieldName(k); });
    auto none = [] { return std::string(); };
    forEachCount(p, f, [&](const auto& reg, Kind, int, int) { sink(IntToStr(reg.count), none); });
    forEachBlock(p, f, [&](const auto& reg, Kind, int slot, int) {
        using Reg = std::remove_reference_t<decltype(reg)>;
        constexpr int last = lastIndex<Reg>(ProjectFileFormat::Rk5);
        for (int i = Reg::first; i <= last; ++i) {
            const auto& rec = reg[i];
            if constexpr (isRoomNames<Reg>) {
                sink(rec.XText, [=] { return roomFieldName(slot, i, 0); });
                sink(rec.YText, [=] { return roomFieldName(slot, i, 1); });
                sink(rec.Name, [=] { return roomFieldName(slot, i, 2); });
            } else {
                forEachField(rec, [&](int32_t v) { sink(IntToStr(v), none); });
            }
        }
    });
}

// ---------------------------------------------------------------- reading

// The offending text as the message shows it: long texts are cut, and a
// control character (a NUL would end the message) is shown as "?".
std::string shownText(const std::string& text) {
    constexpr size_t kMax = 80;
    std::string shown = text;
    if (shown.size() > kMax) {
        size_t cut = kMax;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown = shown.substr(0, cut) + "…";
    }
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return shown;
}

std::string linePrefix(size_t line) { return IntToStr(static_cast<int64_t>(line)) + "行目: "; }

[[noreturn]] void throwNotInteger(size_t line, const std::string& text) {
    throw ProjectFileError(line, text, linePrefix(line) + "''" + shownText(text) + "'' は整数ではありません");
}

int32_t parseInt(size_t line, const std::string& text) {
    int32_t v = 0;
    if (!TryStrToInt(text, v)) throwNotInteger(line, text);
    return v;
}

// Reads the next line as an integer.
int32_t readInt(LineReader& in) {
    const size_t line = in.NextLineNumber();
    return parseInt(line, in.ReadLine());
}

// Reads the next line as an element coordinate: an integer within
// kCoordMin..kCoordMax. `field` names it ("１階X方向壁 3 の Y1 座標").
template <class FieldName>
int32_t readCoordinate(LineReader& in, FieldName&& field) {
    const size_t line = in.NextLineNumber();
    const std::string text = in.ReadLine();
    const int32_t v = parseInt(line, text);
    if (!CoordInRange(v)) {
        throw ProjectFileError(line, text,
                               linePrefix(line) + field() + " " + IntToStr(v) + " は " + IntToStr(kCoordMin) +
                                   " から " + IntToStr(kCoordMax) + " までの範囲を外れています");
    }
    return v;
}

// Whether a window assignment puts one of the items 1..138 into the window:
// the previous format's items 139..150 go into no control.
bool belongsToV4Items(const FormAssignment& a) {
    switch (a.kind) {
        case FormAssignment::MemoAppend:
        case FormAssignment::MemoClear:
        case FormAssignment::SetStoreyCount:
        case FormAssignment::SetGridModule: return true;
        default: break;
    }
    for (int k = 1; k <= 138; ++k) {
        const ItemSlot& s = ItemTable()[static_cast<size_t>(k)];
        if (s.number != a.number) continue;
        switch (a.kind) {
            case FormAssignment::EditText:
                if (s.control == ItemControl::Edit) return true;
                break;
            case FormAssignment::ComboText:
            case FormAssignment::ComboIndex:
            case FormAssignment::ComboTyped:
                if (s.control == ItemControl::ComboText || s.control == ItemControl::ComboIndex ||
                    s.control == ItemControl::UnitLoad)
                    return true;
                break;
            case FormAssignment::CheckTick:
                if (s.control == ItemControl::CheckBox) return true;
                break;
            default: break;
        }
    }
    return false;
}

}  // namespace

ProjectRegisters RegistersOf(const Project& p) {
    ProjectRegisters r;
    r.Plans = p.Plans;
    r.ReservedStoreySlot = p.ReservedStoreySlot;
    r.Foundations = p.Foundations;
    r.FootingStones = p.FootingStones;
    return r;
}

void SaveProjectToImages(Project& p, const GeneralItemsForm& form) { ItemsFromForm(form, p); }

std::vector<std::string> ProjectFileLines(const Project& p) {
    std::vector<std::string> lines;
    lines.reserve(kRk5LineCount);
    emitLines(p.GeneralItems, p, [&](std::string_view text, auto&&) { lines.push_back(oneLine(text)); });
    return lines;
}

std::vector<std::string> ProjectFileLines(const Project& p, const GeneralItemsForm& form) {
    std::array<std::string, 251> items = p.GeneralItems;
    ItemsFromForm(form, p.StoreyCount, items);
    std::vector<std::string> lines;
    lines.reserve(kRk5LineCount);
    emitLines(items, p, [&](std::string_view text, auto&&) { lines.push_back(oneLine(text)); });
    return lines;
}

void WriteProjectFile(const Project& p, const std::string& path) {
    LineWriter w;
    emitLines(p.GeneralItems, p, [&](std::string_view text, auto&& fieldName) {
        const std::string field = fieldName();
        if (field.empty()) {
            w.WriteLine(text);
        } else {
            w.WriteLine(oneLine(text), field);
        }
    });
    w.CommitTo(path);
}

LoadedProject ReadProjectLines(LineReader& in, ProjectFileFormat f) {
    const bool v5 = f == ProjectFileFormat::Rk5;
    LoadedProject out;
    out.format = f;
    if (in.NextLineNumber() == 1 && in.StartsWithUtf8Bom()) {
        throw ProjectFileError(1, "", linePrefix(1) +
                                          "UTF-8 のファイルです。Shift-JIS のプロジェクトファイルではありません"
                                          "（先頭に UTF-8 の BOM があります）");
    }

    // General items; the storey count and the grid must be integers.
    out.GeneralItems[0].clear();
    for (int k = 1; k <= kRk5ItemCount; ++k) out.GeneralItems[static_cast<size_t>(k)] = "0";
    const int items = v5 ? kRk5ItemCount : kRk4ItemCount;
    for (int k = 1; k <= items; ++k) out.GeneralItems[static_cast<size_t>(k)] = in.ReadLine();
    for (int k : {kItemStoreyCount, kItemGrid}) parseInt(static_cast<size_t>(k), out.GeneralItems[static_cast<size_t>(k)]);

    // Counts, each within 0..the capacity of its register in this format.
    forEachCount(out.Registers, f, [&](auto& reg, Kind k, int slot, int dir) {
        using Reg = std::remove_reference_t<decltype(reg)>;
        constexpr int rk5Last = lastIndex<Reg>(ProjectFileFormat::Rk5);
        const int capacity = v5 ? rk5Last : lastIndex<Reg>(ProjectFileFormat::Rk4);
        const size_t line = in.NextLineNumber();
        const std::string text = in.ReadLine();
        const int32_t n = parseInt(line, text);
        if (n < 0 || n > capacity) {
            throw ProjectFileError(line, text,
                                   linePrefix(line) + registerName(k, slot, dir) + "の件数 " + IntToStr(n) +
                                       " は 0 から " + IntToStr(capacity) + " までの範囲を外れています");
        }
        reg.count = n;
    });

    // Records over the format's index ranges. A coordinate must lie within
    // kCoordMin..kCoordMax (room names are texts: a text outside is treated
    // where the position is used, like a text that is no integer).
    forEachBlock(out.Registers, f, [&](auto& reg, Kind k, int slot, int dir) {
        using Reg = std::remove_reference_t<decltype(reg)>;
        const int last = v5 ? lastIndex<Reg>(ProjectFileFormat::Rk5) : lastIndex<Reg>(ProjectFileFormat::Rk4);
        for (int i = Reg::first; i <= last; ++i) {
            auto& rec = reg[i];
            if constexpr (isRoomNames<Reg>) {
                rec.XText = in.ReadLine();
                rec.YText = in.ReadLine();
                rec.Name = in.ReadLine();
            } else {
                using Rec = std::remove_reference_t<decltype(rec)>;
                int field = 0;
                forEachField(rec, [&](int32_t& v) {
                    if (const char* name = coordinateName<Rec>(field++)) {
                        v = readCoordinate(in, [&] {
                            return registerName(k, slot, dir) + " " + IntToStr(i) + " の " + name + " 座標";
                        });
                    } else {
                        v = readInt(in);
                    }
                });
            }
        }
    });

    // What the general-items window takes. The storey count and the grid were checked
    // above, so this cannot fail; keep the line in the message if it does.
    try {
        out.FormAssignments = FormAssignmentsFromItems(out.GeneralItems);
    } catch (const ConvertError& e) {
        const size_t line = e.text() == out.GeneralItems[kItemStoreyCount] ? kItemStoreyCount : kItemGrid;
        throwNotInteger(line, e.text());
    }
    if (!v5) std::erase_if(out.FormAssignments, [](const FormAssignment& a) { return !belongsToV4Items(a); });
    // Every line with a replacement that got this far is a text: a number
    // holding "?" has been refused above.
    out.ReplacedLines = in.ReplacedLines();
    return out;
}

bool PlanNameCanNameFile(std::string_view plan, PlanNameUse use) {
    if (plan.find_first_of("/\\") != std::string_view::npos) return false;
    if (use == PlanNameUse::SaveDialog) return true;
    if (!plan.empty() && plan.front() == '.') return false;
    for (size_t i = 0; i < plan.size(); ++i)
        if (ControlCharLength(plan, i) > 0) return false;
    return true;
}

std::string ReplacedCharactersMessage(const LoadedProject& f) {
    if (f.ReplacedLines.empty()) return std::string();
    // Up to ten lines by number; the rest as a count.
    constexpr size_t kListed = 10;
    std::string lines;
    for (size_t i = 0; i < f.ReplacedLines.size() && i < kListed; ++i) {
        if (i > 0) lines += "、";
        lines += IntToStr(static_cast<int64_t>(f.ReplacedLines[i])) + "行目";
    }
    if (f.ReplacedLines.size() > kListed)
        lines += " ほか " + IntToStr(static_cast<int64_t>(f.ReplacedLines.size() - kListed)) + " 行";
    return lines + ": 読めない文字を「?」に置き換えました";
}

LoadedProject ReadProjectBytes(std::string_view cp932, ProjectFileFormat f) {
    LineReader in = LineReader::FromBytes(cp932);
    return ReadProjectLines(in, f);
}

LoadedProject ReadProjectFile(const std::string& path) {
    LineReader in = LineReader::FromFile(path);
    return ReadProjectLines(in, ProjectFileFormat::Rk5);
}

LoadedProject ReadProjectFileV4(const std::string& path) {
    LineReader in = LineReader::FromFile(path);
    return ReadProjectLines(in, ProjectFileFormat::Rk4);
}

void LoadProjectFromImages(Project& p, const LoadedProject& f) {
    p.GeneralItems = f.GeneralItems;
    p.Plans = f.Registers.Plans;
    p.ReservedStoreySlot = f.Registers.ReservedStoreySlot;
    p.Foundations = f.Registers.Foundations;
    p.FootingStones = f.Registers.FootingStones;
    // StoreyCount and GridModule are set by the window's assignments when
    // items 133 and 138 are reached: the handlers that run while the items
    // before them are set (the unit-load presets of a ticked 建物仕様 box)
    // still see the start storey count.
}

void OpenLoadedProject(Project& p, GeneralItemsForm& form, const LoadedProject& f) {
    ClearProjectData(p);
    ClearReservedStoreySlot(p);
    form = DefaultGeneralItemsForm();
    SetGeneralItemDefaults(p);
    LoadProjectFromImages(p, f);
    ApplyFormAssignments(f.FormAssignments, form, p);
}

}  // namespace rk
