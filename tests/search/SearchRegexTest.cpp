// The regular expressions of the search: each option alone and combined,
// lines that a hit never crosses, empty hits, rejected patterns with RE2's
// error and position, and agreement with a plain line-by-line use of RE2,
// which the search's own shortcut (a literal every hit holds) must not change.
#include "SearchRegex.h"

#include <re2/re2.h>

#include <gtest/gtest.h>

#include <random>

namespace {

// TEXT with every hit put in brackets.
std::string Marked(const char *pattern, bool matchCase, bool wholeWords, const std::string &text)
{
    const TSearchRegex regex(QString::fromUtf8(pattern), matchCase, wholeWords);
    std::string out;
    qsizetype at = 0;
    // Copies the text between the previous hit's end and each hit, then the hit in brackets; an
    // empty hit leaves "[]" in place, and returning true keeps the walk going.
    regex.ForEachHit(text, 0, qsizetype(text.size()), [&](const TByteGroups &groups) {
        // Group 0 is the whole hit, with Start and End as byte offsets into TEXT.
        const TByteHit &hit = groups.Group[0];
        out += text.substr(size_t(at), size_t(hit.Start - at)) + "[" +
               text.substr(size_t(hit.Start), size_t(hit.End - hit.Start)) + "]";
        at = hit.End;
        return true;
    });
    // The tail after the last hit; with no hits AT stays 0 and TEXT comes back unchanged.
    return out + text.substr(size_t(at));
}

// Named flags so each table row reads as words rather than bare booleans.
constexpr bool Case = true, AnyCase = false, Words = true, Parts = false;

TEST(SearchRegex, OptionsAloneAndCombined)
{
    // Each row gives a pattern, its two options, a UTF-8 text and that text with every expected
    // hit bracketed; in "ab|abc" with whole words, "ab" inside "abc" fails the word test, so "abc"
    // is taken instead.
    struct TCase {
        const char *what;
        const char *pattern;
        bool matchCase, wholeWords;
        const char *text;
        const char *marked;
    } const cases[] = {
        {"plain", "ab", AnyCase, Parts, "xab AB\nab", "x[ab] [AB]\n[ab]"},
        {"match case", "Ab", Case, Parts, "ab Ab AB", "ab [Ab] AB"},
        {"ignoring case folds beyond ASCII", "\xc3\xa4" "b", AnyCase, Parts, "\xc3\x84" "B \xc3\xa4" "b",
         "[\xc3\x84" "B] [\xc3\xa4" "b]"},
        {"RE2 folds k to the Kelvin sign", "k", AnyCase, Parts, "\xe2\x84\xaa", "[\xe2\x84\xaa]"},
        {"a flag in the pattern", "(?i)ab", Case, Parts, "AB", "[AB]"},
        {"whole words: only ASCII letters bind", "Tag", Case, Words, "Tags xTag Tag1 _Tag_ \xc3\xa4Tag",
         "Tags xTag [Tag]1 _[Tag]_ \xc3\xa4[Tag]"},
        {"whole words take the first alternative that stands alone", "ab|abc", Case, Words, "abc ab", "[abc] [ab]"},
        {"whole words ignoring case", "tag", AnyCase, Words, "TAGS Tag", "TAGS [Tag]"},
        {"whole words: the Kelvin sign is no letter", "elvin", AnyCase, Words, "\xe2\x84\xaa" "elvin x",
         "\xe2\x84\xaa[elvin] x"},
        {"whole words side by side", "a", Case, Words, "a a-a", "[a] [a]-[a]"},
        {"whole words after a quote left open", "\\Qa+", Case, Words, "a+ ba+", "[a+] ba+"},
        {"^ and $ at every line", "^a|b$", Case, Parts, "ab\nba", "[a][b]\nba"},
        {"\\A and \\z at the ends of the text only", "\\Aa|b\\z", Case, Parts, "ab\nab", "[a]b\na[b]"},
        {"\\s never takes a break", "a\\s+b", Case, Parts, "a\nb a  b", "a\nb [a  b]"},
        {"a negated class never takes a break", "a[^x]b", Case, Parts, "a\nb", "a\nb"},
        {"(?s) dot never takes a break", "(?s)a.b", Case, Parts, "a\nb", "a\nb"},
        {"a break in the pattern finds nothing", "a\\nb", Case, Parts, "a\nb", "a\nb"},
        {"empty hits between and after", "x*", Case, Parts, "axb", "[]a[x][]b[]"},
        {"empty lines", "^", Case, Parts, "a\n\nb", "[]a\n[]\n[]b"},
        {"a dot is a character", ".", Case, Parts, "\xc3\xa4" "b", "[\xc3\xa4][b]"},
        {"a hit before the literal every hit holds", "\\w+Create", AnyCase, Parts, "x.MyCreate(TCREATE)",
         "x.[MyCreate]([TCREATE])"},
        {"the literal off a hit does not hide a later one", "\\bfoo\\d", Case, Parts, "xfoo foo1 foo", "xfoo [foo1] foo"},
        {"the literal across lines", "procedure\\s+\\w+\\.Create", AnyCase, Parts,
         "procedure\nx.Create PROCEDURE T.create", "procedure\nx.Create [PROCEDURE T.create]"},
    };
    // The row's description is printed on failure, naming the broken row.
    for (const TCase &c : cases)
        EXPECT_EQ(Marked(c.pattern, c.matchCase, c.wholeWords, c.text), c.marked) << c.what;
}

TEST(SearchRegex, RejectedPatternsKeepRe2sErrorAndPosition)
{
    // In "äb\q" the ä is two UTF-8 bytes but one UTF-16 unit, so the bad escape sits at position
    // 2, not 3.
    struct TCase {
        const char *pattern;
        const char *reason;
        int position; // UTF-16 units from 0
    } const cases[] = {
        {"a(b", "missing ): a(b", 0},
        {"x**", "bad repetition operator: **", 1},
        {"ab[c-", "missing ]: [c-", 2},
        {"\xc3\xa4" "b\\q", "invalid escape sequence: \\q", 2},
        {"(?<n>a)", "invalid perl operator: (?<", 0},
        {"a{2,1}", "invalid repetition size: {2,1}", 1},
        {"a)", "unexpected ): a)", 0},
    };
    for (const TCase &c : cases) {
        // Each pattern must give the same reason and position with and without whole words, so
        // whatever the option adds to the pattern may not shift either.
        for (const bool wholeWords : {false, true}) {
            const TSearchRegex regex(QString::fromUtf8(c.pattern), false, wholeWords);
            ASSERT_TRUE(regex.Error().has_value()) << c.pattern;
            EXPECT_EQ(regex.Error()->Reason.toStdString(), c.reason) << c.pattern;
            EXPECT_EQ(regex.Error()->Position, c.position) << c.pattern;
            // A rejected pattern reports that it does not search.
            EXPECT_FALSE(regex.Searches()) << c.pattern;
        }
    }
    // A null pattern is no error, yet it does not search either.
    const TSearchRegex empty(QString(), false, false);
    EXPECT_FALSE(empty.Error().has_value());
    EXPECT_FALSE(empty.Searches()) << "an empty pattern finds nothing, as an empty text does";
}

// The hits of PATTERN in each line of TEXT on its own, by RE2 directly.
std::vector<std::pair<qsizetype, qsizetype>> LineByLine(const std::string &pattern, bool matchCase,
                                                        const std::string &text)
{
    // The reference: "(?m)" lets ^ and $ match at each line's ends, and since each line is
    // searched alone no hit can cross a break; errors are not logged, as with a bad pattern the
    // loop simply finds nothing.
    RE2::Options options;
    options.set_case_sensitive(matchCase);
    options.set_log_errors(false);
    const RE2 regex("(?m)" + pattern, options);
    std::vector<std::pair<qsizetype, qsizetype>> hits;
    size_t lineStart = 0;
    for (;;) {
        // With no further break, find gives npos and the minimum turns it into the text's end, so
        // the last line is still searched; a text ending in a break thus gets a final empty line,
        // where "^" hits.
        const size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        const std::string line = text.substr(lineStart, lineEnd - lineStart);
        re2::StringPiece hit;
        // Letting FROM reach the line's size finds an empty hit at the line's end, as "x*" does
        // after "b".
        for (size_t from = 0; from <= line.size() && regex.Match(line, from, line.size(), RE2::UNANCHORED, &hit, 1);) {
            // The hit's offset within the line, from the pointer difference.
            const size_t start = size_t(hit.data() - line.data());
            hits.emplace_back(qsizetype(lineStart + start), qsizetype(lineStart + start + hit.size()));
            from = start + hit.size();
            if (hit.empty()) {
                // After an empty hit the next try moves one character on, skipping UTF-8
                // continuation bytes (10xxxxxx): an empty hit before "ä" (two bytes) at 0 moves
                // FROM to 2; this also ends the loop once FROM passes the line.
                for (++from; from < line.size() && (uchar(line[from]) & 0xC0) == 0x80;)
                    ++from;
            }
        }
        if (lineEnd == text.size())
            return hits;
        lineStart = lineEnd + 1;
    }
}

TEST(SearchRegex, AgreesWithSearchingEachLineAlone)
{
    const char *pieces[] = {"a", "b", "A", "x", " ", "\n", "\xc3\xa4", "\xc3\x84", "-", "1", "ab",
                            "procedure", "PROCEDURE", " T.Create", "create", "_"};
    const char *patterns[] = {"a+", "ab|b", "[^x]+", "\\w+", "a\\s*b", "x*", "^a", "b$", "procedure\\s+\\w+\\.create",
                              "\\w+create", "(a)(b)?", ".", "\xc3\xa4+", "\\bab", "c?reate", "(?i)Ab"};
    // A fixed seed makes every round repeat identically, and the failure message names round,
    // pattern, case and text.
    std::mt19937 random(29);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        // Between 0 and 29 pieces, so empty texts and texts of breaks only also occur.
        for (int n = int(random() % 30); n > 0; --n)
            text += pieces[random() % std::size(pieces)];
        const std::string pattern = patterns[random() % std::size(patterns)];
        const bool matchCase = random() % 2;
        // Whole words stay off, as the reference loop has no word test.
        const TSearchRegex regex(QString::fromStdString(pattern), matchCase, false);
        std::vector<std::pair<qsizetype, qsizetype>> found;
        regex.ForEachHit(text, 0, qsizetype(text.size()), [&](const TByteGroups &groups) {
            found.emplace_back(groups.Group[0].Start, groups.Group[0].End);
            return true;
        });
        // Stops at the first round that differs, keeping the output to one case.
        ASSERT_EQ(found, LineByLine(pattern, matchCase, text))
            << "round " << round << " pattern " << pattern << " case " << matchCase << " text '" << text << "'";
    }
}

} // namespace
