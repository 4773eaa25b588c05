#include "core/model/project_changes.h"

#include <array>
#include <memory>

#include "core/model/project_file.h"
#include "core/model/register_order.h"

namespace rk {

namespace {

// The registers the table build sorts, of both storeys.
struct SortedRegisters {
    std::array<LineRegister100, 2> walls[2], openings[2];
    explicit SortedRegisters(const Project& p) {
        for (int s : {Storey1F, Storey2F}) {
            walls[s] = p.plan(s).Walls;
            openings[s] = p.plan(s).Openings;
        }
    }
    bool operator==(const SortedRegisters& o) const {
        for (int s : {Storey1F, Storey2F})
            if (walls[s] != o.walls[s] || openings[s] != o.openings[s]) return false;
        return true;
    }
};

// The image with the wall and opening registers of both storeys sorted as the
// table build sorts them. The sort is repeated until it changes nothing more
// (it does at once unless records lie outside the plan), so that a project
// and the same project after a build give one image.
std::string OrderedImage(const Project& p, const GeneralItemsForm& form) {
    auto ordered = std::make_unique<Project>(p);
    for (int round = 0; round < 8; ++round) {
        const SortedRegisters before(*ordered);
        SortWallRegisters1F(*ordered);
        SortWallRegisters2F(*ordered);
        if (SortedRegisters(*ordered) == before) break;
    }
    return ProjectFileImage(*ordered, form);
}

}  // namespace

std::string ProjectFileImage(const Project& p, const GeneralItemsForm& form) {
    std::string image;
    for (const std::string& line : ProjectFileLines(p, form)) {
        image += line;
        image += '\n';
    }
    return image;
}

void MarkProjectUnchanged(Project& p, const GeneralItemsForm& form) { p.SavedFileImage = OrderedImage(p, form); }

bool ProjectChanged(const Project& p, const GeneralItemsForm& form) {
    return OrderedImage(p, form) != p.SavedFileImage;
}

}  // namespace rk
