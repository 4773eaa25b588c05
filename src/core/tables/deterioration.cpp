// The deterioration rule and its two tables.
#include <string>

#include "core/tables/factors.h"
#include "core/text/numtext.h"

namespace rk {

// clang-format off
const TDeteriorationTable kDeteriorationTableOneStorey{{{
    {"1.0",  "1.0",  "1.0",  "1.0"},   // 健全
    {"0.85", "0.7",  "0.6",  "0.6"},   // 分劣
    {"0.7",  "0.35", "0.25", "0.2"},   // 劣化
}}};

// Rows whose storey-above band is "2.0" use this table. Its first line, like the one-storey
// table's, is 1.0 in every band, so "健全" never lowers strength.
const TDeteriorationTable kDeteriorationTableUpperStorey{{{
    {"1.0",  "1.0",  "1.0",  "1.0"},
    {"1.0",  "0.9",  "0.8",  "0.8"},
    {"1.0",  "0.8",  "0.7",  "0.6"},
}}};
// clang-format on

void ApplyDeterioration(TWallTableRow& row, const TDeteriorationTable& table) {
    int state = 0;
    if (row[WallCell::Deterioration] == "健全") state = 1;
    else if (row[WallCell::Deterioration] == "分劣") state = 2;
    else if (row[WallCell::Deterioration] == "劣化") state = 3;
    // An uncoded [Deterioration], including "なし" from an earlier pass, leaves the row untouched
    // before its strength is read.
    if (state == 0) return;
    const Real v = StrToFloat(row[WallCell::CorrectedStrength]);
    int band = 0;
    if (v < 2.5L) band = 1;
    else if (v >= 2.5L && v < 4.0L) band = 2;
    else if (v >= 4.0L && v < 6.0L) band = 3;
    else if (v >= 6.0L) band = 4;
    // Every comparison fails only for NaN, which leaves band 0 and no factor written.
    if (band == 0) return;
    // For example, "分劣" (state 2) with v = 3.0 (band 2) writes "0.7" from the one-storey table.
    row[WallCell::DeteriorationFactor] = std::string(table.factor[static_cast<size_t>(state - 1)][static_cast<size_t>(band - 1)]);
    // This must follow the lookup, because the state was read from this same cell.
    if (state == 1) row[WallCell::Deterioration] = "なし";
}

}  // namespace rk
