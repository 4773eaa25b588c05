// The program's folders are layers. src/core and src/gui each are a stack of
// folders: a file may include headers of its own folder and of the folders
// below it, never of a folder above it or beside it; the core includes
// nothing of the GUI. Every include is resolved to its file as the compiler
// finds it ("..." beside the including file first, then from src/; <...>
// from src/), whatever its spelling, so that "../draw/x.h" or <core/draw/x.h>
// is checked like "core/draw/x.h". The tables below are the order; a new
// folder has to be placed in them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using LayerTable = std::map<std::string, int>;

// Folders of src/core and their layers, bottom first. Folders of one layer
// are independent of each other.
const LayerTable kCoreLayers = {
    {"text", 0},     // numbers kept as text, CP932, line files
    {"canvas", 0},   // the abstract canvas and its value types
    {"model", 1},    // the project, its registers, grids, slots, general items, files
    {"tables", 2},   // the input check, wall tables, Article 88 weights and areas
    {"results", 3},  // the calculation run and its steps
    {"edit", 4},     // register edits, the plan raster and the tool panel's state
    {"draw", 5},     // every drawing: eccentricity views, plans, printed sheets
    {"editor", 6},   // the plan window's controller
};

// Folders of src/gui and their layers, bottom first.
const LayerTable kGuiLayers = {
    {"platform", 0},  // our layer over Qt: controls, windows, dialogs, canvas, printing
    {"project", 1},   // the one project and the general-items window that holds its items
    {"plan", 2},      // the plan-input window and its room-name dialog
    {"results", 2},   // the score, detail and N-value windows
    {"calc", 3},      // the input-check window, which runs the calculation and shows its results
    {"print", 3},     // the print-selection dialog
    {"app", 4},       // the program's top: start-up, the main window, its project files and help windows
};

// The parts of src/ and their folders' layers. The core lies below the GUI
// and knows nothing of it.
struct Part {
    std::string name;
    int rank;  // a part may include parts of the same or a lower rank
    LayerTable layers;
};

struct SourceFile {
    std::string path;  // relative to src/, with forward slashes
    std::string text;
};

// Where a file lies: its part and folder (empty for a file outside them).
struct Place {
    std::string part, folder;
};

Place PlaceOf(const std::string& path) {
    const fs::path p(path);
    auto it = p.begin();
    Place place;
    if (it == p.end()) return place;
    place.part = (it++)->string();
    if (it == p.end() || std::next(it) == p.end()) return {};  // no folder: src/main.cpp
    place.folder = it->string();
    return place;
}

class Checker {
public:
    Checker(std::vector<Part> parts, const std::vector<SourceFile>& files) : parts_(std::move(parts)) {
        for (const SourceFile& f : files) paths_.emplace(f.path, true);
    }

    // One message per include of a header that the file may not use, and per
    // file in a folder without a layer.
    std::vector<std::string> violations(const std::vector<SourceFile>& files) const {
        static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
        std::vector<std::string> out;
        for (const SourceFile& f : files) {
            const Place own = PlaceOf(f.path);
            const Part* ownPart = part(own.part);
            if (!ownPart) continue;  // outside the parts: the program's main
            auto ownLayer = ownPart->layers.find(own.folder);
            if (ownLayer == ownPart->layers.end()) {
                out.push_back(f.path + ": folder '" + own.folder + "' has no layer");
                continue;
            }
            std::istringstream in(f.text);
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const std::string target = resolve(f.path, m[2], m[1] == "\"");
                if (target.empty()) continue;  // a library's header
                const Place to = PlaceOf(target);
                const Part* toPart = part(to.part);
                const std::string at = f.path + ":" + std::to_string(n) + ": ";
                if (!toPart) continue;
                if (toPart->rank > ownPart->rank) {
                    out.push_back(at + own.part + " includes " + to.part);
                    continue;
                }
                if (toPart != ownPart || to.folder == own.folder) continue;
                auto toLayer = ownPart->layers.find(to.folder);
                if (toLayer == ownPart->layers.end() || toLayer->second >= ownLayer->second)
                    out.push_back(at + own.part + "/" + own.folder + " includes " + to.part + "/" + to.folder);
            }
        }
        return out;
    }

private:
    const Part* part(const std::string& name) const {
        for (const Part& p : parts_)
            if (p.name == name) return &p;
        return nullptr;
    }

    // The file an include names, relative to src/, as the compiler finds it:
    // a quoted name beside the including file first, then every name from
    // src/. Empty for a header outside the tree.
    std::string resolve(const std::string& from, const std::string& spelled, bool quoted) const {
        std::vector<fs::path> candidates;
        if (quoted) candidates.push_back(fs::path(from).parent_path() / spelled);
        candidates.push_back(fs::path(spelled));
        for (const fs::path& c : candidates) {
            const std::string normal = c.lexically_normal().generic_string();
            if (paths_.count(normal)) return normal;
        }
        return {};
    }

    std::vector<Part> parts_;
    std::map<std::string, bool> paths_;
};

const std::vector<Part>& TheParts() {
    static const std::vector<Part> parts = {
        {"core", 0, kCoreLayers},
        {"gui", 1, kGuiLayers},
    };
    return parts;
}

std::vector<SourceFile> Sources() {
    const fs::path src = fs::path(RK_GOLDEN_DIR) / ".." / ".." / "src";
    std::vector<SourceFile> files;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_regular_file()) continue;
        const auto ext = e.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({fs::relative(e.path(), src).generic_string(), text.str()});
    }
    return files;
}

TEST(Layers, CheckerResolvesEveryIncludeForm) {
    const std::vector<Part> parts = {
        {"core", 0, {{"text", 0}, {"canvas", 0}, {"model", 1}, {"draw", 2}}},
        {"gui", 1, {{"platform", 0}, {"results", 1}}},
    };
    const std::vector<SourceFile> files = {
        {"core/text/numtext.h", ""},
        {"core/canvas/canvas.h", ""},
        {"core/draw/plan_sheet.h", ""},
        {"core/model/model.h", "#include \"core/text/numtext.h\"\n#include <vector>\n"},
        {"core/model/up_relative.cpp", "#include \"model.h\"\n#include \"../draw/plan_sheet.h\"\n"},
        {"core/model/up_angled.cpp", "#include <core/draw/plan_sheet.h>\n"},
        {"core/model/to_gui.cpp", "#include \"gui/platform/dialogs.h\"\n"},
        {"core/text/sideways.h", "// #include \"core/model/model.h\" in a comment\n  #  include \"core/canvas/canvas.h\"\n"},
        {"core/widgets/f.h", ""},
        {"gui/platform/dialogs.h", "#include \"core/model/model.h\"\n"},
        {"gui/platform/back.cpp", "#include \"gui/results/form_nchi.h\"\n"},
        {"gui/results/form_nchi.h", "#include \"../platform/dialogs.h\"\n#include <QWidget>\n"},
        {"main.cpp", "#include \"gui/results/form_nchi.h\"\n"},
    };
    const Checker checker(parts, files);
    EXPECT_EQ(checker.violations(files), (std::vector<std::string>{
                                             "core/model/up_relative.cpp:2: core/model includes core/draw",
                                             "core/model/up_angled.cpp:1: core/model includes core/draw",
                                             "core/model/to_gui.cpp:1: core includes gui",
                                             "core/text/sideways.h:2: core/text includes core/canvas",
                                             "core/widgets/f.h: folder 'widgets' has no layer",
                                             "gui/platform/back.cpp:1: gui/platform includes gui/results",
                                         }));
}

TEST(Layers, EveryIncludePointsDown) {
    const auto files = Sources();
    ASSERT_GT(files.size(), 200u);
    const Checker checker(TheParts(), files);
    for (const std::string& v : checker.violations(files)) ADD_FAILURE() << v;
}

}  // namespace
