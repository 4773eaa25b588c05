// GCC 12 reports a false -Wrestrict inside the inlined std::string
// constructors of the model's arrays.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "gui/project/the_project.h"

#include <memory>

namespace rk::gui {

Project& TheProject() {
    // Large (the wall and N-value tables): kept on the heap for the whole run.
    static const std::unique_ptr<Project> project = std::make_unique<Project>();
    return *project;
}

}  // namespace rk::gui
