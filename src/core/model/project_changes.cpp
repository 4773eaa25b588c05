#include "core/model/project_changes.h"

#include "core/model/project_file.h"

namespace rk {

std::string ProjectFileImage(const Project& p, const GeneralItemsForm& form) {
    std::string image;
    for (const std::string& line : ProjectFileLines(p, form)) {
        image += line;
        image += '\n';
    }
    return image;
}

void MarkProjectUnchanged(Project& p, const GeneralItemsForm& form) { p.SavedFileImage = ProjectFileImage(p, form); }

bool ProjectChanged(const Project& p, const GeneralItemsForm& form) {
    return ProjectFileImage(p, form) != p.SavedFileImage;
}

}  // namespace rk
