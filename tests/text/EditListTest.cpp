/*
 * Covers TEditList: splitting text into lines at every break kind, change notifications, loading,
 * saving and encoding with their error reports, keeping a file's break style, position lookups
 * across many edits, and Assign. The random cases compare ReplaceText and the positions of each
 * line with the same edit done on the whole text as one string.
 */
#include "EditList.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "LineListFixtures.h"

namespace {

TEST(EditList, SetTextSplitsAtEveryBreakKind)
{
    struct Case { QString text; QStringList lines; };
    // CR, LF and CRLF each end a line, and a final break adds no empty line. "a\n\r" is LF then
    // CR, two breaks, and empty text has no lines.
    const Case cases[] = {{"abc", {"abc"}},          {"abc\r\n", {"abc"}},    {"", {}},
                          {"\r\n", {""}},            {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
                          {"a\n\r", {"a", ""}},       {"a\r\r\n", {"a", ""}},  {"\n\n", {"", ""}}};
    for (const Case &c : cases) {
        TEditList list;
        list.SetText(c.text);
        EXPECT_EQ(Lines(list), c.lines) << c.text.toStdString();
    }
    TEditList list;
    list.Add("abc");
    // Text puts CRLF after every line, so TextLength is 3 + 2.
    EXPECT_EQ(list.Text(), "abc\r\n");
    EXPECT_EQ(list.TextLength(), 5);
}

TEST(EditList, ChangeNotificationOncePerChangeWithTheLinesItReplaced)
{
    TEditList list;
    QStringList log;
    // Each entry reads first line, lines removed and lines added.
    list.OnChange = [&](const TLineSplice &c) { log << QString("%1-%2+%3").arg(c.First).arg(c.Removed).arg(c.Added); };
    list.Add("a");
    list.Put(0, "b");
    list.SetText("x\r\ny");
    list.ReplaceText(1, 0, "z");
    list.ReplaceText(0, 4, "1\r\n2\r\n3");
    list.Delete(0);
    list.Insert(1, "d");
    list.Clear();
    EXPECT_EQ(log, (QStringList{"0-0+1", "0-1+1", "0-1+2", "0-1+1", "0-2+3", "0-1+0", "1-0+1", "0-3+0"}));
    log.clear();
    // Calls that change nothing send no notification: an index out of range, and clearing a list
    // that is already empty.
    list.Put(7, "out of range");
    list.Delete(-1);
    list.Clear();
    EXPECT_TRUE(log.isEmpty());
}

TEST(EditList, FailedLoadKeepsTheLinesAndSaysWhy)
{
    TEditList list;
    list.Add("kept");
    EXPECT_FALSE(list.LoadFromFile("/nonexistent/folder/file.pas"));
    EXPECT_TRUE(list.ErrorString().contains("file.pas"));
    EXPECT_EQ(list.Error().Kind, TFileError::Open);
    EXPECT_EQ(list.Error().Path, "/nonexistent/folder/file.pas");
    EXPECT_FALSE(list.Error().Reason.isEmpty());
    // A failed load leaves the lines as they were.
    EXPECT_EQ(Lines(list), QStringList{"kept"});
}

TEST(EditList, RefusesAFileTooLargeForTextPositions)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("huge.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(TEditList::MaxFileSize + 1)); // sparse: no disk or memory is used
    file.close();
    TEditList list;
    list.Add("kept");
    EXPECT_FALSE(list.LoadFromFile(file.fileName()));
    EXPECT_TRUE(list.ErrorString().contains("cannot be edited")) << list.ErrorString().toStdString();
    // The error records the path, the actual size and the limit as well as its kind.
    EXPECT_EQ(list.Error().Kind, TFileError::TooLarge);
    EXPECT_EQ(list.Error().Path, file.fileName());
    EXPECT_EQ(list.Error().Size, TEditList::MaxFileSize + 1);
    EXPECT_EQ(list.Error().Limit, TEditList::MaxFileSize);
    EXPECT_EQ(Lines(list), QStringList{"kept"});
}

TEST(EditList, SaveRefusesCharactersTheEncodingCannotHold)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("w.txt");
    TEditList list;
    list.Decode(QByteArray("caf\xE9\r\nok\r\n"));
    ASSERT_EQ(list.Format().Encoding, TTextEncoding::Windows1252);
    list.Insert(1, QString("arrow ") + QChar(0x2192));
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    EXPECT_FALSE(list.SaveToFile(file));
    EXPECT_EQ(list.ErrorLine(), 2);
    EXPECT_TRUE(list.ErrorString().contains("Line 2")) << list.ErrorString().toStdString();
    EXPECT_EQ(list.Error().Kind, TFileError::Unencodable);
    EXPECT_EQ(list.Error().Path, file);
    EXPECT_EQ(list.Error().Char, char32_t(0x2192));
    EXPECT_EQ(list.Error().Encoding, "Windows-1252");
    EXPECT_EQ(QFile(file).size(), 0) << "nothing may be written";

    TTextFileFormat format = list.Format();
    format.Encoding = TTextEncoding::Utf8;
    list.SetFormat(format);
    EXPECT_TRUE(list.SaveToFile(file));
    // A successful save resets the error line to 0.
    EXPECT_EQ(list.ErrorLine(), 0);
}

TEST(EditList, NewTextSavesAsUtf8WithCrLf)
{
    TEditList list;
    list.SetText(QString("a\nb") + QChar(0x00E9));
    QByteArray bytes;
    ASSERT_TRUE(list.Encode(bytes));
    // UTF-8 with no byte order mark, and a CRLF after each line, the last one included.
    EXPECT_EQ(bytes, "a\r\nb\xC3\xA9\r\n");
}

TEST(EditList, EditedFileKeepsItsLineBreakStyle)
{
    TEditList list;
    list.Decode(QByteArray("one\ntwo"));
    list.ReplaceText(3, 0, "\r\nmid"); // a line inserted after the first
    list.Add("end");
    QByteArray bytes;
    ASSERT_TRUE(list.Encode(bytes));
    // A file read with LF breaks and no final break is written the same way, inserted and added
    // lines included.
    EXPECT_EQ(bytes, "one\nmid\ntwo\nend");
}

TEST(EditList, ReplaceTextMatchesTheWholeTextRebuild)
{
    const QString pieces[] = {"", "a", "xy", "\r", "\n", "\r\n", "q\r\nw", "\n\r", "e\r"};
    QRandomGenerator random(4242);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        for (int n = random.bounded(8); n > 0; --n)
            text += pieces[random.bounded(9)];
        TEditList list;
        list.SetText(text);
        const QString before = list.Text();
        // pos and len are drawn so that the replaced span always lies inside the text.
        const int pos = random.bounded(before.size() + 1);
        const int len = random.bounded(before.size() - pos + 1);
        const QString insert = pieces[random.bounded(9)];
        list.ReplaceText(pos, len, insert);
        // The expected lines come from doing the same replacement on the whole string and
        // splitting the result again.
        const QStringList expected = SplitLikeAStringList(QString(before).replace(pos, len, insert));
        ASSERT_EQ(Lines(list), expected) << before.toStdString() << " @" << pos << '+' << len;
        ASSERT_EQ(list.TextRange(0, list.TextLength()), list.Text());
    }
}

// A long list of edits forces the line storage to split and merge internally; afterwards each line
// must start at the sum of the lengths before it.
TEST(EditList, LongDocumentPositionsStayConsistentAcrossBlockSplitsAndMerges)
{
    TEditList list;
    QStringList lines;
    for (int i = 0; i < 3000; ++i)
        lines << QString(i % 7, QChar(u'a' + i % 26));
    list.InsertLines(0, lines);
    QRandomGenerator random(7);
    for (int step = 0; step < 2000; ++step) {
        const int at = random.bounded(list.Count());
        if (random.bounded(2))
            list.InsertLines(at, {QString(random.bounded(5), u'n'), "m"});
        else
            list.Delete(at);
    }
    int pos = 0;
    for (int i = 0; i < list.Count(); ++i) {
        ASSERT_EQ(list.PositionOfLine(i), pos) << i;
        ASSERT_EQ(list.LineAtPosition(pos), i);
        // Both characters of a line's CRLF still belong to that line.
        ASSERT_EQ(list.LineAtPosition(pos + list.LineLength(i) + 1), i);
        pos += list.LineLength(i) + 2;
    }
    EXPECT_EQ(list.TextLength(), pos);
    // The position just past the text maps to one past the last line.
    EXPECT_EQ(list.LineAtPosition(pos), list.Count());
}

TEST(EditList, AssignCopiesLinesAndFormat)
{
    TEditList source;
    source.Decode(QByteArray("\xEF\xBB\xBFx\ny\n"));
    TEditList copy;
    copy.Add("gone");
    copy.Assign(source);
    EXPECT_EQ(Lines(copy), (QStringList{"x", "y"}));
    QByteArray bytes;
    ASSERT_TRUE(copy.Encode(bytes));
    // The copy takes the source's byte order mark and LF breaks as well as its lines.
    EXPECT_EQ(bytes, "\xEF\xBB\xBFx\ny\n");
    source.Put(0, "changed");
    // Later changes to the source leave the copy alone.
    EXPECT_EQ(copy.Strings(0), "x");
}

} // namespace
