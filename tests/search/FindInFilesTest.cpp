// The engine over real folders: the order of files, the folders it leaves
// alone, files that cannot be read, FIFOs, link loops, cancelling, regular
// expressions, and the bound on the bytes its workers hold.
#include "FindInFiles.h"
#include "ResultLine.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Collects every outcome of a started search, calling Take with true each time. It returns only
// after a batch comes back marked Finished, and it copies that batch's files first, so files
// delivered together with the end are not lost.
std::vector<TFileOutcome> Drain(TFindInFiles &search)
{
    std::vector<TFileOutcome> all;
    for (;;) {
        TFindBatch batch = search.Take(true);
        for (TFileOutcome &outcome : batch.Files)
            all.push_back(std::move(outcome));
        if (batch.Finished)
            return all;
    }
}

// Gives each outcome's path relative to ROOT by cutting ROOT and the slash after it, and appends "
// (skipped)" to refused entries. For example, root /tmp/d (6 units) and /tmp/d/aa/x.pas give
// mid(7) = aa/x.pas.
QStringList Names(const std::vector<TFileOutcome> &outcomes, const QString &root)
{
    QStringList names;
    for (const TFileOutcome &outcome : outcomes)
        names << outcome.FileName.mid(root.size() + 1) + (outcome.Skipped ? QStringLiteral(" (skipped)") : QString());
    return names;
}

class FindInFilesTest : public ::testing::Test {
protected:
    // Each test writes into its own new temporary folder, which QTemporaryDir removes with the
    // fixture.
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }
    QString Path(const char *name) const { return Dir.filePath(QString::fromUtf8(name)); }
    // Runs one search over the fixture folder with both leading option flags false, then drains
    // it. The true passed to StartFolder is what lets the ordering test reach the subfolders;
    // tests that pass false keep all their files at the top.
    std::vector<TFileOutcome> SearchFolder(const char *text, const QString &filters, int threads = 2)
    {
        TFindInFiles search({QString::fromUtf8(text), false, false, threads});
        search.StartFolder(Dir.path(), filters, true);
        return Drain(search);
    }
    QTemporaryDir Dir;
};

TEST_F(FindInFilesTest, FilesComeFirstThenFoldersInCaseInsensitiveOrder)
{
    // Every ordering case is here: names that differ only in case (A.pas and b.pas, Sub and sub2),
    // a hidden file, an extension the filter misses, .git and .svn folders, and a folder holding
    // both a file and a deeper folder.
    for (const char *name : {"b.pas", "A.pas", "c.TXT", ".hidden.pas", "Sub/z.pas", "sub2/y.pas", "aa/x.pas",
                             ".git/HEAD.pas", "aa/.svn/e.pas", "aa/deep/w.pas"})
        WriteFile(Path(name), "hit\n");
    const std::vector<TFileOutcome> outcomes = SearchFolder("hit", QStringLiteral("*.pas"));
    // Within each folder its files come before its subfolders, so aa/x.pas precedes aa/deep/w.pas.
    // .hidden.pas is kept while .git and aa/.svn are not entered, and c.TXT fails *.pas.
    EXPECT_EQ(Names(outcomes, Dir.path()),
              QStringList({".hidden.pas", "A.pas", "b.pas", "aa/x.pas", "aa/deep/w.pas", "Sub/z.pas", "sub2/y.pas"}));
    ASSERT_FALSE(outcomes.empty());
    // A result line is the path, the line index from 0, the position from 1 and the line with the
    // hit marked, separated by tabs.
    EXPECT_EQ(outcomes[1].Lines, QStringList(Path("A.pas") + QStringLiteral("\t0\t1\t<B>hit</B>")));
}

TEST_F(FindInFilesTest, FiltersWithStarDotStarSearchEveryFile)
{
    for (const char *name : {"Makefile", "a.pas", "b.x"})
        WriteFile(Path(name), "hit\n");
    // Blanks around the filters are ignored. *.* also matches Makefile, which has no dot, so it
    // stands for every file; without it a name must match one of the listed patterns.
    EXPECT_EQ(Names(SearchFolder("hit", QStringLiteral(" *.*;*.pas ")), Dir.path()),
              QStringList({"a.pas", "b.x", "Makefile"}));
    EXPECT_EQ(Names(SearchFolder("hit", QStringLiteral("*.pas;*.x")), Dir.path()), QStringList({"a.pas", "b.x"}));
}

TEST_F(FindInFilesTest, AnUnreadableFileIsSkippedAndTheSearchGoesOn)
{
    WriteFile(Path("a.pas"), "hit\n");
    WriteFile(Path("z.pas"), "hit\n");
    // Reading one's own memory at offset 0 fails even for root.
    ASSERT_EQ(symlink("/proc/self/mem", Path("m.pas").toLocal8Bit().constData()), 0);
    // An empty filter string searches every file.
    const std::vector<TFileOutcome> outcomes = SearchFolder("hit", QString());
    // The unreadable entry keeps its place in the order, marked skipped with a reason, and z.pas
    // after it is still searched to its one hit.
    EXPECT_EQ(Names(outcomes, Dir.path()), QStringList({"a.pas", "m.pas (skipped)", "z.pas"}));
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_FALSE(outcomes[1].Reason.isEmpty());
    EXPECT_EQ(outcomes[2].Lines.size(), 1);
}

TEST_F(FindInFilesTest, NeitherFifosNorLinkedFoldersAreEntered)
{
    WriteFile(Path("sub/a.pas"), "hit\n");
    ASSERT_EQ(mkfifo(Path("fifo.pas").toLocal8Bit().constData(), 0600), 0);
    // sub/loop points back at the top folder; entering it would walk the tree again without end.
    ASSERT_EQ(symlink("..", Path("sub/loop").toLocal8Bit().constData()), 0);
    ASSERT_EQ(symlink("a.pas", Path("sub/link.pas").toLocal8Bit().constData()), 0);
    // fifo.pas is left out of the folder walk entirely, not even listed as skipped, while a link
    // to a file is searched like the file itself.
    EXPECT_EQ(Names(SearchFolder("hit", QString()), Dir.path()), QStringList({"sub/a.pas", "sub/link.pas"}));

    // Named directly (a project unit), a FIFO is refused without blocking.
    TFindInFiles search({QStringLiteral("hit"), false, false, 1});
    search.StartFiles({Path("fifo.pas")});
    const std::vector<TFileOutcome> outcomes = Drain(search);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].Skipped);
}

TEST_F(FindInFilesTest, AMissingFolderIsReported)
{
    TFindInFiles search({QStringLiteral("x"), false, false, 1});
    // A folder that cannot be listed yields exactly one skipped outcome named by the folder
    // itself, so the consumer learns why nothing came back.
    search.StartFolder(Path("missing"), QString(), true);
    const std::vector<TFileOutcome> outcomes = Drain(search);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].Skipped);
    EXPECT_EQ(outcomes[0].FileName, Path("missing"));
}

// A worker that reaches an entry the walk settled after the consumer took it
// must leave it alone instead of writing before the queue's front.
TEST_F(FindInFilesTest, EntriesSettledByTheWalkAreNeverSearchedAgain)
{
    // The walk settles the missing folder at once while four workers start up, so repeating the
    // round many times gives that race many chances to occur.
    for (int round = 0; round < 500; ++round) {
        TFindInFiles search({QStringLiteral("x"), false, false, 4});
        search.StartFolder(Path("missing"), QString(), true);
        const std::vector<TFileOutcome> outcomes = Drain(search);
        ASSERT_EQ(outcomes.size(), 1u);
        ASSERT_TRUE(outcomes[0].Skipped);
        // Lines that a worker wrote into the already settled entry would show up here.
        ASSERT_TRUE(outcomes[0].Lines.isEmpty());
    }
}

TEST_F(FindInFilesTest, CancellingKeepsAnOrderedPrefix)
{
    QStringList all;
    for (int i = 0; i < 400; ++i) {
        // Three-digit zero padding (f000 to f399) makes the name order equal the creation order
        // kept in ALL.
        const QString name = QStringLiteral("f%1.pas").arg(i, 3, 10, QLatin1Char('0'));
        // The 2000 bytes before each hit give every file some work, so Cancel arrives while files
        // are still pending.
        WriteFile(Dir.filePath(name), QByteArray(2000, 'x') + "\nhit\n");
        all << name;
    }
    TFindInFiles search({QStringLiteral("hit"), false, false, 2});
    // The false keeps the search to the top folder, where all 400 files sit.
    search.StartFolder(Dir.path(), QString(), false);
    std::vector<TFileOutcome> outcomes;
    TFindBatch first = search.Take(true);
    for (TFileOutcome &outcome : first.Files)
        outcomes.push_back(std::move(outcome));
    // The search is cancelled after the first batch; the drain must still reach a batch marked
    // Finished.
    search.Cancel();
    for (TFileOutcome &outcome : Drain(search))
        outcomes.push_back(std::move(outcome));
    const QStringList names = Names(outcomes, Dir.path());
    // Whatever was delivered must be the first N files in order, with no gap where a later file
    // came before an earlier one.
    EXPECT_EQ(names, all.mid(0, names.size()));
    for (const TFileOutcome &outcome : outcomes)
        EXPECT_EQ(outcome.Lines.size(), 1) << "only files searched to the end are handed over";
}

TEST_F(FindInFilesTest, RegexSearchesEveryFile)
{
    WriteFile(Path("a.pas"), "procedure TForm1.Create;\r\nprocedure  X.Free;\r\n");
    // The explicit length of 38 keeps the NUL bytes, which would otherwise end the literal at the
    // first one.
    WriteFile(Path("b.pas"), QByteArray("\xff\xfe" "p\0r\0o\0c\0e\0d\0u\0r\0e\0 \0T\0.\0c\0r\0e\0a\0t\0e\0", 38));
    // The fifth option turns on regular expressions. b.pas matches with a lowercase create, so
    // this search ignores case.
    TFindInFilesOptions options{S("procedure\\s+\\w+\\.Create"), false, false, 2, true};
    TFindInFiles search(options);
    search.StartFolder(Dir.path(), QString(), false);
    const std::vector<TFileOutcome> outcomes = Drain(search);
    ASSERT_EQ(outcomes.size(), 2u);
    // The CR LF of a.pas is not part of the shown line. The second line fails because the name
    // after its dot is Free.
    EXPECT_EQ(outcomes[0].Lines, QStringList(Path("a.pas") + S("\t0\t1\t<B>procedure TForm1.Create</B>;")));
    EXPECT_EQ(outcomes[1].Lines, QStringList(Path("b.pas") + S("\t0\t1\t<B>procedure T.create</B>")));
}

// Lines longer than a worker's block make its buffer grow past its share:
// one worker at a time may, and all together stay within the bound.
TEST_F(FindInFilesTest, BuffersStayWithinTheBytesInFlight)
{
    QStringList all;
    for (int i = 0; i < 24; ++i) {
        const QString name = QStringLiteral("f%1.pas").arg(i, 2, 10, QLatin1Char('0'));
        // Each file has a first line of 12000 to 60000 x's ending in a hit, then a 30000-byte
        // line, then a line holding only hit, so every file has exactly two hits.
        WriteFile(Dir.filePath(name), QByteArray(12000 * (i % 5 + 1), 'x') + " hit\n" + QByteArray(30000, 'y') + "\nhit\n");
        all << name;
    }
    // 256 << 10 is 262144 bytes for three workers, a third of which is 87381. The largest file is
    // 60000 + 5 + 30000 + 5 = 90010 bytes, and its first line alone is longer than that third.
    const qint64 limit = 256 << 10;
    TFindInFiles bounded({S("hit"), false, false, 3, false, limit});
    bounded.StartFolder(Dir.path(), QString(), false);
    const std::vector<TFileOutcome> outcomes = Drain(bounded);
    EXPECT_EQ(Names(outcomes, Dir.path()), all);
    for (const TFileOutcome &outcome : outcomes)
        EXPECT_EQ(outcome.Lines.size(), 2) << outcome.FileName.toStdString();
    // A peak of zero would mean the counter was never fed, and the upper check would then pass
    // without meaning anything.
    EXPECT_GT(bounded.PeakBytesInFlight(), 0);
    EXPECT_LE(bounded.PeakBytesInFlight(), limit);
}

// The bytes tolvane-cli writes, made on the workers, say what the find
// list's strings say: the same lines, or the grep line of each.
TEST_F(FindInFilesTest, Utf8FormsAreTheFindListLinesOrTheirGrepLines)
{
    // a.pas holds a < and a tab inside a hit line and Tag in another case than tag. b.pas and
    // c.pas hold non-ASCII bytes, and none.pas has no hit.
    WriteFile(Path("a.pas"), "if a<b then\tTag(x);\r\n  \xc3\xa4 tag\r\n");
    WriteFile(Path("b.pas"), "tag \xe4\x80 <tag>\n");
    WriteFile(Path("c.pas"), QByteArray("\xff\xfe" "t\0a\0g\0<\0\xa4\0", 12));
    WriteFile(Path("none.pas"), "nothing\n");
    // A plain text and an equivalent expression are each run once per result form.
    for (const bool regex : {false, true}) {
        const auto search = [&](TResultForm form) {
            TFindInFilesOptions options{S(regex ? "t.g" : "tag"), false, false, 2, regex};
            options.Form = form;
            TFindInFiles find(options);
            find.StartFolder(Dir.path(), QString(), false);
            return Drain(find);
        };
        const std::vector<TFileOutcome> strings = search(TResultForm::FindList);
        const std::vector<TFileOutcome> listed = search(TResultForm::FindListUtf8);
        const std::vector<TFileOutcome> grep = search(TResultForm::GrepUtf8);
        ASSERT_EQ(strings.size(), 4u);
        ASSERT_EQ(listed.size(), 4u);
        ASSERT_EQ(grep.size(), 4u);
        for (size_t i = 0; i < strings.size(); ++i) {
            QByteArray expectedList, expectedGrep;
            // The expected bytes are built from the FindList strings: each line as UTF-8 plus a
            // newline, or its HitLine plus a newline.
            for (const QString &line : strings[i].Lines) {
                expectedList += line.toUtf8() + '\n';
                expectedGrep += HitLine(line).toUtf8() + '\n';
            }
            EXPECT_EQ(listed[i].Utf8Lines, expectedList) << strings[i].FileName.toStdString();
            EXPECT_EQ(grep[i].Utf8Lines, expectedGrep) << strings[i].FileName.toStdString();
            // Hits counts the result lines in every form, so none.pas gives zero.
            EXPECT_EQ(grep[i].Hits, strings[i].Lines.size());
            EXPECT_EQ(strings[i].Hits, strings[i].Lines.size());
        }
        // Both Tag and tag in a.pas are hits in each run.
        EXPECT_EQ(strings[0].Lines.size(), 2) << "regex " << regex;
    }
}

TEST(FindInFilesPaths, TheFolderPrefixIsAbsoluteAndClean)
{
    // The root gives an empty prefix, not a slash. A trailing slash, . and .. are removed, and a
    // relative name is made absolute.
    EXPECT_EQ(SearchFolderPrefix(QStringLiteral("/")), QString());
    EXPECT_EQ(SearchFolderPrefix(QStringLiteral("/usr/share/")), QStringLiteral("/usr/share"));
    EXPECT_EQ(SearchFolderPrefix(QStringLiteral("/usr/./lib/../share")), QStringLiteral("/usr/share"));
    EXPECT_TRUE(SearchFolderPrefix(QStringLiteral("rel")).endsWith(QStringLiteral("/rel")));
    EXPECT_TRUE(SearchFolderPrefix(QStringLiteral("rel")).startsWith(u'/'));
}

} // namespace
