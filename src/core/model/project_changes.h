#pragma once
// Unsaved work: a project counts as changed when the file it would save now
// differs from the file image it had right after the last New, Open or
// successful save. A previous-format file is compared as the current-format
// image it loaded into. Nothing else counts: an edit that is undone by hand
// leaves the project unchanged, and a calculation that writes no register
// changes nothing.
//
// The input check and every calculation build the wall tables, and that
// build sorts the wall and opening registers in place: the same records in
// another order. That is no edit. Both images are therefore compared with
// the registers in the order the build gives them (register_order.h); the
// file Save writes keeps the order the registers have.
#include <string>

#include "core/model/general_items.h"
#include "core/model/model.h"

namespace rk {

// The image Save would write now (ProjectFileLines with the items from the
// window value), its lines joined by LF. p is not changed.
std::string ProjectFileImage(const Project& p, const GeneralItemsForm& form);

// After New, Open and every successful save: the image of now, with the
// wall and opening registers in the build's order, becomes the one later
// images are compared with.
void MarkProjectUnchanged(Project& p, const GeneralItemsForm& form);

// Whether the image Save would write now, with the wall and opening
// registers in the build's order, differs from the one of the last
// MarkProjectUnchanged (a project never marked counts as changed).
bool ProjectChanged(const Project& p, const GeneralItemsForm& form);

}  // namespace rk
