#pragma once
// The input-check window: lists the findings of the input check and offers
// the calculation (snow case and item) only when there are none.
#include <functional>
#include <string>
#include <vector>

#include "core/results/calc_run.h"
#include "core/model/model.h"
#include "gui/platform/form.h"
#include "gui/platform/single_instance.h"

namespace rk::gui {

class TForm_nyuu_che : public Form, public SingleInstance<TForm_nyuu_che> {
public:
    TForm_nyuu_che();

    // The notices and verdict lines.
    static constexpr const char* kStopped = "評点算定・耐力剛性詳細を中止します！";
    static constexpr const char* kReady = "入力漏れはありません。計算項目を選択！";
    static constexpr const char* kScoreNotice = "評点算定を表示します！";
    static constexpr const char* kDetailNotice = "耐力剛性詳細を表示します！";
    static constexpr const char* kNValueNotice = "診断用N値計算を表示します！";
    static constexpr const char* kNoSnowCase = "雪なし/積雪時の選択がありません";
    static constexpr const char* kNoItem = "評点/耐力剛性/診断用Ｎ値の選択がありません";
    static constexpr const char* kRunStopped = "計算を中止します！";

    // Applies the general items, runs the input check and puts its findings
    // and the verdict into Memo1; enables the choices the project allows.
    void FormShow();
    // Empties the list, clears the input-error and open flags and the
    // choices; the snow case keeps its value.
    void FormHide();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    // " 計算開始": runs the chosen item for the chosen snow case and shows
    // its result window; with a choice missing it only says so.
    void Button1Click();
    // "戻る".
    void Button2Click();
    // Empties the result cells of the score window's grids before a
    // calculation run, by the row counts of the required-area tables.
    void ClearScoreGrids();

    // The check the window runs when it is shown: it appends its findings
    // and sets InputErrorFlag. The program's own check unless replaced.
    std::function<void(Project&, std::vector<std::string>&)> InputCheck;
    // The steps the start button runs; the program's own unless replaced.
    const CalcSteps* Steps = nullptr;

    // The result window the last press showed, or null when it showed none.
    Form* ResultWindow = nullptr;

    Memo* Memo1;
    GroupBox* GroupBox1;
    RadioButton* RadioButton1;
    RadioButton* RadioButton2;
    GroupBox* GroupBox2;
    RadioButton* RadioButton3;
    RadioButton* RadioButton4;
    RadioButton* RadioButton5;
    Label* Label1;
    Button* Button1;
    Button* Button2;

private:
    void ItemChosen(RadioButton* b, const char* notice);
    // Steps 1 to 44 of one item: false when the run stopped before its
    // result could be kept.
    bool Calculate(CalcItem item);
    void ShowResult(CalcItem item);
};

// The one instance, created at start-up; null before and after the run.
TForm_nyuu_che* Form_nyuu_che();

}  // namespace rk::gui
