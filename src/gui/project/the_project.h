#pragma once
// The one project of the program run. The windows read and write it; core
// functions get it as a parameter.
#include "core/model/model.h"

namespace rk::gui {

Project& TheProject();

}  // namespace rk::gui
