#include "core/text/numtext.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace rk {
namespace {

constexpr int kSigDigits = 18;

// A finite value as 18 significant decimal digits: |v| = 0.d0 d1 ... d17
// shifted so that digits[0] has the place value 10^exp10 (digits[0].digits[1..] x 10^exp10).
struct Decimal18 {
    bool negative = false;
    bool zero = false;
    char digits[kSigDigits];  // '0'..'9'
    int exp10 = 0;
};

Decimal18 Expand(Real v) {
    Decimal18 d;
    d.negative = std::signbit(v);
    if (v == 0) {
        d.zero = true;
        return d;
    }
    // "%.17Le" gives d.ddddddddddddddddde±XX, rounded exactly by the C
    // library. Only the digits and the exponent are taken, so whatever
    // decimal point the current locale prints does not matter.
    char buf[64];
    int len = std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(v));
    int n = 0;
    int i = 0;
    for (; i < len && buf[i] != 'e' && buf[i] != 'E'; ++i) {
        if (buf[i] >= '0' && buf[i] <= '9' && n < kSigDigits) d.digits[n++] = buf[i];
    }
    while (n < kSigDigits) d.digits[n++] = '0';
    ++i;  // past 'e'
    bool expNeg = false;
    if (i < len && (buf[i] == '+' || buf[i] == '-')) expNeg = buf[i++] == '-';
    int e = 0;
    for (; i < len && buf[i] >= '0' && buf[i] <= '9'; ++i) e = e * 10 + (buf[i] - '0');
    d.exp10 = expNeg ? -e : e;
    return d;
}

// Count of decimals of a pattern "0", "0.0", "0.00", ...
int PatternDecimals(std::string_view pattern) {
    if (pattern.empty() || pattern[0] != '0') {
        throw std::invalid_argument("FormatFloat: unsupported pattern \"" + std::string(pattern) + "\"");
    }
    if (pattern.size() == 1) return 0;
    if (pattern[1] != '.' || pattern.size() == 2) {
        throw std::invalid_argument("FormatFloat: unsupported pattern \"" + std::string(pattern) + "\"");
    }
    for (size_t i = 2; i < pattern.size(); ++i) {
        if (pattern[i] != '0') {
            throw std::invalid_argument("FormatFloat: unsupported pattern \"" + std::string(pattern) + "\"");
        }
    }
    return static_cast<int>(pattern.size()) - 2;
}

// The C locale, for strtold_l; made once, never freed.
locale_t CLocale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Checks the grammar: blanks, sign, digits [. digits], [e|E [sign] digits].
// On success, `body` is the text after the leading blanks.
bool CheckFloatGrammar(std::string_view text, std::string_view& body) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    body = text.substr(i);
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t mantDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++mantDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++mantDigits;
    }
    if (mantDigits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == text.size();
}

}  // namespace

namespace {

// Powers of ten that long double holds exactly (5^27 still fits 64 bits).
constexpr int kExactPow10 = 27;
constexpr auto kPow10 = [] {
    std::array<Real, kExactPow10 + 1> t{};
    Real p = 1;
    for (int k = 0; k <= kExactPow10; ++k, p *= 10) t[static_cast<size_t>(k)] = p;
    return t;
}();

// |v| x 10^decimals rounded half away from zero, as the 18-digit decimal
// expansion would round it, where that is sure without the expansion: the
// product lies well inside 64 bits and clearly away from a half unit, so
// neither the expansion (a relative change of at most 5e-18) nor the one
// rounding of the product (at most 6e-20) can move it across the half.
// False where the full expansion must decide.
bool RoundedUnits(int decimals, Real v, uint64_t& units) {
    if (decimals < 0 || decimals > kExactPow10) return false;
    const Real x = std::fabs(v) * kPow10[static_cast<size_t>(decimals)];
    if (!(x < 0x1p62L)) return false;
    const Real q = std::floor(x);
    const Real frac = x - q;  // exact
    if (std::fabs(frac - 0.5L) <= x * 0x1p-56L) return false;
    units = static_cast<uint64_t>(q) + (frac > 0.5L ? 1 : 0);
    return true;
}

// units / 10^decimals as text with its sign; `trim` drops trailing zeros
// after the point and a bare point.
std::string UnitsText(uint64_t units, int decimals, bool negative, bool trim) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, units).ptr;
    const int n = static_cast<int>(end - digits);
    char buf[64];
    int k = 0;
    if (units != 0 && negative) buf[k++] = '-';
    const int whole = n - decimals;  // digits before the point
    if (whole > 0) {
        for (int i = 0; i < whole; ++i) buf[k++] = digits[i];
    } else {
        buf[k++] = '0';
    }
    if (decimals > 0) {
        const int point = k;
        buf[k++] = '.';
        for (int i = whole; i < 0; ++i) buf[k++] = '0';
        for (int i = whole > 0 ? whole : 0; i < n; ++i) buf[k++] = digits[i];
        if (trim) {
            while (buf[k - 1] == '0') --k;
            if (k - 1 == point) --k;
        }
    }
    return std::string(buf, static_cast<size_t>(k));
}

}  // namespace

std::string FormatFloat(std::string_view pattern, Real v) {
    const int decimals = PatternDecimals(pattern);
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    if (uint64_t units = 0; RoundedUnits(decimals, v, units)) return UnitsText(units, decimals, std::signbit(v), false);

    const Decimal18 d = Expand(v);
    // units: the decimal digits of |v| x 10^decimals after rounding, most
    // significant first, without leading zeros beyond what is needed.
    std::string units;
    if (!d.zero) {
        // Digit i has the place value 10^(exp10 - i); the last one kept has 10^-decimals.
        const long kept = static_cast<long>(d.exp10) + decimals + 1;
        if (kept >= kSigDigits) {
            units.assign(d.digits, kSigDigits);
            units.append(static_cast<size_t>(kept - kSigDigits), '0');
        } else if (kept >= 0) {
            units.assign(d.digits, static_cast<size_t>(kept));
            if (d.digits[kept] >= '5') {  // half or more: away from zero
                int i = static_cast<int>(units.size()) - 1;
                for (; i >= 0 && units[i] == '9'; --i) units[i] = '0';
                if (i >= 0) {
                    ++units[i];
                } else {
                    units.insert(units.begin(), '1');
                }
            }
        }
        // kept < 0: below a tenth of the last unit, rounds to zero.
    }
    size_t first = units.find_first_not_of('0');
    const bool isZero = first == std::string::npos;
    units = isZero ? std::string() : units.substr(first);
    if (units.size() < static_cast<size_t>(decimals) + 1) {
        units.insert(0, static_cast<size_t>(decimals) + 1 - units.size(), '0');
    }
    std::string out;
    out.reserve(units.size() + 2);
    if (!isZero && d.negative) out.push_back('-');
    out.append(units, 0, units.size() - decimals);
    if (decimals > 0) {
        out.push_back('.');
        out.append(units, units.size() - decimals, std::string::npos);
    }
    return out;
}

Real TruncateDecimals(Real v, int decimals) {
    if (!std::isfinite(v) || v == 0) return v == 0 ? 0.0L : v;
    const Decimal18 d = Expand(v);
    const long kept = static_cast<long>(d.exp10) + decimals + 1;
    if (kept >= kSigDigits) return v;  // nothing to cut
    if (kept <= 0) return 0.0L;
    // Build "[-]d.ddd e<exp>" from the kept digits and read it back exactly.
    char buf[64];
    int n = 0;
    if (d.negative) buf[n++] = '-';
    buf[n++] = d.digits[0];
    buf[n++] = '.';
    for (long i = 1; i < kept; ++i) buf[n++] = d.digits[i];
    n += std::snprintf(buf + n, sizeof buf - n, "e%d", d.exp10);
    Real r = strtold_l(buf, nullptr, CLocale());
    return r == 0 ? 0.0L : r;
}

int32_t RoundToInt(Real v) {
    // rintl rounds as nearbyintl does (ties to even in the default mode)
    // without saving and restoring the floating-point environment.
    Real r = std::rintl(v);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())) {
        throw std::out_of_range("RoundToInt: value out of range");
    }
    return static_cast<int32_t>(r);
}

int32_t TruncToInt(Real v) {
    Real r = std::truncl(v);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())) {
        throw std::out_of_range("TruncToInt: value out of range");
    }
    return static_cast<int32_t>(r);
}

bool TryStrToInt(std::string_view text, int32_t& out) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    // Accumulate the magnitude; the limit is 2^31 for a negative value.
    const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > limit) return false;
    }
    out = static_cast<int32_t>(negative ? -value : value);
    return true;
}

int32_t StrToInt(std::string_view text) {
    int32_t v = 0;
    if (!TryStrToInt(text, v)) {
        throw ConvertError(std::string(text), "''" + std::string(text) + "'' は整数ではありません");
    }
    return v;
}

namespace {

// The common texts: an optional sign, at most 19 digits with an optional
// point, no exponent. The digits make an exact 64-bit integer and the power
// of ten an exact long double, so the one division (or multiplication) is
// the correctly rounded value, the same as the C library gives. False for
// every other text (the caller goes the long way).
bool ParseSimpleDecimal(std::string_view body, Real& out) {
    size_t i = 0;
    bool negative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) negative = body[i++] == '-';
    uint64_t m = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; i < body.size(); ++i) {
        const char c = body[i];
        if (c >= '0' && c <= '9') {
            if (m == 0 && c == '0') {
                if (point) ++decimals;  // leading zeros add no digit
                continue;
            }
            if (++digits > 19) return false;
            m = m * 10 + static_cast<uint64_t>(c - '0');
            if (point) ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (decimals > kExactPow10) return false;
    Real v = static_cast<Real>(m);
    if (decimals > 0) {
        Real p10 = 1;
        for (int k = 0; k < decimals; ++k) p10 *= 10;  // exact up to 10^27
        v /= p10;
    }
    out = negative ? -v : v;
    return true;
}

}  // namespace

bool TryStrToFloat(std::string_view text, Real& out) {
    std::string_view body;
    if (!CheckFloatGrammar(text, body)) return false;
    if (ParseSimpleDecimal(body, out)) return true;
    // The grammar is a subset of what strtold accepts, so the C library's
    // correctly rounded conversion can do the rest, in the C locale.
    char small[64];
    std::string large;
    const char* s;
    if (body.size() < sizeof small) {
        body.copy(small, body.size());
        small[body.size()] = '\0';
        s = small;
    } else {
        large.assign(body);
        s = large.c_str();
    }
    char* end = nullptr;
    Real v = strtold_l(s, &end, CLocale());
    if (end != s + body.size() || std::isinf(v)) return false;  // overflow fails
    out = v;
    return true;
}

Real StrToFloat(std::string_view text) {
    Real v = 0;
    if (!TryStrToFloat(text, v)) {
        throw ConvertError(std::string(text),
                           "''" + std::string(text) + "'' は正しい浮動小数点値ではありません");
    }
    return v;
}

Real RoundByPattern(std::string_view pattern, Real v) { return StrToFloat(FormatFloat(pattern, v)); }

std::string FormatGeneral(Real v) {
    constexpr int kDigits = 15;
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    // Written without an exponent: the 15 digits are |v| rounded to the
    // decimals that leave 15 of them, found from an estimate of the exponent
    // and corrected by the digits the rounding gave.
    if (const Real a = std::fabs(v); a >= 1.1e-5L && a < 9e14L) {
        // The exponent from the powers of ten; the loop below mends an
        // estimate that is one off at a boundary.
        int e = 0;
        if (a >= 1) {
            while (e < kExactPow10 && a >= kPow10[static_cast<size_t>(e + 1)]) ++e;
        } else {
            for (Real scaled = a; scaled < 1 && e > -6; scaled *= 10) --e;
        }
        for (int tries = 0; tries < 3; ++tries) {
            uint64_t units = 0;
            if (!RoundedUnits(kDigits - 1 - e, v, units)) break;
            if (units >= 1000000000000000ULL) {
                ++e;  // 16 digits: one decimal fewer
            } else if (units < 100000000000000ULL) {
                --e;  // 14 digits: one decimal more
            } else {
                return UnitsText(units, kDigits - 1 - e, std::signbit(v), true);
            }
        }
    }
    const Decimal18 d = Expand(v);
    if (d.zero) return "0";
    // The first 15 digits, rounded half away from zero at the last.
    std::string digits(d.digits, kDigits);
    int exp10 = d.exp10;
    if (d.digits[kDigits] >= '5') {
        int i = kDigits - 1;
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exp10;
        }
    }
    const size_t last = digits.find_last_not_of('0');
    digits.resize(last + 1);

    std::string out;
    if (d.negative) out.push_back('-');
    if (exp10 >= kDigits || exp10 < -5) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1, std::string::npos);
        }
        out.push_back('E');
        out += IntToStr(exp10);
    } else if (exp10 < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exp10 - 1), '0');
        out += digits;
    } else {
        const size_t intDigits = static_cast<size_t>(exp10) + 1;
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, intDigits);
            out.push_back('.');
            out.append(digits, intDigits, std::string::npos);
        }
    }
    return out;
}

std::string IntToStr(int64_t v) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

}  // namespace rk
