// The program's folders are layers. src/core and src/gui each are a stack of
// folders: a file may include headers of its own folder and of the folders
// below it, never of a folder above it or beside it; the core includes
// nothing of the GUI. Every include is resolved to its file as the compiler
// finds it ("..." beside the including file first, then from src/; <...>
// from src/), whatever its spelling, so that "../draw/x.h" or <core/draw/x.h>
// is checked like "core/draw/x.h". The tables below are the order; a new
// folder has to be placed in them.
//
// Every regular file under src/ is read, whatever its name (.hpp, .inc,
// .ipp, a generated table...): any of them can be included. A file directly
// in src/core or src/gui (today only their CMakeLists.txt) lies below every
// folder of its part: each folder may include it, and it may include only
// the files beside it and the parts below, so a loose file of the core
// includes only other loose files of the core. A file directly in src/ (the
// program's main) is above both parts: it may include anything, and no part
// may include it. A folder of src/ that is not a part is reported, as is a
// folder of a part without a layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "temp_folder.h"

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

// Where a file lies: its part and its folder in the part. A file directly
// in src/ has no part; one directly in a part's folder has no folder.
struct Place {
    std::string part, folder;
};

Place PlaceOf(const std::string& path) {
    std::vector<std::string> names;
    for (const fs::path& name : fs::path(path)) names.push_back(name.string());
    if (names.size() < 2) return {};                // src/main.cpp
    if (names.size() == 2) return {names[0], {}};   // src/core/x.h
    return {names[0], names[1]};
}

// The layer of a file directly in a part's folder: below every folder.
constexpr int kLooseFiles = -1;

// How a place is named in a message: "core/model", or "core" for the files
// directly in src/core.
std::string Name(const Place& p) { return p.folder.empty() ? p.part : p.part + "/" + p.folder; }

class Checker {
public:
    Checker(std::vector<Part> parts, const std::vector<SourceFile>& files) : parts_(std::move(parts)) {
        for (const SourceFile& f : files) paths_.emplace(f.path, true);
    }

    // One message per include of a file that the including file may not use,
    // per file in a folder without a layer and per file outside the parts.
    std::vector<std::string> violations(const std::vector<SourceFile>& files) const {
        static const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
        std::vector<std::string> out;
        for (const SourceFile& f : files) {
            const Place own = PlaceOf(f.path);
            if (own.part.empty()) continue;  // the program's main, above both parts
            const Part* ownPart = part(own.part);
            if (!ownPart) {
                out.push_back(f.path + ": '" + own.part + "' is not a part");
                continue;
            }
            const std::optional<int> ownLayer = layer(*ownPart, own.folder);
            if (!ownLayer) {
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
                const std::string at = f.path + ":" + std::to_string(n) + ": ";
                if (to.part.empty()) {
                    out.push_back(at + own.part + " includes " + target);
                    continue;
                }
                const Part* toPart = part(to.part);
                if (!toPart) continue;  // reported as a file outside the parts
                if (toPart->rank > ownPart->rank) {
                    out.push_back(at + own.part + " includes " + to.part);
                    continue;
                }
                if (toPart != ownPart || to.folder == own.folder) continue;
                const std::optional<int> toLayer = layer(*ownPart, to.folder);
                if (!toLayer || *toLayer >= *ownLayer) out.push_back(at + Name(own) + " includes " + Name(to));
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

    // The layer of a folder of `part`; none for a folder outside its table.
    static std::optional<int> layer(const Part& part, const std::string& folder) {
        if (folder.empty()) return kLooseFiles;
        auto it = part.layers.find(folder);
        if (it == part.layers.end()) return std::nullopt;
        return it->second;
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

fs::path SrcDir() { return fs::path(RK_GOLDEN_DIR) / ".." / ".." / "src"; }

// Every regular file under `src`, whatever its name.
std::vector<SourceFile> Sources(const fs::path& src) {
    std::vector<SourceFile> files;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        if (!e.is_regular_file()) continue;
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
        // Files directly in a part's folder lie below its folders.
        {"core/loose.h", "#include \"text/numtext.h\"\n#include \"loose_too.h\"\n"},
        {"core/loose_too.h", ""},
        {"core/canvas/uses_loose.h", "#include \"../loose_too.h\"\n#include \"../../main.cpp\"\n"},
        {"gui/loose.h", "#include \"core/model/model.h\"\n#include \"platform/dialogs.h\"\n"},
        {"tools/gen.cpp", "#include \"core/model/model.h\"\n"},
    };
    const Checker checker(parts, files);
    EXPECT_EQ(checker.violations(files), (std::vector<std::string>{
                                             "core/model/up_relative.cpp:2: core/model includes core/draw",
                                             "core/model/up_angled.cpp:1: core/model includes core/draw",
                                             "core/model/to_gui.cpp:1: core includes gui",
                                             "core/text/sideways.h:2: core/text includes core/canvas",
                                             "core/widgets/f.h: folder 'widgets' has no layer",
                                             "gui/platform/back.cpp:1: gui/platform includes gui/results",
                                             "core/loose.h:1: core includes core/text",
                                             "core/canvas/uses_loose.h:2: core includes main.cpp",
                                             "gui/loose.h:2: gui includes gui/platform",
                                             "tools/gen.cpp: 'tools' is not a part",
                                         }));
}

// The tree as it is read from disk: a copy of src/ with one bad include in a
// file directly in src/core and one directly in src/gui, and one in each of
// a .hpp, an .inc and an .ipp file.
TEST(Layers, EveryFileOfACopyOfTheTreeIsChecked) {
    const rk::test::TempFolder folder("rk_layers");
    const fs::path copy = folder.path() / "src";
    fs::copy(SrcDir(), copy, fs::copy_options::recursive);
    const struct {
        const char* path;
        const char* include;
        const char* violation;
    } bad[] = {
        {"core/loose.h", "gui/platform/dialogs.h", "core/loose.h:1: core includes gui"},
        {"gui/loose.h", "gui/app/main_form.h", "gui/loose.h:1: gui includes gui/app"},
        {"core/model/up.hpp", "../draw/sheet_registry.h", "core/model/up.hpp:1: core/model includes core/draw"},
        {"core/text/up.inc", "core/model/model.h", "core/text/up.inc:1: core/text includes core/model"},
        {"gui/platform/up.ipp", "gui/project/form_ippan.h", "gui/platform/up.ipp:1: gui/platform includes gui/project"},
    };
    std::vector<std::string> expected;
    for (const auto& b : bad) {
        const fs::path beside = (copy / b.path).parent_path() / b.include;
        ASSERT_TRUE(fs::exists(beside) || fs::exists(copy / b.include)) << b.include;
        std::ofstream(copy / b.path) << "#include \"" << b.include << "\"\n";
        expected.push_back(b.violation);
    }
    const auto files = Sources(copy);
    std::vector<std::string> found = Checker(TheParts(), files).violations(files);
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

TEST(Layers, EveryIncludePointsDown) {
    const auto files = Sources(SrcDir());
    ASSERT_GT(files.size(), 200u);
    const Checker checker(TheParts(), files);
    for (const std::string& v : checker.violations(files)) ADD_FAILURE() << v;
}

}  // namespace
