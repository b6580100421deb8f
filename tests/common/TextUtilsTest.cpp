/*
 * Table tests of the text helpers: removing and undoubling characters, keeping digits, saturating
 * number parsing, matching and counting lines.
 */
#include "TextUtils.h"

#include <gtest/gtest.h>

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(TextUtils, RemoveChar)
{
    // With false only the first occurrence is removed; with true all of them.
    EXPECT_EQ(RemoveChar(S("a*b*c"), QLatin1Char('*'), false), S("ab*c"));
    EXPECT_EQ(RemoveChar(S("a*b*c"), QLatin1Char('*'), true), S("abc"));
    EXPECT_EQ(RemoveChar(S("abc"), QLatin1Char('*'), true), S("abc"));
    EXPECT_EQ(RemoveChar(S("\r\n1\r\n"), QLatin1Char('\r'), true), S("\n1\n"));
}

TEST(TextUtils, UndoubleChar)
{
    struct Case {
        const char *text, *pair, *expected;
    };
    // Pairs are replaced from the left without overlap: "<<<<" gives "<<" and "<<<" gives "<<",
    // its lone last "<" kept. A pair argument of other than two equal characters, or one that does
    // not occur, leaves the text unchanged.
    for (const Case &c : {Case{"a<<b", "<<", "a<b"}, Case{"<<<<", "<<", "<<"}, Case{"<<<", "<<", "<<"},
                          Case{"<a<", "<<", "<a<"}, Case{"a<<b", "<>", "a<<b"}, Case{"a<<b", "<", "a<<b"},
                          Case{"a<<b", "<<<", "a<<b"}, Case{"", "<<", ""}})
        EXPECT_EQ(UndoubleChar(S(c.text), S(c.pair)), S(c.expected)) << c.text << " / " << c.pair;
}

TEST(TextUtils, KeepDigits)
{
    struct Case {
        const char *text, *expected;
    };
    // Everything but digits is dropped, a sign is kept only as the first character after leading
    // blanks ("1-2" and "a-1" lose theirs), and text without digits gives "0".
    for (const Case &c : {Case{" 12a3 ", "123"}, Case{"$FF", "0"}, Case{"", "0"}, Case{"-", "0"},
                          Case{"+", "0"}, Case{"-12", "-12"}, Case{"+7", "+7"}, Case{"1-2", "12"},
                          Case{"a-1", "1"}, Case{"\t 10 pt", "10"}, Case{"\xd9\xa3", "0"}})
        EXPECT_EQ(KeepDigits(S(c.text)), S(c.expected)) << c.text;
}

TEST(TextUtils, DigitsValueSaturatesInsteadOfOverflowing)
{
    struct Case {
        const char *text;
        std::optional<int32_t> expected;
    };
    // No digit at all gives no value; anything beyond the int32 range is clamped to its limits
    // instead of wrapping.
    const Case cases[] = {
        {"12pt", 12}, {" -5 ", -5}, {"+7", 7}, {"0", 0}, {"abc", std::nullopt}, {"", std::nullopt},
        {"-", std::nullopt}, {"2147483647", 2147483647}, {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1}, {"-2147483649", -2147483647 - 1},
        {"99999999999999999999999999", 2147483647}, {"-99999999999999999999999999", -2147483647 - 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DigitsValue(S(c.text)), c.expected) << c.text;
}

TEST(TextUtils, TextMatches)
{
    struct Case {
        const char *a, *b;
        int options;
        bool expected;
    };
    // By default the whole texts must match regardless of case, with case folding ("straße"
    // matches "STRASSE"); tmWithin instead asks whether the first occurs in the second.
    for (const Case &c : {Case{"begin", "BEGIN", 0, true}, Case{"begin", "BEGIN", tmCaseSensitive, false},
                          Case{"straße", "STRASSE", 0, true}, Case{"äb", "ÄB", 0, true},
                          Case{"gin", "BEGIN", tmWithin, true}, Case{"gin", "BEGIN", tmWithin | tmCaseSensitive, false},
                          Case{"GIN", "BEGIN", tmWithin | tmCaseSensitive, true}, Case{"begin", "gin", tmWithin, false},
                          Case{"", "", 0, true}, Case{"a", "", 0, false}})
        EXPECT_EQ(TextMatches(S(c.a), S(c.b), c.options), c.expected) << c.a << " / " << c.b << " / " << c.options;
}

TEST(TextUtils, CountTextLinesSkipsBlankLines)
{
    // Lines holding only blanks or control characters are not counted: "begin", "  end;  " and
    // "\x0c x" make three.
    const QStringList lines{S("begin"), S(""), S("   "), S("\t\x01"), S("  end;  "), S("\x0c x")};
    EXPECT_EQ(CountTextLines(lines), 3);
    EXPECT_EQ(CountTextLines({}), 0);
}

} // namespace
