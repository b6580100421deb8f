/*
 * Table tests of the path helpers on "/"-separated paths, each case pairing an input with the
 * expected result.
 */
#include "PathUtils.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *input;
    const char *expected;
};

// Runs one helper over each case and prints the input on a failure.
void ExpectEach(QString (*helper)(const QString &), std::initializer_list<Case> cases)
{
    for (const Case &c : cases)
        EXPECT_EQ(helper(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << "input: " << c.input;
}

TEST(PathUtils, AppendBackslash)
{
    // Exactly one separator is added when it is missing; an empty path becomes "/".
    ExpectEach(AppendBackslash, {{"", "/"}, {"/", "/"}, {"/a", "/a/"}, {"/a/", "/a/"}, {"a", "a/"}});
}

TEST(PathUtils, RemoveBackslashKeepsTheRoot)
{
    // Only one trailing separator goes, and the root "/" stays as it is.
    ExpectEach(RemoveBackslash,
               {{"", ""}, {"/", "/"}, {"/a/", "/a"}, {"/a", "/a"}, {"a/b/", "a/b"}, {"/a//", "/a/"}});
}

TEST(PathUtils, FileNamePart)
{
    ExpectEach(FileNamePart, {{"", ""}, {"/", ""}, {"/a/b.pas", "b.pas"}, {"b.pas", "b.pas"}, {"/a/", ""}});
}

TEST(PathUtils, ParentFolder)
{
    // The parent keeps its trailing separator, the root is its own parent, and a bare name has an
    // empty parent.
    ExpectEach(ParentFolder, {{"/a/b/", "/a/"},
                              {"/a/b", "/a/"},
                              {"/a", "/"},
                              {"/", "/"},
                              {"name", ""},
                              {"", ""},
                              {"a/b", "a/"}});
}

TEST(PathUtils, FileExtensionIsTheFinalOneOfTheLastElement)
{
    // Only the last path element is looked at, so a dot in a folder name never counts; "name."
    // gives ".".
    ExpectEach(FileExtension, {{"/a.pas.d/b.pas", ".pas"},
                               {"/a.pas.d/b", ""},
                               {"Unit1.Pas", ".Pas"},
                               {"name", ""},
                               {"name.", "."},
                               {"x.tar.gz", ".gz"},
                               {"", ""}});
    // The same extension, upper-cased.
    EXPECT_EQ(UpperExtension(QStringLiteral("/p/page.html")), QStringLiteral(".HTML"));
}

TEST(PathUtils, StripExtensionRemovesOnlyTheFinalExtension)
{
    ExpectEach(StripExtension, {{"/a.pas.d/b.pas", "/a.pas.d/b"},
                                {"/a.pas.d/b", "/a.pas.d/b"},
                                {"b.tar.gz", "b.tar"},
                                {"", ""},
                                {"/x/", "/x/"}});
}

TEST(PathUtils, ChangeExtension)
{
    EXPECT_EQ(ChangeExtension(QStringLiteral("/p/Unit1.pas"), QStringLiteral(".dfm")), QStringLiteral("/p/Unit1.dfm"));
    EXPECT_EQ(ChangeExtension(QStringLiteral("/p.d/Unit1"), QStringLiteral(".txt")), QStringLiteral("/p.d/Unit1.txt"));
    // An empty new extension removes the old one.
    EXPECT_EQ(ChangeExtension(QStringLiteral("a.b"), QString()), QStringLiteral("a"));
}

} // namespace
