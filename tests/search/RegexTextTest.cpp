// A decoded text searched by a regular expression: positions in UTF-16
// units with every kind of line break, searching forward and backward from
// any position, ranges, and the replacement text with its groups.
#include "RegexText.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

// "start+length" of each hit.
std::string Listed(const std::vector<TTextHit> &hits)
{
    std::string out;
    // A space goes before every hit but the first; no hits give an empty string.
    for (const TTextHit &hit : hits)
        out += (out.empty() ? "" : " ") + std::to_string(hit.Start) + "+" + std::to_string(hit.Length);
    return out;
}

std::string Listed(const std::optional<TTextHit> &hit)
{
    // An absent hit reads none, which keeps "no hit" distinct from an empty list of hits.
    return hit ? Listed(std::vector<TTextHit>{*hit}) : "none";
}

TEST(RegexText, PositionsCountUtf16UnitsAndEveryBreak)
{
    // a umlaut, a character outside the BMP, CR LF, a lone CR and a lone LF
    const QString text = S("\xc3\xa4\xf0\x9f\x98\x80x\r\nyx\rx\nx");
    // Indices in this text: the letter at 0, the pair at 1 and 2, x at 3, CR LF at 4 and 5, y at
    // 6, x at 7, CR at 8, x at 9, LF at 10 and x at 11, for a size of 12.
    const TSearchRegex x(S("x"), true, false), any(S("."), true, false);
    const TRegexText searched(text, x);
    EXPECT_EQ(Listed(searched.Hits(0, text.size())), "3+1 7+1 9+1 11+1");
    // The dot takes the pair as one character of length 2 and stops at 6, before CR LF.
    EXPECT_EQ(Listed(TRegexText(text, any).Hits(0, 6)), "0+1 1+2 3+1");
    // CR LF, the lone CR and the lone LF each end one line, which gives four lines.
    ASSERT_EQ(searched.LineCount(), 4);
    EXPECT_EQ(searched.LineOf(5), 0) << "a break belongs to the line it ends";
    EXPECT_EQ(searched.LineOf(6), 1);
    EXPECT_EQ(searched.LineStart(2), 9);
    EXPECT_EQ(searched.LineText(1).toString(), S("yx"));
}

TEST(RegexText, FindsForwardFromAnyPosition)
{
    // Indices: a 0, b 1, CR 2, LF 3, the pair 4 and 5, a 6, b 7, for a size of 8.
    const QString text = S("ab\r\n\xf0\x9f\x98\x80" "ab");
    const TSearchRegex ab(S("ab"), true, false), words(S("b"), true, true), empty(S("$"), true, false);
    struct TCase {
        const char *what;
        const TSearchRegex &regex;
        qsizetype from;
        const char *hit;
    } const cases[] = {
        {"at a hit", ab, 0, "0+2"},
        {"inside a hit", ab, 1, "6+2"},
        {"inside CR LF", ab, 3, "6+2"},
        {"inside a surrogate pair", ab, 5, "6+2"},
        {"past the end", ab, 99, "none"},
        {"whole words right after a non-letter", words, 1, "none"},
        {"an empty hit at the end of a line", empty, 0, "2+0"},
        {"an empty hit at the end of the text", empty, 3, "8+0"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Listed(TRegexText(text, c.regex).FindForward(c.from)), c.hit) << c.what;
    const QString spaced = S("x b");
    // From 2 the b follows a blank, so it is a whole word. From 1 in the first text the b follows
    // the a, which gives no hit even though the search starts at the b.
    EXPECT_EQ(Listed(TRegexText(spaced, words).FindForward(2)), "2+1") << "the non-letter before FROM counts";
}

TEST(RegexText, SearchingBackwardStepsThroughTheForwardHitsInReverse)
{
    const QString text = S("aaa ab\r\n\r\nxaay a\rab");
    // The patterns include ones that match empty text (a*, ^|b), a word boundary and an inline
    // case flag.
    for (const char *pattern : {"aa", "a*", "^|b", "\\ba", "(?i)A.?"}) {
        const TSearchRegex regex(S(pattern), true, false);
        const TRegexText searched(text, regex);
        std::vector<TTextHit> backward;
        // Each step searches backward from the start of the previous hit. Inserting at the front
        // turns the sequence back into ascending order.
        for (std::optional<TTextHit> hit = searched.FindBackward(text.size()); hit;
             hit = searched.FindBackward(hit->Start))
            backward.insert(backward.begin(), *hit);
        // An empty hit at the end is where the backward search starts: stepped over.
        std::vector<TTextHit> forward = searched.Hits(0, text.size());
        if (!forward.empty() && forward.back().Start == text.size())
            forward.pop_back();
        EXPECT_EQ(Listed(backward), Listed(forward)) << pattern;
    }
}

TEST(RegexText, RangesEndBeforeTheLineTheyReach)
{
    // Indices: a 0, b 1, CR 2, LF 3, CR 4, LF 5, a 6, b 7.
    const QString text = S("ab\r\n\r\nab");
    const TSearchRegex lineStart(S("^"), true, false);
    const TRegexText searched(text, lineStart);
    EXPECT_EQ(Listed(searched.Hits(0, text.size())), "0+0 4+0 6+0");
    // The line start at 4 equals the range end, so it is left out.
    EXPECT_EQ(Listed(searched.Hits(0, 4)), "0+0") << "a range ending after CR LF";
    EXPECT_EQ(Listed(searched.Hits(1, 7)), "4+0 6+0");
    const TSearchRegex ab(S("ab"), true, false);
    // The ab at 0 starts before 1, and the ab at 6 ends at 8, past 7.
    EXPECT_EQ(Listed(TRegexText(text, ab).Hits(1, 7)), "") << "hits reaching past either end are left out";
}

TEST(RegexText, TheLastLineEndsAtAFinalBreak)
{
    const TSearchRegex end(S("a\\z|^$"), true, false);
    // No new line begins after a final CR LF, so the a ends the text and ^$ finds nothing at 3.
    EXPECT_EQ(Listed(TRegexText(S("a\r\n"), end).Hits(0, 3)), "0+1");
    // Indices a 0, CR 1, LF 2, CR 3, LF 4: the empty line between the breaks starts at 3, and none
    // follows the last break.
    EXPECT_EQ(Listed(TRegexText(S("a\r\n\r\n"), end).Hits(0, 5)), "3+0");
    EXPECT_EQ(Listed(TRegexText(S(""), end).Hits(0, 0)), "") << "an empty text has no line";
    EXPECT_EQ(Listed(TRegexText(S("a"), end, false, true).Hits(0, 1)), "") << "the text goes on";
    const TSearchRegex start(S("\\Aa"), true, false);
    EXPECT_EQ(Listed(TRegexText(S("a"), start, true).Hits(0, 1)), "") << "the text began before";
}

TEST(RegexText, ReplacementsPutInGroupsBreaksAndTabs)
{
    struct TCase {
        const char *pattern;
        const char *replaceWith;
        const char *replacement;
    } const cases[] = {
        {"(\\w+)=([^;]*)", "\\2=\\1", "b\xc3\xa4=a1"},
        {"(\\w+)=([^;]*)", "<\\0>", "<a1=b\xc3\xa4>"},
        {"(\\w+)=([^;]*)", "x\\ny\\tz\\\\", "x\ny\tz\\"},
        {"(\\w+)=([^;]*)", "\\q \\9 \\", "\\q  \\"},
        {"(\\w+)=(x)?", "[\\2]", "[]"},
        {"()()()()()()()()(a1)", "\\9\\9\\1", "a1a1"},
    };
    const QString text = S("  a1=b\xc3\xa4;");
    for (const TCase &c : cases) {
        const TSearchRegex regex(S(c.pattern), true, false);
        const QString with = S(c.replaceWith);
        // Passing the replace text makes each hit carry its Replacement.
        const std::vector<TTextHit> hits = TRegexText(text, regex).Hits(0, text.size(), &with);
        ASSERT_EQ(hits.size(), 1u) << c.pattern;
        EXPECT_EQ(hits[0].Replacement, S(c.replacement)) << c.pattern << " -> " << c.replaceWith;
    }
}

TEST(RegexText, AnUnpairedSurrogateIsOneCharacter)
{
    const QString text = S("a") + QChar(0xD800) + S("b");
    const TSearchRegex regex(S("a(.)b"), true, false);
    const QString with = S("\\1");
    const std::vector<TTextHit> hits = TRegexText(text, regex).Hits(0, text.size(), &with);
    ASSERT_EQ(hits.size(), 1u);
    // The dot takes the lone unit between a and b as one character, so the hit spans 3 units.
    EXPECT_EQ(Listed(hits), "0+3");
    EXPECT_EQ(hits[0].Replacement, QString(QChar(0xD800))) << "the group copies the text's own unit";
}

} // namespace
