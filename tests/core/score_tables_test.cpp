// Score tables of both methods; expected values worked out by hand in the
// comments.
#include "core/results/score_tables.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/text/numtext.h"

namespace rk {
namespace {

using P = std::unique_ptr<Project>;

// Strength total (also in the total slot), Fs and Fe of a storey and direction.
void SetColumn(Project& p, Storey s, Dir d, Real total, Real fs, Real fe) {
    p.LineStrength[s][d][d == DirX ? 206 : 116] = total;
    p.res(s, d).StrengthTotal = total;
    p.res(s, d).Fs = fs;
    p.res(s, d).Fe = fe;
}

P OneStorey(Real qr, Real totalX, Real feX, Real totalY, Real feY) {
    P p = std::make_unique<Project>();
    p->StoreyCount = 1;
    p->ReqStrengthFL = {qr, 0};
    SetColumn(*p, Storey1F, DirX, totalX, 1.0L, feX);
    SetColumn(*p, Storey1F, DirY, totalY, 1.0L, feY);
    return p;
}

TEST(ScoreTables, OneStorey) {
    // X: 95.37 x 1.00 x 0.86 = 82.0182 -> 82.02; 82.02 / 80 = 1.02525 -> 1.025 -> 1.02.
    // Y: 70.00 -> 0.875 -> 0.87. Upper score 0.87 in column 2.
    P p = OneStorey(80, 95.37L, 0.86L, 70, 1);
    FillScoreFloorLoad(*p);
    const TextGrid& g = p->Grids.Fes.StringGrid1;
    EXPECT_EQ(g.colCount(), 5);
    EXPECT_EQ(g.rowCount(), 9);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(g.fixedRows(), 2);
    const char* const col0[9] = {"方向", "階", "必要耐力(kN)", "耐力", "剛性率低減(Fs)", "偏心率・床仕様低減(Fe)",
                                 "保有する耐力(kN)", "評点(保耐/必耐)", "上部構造評点"};
    const char* const col1[9] = {"X方向", "1階", "80.00", "95.37", "1.0", "0.86", "82.02", "1.02", ""};
    const char* const col2[9] = {"Y方向", "1階", "80.00", "70.00", "1.0", "1.00", "70.00", "0.87", "0.87"};
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(g.cell(0, r), col0[r]);
        EXPECT_EQ(g.cell(1, r), col1[r]);
        EXPECT_EQ(g.cell(2, r), col2[r]);
        EXPECT_EQ(g.cell(3, r), "");
        EXPECT_EQ(g.cell(4, r), "");
    }
    EXPECT_EQ(p->res(Storey1F, DirX).Score, 1.02L);
    EXPECT_EQ(p->res(Storey1F, DirY).Score, 0.87L);
    EXPECT_EQ(p->ScoreDir[DirX], 1.02L);
    EXPECT_EQ(p->ScoreDir[DirY], 0.87L);
    EXPECT_EQ(p->UpperScore, 0.87L);
    EXPECT_EQ(p->UpperScoreText, "0.87");
}

TEST(ScoreTables, ScoreIsTheRatioTruncatedOnItsDecimalText) {
    // Qr 100, Fs = Fe = 1: the ratio is P / 100. floor(r x 100) in binary
    // would give 0.28 for 0.290, 0.56 for 0.570 and so on.
    const struct {
        const char* total;
        const char* score;
    } cases[] = {{"29.00", "0.29"},  {"57.00", "0.57"},  {"58.00", "0.58"},  {"113.00", "1.13"},
                 {"115.00", "1.15"}, {"53.00", "0.53"},  {"105.00", "1.05"}, {"99.96", "1.00"},
                 {"99.94", "0.99"},  {"99.60", "0.99"}};
    for (const auto& c : cases) {
        P p = OneStorey(100, StrToFloat(c.total), 1, StrToFloat(c.total), 1);
        FillScoreFloorLoad(*p);
        EXPECT_EQ(p->Grids.Fes.StringGrid1.cell(1, 7), c.score) << c.total;
    }
    // With a ratio of 0.996 in every column of a two-storey building, both tables say 0.99.
    P p = std::make_unique<Project>();
    p->StoreyCount = 2;
    p->ReqStrengthFL = {50, 25};
    p->Art88Table[Art88Row::RequiredShear][Art88Storey::First] = 50;
    p->Art88Table[Art88Row::RequiredShear][Art88Storey::Second] = 25;
    for (int d = 0; d < 2; ++d) {
        SetColumn(*p, Storey1F, static_cast<Dir>(d), 49.8L, 1, 1);
        SetColumn(*p, Storey2F, static_cast<Dir>(d), 24.9L, 1, 1);
    }
    FillScoreFloorLoad(*p);
    FillScoreArt88(*p);
    for (const TextGrid* g : {&p->Grids.Fes.StringGrid1, &p->Grids.Fes.StringGrid5})
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(g->cell(c, 7), "0.99") << c;
}

TEST(ScoreTables, FeAndTwoStoreyFsCountAsTheirShownValues) {
    // Fe 0.425 is shown 0.43 and enters P as 0.43: 100 x 0.43 = 43.00 (not 42.50).
    P p = OneStorey(100, 100, 0.425L, 100, 1);
    p->res(Storey1F, DirX).Fs = 0.987L;  // one storey: Fs is neither shown, used nor written back
    FillScoreFloorLoad(*p);
    const TextGrid& g = p->Grids.Fes.StringGrid1;
    EXPECT_EQ(g.cell(1, 5), "0.43");
    EXPECT_EQ(g.cell(1, 6), "43.00");
    EXPECT_EQ(p->res(Storey1F, DirX).Fe, StrToFloat("0.43"));
    EXPECT_EQ(p->res(Storey1F, DirX).Fs, 0.987L);

    // Two storeys: Fs 0.987 is shown 0.99, enters P as 0.99 and stays 0.99.
    P q = std::make_unique<Project>();
    q->StoreyCount = 2;
    q->ReqStrengthFL = {100, 100};
    SetColumn(*q, Storey1F, DirX, 100, 0.987L, 1);
    SetColumn(*q, Storey2F, DirX, 100, 1, 1);
    SetColumn(*q, Storey1F, DirY, 100, 1, 1);
    SetColumn(*q, Storey2F, DirY, 100, 1, 1);
    FillScoreFloorLoad(*q);
    EXPECT_EQ(q->Grids.Fes.StringGrid1.cell(1, 4), "0.99");
    EXPECT_EQ(q->Grids.Fes.StringGrid1.cell(1, 6), "99.00");
    EXPECT_EQ(q->res(Storey1F, DirX).Fs, StrToFloat("0.99"));
}

TEST(ScoreTables, TwoStoreyMinimaAndAStoreyWithoutRequiredStrength) {
    // Qr 100 on both storeys; totals 110, 95, 120, 105 give the scores 1.10
    // (X 1F), 0.95 (X 2F), 1.20 (Y 1F), 1.05 (Y 2F).
    P p = std::make_unique<Project>();
    p->StoreyCount = 2;
    p->ReqStrengthFL = {100, 100};
    SetColumn(*p, Storey1F, DirX, 110, 1, 1);
    SetColumn(*p, Storey2F, DirX, 95, 1, 1);
    SetColumn(*p, Storey1F, DirY, 120, 1, 1);
    SetColumn(*p, Storey2F, DirY, 105, 1, 1);
    FillScoreFloorLoad(*p);
    const TextGrid& g = p->Grids.Fes.StringGrid1;
    const char* const row0[5] = {"方向", "X方向", "X方向", "Y方向", "Y方向"};
    const char* const row1[5] = {"階", "1階", "2階", "1階", "2階"};
    const char* const row7[5] = {"評点(保耐/必耐)", "1.10", "0.95", "1.20", "1.05"};
    const char* const row8[5] = {"上部構造評点", "", "", "", "0.95"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(g.cell(c, 0), row0[c]);
        EXPECT_EQ(g.cell(c, 1), row1[c]);
        EXPECT_EQ(g.cell(c, 7), row7[c]);
        EXPECT_EQ(g.cell(c, 8), row8[c]);
    }
    EXPECT_EQ(p->ScoreDir[DirX], 0.95L);
    EXPECT_EQ(p->ScoreDir[DirY], 1.05L);
    EXPECT_EQ(p->UpperScore, 0.95L);

    // The second storey without required strength scores 0.00; rows 2..6 are filled.
    p->ReqStrengthFL = {100, 0};
    FillScoreFloorLoad(*p);
    EXPECT_EQ(g.cell(2, 2), "0.00");
    EXPECT_EQ(g.cell(2, 6), "95.00");
    EXPECT_EQ(g.cell(2, 7), "0.00");
    EXPECT_EQ(g.cell(4, 7), "0.00");
    EXPECT_EQ(g.cell(4, 8), "0.00");
    EXPECT_EQ(p->UpperScore, 0);
}

TEST(ScoreTables, Article88TableTakesQiOfEachStoreyAndHasTheLastWord) {
    // Floor-area load: 100 / 80 = 1.25. Article 88: Qi 1F [10, 2] = 125.000,
    // Qi 2F [10, 1] = 50.000: 100 / 125 = 0.80, 60 / 50 = 1.20.
    P p = std::make_unique<Project>();
    p->StoreyCount = 2;
    p->ReqStrengthFL = {80, 40};
    p->Art88Table[Art88Row::RequiredShear][Art88Storey::First] = 125;
    p->Art88Table[Art88Row::RequiredShear][Art88Storey::Second] = 50;
    for (int d = 0; d < 2; ++d) {
        SetColumn(*p, Storey1F, static_cast<Dir>(d), 100, 1, 1);
        SetColumn(*p, Storey2F, static_cast<Dir>(d), 60, 1, 1);
    }
    FillScoreFloorLoad(*p);
    FillScoreArt88(*p);
    const TextGrid& fl = p->Grids.Fes.StringGrid1;
    const TextGrid& a88 = p->Grids.Fes.StringGrid5;
    EXPECT_EQ(fl.cell(1, 7), "1.25");
    EXPECT_EQ(fl.cell(2, 7), "1.50");
    EXPECT_EQ(a88.cell(1, 2), "125.00");
    EXPECT_EQ(a88.cell(2, 2), "50.00");
    EXPECT_EQ(a88.cell(1, 7), "0.80");
    EXPECT_EQ(a88.cell(2, 7), "1.20");
    EXPECT_EQ(a88.cell(4, 8), "0.80");
    EXPECT_EQ(p->UpperScoreText, "0.80");
    EXPECT_EQ(p->res(Storey2F, DirY).Score, 1.20L);
}

}  // namespace
}  // namespace rk
