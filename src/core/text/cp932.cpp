#include "core/text/cp932.h"

#include <iconv.h>

#include <cerrno>

namespace rk {
namespace {

// One iconv descriptor per direction and thread, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw EncodingError(std::string("iconv cannot convert from ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts from `in` as far as it goes, appending to out. Returns 0 when
    // all input was converted, else errno (EILSEQ or EINVAL) with `in`
    // advanced to the offending bytes.
    int Run(std::string_view& in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // initial state
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buf[1024];
        int err = 0;
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, static_cast<size_t>(dst - buf));
            if (r == static_cast<size_t>(-1) && errno != E2BIG) {
                err = errno;
                break;
            }
        }
        in = std::string_view(src, srcLeft);
        return err;
    }

private:
    iconv_t cd_;
};

Converter& ToCp932() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}

Converter& ToUtf8() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

bool IsAscii(std::string_view s) {
    for (unsigned char c : s) {
        if (c >= 0x80) return false;
    }
    return true;
}

}  // namespace

bool Utf8ToCp932(std::string_view utf8, std::string& out) {
    if (IsAscii(utf8)) {  // ASCII is the same in both
        out.assign(utf8);
        return true;
    }
    std::string result;
    result.reserve(utf8.size());
    if (ToCp932().Run(utf8, result) != 0) return false;
    out = std::move(result);
    return true;
}

std::string Cp932ToUtf8(std::string_view cp932, bool* replaced) {
    if (replaced) *replaced = false;
    if (IsAscii(cp932)) return std::string(cp932);
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    Converter& conv = ToUtf8();
    size_t endOfMark = std::string::npos;  // out's size just after the last "?" put in
    while (!cp932.empty()) {
        if (conv.Run(cp932, out) == 0) break;
        // A byte that starts no valid character (or a lead byte cut off at
        // the end): one "?" for the run of such bytes, then go on.
        if (replaced) *replaced = true;
        if (out.size() != endOfMark) {
            out.push_back('?');
            endOfMark = out.size();
        }
        cp932.remove_prefix(1);
    }
    return out;
}

bool FitsCp932(std::string_view utf8) {
    if (IsAscii(utf8)) return true;
    std::string scratch;
    return Utf8ToCp932(utf8, scratch);
}

size_t ControlCharLength(std::string_view utf8, size_t i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) return 1;
    // U+0080..U+009F in UTF-8: 0xC2 0x80 .. 0xC2 0x9F.
    if (c == 0xC2 && i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xE0) == 0x80) return 2;
    return 0;
}

}  // namespace rk
