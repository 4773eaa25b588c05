#pragma once
// Numbers kept as text: the one place that formats, rounds and parses the
// numbers the program stores as text.
//
// Working reals are long double. Formatting takes the value's decimal
// expansion to 18 significant digits and rounds half away from zero at the
// pattern's last digit, so 0.595 gives "0.60" and 54/36*0.91 gives "1.37".
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rk {

using Real = long double;

// A text that is not a number where one is required. what() is the message
// the program shows; text() is the offending text.
class ConvertError : public std::runtime_error {
public:
    ConvertError(std::string text, std::string message)
        : std::runtime_error(std::move(message)), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Formats v with one of the patterns "0", "0.0", "0.00", "0.000" (any count
// of '0' after the point works; any other pattern throws
// std::invalid_argument). Negative values keep their sign; a value that
// rounds to zero is written without a sign; no thousands separators.
// NaN gives "NAN", infinities "INF" and "-INF" (texts no conversion accepts).
std::string FormatFloat(std::string_view pattern, Real v);

// The value as FormatFloat(pattern, v) shows it, read back: v rounded the
// way the tables round it before they compute on with it. Throws
// ConvertError for NaN and the infinities, as reading their text does.
Real RoundByPattern(std::string_view pattern, Real v);

// Truncates v towards zero to the given count of decimals, on the 18-digit
// decimal expansion (0.290 stays 0.29). The result is the long double
// nearest to the cut decimal text; v is returned unchanged when the cut
// falls beyond its 18th digit, or when it is not finite.
Real TruncateDecimals(Real v, int decimals);

// Rounding of plan coordinates: ties to even (nearbyintl under the default
// rounding mode); truncation towards zero. Both throw std::out_of_range when
// the result does not fit 32 bits or v is NaN.
int32_t RoundToInt(Real v);
int32_t TruncToInt(Real v);

// Integer text: optional leading blanks, optional sign, decimal digits, and
// nothing else; must fit 32 bits. Throws ConvertError with the message
// "''%s'' は整数ではありません". The Try form returns false instead.
int32_t StrToInt(std::string_view text);
bool TryStrToInt(std::string_view text, int32_t& out);

// Real text: optional leading blanks, sign, digits with an optional '.',
// optional exponent; locale-independent. ".5" and "5." are numbers; "." and
// "" are not; nothing may follow. The result is the correctly rounded long
// double of the decimal value; a value beyond the long double range fails.
// Throws ConvertError with the message "''%s'' は正しい浮動小数点値ではありません".
Real StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, Real& out);

std::string IntToStr(int64_t v);

// A number written without a pattern: the shortest decimal text of v with at
// most 15 significant digits (rounded half away from zero on the 18-digit
// expansion), without trailing zeros: 13.25, 53, 0, -0.5. Values whose
// integer part needs more than 15 digits, and values below 0.00001, are
// written in scientific form with the fewest digits: 1E20, 1.5E-6.
// NaN and the infinities give "NAN", "INF" and "-INF".
std::string FormatGeneral(Real v);

}  // namespace rk
