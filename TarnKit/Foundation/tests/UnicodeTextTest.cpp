#include "TarnKit/Foundation/Text/UnicodeText.h"

#include <algorithm>
#include <clocale>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace tarn {
namespace {

TEST(UnicodeText, LowercasingIgnoresTheProcessLocale)
{
    std::setlocale(LC_ALL, "tr_TR.UTF-8");
    EXPECT_EQ(UnicodeText::lowercased("COM.EXAMPLE.IDE"), "com.example.ide");
    // Root-locale rules: the dotless ı appears only under Turkish rules, which must not apply here.
    EXPECT_EQ(UnicodeText::lowercased("ÇAĞRI"), "çağri");
    std::setlocale(LC_ALL, "C");
}

TEST(UnicodeText, TrimsUnicodeWhiteSpaceAndLineBreaks)
{
    EXPECT_EQ(UnicodeText::trimmed("\u00A0\t com.app \r\n\u2028"), "com.app");
    EXPECT_EQ(UnicodeText::trimmed("  a b  "), "a b");
    EXPECT_EQ(UnicodeText::trimmed(" \n "), "");
}

TEST(UnicodeText, CountsUserPerceivedCharacters)
{
    EXPECT_EQ(UnicodeText::graphemeCount(""), 0u);
    EXPECT_EQ(UnicodeText::graphemeCount("e\u0301"), 1u);
    EXPECT_EQ(UnicodeText::graphemeCount("🇹🇷👍🏽a"), 3u);
    EXPECT_EQ(UnicodeText::graphemePrefix("🇹🇷👍🏽a", 2), "🇹🇷👍🏽");
    EXPECT_EQ(UnicodeText::graphemePrefix("ab", 5), "ab");
}

TEST(UnicodeText, CharacterClasses)
{
    EXPECT_TRUE(UnicodeText::isLetter(U'ğ'));
    EXPECT_FALSE(UnicodeText::isLetter(U'7'));
    EXPECT_TRUE(UnicodeText::isDecimalDigit(U'٣'));
    EXPECT_TRUE(UnicodeText::isAlphanumeric(U'²'));
    EXPECT_FALSE(UnicodeText::isAlphanumeric(U'-'));
}

TEST(UnicodeText, CanonicallyEquivalentTextsAreOneText)
{
    EXPECT_TRUE(UnicodeText::canonicallyEquivalent("caf\u00E9", "cafe\u0301"));
    EXPECT_TRUE(UnicodeText::canonicallyEquivalent("\u1E69", "s\u0323\u0307")); // ṩ, marks reordered
    EXPECT_TRUE(UnicodeText::canonicallyEquivalent("s\u0307\u0323", "s\u0323\u0307"));
    EXPECT_TRUE(UnicodeText::canonicallyEquivalent("", ""));
    // Compatibility forms and letter case are different texts.
    EXPECT_FALSE(UnicodeText::canonicallyEquivalent("\uFB01", "fi"));
    EXPECT_FALSE(UnicodeText::canonicallyEquivalent("Cafe", "cafe"));
    EXPECT_FALSE(UnicodeText::canonicallyEquivalent("cafe", "cafe "));
}

TEST(UnicodeText, InvalidUtf8IsReplacedNotThrown)
{
    EXPECT_TRUE(UnicodeText::isValidUtf8("Mouse ✓"));
    EXPECT_FALSE(UnicodeText::isValidUtf8("Mouse \xC3"));
    EXPECT_EQ(UnicodeText::sanitizedUtf8("A\xFF"
                                         "B"),
        "A\uFFFDB");
    EXPECT_EQ(UnicodeText::lowercased("X\xFE"), "x\uFFFD");
}

// Names of devices and texts of other programs once reached report lines, logs and labels with
// C1 controls and bidirectional overrides: U+009B starts an escape sequence on many terminals, and
// U+202E shows the rest of a line reversed.
TEST(UnicodeText, SingleLineKeepsEveryScriptAndDropsWhatRearrangesText)
{
    const struct {
        std::string text;
        std::string line;
    } cases[] = {
        {"Logitech MX Master 3S", "Logitech MX Master 3S"},
        {"Kablosuz Fare İı Ğğ Şş", "Kablosuz Fare İı Ğğ Şş"},
        {"فأرة لاسلكية ١٢٣", "فأرة لاسلكية ١٢٣"},
        {"עכבר אלחוטי", "עכבר אלחוטי"},
        {"无线鼠标 マウス 마우스", "无线鼠标 マウス 마우스"},
        // Joiners and combining marks belong to the letters they join.
        {"क्\u200Dष क्\u200Cष 👩\u200D💻 Cafe\u0301", "क्\u200Dष क्\u200Cष 👩\u200D💻 Cafe\u0301"},
        {"Mouse\u202Eesrever", "Mouseesrever"},
        {"\u202Aa\u202Bb\u202Cc\u202Dd\u2066e\u2067f\u2068g\u2069", "abcdefg"},
        {"a\u200Eb\u200Fc\u061Cd", "abcd"},
        {"\u009B31mRed\u0085\u0080\u009F", "31mRed"},
        {"Bad\x1b[31m Gateway\x07\x7f", "Bad[31m Gateway"},
        {std::string("nul\0byte", 8), "nulbyte"},
        {"<html>\r\n<body>\n\tBusy \n</body>", "<html> <body> Busy </body>"},
        {"Line\u2028forged\u2029line", "Line forged line"},
        {"Mo\xC3use\xFF", "Mo\uFFFDuse\uFFFD"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(UnicodeText::singleLine(testCase.text), testCase.line) << testCase.line;
    }
}

// Whatever is mixed into a text, what comes out is valid UTF-8 without any layout control, and
// keeps every other character in its order.
TEST(UnicodeText, SingleLineOfRandomTextsHoldsNoLayoutControl)
{
    const std::vector<std::string> pieces {"a", "Z", " ", "ş", "İ", "ب", "ע", "鼠", "\u0301", "\u200D", "👩", "\t", "\n",
        "\r", "\x1b", "\x07", "\x7f", std::string(1, '\0'), "\u0085", "\u009B", "\u202E", "\u202A", "\u2066", "\u2069",
        "\u200E", "\u200F", "\u061C", "\u2028", "\u2029", "\xFF", "\xC3"};
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    const auto printed = [](std::string_view text) {
        std::u32string scalars = UnicodeText::toScalars(text);
        std::erase_if(scalars, [](char32_t scalar) { return scalar == U' ' || UnicodeText::isLayoutControl(scalar); });
        return scalars;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int count = length(random); count > 0; --count) {
            text += pieces[pick(random)];
        }
        const std::string line = UnicodeText::singleLine(text);
        ASSERT_TRUE(UnicodeText::isValidUtf8(line)) << text;
        const std::u32string scalars = UnicodeText::toScalars(line);
        ASSERT_TRUE(std::none_of(scalars.begin(), scalars.end(), UnicodeText::isLayoutControl)) << text;
        ASSERT_EQ(printed(line), printed(UnicodeText::sanitizedUtf8(text))) << text;
        ASSERT_EQ(UnicodeText::singleLine(line), line) << text;
    }
}

} // namespace
} // namespace tarn
