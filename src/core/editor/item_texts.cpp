#include "core/editor/item_texts.h"

#include <array>
#include <span>
#include <stdexcept>

#include "core/tables/finish_tables.h"
#include "core/edit/tools.h"
#include "core/text/numtext.h"

namespace rk {

namespace {

using Items = std::vector<std::string>;

// The items of a value table's list: the entries from code `first` on, every
// `step`th, in code order.
Items TableItems(std::span<const SpecEntry> table, size_t first, size_t step = 1) {
    Items items;
    for (size_t code = first; code < table.size(); code += step) items.emplace_back(table[code].listItem);
    return items;
}

const Items& HorizontalBracing() {
    static const Items items{
        "12-負担面積5m2梁成105以上",   "13-負担面積5m2梁成150以上",   "14-負担面積5m2梁成240以上",
        "15-火打梁なし",               "16-負担面積3.3m2梁成105以上", "17-負担面積3.3m2梁成150以上",
        "18-負担面積3.3m2梁成240以上", "19-負担面積2.5m2梁成105以上", "20-負担面積2.5m2梁成150以上",
        "21-負担面積2.5m2梁成240以上",
    };
    return items;
}

const Items& Deterioration() {
    static const Items items{" -健全(表示なし)", "1-分劣", "2-劣化"};
    return items;
}

const std::array<Items, kToolListCount>& AllLists() {
    static const std::array<Items, kToolListCount> lists{{
        // ListBox1: joint type of a column
        {"釘打(表示なし）", "VP", "告示"},
        // ListBox2, ListBox3: wall kind and deterioration
        {"外周壁", "間仕切壁"},
        Deterioration(),
        // ListBox4, ListBox5: opening type and deterioration (with a lone blank)
        {"外周壁マド型", "外周壁掃出", "間仕切壁マド型", "間仕切壁掃出", "間仕切全開口", "外周壁全開口"},
        {" -健全(表示なし)", "1-分劣", "2-劣化", " "},
        // ListBox6: outside finish of an outer wall (codes 1..20)
        TableItems(OuterFinishTable, 1),
        // ListBox7, ListBox8, ListBox9: the inside finish, of the inside face
        // of an outer wall and both faces of a partition (codes 1..28)
        TableItems(InnerFinishTable, 1),
        TableItems(InnerFinishTable, 1),
        TableItems(InnerFinishTable, 1),
        // ListBox10: braces (codes 1..14; there is no B2 and no B4)
        TableItems(BraceTable, 1),
        // ListBox11: mud-wall thickness (codes 5, 7, 9, 11)
        TableItems(MudWallTable, 5, 2),
        // ListBox12: foundation class
        {"Ⅰ-鉄筋ｺﾝｸﾘｰﾄ基礎", "Ⅱ-無筋基礎", "Ⅱ-ひび割れ鉄筋ｺﾝ基礎、", "Ⅱ-足固め玉石基礎",
         "Ⅱ-軽微なひび割れ無筋基礎、", "Ⅲ-その他"},
        // ListBox51: first-storey required-area rectangle
        {"1-2階床・下屋", "2-跳出しﾊﾞﾙｺﾆｰ"},
        // ListBox52: centre-of-gravity rectangle
        {"1-2階床", "2-跳出しﾊﾞﾙｺﾆｰ", "3-吹抜", "4-軽い屋根", "5-重い屋根", "6-非常に重い屋根", "7-小屋裏収納"},
        // ListBox53: floor specification
        {
            "1-杉板12x180根太転ば@500N50@150",
            "2-杉板12x180根太半欠@500N50@150",
            "3-杉板12x180根太落込@500N50@150",
            "4-吹抜・階段",
            "5-合板厚12根太転ば@500N50@150",
            "6-合板厚12根太半欠@500N50@150",
            "7-合板厚12根太落込@500N50@150",
        },
        // ListBox54: horizontal bracing under the floor
        HorizontalBracing(),
        // ListBox55: roof specification
        {"8-矩勾配杉板9x18垂木@500N50@150", "9-矩勾配合板厚9垂木@500N50@150", "10-5寸勾配杉板9x18垂木@500N50@150",
         "11-5寸勾配合板厚9垂木@500N50@150"},
        // ListBox56: horizontal bracing under the roof
        HorizontalBracing(),
        // ListBox57: second-storey required-area rectangle
        {"3-2階屋根"},
        // ListBox58: live load (both storeys)
        {"1)-積載なし", "2)-バルコニー", "3)-居住室、宿泊室、病室", "4)-小屋裏床下収納", "5)-事務室", "6)-教室",
         "7)-百貨店商店の売場", "8)-集会室（固定席）", "9)-集会室（その他）", "10)  一般書庫、倉庫"},
        // ListBox59: gable kind (both storeys)
        {"外壁・２等辺妻壁(対称形)", "外壁・半妻壁(直角3角形)", "内壁・２等辺妻壁(対称形)",
         "内壁・半妻壁(直角3角形)"},
    }};
    return lists;
}

}  // namespace

std::vector<std::string> SheetListItems(int storeyCount) {
    if (storeyCount != 1 && storeyCount != 2) return {};
    std::vector<std::string> items{
        "1階柱･壁伏図",
        "1階壁仕様伏図",
        "1階軸組仕様伏図",
        storeyCount == 1 ? "　　基礎伏図" : "　 基礎伏図",
        "1階必要耐力面積伏図",
        "1階重心矩形伏図",
        "1階平均床倍率伏図",
        "1階積載荷重伏図",
        "1階妻壁伏図",
    };
    if (storeyCount == 2) {
        for (const char* s : {"2階柱･壁伏図", "2階壁仕様伏図", "2階軸組仕様伏図", "2階必要耐力面積伏図",
                              "2階重心矩形伏図", "2階平均床倍率伏図", "2階積載荷重伏図", "2階妻壁伏図"})
            items.emplace_back(s);
    }
    return items;
}

const std::vector<std::string>& ToolListItems(int listNumber) {
    const int index = ToolListIndex(listNumber);
    if (index < 0) throw std::out_of_range("ListBox" + IntToStr(listNumber) + " is not on the tool panel");
    return AllLists()[static_cast<size_t>(index)];
}

}  // namespace rk
