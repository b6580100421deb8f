// The search of one file: result lines, line counting, columns in UTF-16
// units, the encodings TextCodec decides, agreement with a search of the
// lines the editor shows for the same bytes, for plain texts and regular
// expressions, and files read in blocks that cut lines anywhere.
#include "EditList.h"
#include "FileMatcher.h"
#include "RegexText.h"
#include "ResultLine.h"
#include "TestFiles.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A cancel flag that is never set.
const std::atomic<bool> NotCancelled{false};

// Searches BYTES as a file named "f" and returns its result lines. It expects the search to report
// that it ran to the end.
QStringList Search(const QByteArray &bytes, const char *text, bool matchCase = false, bool wholeWords = false,
                   bool regex = false)
{
    TFileMatcher matcher(QString::fromUtf8(text), matchCase, wholeWords, regex);
    QStringList lines;
    EXPECT_TRUE(matcher.SearchBytes(bytes, QStringLiteral("f"), lines, NotCancelled));
    return lines;
}

// Result lines from UTF-8 literals.
QStringList L(std::initializer_list<const char *> lines)
{
    QStringList list;
    for (const char *line : lines)
        list << QString::fromUtf8(line);
    return list;
}

TEST(FileMatcher, MatchingCases)
{
    struct TCase {
        const char *what;
        QByteArray bytes;
        const char *text;
        bool matchCase, wholeWords;
        QStringList expected;
        bool regex = false;
    } const cases[] = {
        {"three hits in one line", "x abcabc abc", "abc", false, false,
         L({"f\t0\t3\tx <B>abc</B>abc abc", "f\t0\t6\tx abc<B>abc</B> abc", "f\t0\t10\tx abcabc <B>abc</B>"})},
        {"hits do not overlap", "aaaa", "aa", false, false, L({"f\t0\t1\t<B>aa</B>aa", "f\t0\t3\taa<B>aa</B>"})},
        {"a searched < is doubled inside the markers", "a<b", "<", false, false, L({"f\t0\t2\ta<B><<</B>b"})},
        {"every other < is doubled", "x<<y z", "z", false, false, L({"f\t0\t6\tx<<<<y <B>z</B>"})},
        {"whole words", "Tags xTag Tag1 _Tag_ Tag", "Tag", true, true,
         L({"f\t0\t11\tTags xTag <B>Tag</B>1 _Tag_ Tag", "f\t0\t17\tTags xTag Tag1 _<B>Tag</B>_ Tag",
            "f\t0\t22\tTags xTag Tag1 _Tag_ <B>Tag</B>"})},
        {"a rejected word does not hide an overlapping one", "TagTag Tag", "Tag", false, true,
         L({"f\t0\t8\tTagTag <B>Tag</B>"})},
        {"ASCII folding only", "BEGIN begin Begin", "begin", false, false,
         L({"f\t0\t1\t<B>BEGIN</B> begin Begin", "f\t0\t7\tBEGIN <B>begin</B> Begin",
            "f\t0\t13\tBEGIN begin <B>Begin</B>"})},
        {"umlauts do not fold", "\xc3\x84rger \xc3\xa4rger", "\xc3\xa4r", false, false,
         L({"f\t0\t7\t\xc3\x84rger <B>\xc3\xa4r</B>ger"})},
        {"match case", "Tag tag TAG", "tag", true, false, L({"f\t0\t5\tTag <B>tag</B> TAG"})},
        {"CR LF, LF and lone CR each end a line", "x\r\ny\nz\rw\r\n\r\nx", "x", false, false,
         L({"f\t0\t1\t<B>x</B>", "f\t5\t1\t<B>x</B>"})},
        {"lines after a lone CR", "a\r\rb", "b", false, false, L({"f\t2\t1\t<B>b</B>"})},
        {"a text with a break finds nothing", "a\r\nb", "a\r\nb", false, false, {}},
        {"columns count UTF-16 units", "\xf0\x9f\x98\x80 \xc3\xa4 x", "x", false, false,
         L({"f\t0\t6\t\xf0\x9f\x98\x80 \xc3\xa4 <B>x</B>"})},
        {"Windows-1252 bytes are kept", "\xe4 \x80 x\n", "x", false, false,
         L({"f\t0\t5\t\xc3\xa4 \xe2\x82\xac <B>x</B>"})},
        {"a non-ASCII text in Windows-1252", "Stra\xdf" "e x\n", "\xc3\x9f" "e", false, false,
         L({"f\t0\t5\tStra<B>\xc3\x9f" "e</B> x"})},
        {"a non-ASCII text absent from the encoding", "abc\n", "\xe2\x88\x80", false, false, {}},
        {"a UTF-8 mark is not part of line 0", "\xef\xbb\xbfx x", "x", false, false,
         L({"f\t0\t1\t<B>x</B> x", "f\t0\t3\tx <B>x</B>"})},
        {"a mark before invalid UTF-8 reads as Windows-1252", "\xef\xbb\xbfx \xff", "x", false, false,
         L({"f\t0\t4\t\xc3\xaf\xc2\xbb\xc2\xbf<B>x</B> \xc3\xbf"})},
        {"UTF-16 LE", QByteArray("\xff\xfe" "a\0<\0b\0\n\0b\0", 12), "b", false, false,
         L({"f\t0\t3\ta<<<B>b</B>", "f\t1\t1\t<B>b</B>"})},
        {"UTF-16 BE", QByteArray("\xfe\xff\0x\0y", 6), "Y", false, false, L({"f\t0\t2\tx<B>y</B>"})},
        {"binary bytes are searched", QByteArray("\0x\xff", 3), "x", false, false,
         {QStringLiteral("f\t0\t2\t") + QChar(0) + QString::fromUtf8("<B>x</B>\xc3\xbf")}},
        // Regular expressions
        {"a dot takes a Windows-1252 character", "\xe4x\n", ".x", false, false, L({"f\t0\t1\t<B>\xc3\xa4x</B>"}), true},
        {"columns in UTF-16 units", "\xf0\x9f\x98\x80 ab", "a.", false, false,
         L({"f\t0\t4\t\xf0\x9f\x98\x80 <B>ab</B>"}), true},
        {"lines end in CR LF and in CR", "a\r\nb\rab\r\n", "b$", false, false,
         L({"f\t1\t1\t<B>b</B>", "f\t2\t2\ta<B>b</B>"}), true},
        {"a hit never takes CR LF", "a\r\nb", "a\\s*b", false, false, {}, true},
        {"a UTF-8 mark is not part of line 0", "\xef\xbb\xbf" "ab", "^a", false, false, L({"f\t0\t1\t<B>a</B>b"}), true},
        {"a mark before invalid UTF-8 reads as Windows-1252", "\xef\xbb\xbfx \xff", "^.", false, false,
         L({"f\t0\t1\t<B>\xc3\xaf</B>\xc2\xbb\xc2\xbfx \xc3\xbf"}), true},
        {"UTF-16 LE", QByteArray("\xff\xfe" "a\0<\0b\0\n\0b\0", 12), "<?b$", false, false,
         L({"f\t0\t2\ta<B><<b</B>", "f\t1\t1\t<B>b</B>"}), true},
        {"UTF-16 BE", QByteArray("\xfe\xff\0x\0y", 6), "Y", false, false, L({"f\t0\t2\tx<B>y</B>"}), true},
        {"an empty hit in every line", "ab\n\n", "^", false, false, L({"f\t0\t1\t<B></B>ab", "f\t1\t1\t<B></B>"}), true},
        {"an empty file has no line", "", "^", false, false, {}, true},
        {"a final break adds no line", "a\n", "^$", false, false, {}, true},
        {"\\z at the end of the last line", "ab\ncd\n", "d\\z", false, false, L({"f\t1\t2\tc<B>d</B>"}), true},
        {"whole words ignoring case", "Tag tag1 xtag", "TAG", false, true,
         L({"f\t0\t1\t<B>Tag</B> tag1 xtag", "f\t0\t5\tTag <B>tag</B>1 xtag"}), true},
        {"match case", "Tag tag", "tag", true, false, L({"f\t0\t5\tTag <B>tag</B>"}), true},
        {"a rejected pattern finds nothing", "a(b", "a(", false, false, {}, true},
        {"a < in the hit is doubled", "a<b", "<", false, false, L({"f\t0\t2\ta<B><<</B>b"}), true},
    };
    // Each case searches its bytes with its own options and must give exactly the expected lines,
    // in order.
    for (const TCase &c : cases)
        EXPECT_EQ(Search(c.bytes, c.text, c.matchCase, c.wholeWords, c.regex), c.expected) << c.what;
}

// TEXT as a UTF-16 file with its byte order mark.
QByteArray Utf16File(const QString &text, bool bigEndian)
{
    // The byte order mark comes first, then each UTF-16 unit of TEXT as two bytes. A character
    // beyond the BMP arrives as its two surrogate units.
    QByteArray bytes = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    for (const QChar c : text) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        bytes += bigEndian ? QByteArray{hi, lo} : QByteArray{lo, hi};
    }
    return bytes;
}

// The result lines of a regular expression over the lines the editor shows.
QStringList RegexOverEditorLines(const TEditList &lines, const QString &pattern, bool matchCase, bool wholeWords)
{
    // The reference joins the decoded lines with '\n' and runs the regular expression over the
    // whole text. LineOf and LineStart turn each hit's offset into its line and its offset in that
    // line, and the line is built with the same MakeResultLine.
    QString text;
    for (int i = 0; i < lines.Count(); ++i)
        text += lines.Strings(i) + u'\n';
    const TSearchRegex regex(pattern, matchCase, wholeWords);
    const TRegexText searched(text, regex);
    QStringList expected;
    for (const TTextHit &hit : searched.Hits(0, text.size())) {
        const int line = searched.LineOf(hit.Start);
        expected << MakeResultLine(u"f", line, hit.Start - searched.LineStart(line), searched.LineText(line), hit.Length);
    }
    return expected;
}

// Random files of troublesome bytes: the byte search gives exactly what a
// search of the editor's decoded lines gives.
TEST(FileMatcher, AgreesWithTheEditorsLines)
{
    // NUL, a lone 0x80 and a lone 0xE4 keep some files from being valid UTF-8; a mark starts one
    // round in eight.
    const QByteArray pieces[] = {"a", "T", "g", "t", "A", "G", " ", "<", "\r", "\n", "\r\n", "_", "1",
                                 "\xc3\xa4", "\xe4", "\xf0\x9f\x98\x80", "\x80", "Tag", QByteArray("\0", 1)};
    const char *texts[] = {"Tag", "tag", "a", "\xc3\xa4", "\xc3\xa4T", "<", "T<", "\xf0\x9f\x98\x80"};
    QRandomGenerator random(16);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = random.bounded(8) == 0 ? QByteArray("\xef\xbb\xbf") : QByteArray();
        for (int n = random.bounded(40); n > 0; --n)
            bytes += pieces[random.bounded(int(std::size(pieces)))];
        const QString text = QString::fromUtf8(texts[random.bounded(int(std::size(texts)))]);
        const bool matchCase = random.bounded(2), wholeWords = random.bounded(2);
        // The same matcher searches the raw bytes and then each line that TEditList decodes. Both
        // paths must give identical lines.
        TFileMatcher matcher(text, matchCase, wholeWords);
        QStringList found;
        matcher.SearchBytes(bytes, QStringLiteral("f"), found, NotCancelled);
        TEditList lines;
        // Decoding must succeed for any of these byte mixes.
        ASSERT_TRUE(lines.Decode(bytes));
        QStringList expected;
        for (int i = 0; i < lines.Count(); ++i)
            matcher.SearchLine(lines.Strings(i), i, QStringLiteral("f"), expected);
        ASSERT_EQ(found, expected) << "round " << round << " bytes " << bytes.toHex().constData() << " text "
                                   << text.toStdString() << " case " << matchCase << " words " << wholeWords;
    }
}

TEST(FileMatcher, RegexAgreesWithTheEditorsLines)
{
    const QByteArray pieces[] = {"a", "T", "g", "t", " ", "<", "\r", "\n", "\r\n", "_", "1", "\xc3\xa4",
                                 "\xe4", "\xf0\x9f\x98\x80", "\x80", "Tag", QByteArray("\0", 1), "\xef\xbb\xbf"};
    const char *patterns[] = {"Tag", "t.g", "^.", ".$", "a*", "\\w+", "[^a]+", "\xc3\xa4|\xe2\x82\xac",
                              "(?i)\xc3\x84", "\\s+", "\\Aa", "a\\z", ".\\x{FEFF}?", "^$"};
    QRandomGenerator random(29);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = random.bounded(8) == 0 ? QByteArray("\xef\xbb\xbf") : QByteArray();
        for (int n = random.bounded(30); n > 0; --n)
            bytes += pieces[random.bounded(int(std::size(pieces)))];
        // In two rounds of ten the bytes are rewritten as UTF-16, little-endian for 0 and
        // big-endian for 1.
        if (const int utf16 = random.bounded(10); utf16 < 2)
            bytes = Utf16File(QString::fromUtf8(bytes), utf16 == 1);
        const QString pattern = QString::fromUtf8(patterns[random.bounded(int(std::size(patterns)))]);
        const bool matchCase = random.bounded(2), wholeWords = random.bounded(2);
        TFileMatcher matcher(pattern, matchCase, wholeWords, true);
        QStringList found;
        matcher.SearchBytes(bytes, QStringLiteral("f"), found, NotCancelled);
        TEditList lines;
        ASSERT_TRUE(lines.Decode(bytes));
        ASSERT_EQ(found, RegexOverEditorLines(lines, pattern, matchCase, wholeWords))
            << "round " << round << " bytes " << bytes.toHex().constData() << " pattern " << pattern.toStdString()
            << " case " << matchCase << " words " << wholeWords;
    }
}

// Files read in blocks of a few bytes give the same lines as read whole:
// lines longer than a block, CR LF cut in two, a UTF-16 unit cut in two,
// and a file that turns out not to be UTF-8 in a late block.
TEST(FileMatcher, BlocksGiveWhatTheWholeFileGives)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("f"));
    // The file name in local encoding, as SearchFile takes it beside the path.
    const QByteArray local = QFile::encodeName(path);
    const QByteArray pieces[] = {"Tag", "tag", "x", " ", "\r", "\n", "\r\n", "\xc3\xa4", "\xe2\x82\xac",
                                 "aaaaaaaaaaaaaaaaaaaaaaaa", "<"};
    const char *texts[] = {"tag", "\xc3\xa4", "a"};
    const char *patterns[] = {"tag", "^.|\xc3\xa4$", "a+", "\\w+\\s\\w", "x*", "\\A.|.\\z"};
    QRandomGenerator random(7);
    for (int round = 0; round < 600; ++round) {
        QByteArray bytes = random.bounded(6) == 0 ? QByteArray("\xef\xbb\xbf") : QByteArray();
        for (int n = random.bounded(40); n > 0; --n)
            bytes += pieces[random.bounded(int(std::size(pieces)))];
        // Kind 0 puts one 0xE4 at a random place, so a late block may show that the file is not
        // UTF-8. Kind 1 writes UTF-16, and the other kinds leave the bytes as built.
        const int kind = random.bounded(6);
        if (kind == 0)
            bytes.insert(random.bounded(bytes.size() + 1), '\xe4'); // Windows-1252 after all
        if (kind == 1)
            bytes = Utf16File(QString::fromUtf8(bytes), random.bounded(2));
        WriteFile(path, bytes);
        const bool regex = random.bounded(2);
        const QString text = QString::fromUtf8(regex ? patterns[random.bounded(int(std::size(patterns)))]
                                                     : texts[random.bounded(int(std::size(texts)))]);
        const bool matchCase = random.bounded(2), wholeWords = random.bounded(2);
        TFileMatcher whole(text, matchCase, wholeWords, regex);
        QStringList expected;
        whole.SearchBytes(bytes, path, expected, NotCancelled);
        TFileMatcher blocks(text, matchCase, wholeWords, regex);
        // Blocks of 2 to 13 bytes split CR LF, UTF-8 sequences and UTF-16 units at random places.
        blocks.SetBlocks(2 + random.bounded(12));
        const TFileOutcome outcome = blocks.SearchFile(path, local, NotCancelled);
        // A skipped file would carry its reason, which becomes the failure message.
        ASSERT_FALSE(outcome.Skipped) << outcome.Reason.toStdString();
        ASSERT_EQ(outcome.Lines, expected) << "round " << round << " bytes " << bytes.toHex().constData()
                                           << " text " << text.toStdString() << " regex " << regex;
    }
}

TEST(FileMatcher, StopsWhenCancelled)
{
    const std::atomic<bool> cancelled{true};
    TFileMatcher matcher(QStringLiteral("x"), false, false);
    QStringList lines;
    // With the flag already set, a search that has hits to report returns false and adds no line.
    EXPECT_FALSE(matcher.SearchBytes("x x x", QStringLiteral("f"), lines, cancelled));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(matcher.SearchBytes("abc", QStringLiteral("f"), lines, cancelled)) << "nothing found, nothing lost";
}

} // namespace
