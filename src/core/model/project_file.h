#pragma once
// Project files: the current format (.rk5, written and read) and the previous
// format (.rk4, read only).
//
// A file is one value per line in a fixed block order: the general items, the
// counts (in an order of their own), then every record of every register over
// its whole index range, whatever the count, including the reserved third
// storey. CP932 with CR LF; 27,358 lines (.rk5) or 17,987 lines (.rk4).
//
// Save:  SaveProjectToImages(p, form); WriteProjectFile(p, path);
// Open:  LoadedProject f = ReadProjectFile(path);   // reads and checks, touches no project
//        then reset the project and the window, LoadProjectFromImages(p, f)
//        and put f.FormAssignments into the window in order
//        (OpenLoadedProject does all of it on the plain window value).
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/general_items.h"
#include "core/model/model.h"

namespace rk {

class LineReader;

enum class ProjectFileFormat { Rk5, Rk4 };

inline constexpr int kRk5LineCount = 27358;
inline constexpr int kRk4LineCount = 17987;
inline constexpr int kRk5ItemCount = 250;
inline constexpr int kRk4ItemCount = 150;
inline constexpr int kRk5CountCount = 63;
inline constexpr int kRk4CountCount = 54;

// A file that does not fit the format. what() is the message shown to the
// user; it begins with the line number ("3914行目: ''1.5'' は整数ではありません").
class ProjectFileError : public std::runtime_error {
public:
    ProjectFileError(size_t line, std::string text, const std::string& message)
        : std::runtime_error(message), line_(line), text_(std::move(text)) {}
    size_t line() const { return line_; }          // 1-based line of the offending text
    const std::string& text() const { return text_; }

private:
    size_t line_;
    std::string text_;
};

// The registers a project file carries, with their counts: first and second
// storey, the reserved third storey, the foundations and the footing stones.
// Member names follow Project, so the file layout is written once for both.
struct ProjectRegisters {
    std::array<StoreyRegisters, 2> Plans;
    StoreyRegisters ReservedStoreySlot;
    std::array<LineRegister50, 2> Foundations;
    FootingStoneRegister FootingStones;

    StoreyRegisters& plan(int storey) { return Plans.at(static_cast<size_t>(storey)); }
    const StoreyRegisters& plan(int storey) const { return Plans.at(static_cast<size_t>(storey)); }
    bool operator==(const ProjectRegisters&) const = default;
};

// Copies the registers of a project (for comparisons and tests).
ProjectRegisters RegistersOf(const Project& p);

// A file read and checked: everything the load puts into the project and the
// general-items window. Every integer converted, every count within its
// register's capacity (the previous format's capacities for an .rk4 file),
// every element coordinate within kCoordMin..kCoordMax (room names are
// texts and are not checked).
struct LoadedProject {
    ProjectFileFormat format = ProjectFileFormat::Rk5;
    // Items 1..250 as read; an .rk4 file gives 1..150, the rest stay "0".
    std::array<std::string, 251> GeneralItems;
    // Registers over the format's index ranges; everything else zero.
    ProjectRegisters Registers;
    // What the general-items window takes, in item order (items 1..220;
    // 1..138 for an .rk4 file). Applying them cannot fail.
    std::vector<FormAssignment> FormAssignments;
    // The lines of texts in which bytes that are not CP932 became "?".
    std::vector<size_t> ReplacedLines;
};

// The message Open shows after a file with replaced characters has been
// read ("27行目、26911行目: 読めない文字を「?」に置き換えました"); empty when
// nothing was replaced.
std::string ReplacedCharactersMessage(const LoadedProject& f);

// Refreshes p.GeneralItems from the window value (items 1..250 as the save
// takes them). The counts and registers are written straight from p.
void SaveProjectToImages(Project& p, const GeneralItemsForm& form);

// The 27,358 lines of the current format, in block order, as UTF-8 texts;
// a CR or LF inside a text is given as a blank.
std::vector<std::string> ProjectFileLines(const Project& p);
// The lines Save would write now: the general items as SaveProjectToImages
// takes them from the window value, then p's counts and registers. p is
// not changed.
std::vector<std::string> ProjectFileLines(const Project& p, const GeneralItemsForm& form);

// Where a plan name becomes the name of the project file, plan name + ".rk5":
// as the name a save dialog proposes (the user sees it and may change it),
// or as the file a save writes without a dialog (a previous-format project
// saved in the current format beside the file it was opened from).
enum class PlanNameUse { SaveDialog, SaveWithoutDialog };

// Whether the plan name can name its project file. No use takes a name with
// a folder separator ("/" or "\"). A save without a dialog also refuses a
// name that begins with "." (the file would be hidden, and the Open dialog
// would not list it) and one with a control character (C0, DEL or C1, which
// the name would hide from the user's eye).
bool PlanNameCanNameFile(std::string_view plan, PlanNameUse use);

// Writes the current format to path: a temporary file beside it, renamed over
// it, so a failure leaves an existing file as it was. Throws EncodingError
// naming the field (計画名, 補強方針 n行目, １階室名 k, ...) when a text has no
// CP932 form, InOutError when the file cannot be written; nothing is written
// in either case.
void WriteProjectFile(const Project& p, const std::string& path);

// Reads and checks a whole file. Throw InOutError (cannot read: not a
// regular file, larger than any project file, ...) or ProjectFileError
// (first line that does not fit: no integer, a count beyond its register,
// a coordinate outside kCoordMin..kCoordMax; a file that begins with the
// UTF-8 byte-order mark is refused on line 1). Lines beyond the format's length
// are not read; missing lines read as empty texts; bytes that are not CP932
// read as "?" (see LoadedProject::ReplacedLines), which a number then
// refuses.
LoadedProject ReadProjectFile(const std::string& path);    // .rk5
LoadedProject ReadProjectFileV4(const std::string& path);  // .rk4
// The same on bytes or lines in memory.
LoadedProject ReadProjectBytes(std::string_view cp932, ProjectFileFormat format);
LoadedProject ReadProjectLines(LineReader& in, ProjectFileFormat format);

// Puts a checked file into the project: general items, the counts and
// registers (reserved members included; records beyond an .rk4 file's ranges
// and the registers .rk4 lacks become zero). StoreyCount and GridModule are
// left to f.FormAssignments, which set them in item order (items 133 and
// 138; the grid only when item 138 selects one). Call after the reset of the
// project and the window, then put f.FormAssignments into the window. Cannot
// fail.
void LoadProjectFromImages(Project& p, const LoadedProject& f);
inline void LoadProjectFromImagesV4(Project& p, const LoadedProject& f) { LoadProjectFromImages(p, f); }

// The whole of Open after a successful read, on the plain window value:
// resets the project (reserved slot included) and the window to their start
// values, loads the file and applies the window's assignments. The caller
// sets ProjectFileName.
void OpenLoadedProject(Project& p, GeneralItemsForm& form, const LoadedProject& f);

}  // namespace rk
