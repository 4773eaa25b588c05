#include "core/text/linefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "core/text/cp932.h"

namespace rk {
namespace {

// what: "開けません", "読み込めません" or "書き込めません".
[[noreturn]] void ThrowIo(const char* what, const std::string& path, int err) {
    throw InOutError("ファイル「" + path + "」を" + what + "（" + std::strerror(err) + "）");
}

// Closes a descriptor on scope exit unless released.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

bool WriteAll(int fd, const char* data, size_t size, int& err) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

LineReader LineReader::FromFile(const std::string& path) {
    Fd f;
    do {
        f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (f.fd < 0 && errno == EINTR);
    if (f.fd < 0) ThrowIo("開けません", path, errno);
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) ThrowIo("読み込めません", path, errno);
    if (S_ISDIR(st.st_mode)) ThrowIo("読み込めません", path, EISDIR);
    std::string bytes;
    if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowIo("読み込めません", path, errno);
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<size_t>(n));
    }
    int fd = f.fd;
    f.fd = -1;
    if (::close(fd) != 0) ThrowIo("読み込めません", path, errno);
    return FromBytes(bytes);
}

LineReader LineReader::FromBytes(std::string_view cp932) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(std::count(cp932.begin(), cp932.end(), '\n')) + 1);
    std::string stripped;
    size_t start = 0;
    while (start < cp932.size()) {
        size_t lf = cp932.find('\n', start);
        const bool last = lf == std::string_view::npos;
        std::string_view line = cp932.substr(start, last ? std::string_view::npos : lf - start);
        // Drop every CR; usually there is just the one before the LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find('\r') != std::string_view::npos) {
            stripped.clear();
            for (char c : line) {
                if (c != '\r') stripped.push_back(c);
            }
            line = stripped;
        }
        // Text after the last line end is a line only when something is left.
        if (last && line.empty()) break;
        lines.push_back(Cp932ToUtf8(line));
        if (last) break;
        start = lf + 1;
    }
    return LineReader(std::move(lines));
}

std::string LineReader::ReadLine() {
    if (pos_ >= lines_.size()) {
        ++pos_;
        return std::string();
    }
    return lines_[pos_++];
}

void LineWriter::WriteLine(std::string_view utf8, std::string_view field) {
    std::string encoded;
    if (!Utf8ToCp932(utf8, encoded)) {
        if (field.empty()) throw EncodingError("保存できない文字があります");
        throw EncodingError("「" + std::string(field) + "」に保存できない文字があります");
    }
    bytes_ += encoded;
    bytes_ += "\r\n";
    ++count_;
}

void LineWriter::CommitTo(const std::string& path) const {
    // A temporary file beside the target, so the rename stays on one file system.
    static std::atomic<unsigned> counter{0};
    std::string tmp;
    Fd f;
    for (int attempt = 0; f.fd < 0; ++attempt) {
        tmp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        f.fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (f.fd < 0 && (errno != EEXIST || attempt >= 100)) {
            if (errno == EINTR) continue;
            ThrowIo("書き込めません", path, errno);
        }
    }
    int err = 0;
    bool ok = WriteAll(f.fd, bytes_.data(), bytes_.size(), err);
    if (ok && ::fsync(f.fd) != 0) {
        ok = false;
        err = errno;
    }
    int fd = f.fd;
    f.fd = -1;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        ThrowIo("書き込めません", path, err);
    }
}

}  // namespace rk
