// The pages of the general-items window and the place of every control.
#include <string>

#include "gui/platform/fonts.h"
#include "gui/project/form_ippan.h"

namespace rk::gui {

namespace {

constexpr int kRowHeight = 20;  // height of an edit field or combo box
constexpr int kPairPitch = 22;  // the second row of a pair, below the first
constexpr int kGroupPitch = 48;  // from one pair of rows to the next
constexpr int kBoxSize = 16;    // a check box without caption

const char* const kRequired = "（必）";

// Builds the controls of one page; the designer numbers index the window's arrays.
class PageBuilder {
public:
    // x of the label, its required mark, the combo boxes (and their width)
    // and the two check-box columns of a page's rows.
    struct Columns {
        int label, mark, combo, comboWidth, box0, box1;
    };

    PageBuilder(TForm_Ippan& form, QWidget* page) : form_(form), page_(page) {}

    Label* label(int x, int y, const std::string& text) {
        auto* l = new Label(page_, text);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setBounds(x, y, l->sizeHint().width(), kRowHeight);
        return l;
    }

    Edit* edit(int n, int x, int y, int width) {
        auto* e = new Edit(page_);
        e->setName("Edit" + std::to_string(n));
        e->setBounds(x, y, width, kRowHeight);
        form_.edit(n) = e;
        return e;
    }

    ComboBox* combo(int n, int x, int y, int width) {
        auto* c = new ComboBox(page_, true);
        c->setName("ComboBox" + std::to_string(n));
        c->setBounds(x, y, width, kRowHeight);
        c->setMaxVisibleItems(20);
        c->setItems(ComboEntries(n));
        form_.comboBox(n) = c;
        return c;
    }

    CheckBox* box(int n, int x, int y) {
        auto* b = new CheckBox(page_);
        b->setName("CheckBox" + std::to_string(n));
        b->setBounds(x, y + (kRowHeight - kBoxSize) / 2, kBoxSize, kBoxSize);
        form_.checkBox(n) = b;
        return b;
    }

    // The "現況" / "補強後" headings above the two check-box columns at x0, x1.
    void headings(int x0, int x1, int y) {
        centred(x0 + kBoxSize / 2, y, "現況");
        centred(x1 + kBoxSize / 2, y, "補強後");
    }

    // A label whose middle is at x.
    Label* centred(int x, int y, const std::string& text) {
        Label* l = label(0, y, text);
        l->setLeft(x - l->width() / 2);
        return l;
    }

    // A combo box with its two marks, 現況 and 補強後, in the box columns.
    void markedCombo(int n, int y, int width, const Columns& c) {
        combo(n, c.combo, y, width);
        box(MarkBox(n, Stage::Now), c.box0, y);
        box(MarkBox(n, Stage::After), c.box1, y);
    }

    // A pair of rows: the label (with its required mark) and two marked combo
    // boxes one below the other, ComboBox `firstCombo` and the next.
    void pair(int y, const std::string& caption, bool required, int firstCombo, const Columns& c) {
        label(c.label, y, caption);
        if (required) label(c.mark, y, kRequired);
        for (int row = 0; row < 2; ++row) markedCombo(firstCombo + row, y + row * kPairPitch, c.comboWidth, c);
    }
    void pair(int y, const std::string& caption, bool required, FormCombo first, const Columns& c) {
        pair(y, caption, required, ComboNumber(first), c);
    }

private:
    TForm_Ippan& form_;
    QWidget* page_;
};

}  // namespace

void TForm_Ippan::CreateControls() {
    PageControl1 = new PageControl(this);
    PageControl1->setName("PageControl1");
    PageControl1->setBounds(0, 0, 980, 639);
    {
        // The fields are white on the silver window.
        QPalette pal = PageControl1->palette();
        pal.setColor(QPalette::Base, ToQColor(clWindow));
        PageControl1->setPalette(pal);
    }
    TabSheet1 = new TabSheet(PageControl1, "一般事項(1)");
    TabSheet2 = new TabSheet(PageControl1, "一般事項(2)");
    TabSheet3 = new TabSheet(PageControl1, "一般事項(3)");
    int sheetNumber = 0;
    for (TabSheet* s : {TabSheet1, TabSheet2, TabSheet3}) {
        s->setName("TabSheet" + std::to_string(++sheetNumber));
        s->setAutoFillBackground(true);
    }

    // ---- 一般事項(1): heading fields, policy memo, building description
    {
        PageBuilder b(*this, TabSheet1);
        b.label(12, 8, "計画回数");
        b.label(64, 8, kRequired);
        b.edit(1, 110, 8, 60);
        b.label(182, 8, "診断のときは”0\"入力");

        b.label(12, 34, "補強方針");
        b.label(70, 34, "（現況の診断のときは未記入、8行にまとめます）");
        Memo1 = new Memo(TabSheet1);
        Memo1->setName("Memo1");
        Memo1->setBounds(12, 56, 950, 128);

        // Left part.
        b.label(12, 192, "計画名");
        b.label(64, 192, kRequired);
        Edit2 = b.edit(2, 130, 192, 300);
        b.label(12, 216, "設計者住所");
        b.edit(3, 130, 216, 300);
        b.label(12, 240, "氏名");
        b.edit(4, 130, 240, 200);

        const PageBuilder::Columns left{12, 78, 130, 244, 386, 420};
        b.headings(left.box0, left.box1, 264);
        b.pair(282, "階  数", true, FormCombo::StoreyCount, left);
        b.pair(282 + kGroupPitch, "用途", false, 3, left);
        b.pair(282 + 2 * kGroupPitch, "地階・地下車庫", false, 5, left);

        const int areaTop = 446;
        b.centred(130 + 45, areaTop - 20, "現況");
        b.centred(240 + 45, areaTop - 20, "補強後");
        b.label(12, areaTop, "床面積");
        const char* const floors[5] = {"1F", "2F", "BF", "延", "建築"};
        for (int i = 0; i < 5; ++i) {
            const int y = areaTop + i * kPairPitch;
            b.label(80, y, floors[i]);
            b.edit(11 + i, 130, y, 90);
            b.edit(21 + i, 240, y, 90);
            b.label(338, y, "m2");
        }
        b.label(130, areaTop + 5 * kPairPitch + 4, "注）平屋のとき２階床面積は０ｍ2入力");

        // Right part.
        b.label(456, 192, "増　築");
        b.edit(5, 556, 192, 90);
        b.label(652, 192, "m2");
        b.label(456, 216, "減　築");
        b.edit(6, 556, 216, 90);
        b.label(652, 216, "m2");

        const PageBuilder::Columns right{456, 508, 556, 346, 908, 940};
        b.headings(right.box0, right.box1, 240);
        const char* const rows[6] = {"2階床下地", "下屋下地", "屋根下地", "筋カイ仕様", "2階柱頭柱脚", "1階柱頭柱脚"};
        for (int i = 0; i < 6; ++i) b.pair(258 + i * kGroupPitch, rows[i], false, 7 + 2 * i, right);
        b.pair(258 + 6 * kGroupPitch, "建物仕様", true, FormCombo::BuildingWeight, right);
    }

    // ---- 一般事項(2): foundation, ground, snow, zone, grid, unit loads, user elements
    {
        PageBuilder b(*this, TabSheet2);
        const PageBuilder::Columns c{12, 96, 150, 290, 452, 488};
        b.headings(c.box0, c.box1, 6);
        b.pair(24, "基礎仕様", false, 21, c);

        // Single rows with their two marks (or none).
        struct Single {
            int y;
            const char* caption;
            bool required;
            FormCombo combo;
            int width;
            bool marked;
        };
        const Single singles[] = {
            {78, "地　　盤", true, FormCombo::Ground, 290, true},
            {102, "地盤種（Rｔ計算用）", false, FormCombo::SoilClass, 120, false},
            {126, "地　　形", false, FormCombo::Terrain, 290, true},
            {150, "積雪 深", true, FormCombo::SnowDepth, 120, true},
            {174, "地震地域係数", true, FormCombo::ZoneFactor, 120, true},
            {198, "グリッド", false, FormCombo::Grid, 120, false},
        };
        for (const Single& s : singles) {
            b.label(c.label, s.y, s.caption);
            if (s.required) b.label(c.mark, s.y, kRequired);
            if (s.marked)
                b.markedCombo(ComboNumber(s.combo), s.y, s.width, c);
            else
                b.combo(ComboNumber(s.combo), c.combo, s.y, s.width);
        }

        b.label(12, 240, "部位自重");
        b.label(76, 240, "(kN/㎡)");
        // In the order of kUnitLoadCombos.
        const char* const loads[7] = {"2階屋根", "2階外壁", "2階内壁", "2階　 床", "1階屋根", "1階外壁", "1階内壁"};
        for (size_t i = 0; i < kUnitLoadCombos.size(); ++i) {
            const int y = 264 + static_cast<int>(i) * 24;
            b.label(24, y, loads[i]);
            b.combo(ComboNumber(kUnitLoadCombos[i]), 100, y, 180);
        }
        b.label(24, 264 + 7 * 24 + 6, "1)一覧にない場合は数値のみ書き込み");
        b.label(24, 264 + 7 * 24 + 26, "2)平屋のとき2階部位は「０」入力");

        b.label(580, 6, "ユーザー定義耐力要素（ユーザー入力欄）");
        b.label(590, 30, "記号");
        b.label(640, 30, "   基準耐力");
        b.label(750, 30, "   基準剛性");
        for (int k = 1; k <= kUserElementCount; ++k) {
            const int y = 52 + (k - 1) * 24;
            b.label(590, y, "U-" + std::to_string(k));
            b.edit(29 + 2 * k, 640, y, 90);
            b.edit(30 + 2 * k, 750, y, 90);
        }
    }

    // ---- 一般事項(3): heights, slopes and eaves; problems outside the score
    {
        PageBuilder b(*this, TabSheet3);
        b.label(12, 6, "高さ情報");
        b.label(80, 6, "（一覧にない数値は書込む。単位m）");
        const PageBuilder::Columns c{12, 104, 146, 80, 278, 314};
        b.headings(c.box0, c.box1, 28);
        struct Height {
            const char* caption;
            FormCombo first;
            bool slope;
        };
        const Height heights[9] = {{"最高の高さ", FormCombo::MaxHeight, false},
                                   {"軒高", FormCombo::EavesHeight, false},
                                   {"2F階高", FormCombo::StoreyHeight2F, false},
                                   {"1F階高", FormCombo::StoreyHeight1F, false},
                                   {"1F床高", FormCombo::FloorHeight1F, false},
                                   {"2階妻壁勾配", FormCombo::GableSlope2F, true},
                                   {"2階屋根軒の出", FormCombo::EavesOverhang2F, false},
                                   {"１階妻壁勾配", FormCombo::GableSlope1F, true},
                                   {"１階屋根軒の出", FormCombo::EavesOverhang1F, false}};
        for (int i = 0; i < 9; ++i) {
            const int y = 46 + i * kGroupPitch;
            b.pair(y, heights[i].caption, true, heights[i].first, c);
            if (heights[i].slope) b.label(c.combo + c.comboWidth + 4, y, "（寸）");
        }

        b.label(420, 6, "評点に反映しない問題点の改修");
        const PageBuilder::Columns r{420, 0, 520, 260, 800, 836};
        b.headings(r.box0, r.box1, 28);
        const char* const problems[5] = {"地盤の破壊", "基礎の破壊", "床面等の損傷", "横架材の接合", "瓦等の落下防止"};
        for (int i = 0; i < 5; ++i) b.pair(46 + i * kGroupPitch, problems[i], false, 25 + 2 * i, r);
    }

    PageControl1->setActivePage(TabSheet2);
}

}  // namespace rk::gui
