#pragma once
// The golden projects as the core and GUI tests both take them: a fixture's
// path, and the fixture's project after the score calculation. The tests
// define RK_GOLDEN_DIR.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/build_tables.h"
#include "core/results/calc_run.h"
#include "core/model/general_items.h"
#include "core/model/model.h"
#include "core/model/project_file.h"

namespace rk::test {

// The path of a file among the golden fixtures.
inline std::string Golden(const std::string& name) { return std::string(RK_GOLDEN_DIR) + "/" + name; }

// The project of a golden fixture after " 計算開始" of the item (the score
// unless given) with snow case `snow`; `f` becomes the general items the
// fixture opens with.
inline std::unique_ptr<Project> Calculated(const std::string& fixture, int32_t snow, GeneralItemsForm& f,
                                           CalcItem item = CalcItem::Score) {
    auto p = std::make_unique<Project>();
    f = DefaultGeneralItemsForm();
    OpenLoadedProject(*p, f, ReadProjectFile(Golden(fixture + ".rk5")));
    std::vector<std::string> messages;
    ApplyGeneralItems(*p, f, messages);
    p->CalcOpenFlag = 1;
    p->SnowCase = snow;
    BuildWallTables(*p);
    return RunCalculation(*p, f, item, snow);
}
inline std::unique_ptr<Project> Calculated(const std::string& fixture, int32_t snow = 0,
                                           CalcItem item = CalcItem::Score) {
    GeneralItemsForm f;
    return Calculated(fixture, snow, f, item);
}

// Writes the golden fixture to `path` as an engineer may have saved it before
// any input check: the records of every wall and opening register in reverse
// order (the check sorts them back by line).
inline void WriteUnsortedCopy(const std::string& fixture, const std::string& path) {
    auto p = std::make_unique<Project>();
    GeneralItemsForm f = DefaultGeneralItemsForm();
    OpenLoadedProject(*p, f, ReadProjectFile(Golden(fixture + ".rk5")));
    for (int storey : {Storey1F, Storey2F})
        for (int d : {DirX, DirY})
            for (LineRegister100* r : {&p->Plans[storey].Walls[d], &p->Plans[storey].Openings[d]})
                std::reverse(r->rec.begin() + 1, r->rec.begin() + 1 + r->count);
    SaveProjectToImages(*p, f);
    WriteProjectFile(*p, path);
}

}  // namespace rk::test
