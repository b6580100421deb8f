// Quick open's ranking: a table of queries over one list of files, with
// the order each must give.
#include "QuickMatch.h"

#include <gtest/gtest.h>

namespace {

// Builds a matcher from full paths, with the part after the last slash as each item's name.
TQuickMatcher Matcher(const std::vector<const char *> &paths)
{
    std::vector<TQuickItem> items;
    for (const char *path : paths) {
        const QString text = QString::fromUtf8(path);
        items.push_back({text.section(QLatin1Char('/'), -1), text});
    }
    TQuickMatcher matcher;
    matcher.Assign(std::move(items));
    return matcher;
}

// Rank returns item indices, at most LIMIT of them, in rank order; these are mapped back to paths
// for the comparison.
QStringList Ranked(const TQuickMatcher &matcher, const char *query, const QStringList &recent = {}, int limit = 10)
{
    QStringList paths;
    for (const int index : matcher.Rank(QString::fromUtf8(query), recent, limit))
        paths.append(matcher.Item(index).Path);
    return paths;
}

// A table row: the rule under test, the files, the query, the recently opened paths (most recent
// first) and the expected order, which leaves out files that do not match.
struct TRankCase {
    const char *Rule;
    std::vector<const char *> Files;
    const char *Query;
    std::vector<const char *> Recent;
    std::vector<const char *> Expected;
};

// Recency only breaks ties: a shorter path still beats a recent one. Überblick matches "üb" while
// Ueber does not, so ü is not taken as "ue".
const TRankCase RankCases[] = {
    {"letters in order, case ignored; others left out",
     {"/a/MainForm.pas", "/a/Formatter.pas", "/a/Mixed.pas"}, "mfo", {}, {"/a/MainForm.pas"}},
    {"the exact name first, by its name without extension too",
     {"/a/UnitsList.pas", "/a/Units.pas", "/a/Unit.pas"}, "unit", {}, {"/a/Unit.pas", "/a/Units.pas", "/a/UnitsList.pas"}},
    {"a prefix before letters elsewhere",
     {"/a/AFormX.pas", "/a/FormX.pas"}, "form", {}, {"/a/FormX.pas", "/a/AFormX.pas"}},
    {"more letters on word starts first: CamelCase and _",
     {"/a/Hashtable.pas", "/a/HelperTools.pas", "/a/help_tool.pas"}, "ht", {},
     {"/a/help_tool.pas", "/a/HelperTools.pas", "/a/Hashtable.pas"}},
    {"the last capital of a run before a small letter starts a word",
     {"/a/Htmlparser.pas", "/a/HTMLParser.pas"}, "hp", {}, {"/a/HTMLParser.pas", "/a/Htmlparser.pas"}},
    {"then the shorter path",
     {"/a/deep/er/Tool.pas", "/a/Tool.pas"}, "tool", {}, {"/a/Tool.pas", "/a/deep/er/Tool.pas"}},
    {"recently opened first among equals, most recent first",
     {"/a/Tool.pas", "/b/Tool.pas", "/c/Tool.pas"}, "tool", {"/c/Tool.pas", "/b/Tool.pas"},
     {"/c/Tool.pas", "/b/Tool.pas", "/a/Tool.pas"}},
    {"recency never beats a shorter path",
     {"/a/Tool.pas", "/bb/Tool.pas"}, "tool", {"/bb/Tool.pas"}, {"/a/Tool.pas", "/bb/Tool.pas"}},
    {"spaces in the query are ignored", {"/a/MainForm.pas"}, "main form", {}, {"/a/MainForm.pas"}},
    {"an empty query matches nothing", {"/a/MainForm.pas"}, " ", {}, {}},
    {"letters beyond ASCII fold too", {"/a/Überblick.pas", "/a/Ueber.pas"}, "üb", {}, {"/a/Überblick.pas"}},
};

class QuickRank : public ::testing::TestWithParam<TRankCase> {};

TEST_P(QuickRank, Orders)
{
    const TRankCase &rankCase = GetParam();
    QStringList recent, expected;
    for (const char *path : rankCase.Recent)
        recent.append(QString::fromUtf8(path));
    for (const char *path : rankCase.Expected)
        expected.append(QString::fromUtf8(path));
    EXPECT_EQ(Ranked(Matcher(rankCase.Files), rankCase.Query, recent), expected) << rankCase.Rule;
}

// Names the generated tests Case0, Case1 and so on by their index in RankCases, because the rule
// texts contain spaces.
INSTANTIATE_TEST_SUITE_P(QuickMatch, QuickRank, ::testing::ValuesIn(RankCases),
                         [](const ::testing::TestParamInfo<TRankCase> &info) {
                             return "Case" + std::to_string(info.index);
                         });

TEST(QuickMatch, LimitKeepsTheBest)
{
    std::vector<const char *> files{"/a/Zeta.pas", "/a/Alpha.pas", "/a/Beta.pas", "/a/A.pas"};
    const TQuickMatcher matcher = Matcher(files);
    // All four names contain an a. With a limit of 2, only the exact A.pas and the prefix
    // Alpha.pas remain, and a limit of 0 gives nothing.
    EXPECT_EQ(Ranked(matcher, "a", {}, 2), QStringList({"/a/A.pas", "/a/Alpha.pas"}));
    EXPECT_TRUE(Ranked(matcher, "a", {}, 0).isEmpty());
}

TEST(QuickMatch, AssignReplacesTheNames)
{
    TQuickMatcher matcher = Matcher({"/a/One.pas"});
    // Assign drops the earlier items, so One no longer matches.
    matcher.Assign({{QStringLiteral("Two"), QStringLiteral("/b/Two.pas")}});
    EXPECT_TRUE(Ranked(matcher, "one").isEmpty());
    EXPECT_EQ(Ranked(matcher, "two"), QStringList{QStringLiteral("/b/Two.pas")});
}

} // namespace
