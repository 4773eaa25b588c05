#include "gui/shell/the_project.h"

#include <memory>

namespace rk::gui {

Project& TheProject() {
    // Large (the wall and N-value tables): kept on the heap for the whole run.
    static const std::unique_ptr<Project> project = std::make_unique<Project>();
    return *project;
}

}  // namespace rk::gui
