// Fuzz target of a project-file reader (.rk5 or .rk4 by RK_FUZZ_FORMAT_*).
// Any bytes must either be refused with a ProjectFileError, or load; a file
// that loads must save (bytes that are not CP932 were read as "?", so every
// text it holds has a CP932 form) and read back to the same registers.
// Anything else escaping, a crash or a sanitizer finding is a bug.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/model/project_file.h"
#include "core/text/linefile.h"

namespace {

#if defined(RK_FUZZ_FORMAT_rk4)
constexpr auto kFormat = rk::ProjectFileFormat::Rk4;
#else
constexpr auto kFormat = rk::ProjectFileFormat::Rk5;
#endif

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static rk::Project* project = new rk::Project();
    static rk::GeneralItemsForm form;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const rk::LoadedProject f = rk::ReadProjectBytes(bytes, kFormat);
        Check(f.ReplacedLines.empty() == rk::ReplacedCharactersMessage(f).empty());
        rk::OpenLoadedProject(*project, form, f);
        rk::SaveProjectToImages(*project, form);
        const std::vector<std::string> lines = rk::ProjectFileLines(*project);
        Check(lines.size() == size_t(rk::kRk5LineCount));
        rk::LineWriter w;
        for (const std::string& line : lines) w.WriteLine(line, "fuzz");
        const rk::LoadedProject again = rk::ReadProjectBytes(w.Bytes(), rk::ProjectFileFormat::Rk5);
        Check(again.Registers == rk::RegistersOf(*project));
        if (kFormat == rk::ProjectFileFormat::Rk5) Check(again.Registers == f.Registers);
    } catch (const rk::ProjectFileError&) {
    }
    return 0;
}
