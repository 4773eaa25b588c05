/*
 * Checks the number and text conversions: FormatFloat writes a value by a pattern of "0", a point
 * and zeros, rounding half away from zero on the 18-significant-digit decimal expansion;
 * FormatGeneral writes up to 15 significant digits; TruncateDecimals and RoundByPattern give the
 * value of the text they match; StrToInt and StrToFloat parse strictly and raise ConvertError.
 * Fixed cases come first, then a run under a decimal-comma locale, then randomized comparisons.
 * ExpansionDigits takes the 18 digits printf gives, from which Reference and ReferenceGeneral
 * rebuild the expected texts digit by digit, and StrToFloat is compared with strtold_l in the C
 * locale.
 */
#include "core/text/numtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <locale.h>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>
#include <cmath>
#include <limits>
#include <string>

namespace rk {
namespace {

// One pattern, the value to write and the exact text expected.
struct FormatCase {
    const char* pattern;
    Real value;
    const char* expected;
};

// The 18-digit decimal expansion decides, rounding half away from zero.
// 54/36*0.91 and 1.365L lie a few units of 1e-19 below 1.365, 0.595L below
// 0.595, and so on: binary rounding would go down, the decimal rule goes up.
TEST(FormatFloat, RoundsHalfAwayFromZeroOnTheDecimalExpansion) {
    // For example 99.995L with "0.00": the third decimal rounds up and the carry runs through
    // every nine, giving 100.00; 0.0049L stays 0.00 since its third decimal is 4.
    const FormatCase cases[] = {
        {"0.00", 54.0L / 36 * 0.91L, "1.37"},
        {"0.00", 36.0L / 36 * 0.985L, "0.99"},
        {"0.00", 0.595L, "0.60"},
        {"0.00", 0.425L, "0.43"},
        {"0.00", 0.525L, "0.53"},
        {"0.00", 0.675L, "0.68"},
        {"0.00", 1.365L, "1.37"},
        {"0.00", 0.005L, "0.01"},
        {"0.00", 0.0049L, "0.00"},
        {"0.00", 99.995L, "100.00"},
        {"0.00", 3.0L, "3.00"},
        {"0.00", 123456789.125L, "123456789.13"},
        {"0", 2.5L, "3"},
        {"0", 0.5L, "1"},
        {"0", 0.4999L, "0"},
        {"0", 1234567.5L, "1234568"},
        {"0", 1e20L, "100000000000000000000"},
        {"0.0", 0.05L, "0.1"},
        {"0.0", 0.95L, "1.0"},
        {"0.0", 9.96L, "10.0"},
        {"0.0", 1.0L, "1.0"},
        {"0.000", 1.0005L, "1.001"},
        {"0.000", 0.0004L, "0.000"},
        {"0.000", 2.0L, "2.000"},
        {"0.000", 0.1L / 3, "0.033"},
        // Negative values: away from zero, and a zero result has no sign.
        {"0.00", -0.125L, "-0.13"},
        {"0.00", -1.365L, "-1.37"},
        {"0", -2.5L, "-3"},
        {"0.00", -0.001L, "0.00"},
        {"0.00", -0.0L, "0.00"},
        {"0.0", -0.04L, "0.0"},
        {"0", -0.4L, "0"},
        {"0.00", 0.0L, "0.00"},
        {"0.00", 1e-30L, "0.00"},
        {"0.00", std::numeric_limits<Real>::denorm_min(), "0.00"},
    };
    // The value is cast to double only for the failure message.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFloat(c.pattern, c.value), c.expected)
            << "pattern " << c.pattern << " value " << static_cast<double>(c.value);
    }
}

TEST(FormatFloat, NonFiniteValuesAndBadPatterns) {
    // Non-finite values give fixed texts instead of digits.
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<Real>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatFloat("0", std::numeric_limits<Real>::infinity()), "INF");
    EXPECT_EQ(FormatFloat("0", -std::numeric_limits<Real>::infinity()), "-INF");
    // Empty text, '#' places, a point with no digit after it, a comma, two leading zeros and a
    // mixed "0#" tail each throw; the accepted patterns here are "0" and "0." with one to three
    // zeros.
    for (const char* bad : {"", "#.##", "0.", "0,00", "00", "0.0#"}) {
        EXPECT_THROW(FormatFloat(bad, 1.0L), std::invalid_argument) << bad;
    }
}

TEST(FormatGeneral, ShortestTextOfFifteenSignificantDigits) {
    struct Case {
        Real value;
        const char* expected;
    };
    // FormatGeneral keeps 15 significant digits, so 2/3 × 1000 rounds at the fifteenth to ...667,
    // and whole values such as 60 print with no point.
    const Case cases[] = {
        {66.25L + 0.66L, "66.91"},  // a sum of two-decimal values: no binary tail shows
        {60.0L, "60"},
        {0.0L, "0"},
        {5.46L, "5.46"},
        {1.0L / 3, "0.333333333333333"},
        {-2.5L, "-2.5"},
        {0.0625L, "0.0625"},
        {123456.789L, "123456.789"},
        {2.0L / 3 * 1000, "666.666666666667"},  // rounded at the fifteenth digit
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.expected) << static_cast<double>(c.value);
}

TEST(TruncateDecimals, CutsTheDecimalExpansionTowardsZero) {
    struct Case {
        Real value;
        int decimals;
        const char* expected;
    };
    // TruncateDecimals cuts towards zero: -1.159 keeps -1.15 and -0.001 becomes zero, which the
    // check below requires to be positive zero.
    const Case cases[] = {
        {0.290L, 2, "0.29"},
        {0.570L, 2, "0.57"},
        {1.150L, 2, "1.15"},
        {0.999L, 2, "0.99"},
        {0.999L, 0, "0"},
        {-1.159L, 2, "-1.15"},
        {-0.001L, 2, "0"},
        // 1.36499999999999999985...: its 18 digits read 1.36500000000000000.
        {54.0L / 36 * 0.91L, 3, "1.365"},
        {54.0L / 36 * 0.91L, 2, "1.36"},
        {12345.678L, 1, "12345.6"},
        {0.0L, 2, "0"},
    };
    for (const auto& c : cases) {
        Real got = TruncateDecimals(c.value, c.decimals);
        // The result must equal the value the expected text reads as, so truncation yields the
        // same value as reading that text, not only one that prints alike.
        EXPECT_EQ(got, StrToFloat(c.expected)) << c.expected;
        // A negative value cut to zero must not come back as -0.
        EXPECT_FALSE(std::signbit(got) && got == 0) << c.expected;
    }
    // The texts read from a file stay what they are.
    for (const char* t : {"0.290", "0.570", "1.150"}) {
        // std::string(t, 4) keeps the first four characters, so "0.290" truncated to two decimals
        // must equal what "0.29" reads as.
        EXPECT_EQ(TruncateDecimals(StrToFloat(t), 2), StrToFloat(std::string(t, 4))) << t;
    }
}

// The value the tables compute on is the one they show: 0.595 rounds up to
// 0.60 on its decimal expansion, where binary rounding would give 0.59.
TEST(RoundByPattern, GivesTheValueOfTheShownText) {
    struct Case {
        const char* pattern;
        Real value;
        const char* shown;
    };
    // Negative values round away from zero: -2.25 at one decimal gives -2.3, while -0.004 at two
    // gives zero.
    const Case cases[] = {
        {"0.00", 0.595L, "0.60"},   {"0.00", 54.0L / 36 * 0.91L, "1.37"}, {"0.000", 2.0L / 3, "0.667"},
        {"0", 1234.5L, "1235"},     {"0.00", -0.004L, "0"},               {"0.0", -2.25L, "-2.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundByPattern(c.pattern, c.value), StrToFloat(c.shown)) << c.shown;
    // Unlike FormatFloat, which writes "INF", RoundByPattern rejects infinity with ConvertError.
    EXPECT_THROW(RoundByPattern("0.00", std::numeric_limits<Real>::infinity()), ConvertError);
}

TEST(RoundToInt, TiesToEvenAndTruncationTowardsZero) {
    struct Case {
        Real value;
        int32_t rounded;
        int32_t truncated;
    };
    // -2147483647 - 1 spells the int32 minimum because the literal 2147483648 alone does not fit
    // in int. Ties go to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2.
    const Case cases[] = {
        {2.5L, 2, 2},   {3.5L, 4, 3},     {-2.5L, -2, -2}, {-3.5L, -4, -3},
        {0.4999L, 0, 0}, {-1.6L, -2, -1}, {2.9L, 3, 2},    {-2.9L, -3, -2},
        {2147483647.0L, 2147483647, 2147483647},
        {-2147483648.0L, -2147483647 - 1, -2147483647 - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << static_cast<double>(c.value);
        EXPECT_EQ(TruncToInt(c.value), c.truncated) << static_cast<double>(c.value);
    }
    // Both ends of int32 convert exactly; one beyond either end, and NaN, throw out_of_range.
    EXPECT_THROW(RoundToInt(2147483648.0L), std::out_of_range);
    EXPECT_THROW(TruncToInt(-2147483649.0L), std::out_of_range);
    EXPECT_THROW(RoundToInt(std::numeric_limits<Real>::quiet_NaN()), std::out_of_range);
}

TEST(StrToInt, AcceptsStrictDecimalIntegers) {
    struct Case {
        const char* text;
        int32_t value;
    };
    const Case cases[] = {
        {"0", 0},         {"12", 12},   {" 12", 12},   {"\t-7", -7},
        {"+5", 5},        {"007", 7},   {"-0", 0},
        {"2147483647", 2147483647},     {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
        // Seeded with 99 so TryStrToInt must overwrite it on success.
        int32_t v = 99;
        EXPECT_TRUE(TryStrToInt(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(StrToInt, RejectsEverythingElseWithTheProgramsMessage) {
    // Leading blanks are accepted but trailing ones are not; values one past either int32 end,
    // exponents, hex, doubled signs and full-width digits are all refused.
    for (const char* text : {"abc", "", "1.5", " ", "+", "-", "12 ", "1 2", "2147483648", "-2147483649",
                             "99999999999999999999", "1e3", "0x1F", "--1", "１２"}) {
        // On failure TryStrToInt leaves the target as it was.
        int32_t v = 42;
        EXPECT_FALSE(TryStrToInt(text, v)) << text;
        EXPECT_EQ(v, 42) << text;
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.text(), text);
            // The message is the text between two doubled single quotes followed by a fixed
            // phrase, and e.text() returns the text unchanged.
            EXPECT_EQ(std::string(e.what()), "''" + std::string(text) + "'' は整数ではありません");
        }
    }
    // The message as the user sees it.
    try {
        StrToInt("abc");
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "''abc'' は整数ではありません");
    }
}

// Each text must read as exactly the long double literal of the same digits, that is the correctly
// rounded value; forms like "+3.", ".5" and exponents are accepted.
TEST(StrToFloat, ReadsTheCorrectlyRoundedValue) {
    struct Case {
        const char* text;
        Real value;
    };
    const Case cases[] = {
        {"0.10", 0.1L},    {"0.1", 0.1L},    {"1.15", 1.15L},  {" 1.5", 1.5L},
        {"\t-2", -2.0L},   {"+3.", 3.0L},    {".5", 0.5L},     {"5.", 5.0L},
        {"1e3", 1000.0L},  {"1.5E-2", 0.015L}, {"-2.5e+1", -25.0L}, {"000.00", 0.0L},
        {"0.595", 0.595L}, {"1.365", 1.365L}, {"123456789.125", 123456789.125L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
        Real v = 0;
        EXPECT_TRUE(TryStrToFloat(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    // Boundary comparisons against long double constants must hold.
    EXPECT_FALSE(StrToFloat("0.10") < 0.1L);
    EXPECT_FALSE(StrToFloat("0.3") > 0.3L);
}

TEST(StrToFloat, RejectsEverythingElseWithTheProgramsMessage) {
    // Besides malformed texts, "inf", "nan", hex and an exponent that overflows, "1e99999", are
    // rejected.
    for (const char* text : {"", " ", "abc", "1.5 ", "1,5", ".", "-.", "e5", "1e", "1e+", "--1", "+-1",
                             "0x10", "inf", "nan", "1.2.3", "1e99999", "１.５"}) {
        Real v = 7;
        EXPECT_FALSE(TryStrToFloat(text, v)) << text;
        EXPECT_EQ(v, 7) << text;
        try {
            StrToFloat(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const ConvertError& e) {
            EXPECT_EQ(e.text(), text);
            EXPECT_EQ(std::string(e.what()),
                      "''" + std::string(text) + "'' は正しい浮動小数点値ではありません");
        }
    }
}

// Under a locale whose decimal point is a comma nothing may change.
TEST(NumText, IgnoresTheGlobalNumericLocale) {
    // Takes the first of these locales the system provides; the test stops if none exists.
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            found = name;
            break;
        }
    }
    ASSERT_NE(found, nullptr) << "no locale with a decimal comma: scripts/setup.sh generates de_DE.UTF-8";
    // Resets LC_NUMERIC to "C" when the test leaves, also after a failed assertion below, so later
    // tests run under the usual locale.
    struct Restore {
        ~Restore() { std::setlocale(LC_NUMERIC, "C"); }
    } restore;
    // Confirms the chosen locale really uses a comma before checking that the conversions ignore
    // it.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << found;
    EXPECT_EQ(FormatFloat("0.00", 0.595L), "0.60");
    EXPECT_EQ(StrToFloat("1.25"), 1.25L);
    Real v = 0;
    // A comma text is still rejected under this locale.
    EXPECT_FALSE(TryStrToFloat("1,25", v));
    EXPECT_EQ(TruncateDecimals(0.290L, 2), StrToFloat("0.29"));
}

TEST(IntToStr, WritesPlainDecimalText) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-5), "-5");
    // IntToStr takes 64-bit values, down to the int64 minimum below.
    EXPECT_EQ(IntToStr(1234567890123), "1234567890123");
    EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

// 0.9999999999999999 rounds at the fifteenth digit to 1, and 999999999999999.5 carries into a
// sixteenth digit, which needs the exponent form 1E15.
TEST(FormatGeneral, ShortestTextOfFifteenSignificantDigitsInTheNValueCases) {
    const struct {
        Real v;
        const char* text;
    } cases[] = {
        {0.0L, "0"},           {-0.0L, "0"},          {53.0L, "53"},
        {1.96L, "1.96"},       {-0.98L, "-0.98"},     {2.94L + 0.98L, "3.92"},
        {0.98L + 0.98L, "1.96"}, {3.5L, "3.5"},       {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"}, {100.0L / 3, "33.3333333333333"},
        {0.9999999999999999L, "1"}, {999999999999999.5L, "1E15"}, {123456789012345.0L, "123456789012345"},
        {0.0001L, "0.0001"},   {0.00001L, "0.00001"}, {0.0000015L, "1.5E-6"},
        {1260.0L, "1260"},     {1152.0L, "1152"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.v), c.text) << static_cast<double>(c.v);
    EXPECT_EQ(FormatGeneral(std::numeric_limits<Real>::infinity()), "INF");
}

}  // namespace
}  // namespace rk

namespace rk {
namespace {

// The 18 significant digits of |v| that printf gives, and the exponent of the first.
std::string ExpansionDigits(Real v, int& exp10) {
    char buf[64];
    // "%.17Le" prints one digit, a point and 17 more, then 'e' and the exponent: 18 significant
    // digits. For 250 the buffer holds 2.50000000000000000e+02, giving digits 250000000000000000
    // and exp10 2.
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(v));
    std::string digits;
    int i = 0;
    // Copies every character before 'e' except the point.
    for (; buf[i] != 'e'; ++i)
        if (buf[i] != '.') digits += buf[i];
    // atoi reads the signed exponent after 'e'.
    exp10 = std::atoi(buf + i + 1);
    return digits;
}

// The rule written out plainly: the 18 significant digits that printf gives,
// then half away from zero at the pattern's last digit.
std::string Reference(int decimals, Real v) {
    int exp10 = 0;
    const std::string digits = ExpansionDigits(v, exp10);
    // Digit k has the place value 10^(exp10 - k); keep those down to 10^-decimals.
    const int kept = exp10 + decimals + 1;
    std::string units;  // |v| x 10^decimals, rounded, as digits
    // With kept below 0 the value is under a tenth of the last kept place, so it rounds to zero;
    // zero itself also skips this.
    if (v != 0 && kept >= 0) {
        units = digits.substr(0, static_cast<size_t>(std::min(kept, 18)));
        // Past the 18 known digits the places are filled with zeros, as 1e20 at pattern "0" needs
        // 21 digits.
        if (kept > 18) units.append(static_cast<size_t>(kept - 18), '0');
        // A first dropped digit of 5 or more rounds up; the carry turns trailing nines into zeros
        // and, when every digit is a nine, prepends a 1, so 9999 becomes 10000.
        if (kept < 18 && digits[static_cast<size_t>(kept)] >= '5') {
            int k = static_cast<int>(units.size()) - 1;
            for (; k >= 0 && units[static_cast<size_t>(k)] == '9'; --k) units[static_cast<size_t>(k)] = '0';
            if (k >= 0) ++units[static_cast<size_t>(k)];
            else units.insert(units.begin(), '1');
        }
    }
    while (!units.empty() && units[0] == '0') units.erase(0, 1);
    // A zero result prints without a sign, so -0.001 at two decimals gives 0.00.
    const bool zero = units.empty();
    // Pads with leading zeros so at least one digit stands before the point: for 0.0049 at two
    // decimals the empty units become "000" and the text "0.00".
    if (units.size() < static_cast<size_t>(decimals) + 1) units.insert(0, decimals + 1 - units.size(), '0');
    std::string out = (!zero && std::signbit(v)) ? "-" : "";
    out += units.substr(0, units.size() - decimals);
    if (decimals > 0) out += "." + units.substr(units.size() - decimals);
    return out;
}

TEST(FormatFloat, AgreesWithTheDecimalExpansionEverywhere) {
    const char* patterns[] = {"0", "0.0", "0.00", "0.000"};
    // Fixed seeds make every run draw the same values, so a failure can be reproduced.
    std::mt19937_64 rng(20261212);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Real> values;
    // Values as the calculation makes them: lengths, products, quotients.
    for (int i = -2000; i <= 2000; ++i) {
        values.push_back(i * 0.91L / 36);
        values.push_back(i * 0.985L / 36 * 7.8L);
        values.push_back(i / 3.0L);
    }
    // Every magnitude from 1e-12 to 1e18.
    for (int i = 0; i < 20000; ++i) {
        // 10 raised to a uniform power in -12..18 spreads values evenly over the magnitudes,
        // alternating the sign.
        const Real v = std::pow(10.0L, -12 + 30 * static_cast<Real>(unit(rng)));
        values.push_back(i % 2 ? v : -v);
    }
    // Halves and their neighbours a few units in the last place away.
    for (int d = 0; d <= 3; ++d)
        for (int k = 0; k < 2000; ++k) {
            // The long double nearest each decimal half, with the next two values above it, in
            // both signs, then the three values just below it.
            Real half = (k + 0.5L) / std::pow(10.0L, d);
            for (int step = 0; step < 3; ++step) {
                values.push_back(half);
                values.push_back(-half);
                half = std::nextafter(half, 1e30L);
            }
            half = (k + 0.5L) / std::pow(10.0L, d);
            for (int step = 0; step < 3; ++step) values.push_back(half = std::nextafter(half, 0.0L));
        }
    for (Real v : {0.0L, -0.0L, 1e-30L, -1e-30L, 0.0049999999999999999L, 9.9995L, 99.5L, 4.6116860184273879e18L})
        values.push_back(v);
    int failures = 0;
    for (Real v : values)
        for (int d = 0; d <= 3; ++d) {
            const std::string want = Reference(d, v);
            const std::string got = FormatFloat(patterns[d], v);
            // Every mismatch is counted but only the first ten are reported, keeping the output
            // short.
            if (got != want && ++failures <= 10)
                ADD_FAILURE() << patterns[d] << " of " << static_cast<double>(v) << ": " << got << " not " << want;
        }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace rk

namespace rk {
namespace {

TEST(StrToFloat, AgreesWithTheCLibraryOnDecimalTexts) {
    std::mt19937_64 rng(1212);
    std::vector<std::string> texts = {"0", "-0", "0.0", "000.000", "1", "-1", "0.1", "0.29", "1.365", ".5", "5.",
                                      "18446744073709551615", "9999999999999999999", "0.0000000000000000000000000001",
                                      "123456789.123456789", "-0.000000000000000000000000001"};
    for (int i = 0; i < 20000; ++i) {
        // Texts of 1 to 19 digits, a third of them negative; point equal to digits means no point,
        // and point 0 gives a leading one as in ".5".
        const int digits = 1 + static_cast<int>(rng() % 19);
        std::string t = (rng() % 3 == 0) ? "-" : "";
        const int point = static_cast<int>(rng() % (digits + 1));
        for (int k = 0; k < digits; ++k) {
            if (k == point) t += '.';
            t += static_cast<char>('0' + rng() % 10);
        }
        texts.push_back(t);
    }
    // A separate C locale object keeps strtold_l independent of the global locale.
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    int failures = 0;
    for (const std::string& t : texts) {
        const Real want = strtold_l(t.c_str(), nullptr, c);
        Real got = 0;
        const bool ok = TryStrToFloat(t, got);
        // signbit is compared too, so "-0" must read as negative zero.
        if ((!ok || got != want || std::signbit(got) != std::signbit(want)) && ++failures <= 10)
            ADD_FAILURE() << t << ": " << static_cast<double>(got);
    }
    freelocale(c);
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace rk

namespace rk {
namespace {

// The general text written out plainly: 15 of the 18 digits printf gives,
// half away from zero, trailing zeros dropped, an exponent outside 1e-5..1e15.
std::string ReferenceGeneral(Real v) {
    // Zero, of either sign, returns "0" before any digits are taken.
    if (v == 0) return "0";
    int exp10 = 0;
    const std::string digits = ExpansionDigits(v, exp10);
    std::string d15 = digits.substr(0, 15);
    // digits[15] is the first dropped digit. For 999999999999999.5 the first fifteen digits are
    // nines and it is 5, so the carry makes d15 a 1 and fourteen zeros and raises exp10 to 15.
    if (digits[15] >= '5') {
        int k = 14;
        for (; k >= 0 && d15[static_cast<size_t>(k)] == '9'; --k) d15[static_cast<size_t>(k)] = '0';
        if (k >= 0) {
            ++d15[static_cast<size_t>(k)];
        } else {
            d15 = "1" + d15.substr(0, 14);
            ++exp10;
        }
    }
    while (d15.size() > 1 && d15.back() == '0') d15.pop_back();
    std::string out = std::signbit(v) ? "-" : "";
    // 0.00001 has exp10 -5 and stays fixed; 0.0000015 has -6 and becomes 1.5E-6.
    if (exp10 >= 15 || exp10 < -5) {
        out += d15.substr(0, 1);
        if (d15.size() > 1) out += "." + d15.substr(1);
        return out + "E" + std::to_string(exp10);
    }
    if (exp10 >= 0) {
        const size_t whole = static_cast<size_t>(exp10) + 1;
        // Whole numbers get their zeros back: 1260 leaves d15 as "126" with whole 4, giving
        // "1260".
        if (d15.size() <= whole) return out + d15 + std::string(whole - d15.size(), '0');
        return out + d15.substr(0, whole) + "." + d15.substr(whole);
    }
    // For 0.0625 exp10 is -2, so one zero follows "0." before 625.
    return out + "0." + std::string(static_cast<size_t>(-exp10 - 1), '0') + d15;
}

TEST(FormatGeneral, AgreesWithTheDecimalExpansionEverywhere) {
    std::mt19937_64 rng(77);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Real> values;
    for (int i = -3000; i <= 3000; ++i) {
        values.push_back(i * 0.91L / 36);
        values.push_back(i / 7.0L);
        values.push_back(i * 0.01L);
    }
    for (int i = 0; i < 30000; ++i) {
        const Real v = std::pow(10.0L, -8 + 26 * static_cast<Real>(unit(rng)));
        values.push_back(i % 2 ? v : -v);
    }
    // Powers of ten and their neighbours; fifteen nines.
    for (int e = -7; e <= 16; ++e) {
        Real p = std::pow(10.0L, e);
        for (int k = 0; k < 3; ++k) {
            values.push_back(p);
            values.push_back(std::nextafter(p, 0.0L));
            values.push_back(std::nextafter(p, 1e30L));
            p *= 0.999999999999999L;
        }
    }
    // Values placed next to the switch between fixed and exponent form and at the fifteen-digit
    // carry.
    for (Real v : {99999999999999.95L, 999999999999999.4L, 0.000011L, 0.0000109999999999999995L, 1.1e-5L, 9e14L})
        values.push_back(v);
    int failures = 0;
    for (Real v : values) {
        const std::string want = ReferenceGeneral(v), got = FormatGeneral(v);
        if (got != want && ++failures <= 10) ADD_FAILURE() << static_cast<double>(v) << ": " << got << " not " << want;
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace rk
