// Writes the seed corpus of the fuzz targets: valid and damaged files of
// both formats, into DIR/rk5 and DIR/rk4.
//   make_seeds DIR
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "core/model/project_file.h"
#include "core/text/linefile.h"
#include "tests/core/project_file_fixture.h"

namespace fs = std::filesystem;
using namespace rk;

namespace {

// Binary mode writes the bytes unchanged, CR LF included. The stream is checked after writing, so
// a failed open or write throws with the path.
void Put(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Default items, a plan name outside ASCII and a memo with an empty middle line. With full, every
// register is filled before the items are taken from the form.
std::vector<std::string> NewProjectLines(bool full) {
    auto p = std::make_unique<Project>();
    ClearProjectData(*p);
    ClearReservedStoreySlot(*p);
    SetGeneralItemDefaults(*p);
    GeneralItemsForm form = DefaultGeneralItemsForm();
    form.Edit[2] = "～①邸";
    form.MemoLines = {"方針", "", "二行目"};
    if (full) fixture::FillAtCapacity(*p);
    SaveProjectToImages(*p, form);
    return ProjectFileLines(*p);
}

}  // namespace

int main(int argc, char** argv) {
    // Exits with 2 unless exactly one directory is given.
    if (argc != 2) {
        std::cerr << "usage: make_seeds DIR\n";
        return 2;
    }
    const fs::path dir = argv[1];
    fs::create_directories(dir / "rk5");
    fs::create_directories(dir / "rk4");
    using fixture::Cp932Bytes;

    // Current format.
    const auto plain = NewProjectLines(false);
    Put(dir / "rk5" / "new.rk5", Cp932Bytes(plain));
    Put(dir / "rk5" / "full.rk5", Cp932Bytes(NewProjectLines(true)));
    auto lines = plain;
    // Keeps only the first 250 lines.
    lines.resize(250);
    Put(dir / "rk5" / "items_only.rk5", Cp932Bytes(lines));
    lines = plain;
    // Line numbers are written 1-based, so each index is the number less one.
    lines[3914 - 1] = "1.5";
    Put(dir / "rk5" / "decimal_field.rk5", Cp932Bytes(lines));
    lines = plain;
    lines[251 - 1] = "201";
    lines[26909 - 1] = "";
    Put(dir / "rk5" / "count_over.rk5", Cp932Bytes(lines));
    std::string bytes = Cp932Bytes(plain);
    bytes.insert(bytes.find("\r\n") + 2, "\x81\xff\xa0\r");  // broken CP932 and a lone CR in item 2
    Put(dir / "rk5" / "bad_bytes.rk5", bytes);
    Put(dir / "rk5" / "short.rk5", "0\r\n計画\r\n");
    Put(dir / "rk5" / "bom.rk5", "\xEF\xBB\xBF" + Cp932Bytes(plain));
    bytes = Cp932Bytes(plain);
    bytes.insert(bytes.find("\r\n") + 4, "\xFD\x81");  // not CP932 inside the plan name
    Put(dir / "rk5" / "undecodable_text.rk5", bytes);
    // A cut lead byte in a count.
    bytes = Cp932Bytes(std::vector<std::string>(plain.begin(), plain.begin() + 250)) + "4\x81\r\n";
    Put(dir / "rk5" / "undecodable_count.rk5", bytes);
    lines = plain;
    for (int n = 251; n <= 313; ++n) lines[size_t(n - 1)] = "2147483647";  // huge counts
    Put(dir / "rk5" / "huge_counts.rk5", Cp932Bytes(lines));
    lines = plain;
    lines[252 - 1] = "-2147483648";
    // Twenty digits lie beyond any 64-bit integer.
    lines[3914 - 1] = "99999999999999999999";
    Put(dir / "rk5" / "extreme_numbers.rk5", Cp932Bytes(lines));
    bytes = Cp932Bytes(plain);
    // The explicit length is needed because the literal starts with NUL; without it nothing would
    // be inserted.
    bytes.insert(bytes.find("\r\n") + 2, std::string("\0\x1b\x7f", 3));  // control characters in item 2
    // The tail adds 4096 bare LFs and an unterminated pair of bytes after the last line.
    Put(dir / "rk5" / "control_characters.rk5", bytes + std::string(4096, '\n') + "\x81\xFF");

    // Previous format.
    auto rk4 = fixture::ZeroLines(ProjectFileFormat::Rk4);
    rk4[2 - 1] = "旧邸";
    rk4[133 - 1] = "2";
    for (int n = 151; n <= 204; ++n) rk4[size_t(n - 1)] = "3";
    for (int n = 17538; n <= kRk4LineCount; ++n) rk4[size_t(n - 1)] = "室";
    Put(dir / "rk4" / "valid.rk4", Cp932Bytes(rk4));
    auto damaged = rk4;
    damaged[151 - 1] = "101";
    Put(dir / "rk4" / "count_over.rk4", Cp932Bytes(damaged));
    damaged = rk4;
    // Cut to 2000 lines.
    damaged.resize(2000);
    Put(dir / "rk4" / "cut_short.rk4", Cp932Bytes(damaged));
    // A current-format file written under the old extension.
    Put(dir / "rk4" / "rk5_as_rk4.rk4", Cp932Bytes(plain));
    Put(dir / "rk4" / "bom.rk4", "\xEF\xBB\xBF" + Cp932Bytes(rk4));
    bytes = Cp932Bytes(rk4);
    bytes.insert(bytes.find("\r\n") + 2, "\x81");  // a cut lead byte in the plan name
    Put(dir / "rk4" / "undecodable_text.rk4", bytes);
    damaged = rk4;
    for (int n = 151; n <= 204; ++n) damaged[size_t(n - 1)] = "2147483647";
    Put(dir / "rk4" / "huge_counts.rk4", Cp932Bytes(damaged));
    return 0;
}
