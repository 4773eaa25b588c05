/*
 * Maps each of the four accepted grid modules to its metre factor and to that factor's square. Any
 * other module ends in ModuleFactor's exception, which both lookups share.
 */
#include "core/tables/module_factor.h"

#include <stdexcept>

#include "core/text/numtext.h"

namespace rk {

bool IsGridModule(int32_t gridModule) {
    return gridModule == 910 || gridModule == 940 || gridModule == 985 || gridModule == 1000;
}

long double ModuleFactor(int32_t gridModule) {
    switch (gridModule) {
        case 910: return 0.91L;
        case 940: return 0.94L;
        case 985: return 0.985L;
        case 1000: return 1.0L;
        default:
            throw std::runtime_error("グリッドモジュール " + IntToStr(gridModule) +
                                     " では壁長を計算できません（910, 940, 985, 1000 のいずれかにします）");
    }
}

long double ModuleFactorSquared(int32_t gridModule) {
    switch (gridModule) {
        case 910: return 0.8281L;
        case 940: return 0.8836L;
        case 985: return 0.970225L;
        case 1000: return 1.0L;
        // The square has no error path of its own: an unknown module such as 900 falls through to
        // ModuleFactor and throws its message.
        default: return ModuleFactor(gridModule);  // throws
    }
}

}  // namespace rk
