// The calculation run: which steps each item runs, in which order; the
// inputs checked before anything is written; a run that stops keeps nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tables/build_tables.h"
#include "core/tables/check_input.h"
#include "core/results/calc_run.h"
#include "core/results/calc_stop.h"
#include "core/results/nvalue.h"
#include "core/results/wall_detail.h"
#include "core/model/general_items.h"
#include "core/model/project_file.h"
#include "test_helpers.h"

namespace rk {
namespace {

using Steps = std::vector<int>;
using test::Golden;

Steps Range(int from, int to) {
    Steps s;
    for (int n = from; n <= to; ++n) s.push_back(n);
    return s;
}
Steps Join(std::initializer_list<Steps> parts) {
    Steps s;
    for (const Steps& p : parts) s.insert(s.end(), p.begin(), p.end());
    return s;
}

// Steps that only write their number into a log.
CalcSteps Recording(Steps& log) {
    CalcSteps s;
    for (int n = 1; n <= CalcSteps::count; ++n)
        s.step[n] = [&log, n](Project&, const GeneralItemsForm&) { log.push_back(n); };
    return s;
}

TEST(CalcRun, EachItemRunsItsStepsInOrder) {
    // Score of one storey leaves out the second-storey steps 3, 6, 19, 20
    // and 27..30; two storeys and the detail run 2..41; the N-values leave
    // out the snow step and add 42..44.
    const Steps s1 = Join({{2}, {4, 5}, Range(7, 18), Range(21, 26), Range(31, 41)});
    const Steps s2 = Range(2, 41);
    const Steps n = Join({Range(2, 8), Range(10, 44)});
    const struct {
        CalcItem item;
        int storeys;
        Steps expected;
    } cases[] = {
        {CalcItem::Score, 1, s1},  {CalcItem::Score, 2, s2},  {CalcItem::Detail, 1, s2},
        {CalcItem::Detail, 2, s2}, {CalcItem::NValue, 1, n}, {CalcItem::NValue, 2, n},
    };
    auto p = std::make_unique<Project>();
    for (const auto& c : cases) {
        p->StoreyCount = c.storeys;
        Steps log;
        RunCalculation(*p, GeneralItemsForm{}, c.item, 0, Recording(log));
        EXPECT_EQ(log, c.expected) << static_cast<int>(c.item) << " " << c.storeys;
    }
}

TEST(CalcRun, EveryStepHasItsRoutineName) {
    const CalcSteps& s = DefaultCalcSteps();
    for (int n = 1; n <= CalcSteps::count; ++n) EXPECT_NE(s.name[n], nullptr) << n;
    EXPECT_STREQ(s.name[2], "CalcWallTable1F");
    EXPECT_STREQ(s.name[30], "CalcGravityEccentricity2F");
    EXPECT_STREQ(s.name[44], "FillNValueGrid");
}

// Each name of a step stands for its number and for the routine of that number.
TEST(CalcRun, EachStepNameIsItsNumberAndItsRoutine) {
    const struct {
        CalcStep step;
        int number;
        const char* routine;
    } steps[] = {
        {CalcStep::ApplyGeneralItems, 1, "ApplyGeneralItems"},
        {CalcStep::CalcWallTable1F, 2, "CalcWallTable1F"},
        {CalcStep::CalcWallTable2F, 3, "CalcWallTable2F"},
        {CalcStep::ClearScoreGrids, 4, "ClearScoreGrids"},
        {CalcStep::FillWallDetail1F, 5, "FillWallDetail1F"},
        {CalcStep::FillWallDetail2F, 6, "FillWallDetail2F"},
        {CalcStep::CalcRequiredAreas, 7, "CalcRequiredAreas"},
        {CalcStep::FillAreaShapeTable, 8, "FillAreaShapeTable"},
        {CalcStep::SnowStep, 9, "SnowStep"},
        {CalcStep::CalcFloorLoadRequired, 10, "CalcFloorLoadRequired"},
        {CalcStep::FillRflTable, 11, "FillRflTable"},
        {CalcStep::FillRequiredAreaTable, 12, "FillRequiredAreaTable"},
        {CalcStep::FillRequiredFormulaTable, 13, "FillRequiredFormulaTable"},
        {CalcStep::FillCdTable, 14, "FillCdTable"},
        {CalcStep::CalcFloorSpecRects, 15, "CalcFloorSpecRects"},
        {CalcStep::FillFloorMagnification, 16, "FillFloorMagnification"},
        {CalcStep::SumLines1FX, 17, "SumLines1FX"},
        {CalcStep::SumLines1FY, 18, "SumLines1FY"},
        {CalcStep::SumLines2FX, 19, "SumLines2FX"},
        {CalcStep::SumLines2FY, 20, "SumLines2FY"},
        {CalcStep::CalcPlanExtents, 21, "CalcPlanExtents"},
        {CalcStep::CalcUnitWeights, 22, "CalcUnitWeights"},
        {CalcStep::CalcWeightAreas, 23, "CalcWeightAreas"},
        {CalcStep::FillSelfWeightTable, 24, "FillSelfWeightTable"},
        {CalcStep::CalcRt, 25, "CalcRt"},
        {CalcStep::CalcArt88Qi, 26, "CalcArt88Qi"},
        {CalcStep::CalcRigidityLines2F, 27, "CalcRigidityLines2F"},
        {CalcStep::CalcRigidityCentre2F, 28, "CalcRigidityCentre2F"},
        {CalcStep::CalcTorsion2F, 29, "CalcTorsion2F"},
        {CalcStep::CalcGravityEccentricity2F, 30, "CalcGravityEccentricity2F"},
        {CalcStep::CalcRigidityLines1F, 31, "CalcRigidityLines1F"},
        {CalcStep::CalcRigidityCentre1F, 32, "CalcRigidityCentre1F"},
        {CalcStep::CalcTorsion1F, 33, "CalcTorsion1F"},
        {CalcStep::CalcGravityEccentricity1F, 34, "CalcGravityEccentricity1F"},
        {CalcStep::CalcStiffnessRatio, 35, "CalcStiffnessRatio"},
        {CalcStep::CalcStrengthTotals, 36, "CalcStrengthTotals"},
        {CalcStep::FillGravityTable2F, 37, "FillGravityTable2F"},
        {CalcStep::FillGravityTable1F, 38, "FillGravityTable1F"},
        {CalcStep::CalcFe, 39, "CalcFe"},
        {CalcStep::FillScoreFloorLoad, 40, "FillScoreFloorLoad"},
        {CalcStep::FillScoreArt88, 41, "FillScoreArt88"},
        {CalcStep::CalcNValueX, 42, "CalcNValueX"},
        {CalcStep::CalcNValueY, 43, "CalcNValueY"},
        {CalcStep::FillNValueGrid, 44, "FillNValueGrid"},
    };
    ASSERT_EQ(std::size(steps), static_cast<size_t>(CalcSteps::count));
    const CalcSteps& s = DefaultCalcSteps();
    for (const auto& c : steps) {
        EXPECT_EQ(static_cast<int>(c.step), c.number) << c.routine;
        EXPECT_STREQ(s.nameOf(c.step), c.routine);
        EXPECT_TRUE(s[c.step]) << c.routine;
    }
}

// A step replaced by name is the step of that number.
TEST(CalcRun, AStepReplacedByNameRunsInItsPlace) {
    Steps log;
    CalcSteps s = Recording(log);
    s[CalcStep::SnowStep] = [&log](Project&, const GeneralItemsForm&) { log.push_back(-9); };
    auto p = std::make_unique<Project>();
    p->StoreyCount = 2;
    RunCalculation(*p, GeneralItemsForm{}, CalcItem::Score, 0, s);
    EXPECT_EQ(log, Join({Range(2, 8), {-9}, Range(10, 41)}));
}

TEST(CalcRun, AStepThatStopsLeavesTheProjectAsItWas) {
    auto p = std::make_unique<Project>();
    p->StoreyCount = 2;
    p->SnowCase = 0;
    p->Rfl = 0.5L;
    p->Grids.Fes.StringGrid1.resize(2, 2);
    p->Grids.Fes.StringGrid1.setCell(1, 1, "1.02");
    const auto before = std::make_unique<Project>(*p);

    for (bool stop : {true, false}) {
        CalcSteps s;
        s[CalcStep::CalcWallTable2F] = [](Project& w, const GeneralItemsForm&) {
            w.Rfl = 9;
            w.Grids.Fes.StringGrid1.setCell(1, 1, "9.99");
        };
        s[CalcStep::ClearScoreGrids] = [stop](Project&, const GeneralItemsForm&) {
            if (stop) throw CalcStop("止まる");
            throw std::runtime_error("壊れた");
        };
        EXPECT_ANY_THROW(RunCalculation(*p, GeneralItemsForm{}, CalcItem::Score, 1, s));
        EXPECT_EQ(p->Rfl, before->Rfl);
        EXPECT_EQ(p->SnowCase, 0);
        EXPECT_EQ(p->Grids.Fes.StringGrid1.cell(1, 1), "1.02");
    }
}

TEST(CalcRun, TheCopyCarriesTheSnowCaseAndTheStepsWork) {
    auto p = std::make_unique<Project>();
    p->StoreyCount = 1;
    CalcSteps s;
    int32_t seen = -1;
    s[CalcStep::CalcWallTable1F] = [&seen](Project& w, const GeneralItemsForm&) { seen = w.SnowCase; };
    s[CalcStep::FillScoreArt88] = [](Project& w, const GeneralItemsForm&) { w.Rfl = 0.59L; };
    const auto out = RunCalculation(*p, GeneralItemsForm{}, CalcItem::Score, 1, s);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(out->SnowCase, 1);
    EXPECT_EQ(out->Rfl, 0.59L);
    EXPECT_EQ(p->Rfl, 0);
}

TEST(CalcRun, TheSnowStepSwitchesTheSnowLoadGrid) {
    auto p = std::make_unique<Project>();
    TextGrid& g = p->Grids.Fes.StringGrid56;
    g.resize(11, 2);
    g.setCell(3, 1, " 0.31");
    g.setCurrent(3, 1);
    p->SnowCase = 1;
    SnowStep(*p);
    EXPECT_TRUE(g.enabled());
    // Without snow: disabled, emptied, no current cell.
    p->SnowCase = 0;
    SnowStep(*p);
    EXPECT_FALSE(g.enabled());
    EXPECT_EQ(g.cell(3, 1), "");
    EXPECT_FALSE(g.hasCurrent());
}

// ---- what the run converts, checked before it writes

GeneralItemsForm Ticked() {
    GeneralItemsForm f = DefaultGeneralItemsForm();
    for (int q = 0; q < 9; ++q) f.CheckBox[static_cast<size_t>(73 + 4 * q)] = true;
    return f;
}

TEST(CalcRunInputs, EachValueTheRunWouldFailToConvertIsNamed) {
    const struct {
        const char* what;
        int storeys;
        void (*change)(Project&, GeneralItemsForm&);
        std::vector<std::string> expected;
    } cases[] = {
        {"all good", 2, [](Project&, GeneralItemsForm&) {}, {}},
        {"plan number 1a", 2, [](Project& p, GeneralItemsForm&) { p.GeneralItems[1] = "1a"; },
         {"計画回数が正しくありません！"}},
        {"plan number not entered", 2, [](Project& p, GeneralItemsForm&) { p.GeneralItems[1] = "-1"; },
         {"計画回数が正しくありません！"}},
        {"typed roof load x, two storeys", 2,
         [](Project&, GeneralItemsForm& f) { f.ComboBox[57] = ComboValue{"x", -1}; },
         {"2階屋根の部位自重が正しくありません！"}},
        {"the same box with one storey is not used", 1,
         [](Project&, GeneralItemsForm& f) { f.ComboBox[57] = ComboValue{"x", -1}; }, {}},
        {"typed inner-wall load, one storey", 1,
         [](Project&, GeneralItemsForm& f) { f.ComboBox[63] = ComboValue{"", -1}; },
         {"1階内壁の部位自重が正しくありません！"}},
        {"ticked height abc", 2, [](Project&, GeneralItemsForm& f) { f.ComboBox[38].text = "abc"; },
         {"最高の高さの数値が正しくありません！"}},
        {"an unticked second row is not read", 2, [](Project&, GeneralItemsForm& f) { f.ComboBox[41].text = "abc"; },
         {}},
        {"the second row ticked after reinforcement", 2,
         [](Project&, GeneralItemsForm& f) {
             f.ComboBox[55].text = "?";
             f.CheckBox[108] = true;
         },
         {"１階屋根軒の出の数値が正しくありません！"}},
        {"module 900", 2, [](Project& p, GeneralItemsForm&) { p.GridModule = 900; },
         {"グリッドモジュール 900 では壁長を計算できません（910, 940, 985, 1000 のいずれかにします）"}},
        {"everything at once, in order", 2,
         [](Project& p, GeneralItemsForm& f) {
             p.GridModule = 0;
             p.GeneralItems[1] = "";
             f.ComboBox[44].text = "";
             f.ComboBox[60] = ComboValue{"0..6", -1};
         },
         {"計画回数が正しくありません！", "2階床の部位自重が正しくありません！", "1F階高の数値が正しくありません！",
          "グリッドモジュール 0 では壁長を計算できません（910, 940, 985, 1000 のいずれかにします）"}},
    };
    for (const auto& c : cases) {
        auto p = std::make_unique<Project>();
        p->StoreyCount = c.storeys;
        p->GridModule = 910;
        p->GeneralItems[1] = "0";
        GeneralItemsForm f = Ticked();
        c.change(*p, f);
        EXPECT_EQ(CheckCalcInputs(*p, f), c.expected) << c.what;
    }
}

// ---- the N-value item on the tables of the run's own snow case

// The cells of the wall-table lines of an expected tables file, one text per row.
std::vector<std::string> TableLines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        if (line.size() > 2 && (line[0] == '1' || line[0] == '2') && line[1] == 'F') rows.push_back(line);
    return rows;
}

std::vector<std::string> TableLines(const Project& p) {
    std::vector<std::string> rows;
    const char* names[2][2] = {{"1FX", "1FY"}, {"2FX", "2FY"}};
    for (int s : {Storey1F, Storey2F})
        for (int d : {DirX, DirY}) {
            const WallTable& t = p.wallTable(s, d);
            for (int i = 1; i <= t.count; ++i) {
                std::ostringstream line;
                line << names[s][d] << "\t" << i;
                for (int k = 1; k <= TWallTableRow::cellCount; ++k) line << "\t" << t.row[static_cast<size_t>(i)].cell(k);
                rows.push_back(line.str());
            }
        }
    return rows;
}

TEST(CalcRun, TheNValueItemBuildsTheTablesOfItsSnowCase) {
    for (const char* fixture : {"one_storey_finished", "two_storey_finished"}) {
        auto p = std::make_unique<Project>();
        GeneralItemsForm f = DefaultGeneralItemsForm();
        OpenLoadedProject(*p, f, ReadProjectFile(Golden(std::string(fixture) + ".rk5")));
        std::vector<std::string> messages;
        ApplyGeneralItems(*p, f, messages);
        // The input check built the tables without snow ...
        p->CalcOpenFlag = 1;
        p->SnowCase = 0;
        BuildWallTables(*p);
        ASSERT_EQ(TableLines(*p), TableLines(Golden(std::string(fixture) + ".snow0.tables.txt"))) << fixture;
        // ... the N-value run with snow reads the tables with snow.
        const auto out = RunCalculation(*p, f, CalcItem::NValue, 1);
        EXPECT_EQ(TableLines(*out), TableLines(Golden(std::string(fixture) + ".snow1.tables.txt"))) << fixture;
    }
}

// ---- each result keeps the snow case of the run that made it

// The rows of a grid as the golden files write them: name, row, cells.
std::vector<std::string> GridLines(const std::string& name, const TextGrid& g) {
    std::vector<std::string> lines;
    for (int r = 0; r < g.rowCount(); ++r) {
        std::string line = name + "\t" + std::to_string(r);
        for (int c = 0; c < g.colCount(); ++c) line += "\t" + g.cell(c, r);
        lines.push_back(line);
    }
    return lines;
}

// The rows of a golden grid file (its line of the current cell left out).
std::vector<std::string> GoldenGrid(const std::string& stem, const std::string& name) {
    std::ifstream in(Golden("calc/" + stem + "." + name + ".txt"));
    EXPECT_TRUE(in) << stem << "." << name;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(name + "\tcurrent\t", 0) != 0) lines.push_back(line);
    return lines;
}

struct Press {
    CalcItem item;
    int32_t snow;
};

// The two-storey fixture after the presses of " 計算開始", each as the
// program makes it: the input check's build of the wall tables with the snow
// case chosen before, the choice of the new one, then the run.
std::unique_ptr<Project> AfterPresses(const std::vector<Press>& presses, GeneralItemsForm& f) {
    auto p = std::make_unique<Project>();
    f = DefaultGeneralItemsForm();
    OpenLoadedProject(*p, f, ReadProjectFile(Golden("two_storey_finished.rk5")));
    std::vector<std::string> messages;
    ApplyGeneralItems(*p, f, messages);
    for (const Press& press : presses) {
        p->CalcOpenFlag = 1;
        BuildWallTables(*p);
        p->SnowCase = press.snow;
        p = RunCalculation(*p, f, press.item, press.snow);
        p->CalcOpenFlag = 0;
    }
    return p;
}

TEST(CalcRun, EachResultKeepsTheSnowCaseOfTheRunThatMadeIt) {
    // Every item refills the score and detail grids (and builds the wall
    // tables) with its snow case; only the N-value item makes N-values.
    const struct {
        const char* what;
        std::vector<Press> presses;
        ResultSnowCases expected;  // wall tables, details, scores, N-values
        const char* nvalues;       // the golden run the N-value grid equals
        const char* scores;        // the golden run the score table equals
    } cases[] = {
        {"N-values without snow, then scores with snow",
         {{CalcItem::NValue, 0}, {CalcItem::Score, 1}}, {1, 1, 1, 0}, "snow0.nvalue", "snow1.score"},
        {"N-values with snow, then scores without",
         {{CalcItem::NValue, 1}, {CalcItem::Score, 0}}, {0, 0, 0, 1}, "snow1.nvalue", "snow0.score"},
        {"scores with snow, then N-values without",
         {{CalcItem::Score, 1}, {CalcItem::NValue, 0}}, {0, 0, 0, 0}, "snow0.nvalue", "snow0.score"},
        {"N-values with snow, then the detail without",
         {{CalcItem::NValue, 1}, {CalcItem::Detail, 0}}, {0, 0, 0, 1}, "snow1.nvalue", "snow0.score"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GeneralItemsForm f;
        const auto p = AfterPresses(c.presses, f);
        EXPECT_EQ(p->ResultSnow.wallTables, c.expected.wallTables);
        EXPECT_EQ(p->ResultSnow.details, c.expected.details);
        EXPECT_EQ(p->ResultSnow.scores, c.expected.scores);
        EXPECT_EQ(p->ResultSnow.nvalues, c.expected.nvalues);
        EXPECT_EQ(p->SnowCase, c.presses.back().snow);
        // The numbers are those of the snow case named.
        EXPECT_EQ(GridLines("Form_Nchi.StringGrid1", p->Grids.Nchi.StringGrid1),
                  GoldenGrid(std::string("two_storey_finished.") + c.nvalues, "Form_Nchi.StringGrid1"));
        EXPECT_EQ(GridLines("Form_Fes.StringGrid1", p->Grids.Fes.StringGrid1),
                  GoldenGrid(std::string("two_storey_finished.") + c.scores, "Form_Fes.StringGrid1"));
    }
}

TEST(CalcRun, TheNValuesAreWorkedOutAgainOnlyWithTheirOwnSnowCase) {
    GeneralItemsForm f;
    const std::vector<std::string> withSnow = GoldenGrid("two_storey_finished.snow1.nvalue", "Form_Nchi.StringGrid1");
    const std::vector<std::string> withoutSnow =
        GoldenGrid("two_storey_finished.snow0.nvalue", "Form_Nchi.StringGrid1");

    // The input check builds the tables with snow again and 雪なし is chosen
    // without a run: the N-values with snow come back from the tables.
    auto p = AfterPresses({{CalcItem::NValue, 1}}, f);
    p->CalcOpenFlag = 1;
    BuildWallTables(*p);
    p->SnowCase = 0;
    p->Grids.Nchi.StringGrid1.resize(kNValueGridColumns, 1);
    RecalcNValues(*p);
    EXPECT_EQ(GridLines("Form_Nchi.StringGrid1", p->Grids.Nchi.StringGrid1), withSnow);
    EXPECT_EQ(p->SnowCase, 0);
    EXPECT_EQ(p->ResultSnow.nvalues, 1);

    // Tables of the other snow case built since, by a score run or by the
    // input check alone: the N-values stay as their run left them, not
    // worked out from those tables, and the grid the first page's exit
    // emptied shows them again.
    const struct {
        const char* what;
        std::vector<Press> presses;
        int32_t checkedWith;  // the input check's build after the presses; -1 none
        int32_t chosen;
        const std::vector<std::string>& expected;
    } others[] = {
        {"N-values without snow, scores with", {{CalcItem::NValue, 0}, {CalcItem::Score, 1}}, -1, 1, withoutSnow},
        {"N-values with snow, scores without", {{CalcItem::NValue, 1}, {CalcItem::Score, 0}}, -1, 0, withSnow},
        {"N-values without snow, the input check with snow", {{CalcItem::NValue, 0}}, 1, 1, withoutSnow},
    };
    for (const auto& c : others) {
        SCOPED_TRACE(c.what);
        p = AfterPresses(c.presses, f);
        if (c.checkedWith >= 0) {
            p->SnowCase = c.checkedWith;
            p->CalcOpenFlag = 1;
            BuildWallTables(*p);
            p->CalcOpenFlag = 0;
        }
        p->SnowCase = c.chosen;
        p->Grids.Nchi.StringGrid1.resize(kNValueGridColumns, 1);
        RecalcNValues(*p);
        EXPECT_EQ(GridLines("Form_Nchi.StringGrid1", p->Grids.Nchi.StringGrid1), c.expected);
        EXPECT_EQ(p->SnowCase, c.chosen);
        EXPECT_NE(p->ResultSnow.nvalues, p->ResultSnow.wallTables);
    }
}

TEST(CalcRun, TheDetailListsNameTheSnowCaseOfTheTablesTheyWereFilledFrom) {
    // A detail run without snow; later the input check builds the tables
    // with snow (chosen earlier and left without a run), 雪なし is chosen
    // and left again, and the detail window, shown again, fills its lists
    // from the tables.
    GeneralItemsForm f;
    auto p = AfterPresses({{CalcItem::Detail, 0}}, f);
    p->SnowCase = 1;
    p->CalcOpenFlag = 1;
    BuildWallTables(*p);
    p->SnowCase = 0;
    FillWallDetail1F(*p);
    FillWallDetail2F(*p);
    EXPECT_EQ(p->ResultSnow.details, 1);
    EXPECT_EQ(p->ResultSnow.scores, 0);
    EXPECT_EQ(GridLines("Form_Hyouji.StringGrid11", p->Grids.Hyouji.StringGrid11),
              GoldenGrid("two_storey_finished.snow1.detail", "Form_Hyouji.StringGrid11"));
}

}  // namespace
}  // namespace rk
