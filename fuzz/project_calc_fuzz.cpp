// Fuzz target of what the program computes from a project: any .rk5 file
// the reader accepts is opened and put through the general items, the input
// check, every calculation item in both snow cases, the plan window's sheets
// at both zooms, the result windows' drawings and every printed sheet
// (tests/support/exercise_project.h). A file the reader refuses ends the
// input; a crash or a sanitizer finding is a bug.
#include <cstdint>
#include <string_view>

#include "core/model/project_file.h"
#include "exercise_project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    rk::LoadedProject f;
    try {
        f = rk::ReadProjectBytes(bytes, rk::ProjectFileFormat::Rk5);
    } catch (const rk::ProjectFileError&) {
        return 0;
    }
    rk::test::ExerciseProject(f);
    return 0;
}
