// The matching rules: ASCII-only case folding and the whole-word test.
#include "SearchMatch.h"

#include <gtest/gtest.h>

namespace {

// Short name used by the table strings, which are UTF-8 literals.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(SearchMatch, FoldsAsciiLettersOnly)
{
    // Only a to z change case; umlauts, sharp s, e acute, digits, underscore and brace pass
    // through.
    EXPECT_EQ(AsciiUpper(S("begin äöü ÄÖÜ ß é 1_z{")), S("BEGIN äöü ÄÖÜ ß é 1_Z{"));
    EXPECT_EQ(AsciiUpper(QString()), QString());
}

TEST(SearchMatch, WholeWordsNeedNoAsciiLetterBesideTheHit)
{
    struct TCase {
        const char *line;
        // Counts from 1, so position 0 in the last case lies before the text and never gives a
        // whole word.
        int position; // of "Tag", from 1
        bool whole;
    } const cases[] = {
        {"Tags", 1, false},   {"xTag", 2, false},  {"Tag1", 1, true},      {"_Tag_", 2, true},
        {"Tag", 1, true},     {"(Tag)", 2, true},  {"äTagö", 2, true},     {"zTag", 2, false},
        {"Tag;", 1, true},    {"ATag", 2, false},  {"Tag\tx", 1, true},    {"Tag", 0, false},
    };
    // A digit, underscore, bracket, tab or ä beside the hit still leaves it whole.
    for (const TCase &c : cases)
        EXPECT_EQ(IsWholeWord(S(c.line), c.position, 3), c.whole) << c.line << " at " << c.position;
}

} // namespace
