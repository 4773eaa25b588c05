#pragma once
// Line files: the text-file input and output of the project files.
// Lines are UTF-8 inside the program and CP932 with CR LF in the file.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rk {

// A failing open, read, write or rename. what() names the file and the cause,
// e.g. "ファイル「a.rk5」を開けません（No such file or directory）".
class InOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lines of a file read whole. Lines split at LF; every CR is dropped,
// also one inside a line; the text after the last LF is a line only when it
// is not empty; reading past the end gives empty texts.
class LineReader {
public:
    LineReader() = default;
    explicit LineReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    // Reads and converts the whole file; throws InOutError when it cannot be read.
    static LineReader FromFile(const std::string& path);
    // Splits CP932 bytes into UTF-8 lines.
    static LineReader FromBytes(std::string_view cp932);

    // Next line, or an empty text past the end.
    std::string ReadLine();
    // Line number (1-based) of the line the next ReadLine returns.
    size_t NextLineNumber() const { return pos_ + 1; }
    size_t LineCount() const { return lines_.size(); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    size_t pos_ = 0;
};

// Collects lines and writes them as CP932 with CR LF.
class LineWriter {
public:
    // Appends one line. Throws EncodingError (cp932.h) naming `field` when
    // the text has no CP932 form; field may be empty.
    void WriteLine(std::string_view utf8, std::string_view field = {});
    const std::string& Bytes() const { return bytes_; }
    size_t LineCount() const { return count_; }

    // Writes the bytes to a temporary file beside path and renames it over
    // path, so a failure never damages the file that was there (the
    // temporary file is removed again). Throws InOutError.
    void CommitTo(const std::string& path) const;

private:
    std::string bytes_;
    size_t count_ = 0;
};

}  // namespace rk
