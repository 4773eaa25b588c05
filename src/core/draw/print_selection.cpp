#include "core/draw/print_selection.h"

namespace rk {

PrintState DecidePrintState(const Project& p) {
    auto storeyHas = [&](int storey) {
        return p.res(storey, DirX).StrengthTotal > 0 || p.res(storey, DirY).StrengthTotal > 0;
    };
    if (p.StoreyCount == 1) return storeyHas(Storey1F) ? PrintState::OneStoreyResults : PrintState::OneStorey;
    if (p.StoreyCount == 2) {
        int count = (storeyHas(Storey1F) ? 1 : 0) + (storeyHas(Storey2F) ? 1 : 0);
        return count == 2 ? PrintState::TwoStoreysResults : PrintState::TwoStoreys;
    }
    return PrintState::Nothing;
}

bool HasResults(PrintState s) { return s == PrintState::OneStoreyResults || s == PrintState::TwoStoreysResults; }

std::vector<DiagnosisEntry> DiagnosisList(PrintState s) {
    using R = SheetRoutine;
    if (s == PrintState::Nothing) return {};
    std::vector<DiagnosisEntry> out = {
        {"一般事項・補強方針", R::GeneralItemsSheet}, {"1階柱・壁伏図", R::ColumnWallPlan1F},
        {"1階壁仕様伏図", R::WallSpecPlan1F},         {"1階軸組要素伏図", R::FramePlan1F},
        {"基礎伏図", R::FoundationPlan},
    };
    const std::vector<DiagnosisEntry> plans2F = {
        {"2階柱・壁伏図", R::ColumnWallPlan2F}, {"2階壁仕様伏図", R::WallSpecPlan2F}, {"2階軸組要素伏図", R::FramePlan2F}};
    auto storeySheets = [](const std::string& f, bool first) {
        return std::vector<DiagnosisEntry>{
            {f + "階耐力剛性　  シート", first ? R::WallSheet1F : R::WallSheet2F},
            {f + "階平均床倍率  シート", first ? R::FloorMagnificationSheet1F : R::FloorMagnificationSheet2F},
            {f + "階必要耐力面積シート", first ? R::RequiredAreaSheet1F : R::RequiredAreaSheet2F},
            {f + "階重心算定    シート", first ? R::GravitySheet1F : R::GravitySheet2F},
            {f + "階剛心算定  伏図", first ? R::RigidityPlan1F : R::RigidityPlan2F},
            {f + "階ねじり剛性伏図", first ? R::TorsionPlan1F : R::TorsionPlan2F},
        };
    };
    const std::vector<DiagnosisEntry> results = {
        {"剛性率・偏心率シート", R::StiffnessEccentricitySheet}, {"必要耐力・均し床荷重法", R::RequiredStrengthFloorLoad},
        {"必要耐力・令88条法", R::RequiredStrengthArt88},        {"偏心率と床仕様低減シート", R::FeSheet},
        {"診断補強判定・均し床荷重", R::JudgementFloorLoad},     {"診断補強判定・令88条法", R::JudgementArt88},
    };
    auto add = [&out](const std::vector<DiagnosisEntry>& more) { out.insert(out.end(), more.begin(), more.end()); };
    switch (s) {
        case PrintState::OneStorey: break;
        case PrintState::OneStoreyResults:
            add(storeySheets("1", true));
            add(results);
            break;
        case PrintState::TwoStoreys: add(plans2F); break;
        case PrintState::TwoStoreysResults:
            add(storeySheets("1", true));
            add(plans2F);
            add(storeySheets("2", false));
            add(results);
            break;
        case PrintState::Nothing: break;
    }
    return out;
}

int HardwarePlanEntries(PrintState s) {
    if (s == PrintState::OneStoreyResults) return 1;
    if (s == PrintState::TwoStoreysResults) return 2;
    return 0;
}

std::vector<std::string> NValueList(const Project& p, PrintState s) {
    std::vector<std::string> out;
    if (!HasResults(s)) return out;
    out.push_back("1階告示金物伏図");
    if (s == PrintState::TwoStoreysResults) out.push_back("2階告示金物伏図");
    for (int dir : {DirX, DirY})
        for (size_t i = 1; i <= static_cast<size_t>(kNValueWorkPoints); ++i)
            if (!p.LineNames[dir][i].empty()) out.push_back(p.LineNames[dir][i] + "軸組");
    return out;
}

}  // namespace rk
