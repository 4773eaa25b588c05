/*
 * Builds the text of the operation-overview window once, as a fixed list of lines, and hands the
 * same list to every caller. MakeLines assembles the lines in display order. Each line is a
 * literal text joined to one of four fixed indents, or to a Run of ideographic spaces and spaces
 * when it continues the entry above. Spacer and separator lines split the sections.
 * OperationOverviewLines keeps the result in a function-local static, so the list is built on the
 * first call only.
 */
#include "core/model/overview_text.h"

namespace rk {

namespace {

// Widths in the window's font, using the sizes given at Run: kIndent is 9 px, kEntryIndent and
// kHeadingIndent are 15 px each (the same two characters in swapped order), and kPartIndent is 24
// px.
const std::string kIndent = "   ";
const std::string kEntryIndent = " \u3000";
const std::string kHeadingIndent = "\u3000 ";
const std::string kPartIndent = "        ";

// A run of ideographic spaces followed by spaces, the indentation of a
// continuation line. The runs are measured in the window's font (IPA P
// Gothic, 12 px: an ideographic space 12 px, a space 3 px).
std::string Run(int ideographic, int spaces) {
    std::string s;
    // Ideographic spaces come first, then the spaces. Run(2, 1) is two ideographic spaces and one
    // space, 12 + 12 + 3 = 27 px wide. A zero count adds nothing, so Run(2, 0) is 24 px.
    for (int i = 0; i < ideographic; ++i) s += "\u3000";
    return s + std::string(static_cast<size_t>(spaces), ' ');
}

// Each element is one screen line with no line-break characters, so a text too long for one line
// is split into an entry line and continuation lines.
std::vector<std::string> MakeLines() {
    // The spacer is not an empty string but two ideographic spaces and two spaces, 30 px in the
    // window's font.
    const std::string spacer = "\u3000\u3000  ";
    const std::string separator(90, '-');
    // The braced list builds the vector element by element in display order. Each continuation Run
    // is sized to its entry line: Run(10, 2) is 10·12 + 2·3 = 126 px and sits under the
    // explanation after the hyphens of the 既存ファイル entry. Run(11, 2) is 138 px and Run(12, 2) is
    // 150 px.
    return {
        // 1: title and purpose
        spacer,
        kIndent + "操作の概要",
        spacer,
        kIndent + "当ソフトは2012年改訂の保有耐力診断法支援ソフトです。",
        kIndent + "１.耐震補強の設計を行うことを目的として作成しています。",
        kIndent + "２.多雪区域では、積雪を考慮しない場合と考慮する場合の２通りについて",
        Run(1, 3) + "補強の判定を行う必要があります。",
        kIndent + "３.積雪深は、1.9mまで対応。雪下ろしを行う場合は積雪深1.0mと入力します。",
        spacer,
        // 10: menu: file
        separator,
        spacer,
        kIndent + "メニュー（ファイル）",
        kIndent + "１.新規------------------新しい物件の入力を始めます。",
        kIndent + "２.既存ファイル----------保存してある物件のファイルを開きます。",
        Run(10, 2) + "開いたファイルの名前はタイトルバーに表示されます。",
        kEntryIndent + "３.上書保存--------------入力中の物件を現在のファイルに上書きして保存します。",
        kEntryIndent + "４.名前を付けて保存------ファイル名を指定して保存します。",
        kEntryIndent + "５.印刷------------------印刷できるシートは、各プラン、診断書すべて。",
        kEntryIndent + "６.印刷設定--------------印刷に使うプリンタを選択します。",
        kEntryIndent + "７.終了------------------ソフトを終了するときは、必ずこのメニューから終了してください。",
        spacer,
        // 22: menu: general items
        separator,
        spacer,
        kIndent + "メニュー（一般事項）",
        kEntryIndent + "１.建物の一般事項を入力します。",
        kEntryIndent + "２.各項目のリストを開き、該当するものを選択します。",
        kEntryIndent + "３.選択した項目にチェックを入れます。",
        kEntryIndent + "４.（必）とあるのは入力必須項目です。入力を省略するとエラーとなります。",
        spacer,
        // 30: menu: plan input
        separator,
        spacer,
        kIndent + "メニュー（プラン入力）",
        kEntryIndent + "１.壁・開口入力----------グリッド線上をドラッグして入力します。",
        kEntryIndent + "２.柱・室名入力----------グリッド線上をクリックして入力します。",
        kEntryIndent + "３.壁仕様入力------------グリッド線上をドラッグして入力します。",
        Run(11, 2) + "同じ仕様の壁・開口は、まとめて１つの壁として入力できます。",
        kEntryIndent + "４.筋カイ入力------------グリッド線上をドラッグして入力します。",
        kEntryIndent + "５.基礎入力--------------グリッド線上をドラッグして入力します。",
        Run(11, 1) + "同じ仕様の基礎は、壁・開口に関係なく連続した１つの基礎として入力します。",
        kEntryIndent + "６.削除------------------削除する部材の上で右クリックします。",
        kEntryIndent + "７.グリッド ---------------0.91mグリッド(0.91mを1pと定義します）",
        kEntryIndent + "８.入力単位--------------0.2275m",
        kEntryIndent + "９.表示倍率--------------100%表示、200%表示を切替えできます。",
        kEntryIndent + "10.スクロール機能---------100%表示のとき、マウスホイールで上下にスクロールできます",
        Run(12, 2) + "200%表示のとき、マウスホイールクリックで上下・左右スクロール切替え",
        spacer,
        // 47: menu: rectangle input
        separator,
        spacer,
        kIndent + "メニュー（矩形入力）",
        kEntryIndent + "１.必要耐力面積矩形------グリッド線上を対角にドラッグして入力します。",
        kEntryIndent + "２.重心矩形--------------グリッド線上を対角にドラッグして入力します。",
        kEntryIndent + "３.削除------------------削除する矩形の上で右クリックします。",
        kEntryIndent + "４.グリッド ---------------0.91mグリッド(0.91mを1pと定義します）",
        kEntryIndent + "５.入力単位--------------0.2275m",
        spacer,
        // 56: menu: input check
        separator,
        spacer,
        kIndent + "メニュー（入力チェック）",
        kEntryIndent + "１.評点計算の前に、最低限必要な入力がされているかをチェックします。",
        Run(2, 0) + "問題がなければ、そのまま評点計算に進みます。",
        spacer,
        // 62: input limits
        separator,
        spacer,
        spacer,
        kHeadingIndent + "入力制限 ( 平面図入力可能範囲 )",
        spacer,
        kIndent + "１.Ｘ方向-------------------------- 17.29m(19p)まで",
        kIndent + "２.Ｙ方向-------------------------- 30.94m(34p)まで",
        kEntryIndent + "３.柱入力数  ---------------------- 200個 / 階",
        kEntryIndent + "４.壁入力数  ---------------------- 100個 / 階・方向",
        kEntryIndent + "５.開口入力数  -------------------- 100個 / 階・方向",
        kEntryIndent + "６.外周壁仕様入力数  --------------  50個 / 階・方向",
        kEntryIndent + "７.間仕切壁仕様入力数  ------------  50個 / 階・方向",
        kEntryIndent + "８.筋カイ入力数   ------------------  50個 / 階・方向",
        kEntryIndent + "９.土壁入力数     ------------------  50個 / 階・方向",
        kEntryIndent + "10.妻壁入力数 --------------------  50個 / 階・方向",
        kEntryIndent + "11.基礎入力数 --------------------  50個 / 階",
        kEntryIndent + "12.束石入力数  ------------------- 200個 / 階",
        kEntryIndent + "13.室名入力数  -------------------  50個 / 階",
        kEntryIndent + "14.必要耐力面積矩形入力数  -------  20個 / 階",
        kEntryIndent + "15.重心矩形入力数  ---------------  20個 / 階",
        kEntryIndent + "16.床仕様矩形入力数  -------------  20個 / 階",
        kEntryIndent + "17.積載矩形入力数     -------------  20個 / 階",
        spacer,
        // 85: unit loads
        separator,
        spacer,
        spacer,
        kHeadingIndent + "荷重拾いにおける部位の単位荷重 ",
        spacer,
        kIndent + "１.軽い建物",
        kPartIndent + "軽い屋根（スレート）------------ 0.700kN/㎡/cos角度",
        kPartIndent + "重い外壁（ラスモルタル）-------- 1.000kN/㎡",
        kPartIndent + "軽い内壁（両面ボード）---------- 0.350kN/㎡",
        kIndent + "２.重い建物",
        kPartIndent + "重い屋根（桟瓦）--------------- 0.950kN/㎡/cos角度",
        kPartIndent + "重い外壁（ラスモルタル）-------- 1.000kN/㎡",
        kPartIndent + "軽い内壁（両面ボード）---------- 0.350kN/㎡",
        kIndent + "３.非常に重い建物",
        kPartIndent + "非常に重い屋根（土葺瓦）------- 1.50kN/㎡/cos角度",
        kPartIndent + "重い外壁（土塗壁）------------- 1.000kN/㎡",
        kPartIndent + "重い内壁（土塗壁）------------- 1.000kN/㎡",
        kEntryIndent + "４.任意荷重入力------------------- これらの単位荷重ほか任意数値を入力できます。",
        kEntryIndent + "５.積載荷重  --------------------- 令85条に準ずる",
        kEntryIndent + "６.雪荷重",
        Run(2, 1) + "雪荷重=0.03･sqrt(cos(1.5･角度))･0.35･積雪深",
        Run(2, 1) + "軒面積は軒の出入力値から屋根面積に自動加算",
        spacer,
        separator,
        spacer,
    };
}

}  // namespace

// The returned const reference cannot be used to change the list, and it stays valid for the rest
// of the program.
const std::vector<std::string>& OperationOverviewLines() {
    // The static is initialised once, on the first call, and later calls skip MakeLines. Under C++
    // rules, concurrent first calls wait until that initialisation has finished.
    static const std::vector<std::string> lines = MakeLines();
    return lines;
}

}  // namespace rk
