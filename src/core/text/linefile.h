#pragma once
// Line files: the text-file input and output of the project files.
// Lines are UTF-8 inside the program and CP932 with CR LF in the file.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rk {

// A failing open, read, write or rename. what() names the file and the cause,
// e.g. "ファイル「a.rk5」を開けません（No such file or directory）"; cause()
// holds the cause alone ("No such file or directory"), empty where the
// message has none of its own.
class InOutError : public std::runtime_error {
public:
    explicit InOutError(const std::string& message, std::string cause = {})
        : std::runtime_error(message), cause_(std::move(cause)) {}
    const std::string& cause() const { return cause_; }

private:
    std::string cause_;
};

// The lines of a file, taken one at a time as the reader asks for them.
// Lines split at LF; every CR is dropped, also one inside a line; the text
// after the last LF is a line only when it is not empty; reading past the end
// gives empty texts. Each line is converted from CP932 when it is read, so
// the lines after the last one the reader wants cost nothing.
class LineReader {
public:
    // No project file comes near this size: a larger file is refused before
    // anything of it is read.
    static constexpr size_t kMaxFileBytes = 16u * 1024u * 1024u;

    LineReader() = default;
    // Reads the bytes of a regular file of at most maxBytes. Throws
    // InOutError naming the file when it cannot be read, is a folder, a
    // device, a pipe or anything else that is not a regular file, or is
    // larger than maxBytes.
    static LineReader FromFile(const std::string& path, size_t maxBytes = kMaxFileBytes);
    // CP932 bytes in memory.
    static LineReader FromBytes(std::string_view cp932);

    // Next line, or an empty text past the end.
    std::string ReadLine();
    // Line number (1-based) of the line the next ReadLine returns.
    size_t NextLineNumber() const { return next_; }
    // Every line not read yet (for tests and tools).
    std::vector<std::string> ReadRemaining();

    // Whether the bytes begin with the UTF-8 byte-order mark EF BB BF.
    bool StartsWithUtf8Bom() const;
    // The lines read so far in which bytes that are not CP932 became "?".
    const std::vector<size_t>& ReplacedLines() const { return replaced_; }

private:
    explicit LineReader(std::string bytes) : bytes_(std::move(bytes)) {}

    std::string bytes_;
    size_t offset_ = 0;  // start of the next line in bytes_
    size_t next_ = 1;
    std::vector<size_t> replaced_;
};

// Collects lines and writes them as CP932 with CR LF.
class LineWriter {
public:
    // Appends one line. Throws EncodingError (cp932.h) naming `field` when
    // the text has no CP932 form; field may be empty.
    void WriteLine(std::string_view utf8, std::string_view field = {});
    const std::string& Bytes() const { return bytes_; }
    size_t LineCount() const { return count_; }

    // Writes the bytes to path as CommitFile does.
    void CommitTo(const std::string& path) const;

private:
    std::string bytes_;
    size_t count_ = 0;
};

// Writes bytes to path through a temporary file with a short name of its
// own in the same folder, renamed over the target and followed by a sync of
// the folder, so a failure never damages the file that was there and a
// reported success survives a power loss. The folder is opened first; every
// step after that goes through its descriptor (following links, examining
// the target, checking its access, making the temporary file, the rename,
// removing the temporary file on failure, the sync), so the save acts on
// that one folder also when it is moved or another is put at its path
// meanwhile. A symbolic link is followed: the file it leads to is replaced
// and the link stays; the folder a link leads to is opened from the one the
// link is in. The new file keeps the permissions of the file it replaces (a
// new file gets those of the umask).
// Throws InOutError naming path, with nothing changed and no temporary file
// left: when the target exists and is read-only, that is, has no write
// permission or this user may not write it
// ("ファイル「…」は読み取り専用です（保存をキャンセルします）"); when the
// folder is missing or cannot be opened, or the target is not a regular
// file (a folder, a pipe, a device, a loop of links, a link that leads
// nowhere readable), or any other failure of the access check, of writing
// or of the rename ("ファイル「…」を書き込めません（cause）" with the
// system's cause, e.g. "No such file or directory" for a missing folder).
// Once the rename has succeeded the file is written: what happens to its
// folder after that is no failure of the save.
void CommitFile(std::string_view bytes, const std::string& path);

// Throws the InOutError that CommitFile would throw, before anything is
// written, where path cannot be written by it at all: a missing folder, an
// existing target that is no regular file or is read-only, a link that
// leads nowhere readable, a folder that cannot be opened or written in.
// Examines the target through the opened folder as CommitFile does. Writes
// nothing.
void CheckCommitTarget(const std::string& path);

namespace detail {
// Test hooks, so a test can change the folder under a save; null in the
// program. CommitFile and CheckCommitTarget call afterCommitFolderOpened
// right after they open the folder of path, before anything in it is
// examined, and afterCommitTargetExamined once the links are followed and
// the target's kind and permissions are taken, before its access is
// checked. CommitFile calls beforeCommitRename once the temporary file is
// written and closed, just before it is renamed onto the target, and
// afterCommitRename right after the rename.
inline void (*afterCommitFolderOpened)() = nullptr;
inline void (*afterCommitTargetExamined)() = nullptr;
inline void (*beforeCommitRename)() = nullptr;
inline void (*afterCommitRename)() = nullptr;
}  // namespace detail

}  // namespace rk
