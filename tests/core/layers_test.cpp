// The core's folders are layers: a file may include headers of its own
// folder and of the folders below it, never of a folder above it or beside
// it. The table below is the order; a new folder has to be placed in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Folder of src/core and its layer, bottom first. Folders of one layer are
// independent of each other.
const std::map<std::string, int> kLayers = {
    {"text", 0},     // numbers kept as text, CP932, line files
    {"canvas", 0},   // the abstract canvas and its value types
    {"model", 1},    // the project, its registers, grids, slots, general items, files
    {"tables", 2},   // the input check, wall tables, Article 88 weights and areas
    {"results", 3},  // the calculation run and its steps
    {"edit", 4},     // register edits, the plan raster and the tool panel's state
    {"draw", 5},     // every drawing: eccentricity views, plans, printed sheets
    {"editor", 6},   // the plan window's controller
};

struct SourceFile {
    std::string folder;  // folder of src/core the file is in
    std::string name;    // path for messages
    std::string text;
};

// One message per include of a header that the file's layer may not use.
std::vector<std::string> LayerViolations(const std::vector<SourceFile>& files) {
    static const std::regex include(R"re(^\s*#\s*include\s+"core/([^/"]+)/[^"]+")re");
    std::vector<std::string> out;
    for (const SourceFile& f : files) {
        auto own = kLayers.find(f.folder);
        if (own == kLayers.end()) {
            out.push_back(f.name + ": folder '" + f.folder + "' has no layer");
            continue;
        }
        std::istringstream in(f.text);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string to = m[1];
            if (to == f.folder) continue;
            auto target = kLayers.find(to);
            if (target == kLayers.end() || target->second >= own->second)
                out.push_back(f.name + ":" + std::to_string(n) + ": " + f.folder + " includes " + to);
        }
    }
    return out;
}

std::vector<SourceFile> CoreSources() {
    const std::filesystem::path core = std::filesystem::path(RK_GOLDEN_DIR) / ".." / ".." / "src" / "core";
    std::vector<SourceFile> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(core)) {
        if (!e.is_regular_file()) continue;
        const auto ext = e.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const auto rel = std::filesystem::relative(e.path(), core);
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({rel.begin()->string(), rel.generic_string(), text.str()});
    }
    return files;
}

TEST(Layers, CheckerFindsIncludesThatPointUpOrSideways) {
    const std::vector<SourceFile> files = {
        {"model", "model/a.h", "#include \"core/text/numtext.h\"\n#include \"core/model/b.h\"\n"},
        {"tables", "tables/c.cpp", "#include <vector>\n#include \"core/results/fe.h\"\n"},
        {"text", "text/d.h", "// #include \"core/model/model.h\" in a comment\n  #include \"core/canvas/canvas.h\"\n"},
        {"editor", "editor/e.cpp", "#include \"core/draw/plan_sheet.h\"\n#include \"core/model/slots.h\"\n"},
        {"widgets", "widgets/f.h", ""},
    };
    EXPECT_EQ(LayerViolations(files), (std::vector<std::string>{
                                          "tables/c.cpp:2: tables includes results",
                                          "text/d.h:2: text includes canvas",
                                          "widgets/f.h: folder 'widgets' has no layer",
                                      }));
}

TEST(Layers, EveryCoreIncludePointsDown) {
    const auto files = CoreSources();
    ASSERT_GT(files.size(), 100u);
    for (const std::string& v : LayerViolations(files)) ADD_FAILURE() << v;
}

}  // namespace
