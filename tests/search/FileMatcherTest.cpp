// The byte-level search of one file: result lines, line counting, columns in
// UTF-16 units, the encodings TextCodec decides, and agreement with a plain
// search of the lines the editor shows for the same bytes.
#include "EditList.h"
#include "FileMatcher.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

const std::atomic<bool> NotCancelled{false};

QStringList Search(const QByteArray &bytes, const char *text, bool matchCase = false, bool wholeWords = false)
{
    TFileMatcher matcher(QString::fromUtf8(text), matchCase, wholeWords);
    QStringList lines;
    EXPECT_TRUE(matcher.SearchBytes(bytes, QStringLiteral("f"), lines, NotCancelled));
    return lines;
}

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
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Search(c.bytes, c.text, c.matchCase, c.wholeWords), c.expected) << c.what;
}

// Files without a mark that are not UTF-8 read in the code page chosen for
// them, as the editor reads them: the hit's line shows that page's letters,
// and an ASCII byte that is half of a double-byte character is no hit.
TEST(FileMatcher, OtherFilesReadInTheChosenCodePage)
{
    struct TCase {
        const char *what;
        TTextEncoding page;
        QByteArray bytes;
        const char *text;
        QStringList expected;
    } const cases[] = {
        {"Cyrillic letters of Windows-1251", TTextEncoding::Windows1251, "x := '\xcf\xf0\xe8\xe2\xe5\xf2';\r\n", "x",
         L({"f\t0\t1\t<B>x</B> := '\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82';"})},
        {"a Cyrillic search text", TTextEncoding::Windows1251, "a\r\nb \xef\xf0\xe8\r\n", "\xd0\xbf\xd1\x80\xd0\xb8",
         L({"f\t1\t3\tb <B>\xd0\xbf\xd1\x80\xd0\xb8</B>"})},
        {"the same bytes by the default page", TTextEncoding::Windows1252, "x \xcf\xf0\r\n", "x",
         L({"f\t0\t1\t<B>x</B> \xc3\x8f\xc3\xb0"})},
        {"Greek of Windows-1253", TTextEncoding::Windows1253, "x \xe1\xe2\xe3\n", "x",
         L({"f\t0\t1\t<B>x</B> \xce\xb1\xce\xb2\xce\xb3"})},
        {"a trail byte of Shift_JIS is no letter", TTextEncoding::ShiftJis, "\x82\x61\x93\xfa a\r\n", "a",
         L({"f\t0\t4\t\xef\xbd\x81\xe6\x97\xa5 <B>a</B>"})},
        {"valid UTF-8 stays UTF-8", TTextEncoding::Windows1251, "x \xd0\x9f\n", "x",
         L({"f\t0\t1\t<B>x</B> \xd0\x9f"})},
    };
    for (const TCase &c : cases) {
        TFileMatcher matcher(QString::fromUtf8(c.text), false, false, c.page);
        QStringList lines;
        EXPECT_TRUE(matcher.SearchBytes(c.bytes, QStringLiteral("f"), lines, NotCancelled));
        EXPECT_EQ(lines, c.expected) << c.what;
    }
}

// Random files of troublesome bytes: the byte search gives exactly what a
// search of the editor's decoded lines gives.
TEST(FileMatcher, AgreesWithTheEditorsLines)
{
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
        TFileMatcher matcher(text, matchCase, wholeWords);
        QStringList found;
        matcher.SearchBytes(bytes, QStringLiteral("f"), found, NotCancelled);
        TEditList lines;
        ASSERT_TRUE(lines.Decode(bytes));
        QStringList expected;
        for (int i = 0; i < lines.Count(); ++i)
            matcher.SearchLine(lines.Strings(i), i, QStringLiteral("f"), expected);
        ASSERT_EQ(found, expected) << "round " << round << " bytes " << bytes.toHex().constData() << " text "
                                   << text.toStdString() << " case " << matchCase << " words " << wholeWords;
    }
}

TEST(FileMatcher, StopsWhenCancelled)
{
    const std::atomic<bool> cancelled{true};
    TFileMatcher matcher(QStringLiteral("x"), false, false);
    QStringList lines;
    EXPECT_FALSE(matcher.SearchBytes("x x x", QStringLiteral("f"), lines, cancelled));
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(matcher.SearchBytes("abc", QStringLiteral("f"), lines, cancelled)) << "nothing found, nothing lost";
}

} // namespace
