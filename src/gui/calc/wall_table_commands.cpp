/*
 * Attaches to the main window's BuildWallTables hook a lambda that builds the shared project's
 * wall tables.
 */
#include "gui/calc/wall_table_commands.h"

#include "core/tables/build_tables.h"
#include "gui/shell/main_form.h"
#include "gui/shell/the_project.h"

namespace rk::gui {

void AttachWallTableCommands(TMain_Form& main) {
    main.BuildWallTables = [] { BuildWallTables(TheProject()); };
}

}  // namespace rk::gui
