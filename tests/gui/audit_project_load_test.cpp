// Opening a project file sets the general-items window item by item, with the
// window's handlers running; the storey count is taken from its item only
// when that item is reached, so a 建物仕様 box ticked earlier in the file
// presets the unit loads with the start value of two storeys.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/model/model.h"
#include "core/model/project_file.h"
#include "core/text/linefile.h"
#include "gui/app/app.h"
#include "gui/project/form_ippan.h"
#include "gui/app/main_form.h"
#include "gui/project/the_project.h"
#include "test_support.h"

namespace rk::gui {
namespace {

class ProjectLoadOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        StartProgram();
    }
    void TearDown() override {
        EndProgram();
        QDir::setCurrent(before);
    }

    QString before = QDir::currentPath();
    QTemporaryDir dir;
    test::ScriptedResponder responder;
};

TEST_F(ProjectLoadOrderTest, WeightRowTickedBeforeTheStoreyItemPresetsForTwoStoreys) {
    const std::string heavy = "重い建物（屋根桟瓦等外装土塗壁内装ﾎﾞｰﾄﾞ）";
    const std::string veryHeavy = "非常に重い建物（土葺瓦等外装内装土塗壁）";
    struct Case {
        const char* what;
        int comboItem;  // item of ComboBox19 (43) or ComboBox20 (44)
        std::string weight;
        int boxItem;    // item of CheckBox37..40 (95..98)
        std::vector<int> loads;  // positions of ComboBox57..63 after the load
    };
    const std::vector<Case> cases = {
        {"heavy, first row 現況", 43, heavy, 95, {2, 2, 2, 1, 2, 2, 2}},
        {"very heavy, second row 補強後", 44, veryHeavy, 98, {3, 2, 2, 1, 3, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A one-storey previous-format file: its unit loads (items 214..220)
        // are not in the file, so the presets of the load remain.
        std::vector<std::string> lines(kRk4LineCount, "0");
        lines[size_t(c.comboItem - 1)] = c.weight;
        lines[size_t(c.boxItem - 1)] = "1";
        lines[133 - 1] = "1";
        const std::string path = QDir(dir.path()).filePath("one.rk4").toStdString();
        LineWriter out;
        for (const auto& l : lines) out.WriteLine(l);
        out.CommitTo(path);

        responder.answer(Answer::Ok, path);
        Main_Form()->N81->action()->trigger();
        ASSERT_TRUE(responder.of(DialogKind::Error).empty());
        EXPECT_EQ(TheProject().StoreyCount, 1);
        std::vector<int> loads;
        for (int n = 57; n <= 63; ++n) loads.push_back(Form_Ippan()->ComboBoxes[size_t(n)]->itemIndex());
        EXPECT_EQ(loads, c.loads);
    }
}

}  // namespace
}  // namespace rk::gui
