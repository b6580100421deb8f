// The code pages: names, a sample of each page's letters read and written
// back, every byte value of the single-byte pages, invalid multi-byte input
// and characters a page cannot hold.
#include "CodePage.h"
#include "EditList.h"
#include "TextEncoding.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CodePageSamples.h"
#include "LineListFixtures.h"

namespace {

// Encodes the list in another encoding while keeping the rest of its format, such as its line
// breaks and byte order mark, and reports the list's error text when encoding fails.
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
    // Names are matched without regard to case, in the iconv and ICU spellings, or as the bare
    // page number. Unknown pages, trailing junk, a bare prefix and the empty string give no
    // encoding.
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
    // The display name has its own capitalisation, which need not match any of the spellings
    // accepted above.
    EXPECT_EQ(TextEncoding::Name(TTextEncoding::Windows1251), "Windows-1251");
    EXPECT_EQ(TextEncoding::Name(TTextEncoding::ShiftJis), "Shift_JIS");
}

TEST(CodePage, EachPageReadsItsLettersAndWritesTheSameBytes)
{
    for (const TSample &s : kSamples) {
        const std::string name = TextEncoding::Name(s.Encoding).toStdString();
        // Two copies of the sample joined by CRLF with no final break, so the save must keep both
        // the break style and the missing last break.
        const QByteArray file = s.Bytes + "\r\n" + s.Bytes;
        // Read as the fallback of a file that is not UTF-8, and read forced.
        for (const TReadEncoding rule : {TReadEncoding{s.Encoding, {}}, TReadEncoding{{}, s.Encoding}}) {
            TEditList list;
            ASSERT_TRUE(list.Decode(file, rule)) << name;
            EXPECT_EQ(list.Format().Encoding, s.Encoding) << name;
            // -1 means no byte failed to read back, so every sample byte belongs to its page.
            EXPECT_EQ(list.InvalidByte(), -1) << name;
            EXPECT_EQ(Lines(list), QStringList({QString::fromUtf8(s.Text), QString::fromUtf8(s.Text)})) << name;
            QByteArray saved;
            // Encode without a format writes in the format the list was read with, which must
            // reproduce the file byte for byte.
            EXPECT_TRUE(list.Encode(saved));
            EXPECT_EQ(saved, file) << name;
        }
        // Text typed elsewhere is written in the page's bytes.
        TEditList typed;
        typed.SetText(QString::fromUtf8(s.Text));
        // Text set directly gets a CRLF after its last line, so the page's bytes are followed by
        // "\r\n".
        EXPECT_EQ(Encoded(typed, s.Encoding), s.Bytes + "\r\n") << name;
    }
}

TEST(CodePage, SingleBytePagesKeepEveryByteValue)
{
    // All 256 byte values in order, so that every byte of a single-byte page is decoded and
    // encoded once.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    for (TTextEncoding e : TextEncoding::CodePages()) {
        // Multi-byte pages are skipped here because arbitrary byte runs are not valid sequences
        // for them.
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
        // An Encode result of -1 means every character had a byte in the page.
        EXPECT_EQ(page.Encode(chars, back), -1) << name;
        EXPECT_EQ(back, all) << name;

        TEditList list;
        // The second rule field forces the page, so the bytes are not first tried as UTF-8.
        ASSERT_TRUE(list.Decode(all + all, {{}, e})) << name;
        QByteArray saved;
        EXPECT_TRUE(list.Encode(saved)) << name;
        EXPECT_EQ(saved, all + all) << name;
    }
    // Windows-1252 keeps its bytes as they always read: undefined ones as C1 controls.
    TCodePage page(TTextEncoding::Windows1252);
    QString chars;
    // 0x80 reads as the euro sign and 0x9F as Y with diaeresis. 0x81, which the page leaves
    // undefined, reads as the C1 control U+0081, so it still writes back as itself.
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
    // Each offset is the position of the first bad byte from the start of the file. In the first
    // case, "ok\r\n" is 4 bytes and "ab" 2 more, giving 6.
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
        // Reading still succeeds with an invalid byte; the problem is only recorded, as
        // InvalidByte.
        ASSERT_TRUE(list.Decode(c.bytes, {{}, c.encoding})) << c.name;
        EXPECT_EQ(list.InvalidByte(), c.offset) << c.name;
        QTemporaryDir dir;
        // Saving in the same page would not give back the bytes that were read, so it is refused.
        // The error names the kind, the offset and the page, and no file is created.
        EXPECT_FALSE(list.SaveToFile(dir.filePath("out"))) << c.name << ": the bytes would change";
        EXPECT_EQ(list.Error().Kind, TFileError::Invalid) << c.name;
        EXPECT_EQ(list.Error().Offset, c.offset) << c.name;
        EXPECT_EQ(list.Error().Encoding, TextEncoding::Name(c.encoding)) << c.name;
        EXPECT_TRUE(list.ErrorString().contains(QString("offset %1").arg(c.offset))) << c.name;
        EXPECT_FALSE(QFile::exists(dir.filePath("out"))) << c.name;
        // The same file read by the fallback rule finds the same byte.
        TEditList fallback;
        // The first rule field is the fallback used when the file is not UTF-8, and it must find
        // the same first bad byte as the forced read.
        ASSERT_TRUE(fallback.Decode(c.bytes, {c.encoding, {}})) << c.name;
        EXPECT_EQ(fallback.InvalidByte(), c.offset) << c.name;
    }
    TEditList list;
    // A lead byte with nothing after it becomes one replacement character at the end of the line.
    list.Decode("ab\x82", {{}, TTextEncoding::ShiftJis});
    EXPECT_EQ(Lines(list), QStringList{QString("ab") + QChar(QChar::ReplacementCharacter)});
    // Another encoding may still be written.
    QByteArray utf8;
    // Only writing back in the page the file was read in is blocked; UTF-8 can hold the
    // replacement character.
    EXPECT_TRUE(list.Encode({TTextEncoding::Utf8}, utf8)) << list.ErrorString().toStdString();
}

TEST(CodePage, SavingRefusesACharacterThePageCannotHoldAndWritesNothing)
{
    struct Case {
        TTextEncoding encoding;
        const char *text; // UTF-8; the second line holds the character
        int column;
    };
    // Columns count from 1 in UTF-16 characters. In "мир é" the é is the fifth, after three
    // letters and a space.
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
        // In UTF-8 the case only checks that the save succeeds, because the bad sequence was
        // already turned into U+FFFD when the text was set.
        if (c.encoding == TTextEncoding::Utf8) {
            EXPECT_TRUE(saved);
            continue;
        }
        EXPECT_FALSE(saved) << name;
        // Lines also count from 1, and the unencodable character is on the second line of each
        // text.
        EXPECT_EQ(list.ErrorLine(), 2) << name;
        EXPECT_EQ(list.Error().Column, c.column) << name;
        EXPECT_TRUE(list.ErrorString().contains(QString("column %1").arg(c.column))) << list.ErrorString().toStdString();
        EXPECT_FALSE(QFile::exists(file)) << name << ": nothing may be written";
        // A refused save keeps the list's own format, which for text set directly is UTF-8.
        EXPECT_EQ(list.Format().Encoding, TTextEncoding::Utf8) << name << ": the format stays";
    }
    // An unpaired surrogate cannot be written as UTF-8.
    TEditList list;
    // The lone low surrogate follows "ab", so it sits at column 3. A list with a UTF-8 format must
    // still refuse to encode it.
    list.SetText(QString("ok\nab") + QChar(0xDC00));
    QByteArray bytes;
    EXPECT_FALSE(list.Encode(bytes));
    EXPECT_EQ(list.Error().Column, 3);
}

TEST(CodePage, SaveInAnotherEncodingTakesItsFormat)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.pas");
    TEditList list;
    // The sample from kSamples[1] is not UTF-8, so a read without a rule falls back to
    // Windows-1252.
    ASSERT_TRUE(list.Decode(kSamples[1].Bytes + "\r\n"));
    ASSERT_EQ(list.Format().Encoding, TTextEncoding::Windows1252); // read in the default page
    // Forcing the right page rereads the same bytes as the sample's letters, and the saves below
    // start from that text.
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
        // A save in another format makes that format the list's own.
        EXPECT_EQ(list.Format().Encoding, t.encoding);
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().startsWith(t.start)) << TextEncoding::Name(t.encoding).toStdString();
        TEditList reread;
        // The Windows-1251 fallback is used only for the last target. The test expects the UTF-8
        // and UTF-16 files to read back as the same lines despite that fallback.
        ASSERT_TRUE(reread.LoadFromFile(file, {TTextEncoding::Windows1251, {}}));
        EXPECT_EQ(Lines(reread), Lines(list));
    }
}

} // namespace
