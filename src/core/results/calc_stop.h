#pragma once
// A step of the calculation run that cannot go on with the project as it
// stands throws CalcStop with the message the user is shown. The run then
// keeps nothing it computed: the model, its tables and grids stay as the last
// good run left them.
#include <stdexcept>
#include <string>

namespace rk {

struct CalcStop : std::runtime_error {
    explicit CalcStop(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace rk
