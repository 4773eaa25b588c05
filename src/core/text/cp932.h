#pragma once
// Conversion between the program's UTF-8 texts and CP932 (Shift-JIS as
// Windows writes it), through iconv's "CP932".
#include <stdexcept>
#include <string>
#include <string_view>

namespace rk {

class EncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// UTF-8 -> CP932. Returns false (and leaves out unchanged) when a character
// has no CP932 form or the input is not valid UTF-8. The few one-way
// mappings of iconv's table are taken as they are: U+301C 〜 is written as
// 0x8160 (read back as U+FF5E ～), U+2212 − as 0x817C, U+00A5 ¥ as 0x5C.
bool Utf8ToCp932(std::string_view utf8, std::string& out);
// CP932 -> UTF-8. Each run of bytes that are not valid CP932 (a lead byte
// cut off at the end included) becomes one "?", so that reading never fails
// on a damaged file and whatever is read can be written again. *replaced,
// when given, tells whether anything was replaced.
std::string Cp932ToUtf8(std::string_view cp932, bool* replaced = nullptr);

// Whether every character of the UTF-8 text has a CP932 form.
bool FitsCp932(std::string_view utf8);

// The length in bytes of the control character that begins at utf8[i]: 1
// for a C0 character or DEL, 2 for a C1 character (U+0080..U+009F), 0 for
// anything else.
size_t ControlCharLength(std::string_view utf8, size_t i);

}  // namespace rk
