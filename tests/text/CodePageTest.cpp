// The code pages: names, a sample of each page's letters read and written
// back, every byte value of the single-byte pages, invalid multi-byte input
// and characters a page cannot hold.
#include "CodePage.h"
#include "EditList.h"
#include "TextEncoding.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "LineListFixtures.h"

namespace {

struct TSample {
    TTextEncoding Encoding;
    QByteArray Bytes;
    const char *Text; // UTF-8
};

// Each page's letters as the page stores them; none of these is valid UTF-8.
const TSample kSamples[] = {
    {TTextEncoding::Windows1250, "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1, \x8A\x9D" "astn\xFD",
     "Zażółć gęślą jaźń, Šťastný"},
    {TTextEncoding::Windows1251, "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xA8\xE6\xE8\xEA", "Привет, мир! Ёжик"},
    {TTextEncoding::Windows1252, "Gr\xFC\xDF" "e, caf\xE9, 5 \x80", "Grüße, café, 5 €"},
    {TTextEncoding::Windows1253, "\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1 \xEA\xFC\xF3\xEC\xE5", "Καλημέρα κόσμε"},
    {TTextEncoding::Windows1254, "\xDDstanbul'da a\xF0" "a\xE7, \xFE\xFD\xF0", "İstanbul'da ağaç, şığ"},
    {TTextEncoding::Windows1255, "\xF9\xEC\xE5\xED \xF2\xE5\xEC\xED", "שלום עולם"},
    {TTextEncoding::Windows1256, "\xE3\xD1\xCD\xC8\xC7 \xC8\xC7\xE1\xDA\xC7\xE1\xE3", "مرحبا بالعالم"},
    {TTextEncoding::Windows1257, "\xC0\xFEuolas, \xC7riks, \xD0iauliai", "Ąžuolas, Ēriks, Šiauliai"},
    {TTextEncoding::Windows1258, "\xD0\xF5n, \xFDu, \xFE, \xF0\xE2u", "Đơn, ưu, ₫, đâu"},
    {TTextEncoding::Windows874, "\xCA\xC7\xD1\xCA\xB4\xD5\xAA\xD2\xC7\xE2\xC5\xA1", "สวัสดีชาวโลก"},
    // Trail bytes that are ASCII letters or braces: '{', 'e', 'L', 'X', 'g', 'A', 'c'.
    {TTextEncoding::ShiftJis, "\x93\xFA\x96{\x8C\xEA\x82\xCC\x83" "e\x83L\x83X\x83g\x81" "A\xB6\xC0\xB6\xC5",
     "日本語のテキスト、ｶﾀｶﾅ"},
    {TTextEncoding::Gbk, "\xD6\xD0\xCE\xC4\xD7\xD6\xB7\xFB\xA3\xAC\xBC\xF2\xCC\xE5", "中文字符，简体"},
    {TTextEncoding::Korean, "\xC7\xD1\xB1\xB9\xBE\xEE \xC5\xD8\xBD\xBA\xC6\xAE", "한국어 텍스트"},
    {TTextEncoding::Big5, "\xC1" "c\xC5\xE9\xA4\xA4\xA4\xE5\xA1" "A\xB4\xFA\xB8\xD5", "繁體中文，測試"},
};

QByteArray Encoded(TEditList &List, TTextEncoding Encoding)
{
    TTextFileFormat format = List.Format();
    format.Encoding = Encoding;
    QByteArray bytes;
    EXPECT_TRUE(List.Encode(format, bytes)) << List.ErrorString().toStdString();
    return bytes;
}

TEST(CodePage, NamesAsIconvAndIcuSpellThemOrTheBareNumber)
{
    const std::pair<const char *, std::optional<TTextEncoding>> cases[] = {
        {"windows-1251", TTextEncoding::Windows1251}, {"WINDOWS-1251", TTextEncoding::Windows1251},
        {"cp1250", TTextEncoding::Windows1250},       {"1258", TTextEncoding::Windows1258},
        {"CP874", TTextEncoding::Windows874},         {"windows-874", TTextEncoding::Windows874},
        {"shift_jis", TTextEncoding::ShiftJis},       {"SJIS", TTextEncoding::ShiftJis},
        {"windows-31j", TTextEncoding::ShiftJis},     {"932", TTextEncoding::ShiftJis},
        {"gbk", TTextEncoding::Gbk},                  {"cp936", TTextEncoding::Gbk},
        {"uhc", TTextEncoding::Korean},               {"windows-949", TTextEncoding::Korean},
        {"Big5", TTextEncoding::Big5},                {"x-windows-950", TTextEncoding::Big5},
        {"utf-8", TTextEncoding::Utf8},               {"UTF8", TTextEncoding::Utf8},
        {"utf-16le", TTextEncoding::Utf16LE},         {"UTF-16BE", TTextEncoding::Utf16BE},
        {"latin1", std::nullopt},                     {"1252x", std::nullopt},
        {"cp", std::nullopt},                         {"437", std::nullopt},
        {"", std::nullopt},                           {"utf-32", std::nullopt},
    };
    for (const auto &[name, encoding] : cases)
        EXPECT_EQ(TextEncoding::FromName(QString::fromLatin1(name)), encoding) << name;
    // Every name shown reads back as its encoding.
    for (TTextEncoding e : TextEncoding::CodePages())
        EXPECT_EQ(TextEncoding::FromName(TextEncoding::Name(e)), e) << TextEncoding::Name(e).toStdString();
    EXPECT_EQ(TextEncoding::Name(TTextEncoding::Windows1251), "Windows-1251");
    EXPECT_EQ(TextEncoding::Name(TTextEncoding::ShiftJis), "Shift_JIS");
}

TEST(CodePage, EachPageReadsItsLettersAndWritesTheSameBytes)
{
    for (const TSample &s : kSamples) {
        const std::string name = TextEncoding::Name(s.Encoding).toStdString();
        const QByteArray file = s.Bytes + "\r\n" + s.Bytes;
        // Read as the fallback of a file that is not UTF-8, and read forced.
        for (const TReadEncoding rule : {TReadEncoding{s.Encoding, {}}, TReadEncoding{{}, s.Encoding}}) {
            TEditList list;
            ASSERT_TRUE(list.Decode(file, rule)) << name;
            EXPECT_EQ(list.Format().Encoding, s.Encoding) << name;
            EXPECT_EQ(list.InvalidByte(), -1) << name;
            EXPECT_EQ(Lines(list), QStringList({QString::fromUtf8(s.Text), QString::fromUtf8(s.Text)})) << name;
            QByteArray saved;
            EXPECT_TRUE(list.Encode(saved));
            EXPECT_EQ(saved, file) << name;
        }
        // Text typed elsewhere is written in the page's bytes.
        TEditList typed;
        typed.SetText(QString::fromUtf8(s.Text));
        EXPECT_EQ(Encoded(typed, s.Encoding), s.Bytes + "\r\n") << name;
    }
}

TEST(CodePage, SingleBytePagesKeepEveryByteValue)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    for (TTextEncoding e : TextEncoding::CodePages()) {
        if (TextEncoding::IsMultiByte(e))
            continue;
        const std::string name = TextEncoding::Name(e).toStdString();
        TCodePage page(e);
        ASSERT_TRUE(page.IsValid()) << name;
        EXPECT_TRUE(page.IsAsciiCompatible()) << name;
        QString chars;
        EXPECT_EQ(page.Decode(all, chars), -1) << name;
        EXPECT_EQ(QSet<QChar>(chars.begin(), chars.end()).size(), 256) << name << ": two bytes read alike";
        QByteArray back;
        EXPECT_EQ(page.Encode(chars, back), -1) << name;
        EXPECT_EQ(back, all) << name;

        TEditList list;
        ASSERT_TRUE(list.Decode(all + all, {{}, e})) << name;
        QByteArray saved;
        EXPECT_TRUE(list.Encode(saved)) << name;
        EXPECT_EQ(saved, all + all) << name;
    }
    // Windows-1252 keeps its bytes as they always read: undefined ones as C1 controls.
    TCodePage page(TTextEncoding::Windows1252);
    QString chars;
    page.Decode("\x80\x81\x9F", chars);
    EXPECT_EQ(chars, QString(QChar(0x20AC)) + QChar(0x81) + QChar(0x178));
}

TEST(CodePage, MultiByteInputThatDoesNotReadBackIsFoundAtItsFirstByte)
{
    struct Case {
        const char *name;
        TTextEncoding encoding;
        QByteArray bytes;
        qint64 offset;
    };
    const Case cases[] = {
        {"lead byte at the end of a line", TTextEncoding::ShiftJis, "ok\r\nab\x82\r\nx", 6},
        {"lead byte at the end of the file", TTextEncoding::Gbk, "\xD6\xD0\xCE", 2},
        {"trail byte out of range", TTextEncoding::ShiftJis, "\x93\xFA\x82\x20", 2},
        {"byte no sequence starts with", TTextEncoding::Big5, "a\xFF" "b", 1},
        {"unassigned double byte", TTextEncoding::Korean, "\xC7\xD1\xC9\xA1", 2},
        // Read as U+2252, which is written as 81 E0: the file would change.
        {"second spelling of a character", TTextEncoding::ShiftJis, "\x81\xE0\x87\x90", 2},
    };
    for (const Case &c : cases) {
        TEditList list;
        ASSERT_TRUE(list.Decode(c.bytes, {{}, c.encoding})) << c.name;
        EXPECT_EQ(list.InvalidByte(), c.offset) << c.name;
        EXPECT_TRUE(list.InvalidByteMessage().contains(QString::number(c.offset))) << c.name;
        QTemporaryDir dir;
        EXPECT_FALSE(list.SaveToFile(dir.filePath("out"))) << c.name << ": the bytes would change";
        EXPECT_FALSE(QFile::exists(dir.filePath("out"))) << c.name;
        // The same file read by the fallback rule finds the same byte.
        TEditList fallback;
        ASSERT_TRUE(fallback.Decode(c.bytes, {c.encoding, {}})) << c.name;
        EXPECT_EQ(fallback.InvalidByte(), c.offset) << c.name;
    }
    TEditList list;
    list.Decode("ab\x82", {{}, TTextEncoding::ShiftJis});
    EXPECT_EQ(Lines(list), QStringList{QString("ab") + QChar(QChar::ReplacementCharacter)});
    // Another encoding may still be written.
    QByteArray utf8;
    EXPECT_TRUE(list.Encode({TTextEncoding::Utf8}, utf8)) << list.ErrorString().toStdString();
}

TEST(CodePage, SavingRefusesACharacterThePageCannotHoldAndWritesNothing)
{
    struct Case {
        TTextEncoding encoding;
        const char *text; // UTF-8; the second line holds the character
        int column;
    };
    const Case cases[] = {
        {TTextEncoding::Windows1252, "ok\nab→c", 3},
        {TTextEncoding::Windows1251, "ok\nмир é", 5},
        {TTextEncoding::Windows1253, "ok\nΩ€ж", 3},
        {TTextEncoding::ShiftJis, "ok\n日本€", 3},
        {TTextEncoding::Gbk, "ok\n中한", 2},
        {TTextEncoding::Korean, "ok\n한ą", 2},
        {TTextEncoding::Big5, "ok\nx😀", 2},
        {TTextEncoding::Utf8, "ok\nx\xED\xA0\x80y", 2}, // decoded as U+FFFD: fine in UTF-8
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        const std::string name = TextEncoding::Name(c.encoding).toStdString();
        TEditList list;
        list.SetText(QString::fromUtf8(c.text));
        TTextFileFormat format = list.Format();
        format.Encoding = c.encoding;
        const QString file = dir.filePath(QString::fromStdString(name));
        const bool saved = list.SaveToFile(file, format);
        if (c.encoding == TTextEncoding::Utf8) {
            EXPECT_TRUE(saved);
            continue;
        }
        EXPECT_FALSE(saved) << name;
        EXPECT_EQ(list.ErrorLine(), 2) << name;
        EXPECT_EQ(list.ErrorColumn(), c.column) << name;
        EXPECT_TRUE(list.ErrorString().contains(QString("column %1").arg(c.column))) << list.ErrorString().toStdString();
        EXPECT_FALSE(QFile::exists(file)) << name << ": nothing may be written";
        EXPECT_EQ(list.Format().Encoding, TTextEncoding::Utf8) << name << ": the format stays";
    }
    // An unpaired surrogate cannot be written as UTF-8.
    TEditList list;
    list.SetText(QString("ok\nab") + QChar(0xDC00));
    QByteArray bytes;
    EXPECT_FALSE(list.Encode(bytes));
    EXPECT_EQ(list.ErrorColumn(), 3);
}

TEST(CodePage, SaveInAnotherEncodingTakesItsFormat)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.pas");
    TEditList list;
    ASSERT_TRUE(list.Decode(kSamples[1].Bytes + "\r\n"));
    ASSERT_EQ(list.Format().Encoding, TTextEncoding::Windows1252); // read in the default page
    ASSERT_TRUE(list.Decode(kSamples[1].Bytes + "\r\n", {{}, TTextEncoding::Windows1251}));
    const struct {
        TTextEncoding encoding;
        bool mark;
        QByteArray start;
    } targets[] = {
        {TTextEncoding::Utf8, false, "\xD0\x9F"},
        {TTextEncoding::Utf8, true, "\xEF\xBB\xBF\xD0\x9F"},
        {TTextEncoding::Utf16LE, true, "\xFF\xFE\x1F\x04"},
        {TTextEncoding::Windows1251, false, "\xCF\xF0"},
    };
    for (const auto &t : targets) {
        TTextFileFormat format = list.Format();
        format.Encoding = t.encoding;
        format.ByteOrderMark = t.mark;
        ASSERT_TRUE(list.SaveToFile(file, format));
        EXPECT_EQ(list.Format().Encoding, t.encoding);
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().startsWith(t.start)) << TextEncoding::Name(t.encoding).toStdString();
        TEditList reread;
        ASSERT_TRUE(reread.LoadFromFile(file, {TTextEncoding::Windows1251, {}}));
        EXPECT_EQ(Lines(reread), Lines(list));
    }
}

} // namespace
