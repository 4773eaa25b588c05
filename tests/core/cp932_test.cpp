#include "core/text/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace rk {
namespace {

TEST(Cp932, RoundTripIsByteExact) {
    const std::string text = "ロクサム～①ｱｲｳ";
    std::string sjis;
    ASSERT_TRUE(Utf8ToCp932(text, sjis));
    // ロ 838D, ク 834E, サ 8354, ム 8380, ～ 8160, ① 8740, ｱｲｳ B1 B2 B3.
    EXPECT_EQ(sjis, "\x83\x8D\x83\x4E\x83\x54\x83\x80\x81\x60\x87\x40\xB1\xB2\xB3");
    EXPECT_EQ(Cp932ToUtf8(sjis), text);
}

TEST(Cp932, KindTextsOfTheWallTablesRoundTrip) {
    for (const char* kind : {"外無", "外マド", "外戸", "外全", "間無", "間マド", "間戸", "間全", "健全", "分劣",
                             "劣化", "基Ⅰ", "基Ⅱ", "基Ⅲ", "釘", "VP", "告"}) {
        std::string sjis;
        ASSERT_TRUE(Utf8ToCp932(kind, sjis)) << kind;
        EXPECT_TRUE(FitsCp932(kind)) << kind;
        EXPECT_EQ(Cp932ToUtf8(sjis), kind) << kind;
    }
    // The Roman numerals are NEC special characters 8754..8756.
    std::string sjis;
    ASSERT_TRUE(Utf8ToCp932("ⅠⅡⅢ", sjis));
    EXPECT_EQ(sjis, "\x87\x54\x87\x55\x87\x56");
}

// ASCII passes unchanged, also backslash and tilde next to Japanese text.
TEST(Cp932, AsciiIsUnchangedInBothDirections) {
    std::string ascii;
    for (int c = 1; c < 0x80; ++c) ascii.push_back(static_cast<char>(c));
    std::string sjis;
    ASSERT_TRUE(Utf8ToCp932(ascii + "あ", sjis));
    EXPECT_EQ(sjis, ascii + "\x82\xA0");
    EXPECT_EQ(Cp932ToUtf8(ascii + "\x82\xA0"), ascii + "あ");
    EXPECT_EQ(Cp932ToUtf8(""), "");
}

TEST(Cp932, TextsWithoutCp932FormAreRefused) {
    for (const char* text : {"𠮷野家", "壁😀", "\xFF", "a\xE3\x81", "\xC0\xAF"}) {
        std::string out = "kept";
        EXPECT_FALSE(Utf8ToCp932(text, out)) << text;
        EXPECT_EQ(out, "kept") << text;
        EXPECT_FALSE(FitsCp932(text)) << text;
    }
    EXPECT_TRUE(FitsCp932("abc"));
    EXPECT_TRUE(FitsCp932(""));
    EXPECT_TRUE(FitsCp932("１階Ｘ方向　壁"));
}

// Each run of bytes that are not CP932 becomes one "?", and the caller learns
// that something was replaced.
TEST(Cp932, InvalidBytesBecomeQuestionMarks) {
    struct Case {
        std::string bytes;
        std::string utf8;
        bool replaced;
    };
    const Case cases[] = {
        {"a\x81", "a?", true},                  // lead byte cut off at the end
        {"\x81 x", "? x", true},                // lead byte without a trail byte
        {"\xFF\x83\x8D", "?ロ", true},          // no CP932 byte at all
        {"\x82\xA0\xFD\x82\xA2", "あ?い", true},
        {"\x81\xFF\xA0\x82\xA0", "?あ", true},  // a run of three bytes, one "?"
        {"\xFD?\xFD", "???", true},             // separate runs stay separate
        {"\x83\x8D?", "ロ?", false},            // a "?" of the file is no replacement
        {"", "", false},
    };
    for (const auto& c : cases) {
        bool replaced = !c.replaced;
        EXPECT_EQ(Cp932ToUtf8(c.bytes, &replaced), c.utf8) << testing::PrintToString(c.bytes);
        EXPECT_EQ(replaced, c.replaced) << testing::PrintToString(c.bytes);
    }
}

// Whatever is read can be written again: every one- and two-byte sequence
// that reads as a character has a CP932 form, and every text read with
// replacements too.
TEST(Cp932, EverythingReadCanBeWrittenAgain) {
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int trail = 0x00; trail <= 0xFF; ++trail) {
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string text = Cp932ToUtf8(bytes);
            ASSERT_TRUE(FitsCp932(text)) << testing::PrintToString(bytes) << " -> " << text;
        }
    }
}

}  // namespace
}  // namespace rk
