// The joint-factor tables of both storeys, as data.
//
// Each line: the fixed texts of bands 1 and 2, the knots at v = 2, 3, 5 and 7
// in hundredths, and the fixed text of band 6. Bands 3 to 5 are segments
// between the knots unless a line gives band 3 a fixed text.
#include "core/tables/factors.h"

namespace rk {
namespace {

// Bands 3 to 5 segments.
constexpr TJointFactorLine L(std::string_view b1, std::string_view b2, int k2, int k3, int k5,
                             int k7, std::string_view b6) {
    return TJointFactorLine{{b1, b2, {}, {}, {}, b6}, {k2, k3, k5, k7}};
}

// Band 3 a fixed text; bands 4 and 5 segments. Knot 2 is read by no band and
// holds the value of band 3.
constexpr TJointFactorLine F(std::string_view b1, std::string_view b2, std::string_view b3,
                             int k2, int k3, int k5, int k7, std::string_view b6) {
    return TJointFactorLine{{b1, b2, b3, {}, {}, b6}, {k2, k3, k5, k7}};
}

// The same fixed text in every band.
constexpr TJointFactorLine Flat(std::string_view t, int knot) {
    return TJointFactorLine{{t, t, t, t, t, t}, {knot, knot, knot, knot}};
}

// Joint kind 1 has the same line on every foundation class.
constexpr std::array<TJointFactorLine, 3> Same(TJointFactorLine l) { return {l, l, l}; }

}  // namespace

// clang-format off
const TJointFactorTable kJointTableOneStorey{true, {{
    Same(L("1.0", "0.7",  70,  60,  50,  30, "0.3")),
    {{ L("1.0", "1.0",  100,  90,  85,  80, "0.8"),     // 基Ⅰ
       L("1.0", "0.85",  85,  75,  70,  70, "0.7"),     // 基Ⅱ
       L("1.0", "0.7",   70,  70,  65,  60, "0.6") }},  // 基Ⅲ
    {{ L("1.0", "1.0",  100, 100, 100, 100, "1.0"),
       L("1.0", "0.85",  85,  85,  80,  80, "0.8"),
       L("1.0", "0.7",   70,  70,  70,  70, "0.7") }},
}}};

const TJointFactorTable kJointTableOneStoreySnow{true, {{
    Same(L("1.0", "1.0", 100,  75,  65,  35, "0.35")),
    {{ L("1.0", "1.0",  100,  90,  85,  80, "0.8"),
       L("1.0", "1.0",  100,  80,  70,  70, "0.7"),
       L("1.0", "1.0",  100,  75,  65,  60, "0.6") }},
    {{ L("1.0", "1.0",  100, 100, 100, 100, "1.0"),
       L("1.0", "1.0",  100,  85,  80,  80, "0.8"),
       L("1.0", "1.0",  100,  75,  70,  70, "0.7") }},
}}};

const TJointFactorTable kJointTableUpperStorey{true, {{
    Same(L("1.0", "1.0", 100,  80,  70,  60, "0.6")),
    {{ L("1.0", "1.0",  100, 100,  90,  80, "0.8"),
       L("1.0", "1.0",  100,  90,  80,  70, "0.7"),
       L("1.0", "1.0",  100,  80,  70,  60, "0.6") }},
    {{ L("1.0", "1.0",  100, 100, 100, 100, "1.0"),
       L("1.0", "1.0",  100,  90,  85,  80, "0.8"),
       L("1.0", "1.0",  100,  80,  70,  60, "0.6") }},
}}};

// Every line stands at "1.0" up to v = 3; band 3 is a fixed text here.
const TJointFactorTable kJointTableUpperStoreySnow{true, {{
    Same(F("1.0", "1.0", "1.0", 100, 100,  85,  75, "0.75")),
    {{ F("1.0", "1.0", "1.0",  100, 100,  95,  95, "0.95"),
       F("1.0", "1.0", "1.0",  100, 100,  90,  85, "0.85"),
       F("1.0", "1.0", "1.0",  100, 100,  85,  75, "0.75") }},
    {{ F("1.0", "1.0", "1.0",  100, 100, 100, 100, "1.0"),
       F("1.0", "1.0", "1.0",  100, 100,  90,  85, "0.85"),
       F("1.0", "1.0", "1.0",  100, 100,  85,  75, "0.75") }},
}}};

// Second storey: one line per joint kind in the first column; there is no
// foundation class up here. 告 stands at "1.0" in every band.
const TJointFactorTable kJointTableSecondStorey{false, {{
    {{ L("1.0", "0.7",   70,  35,  25,  20, "0.2") }},   // 釘
    {{ L("1.0", "1.0",  100,  80,  65,  50, "0.5") }},   // VP
    {{ Flat("1.0", 100) }},                              // 告
}}};

// 釘 falls to 0.30 at v = 7 and stays there: the last band takes the knot
// value at 7, as in every other table, so that a stronger wall never keeps
// more strength than the band below it.
const TJointFactorTable kJointTableSecondStoreySnow{false, {{
    {{ L("1.0", "1.0",  100,  75,  60,  30, "0.3") }},
    {{ L("1.0", "1.0",  100,  90,  85,  75, "0.75") }},
    {{ Flat("1.0", 100) }},
}}};
// clang-format on

}  // namespace rk
