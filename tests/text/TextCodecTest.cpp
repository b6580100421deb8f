/*
 * Decodes byte strings into a TEditList and encodes them again, checking what the decoder reports
 * and that the save is byte-identical. LoadAndSave is the shared path: Decode, copy out the lines
 * and Format(), then Encode into saved, failing the test if Encode returns false. A table of cases
 * covers encoding detection, the mark, the reported and mixed breaks and the final break. Further
 * tests cover U+FEFF at line starts, every Windows-1252 byte, and unpaired surrogates, which UTF-8
 * saving refuses and UTF-16 keeps.
 */
#include "EditList.h"
#include "TextCodec.h"

#include <gtest/gtest.h>

namespace {

struct Loaded {
    QStringList lines;
    TTextFileFormat format;
    QByteArray saved;
};

// The EXPECT on Encode makes every caller also require a successful save.
Loaded LoadAndSave(const QByteArray &Bytes)
{
    TEditList list;
    list.Decode(Bytes);
    Loaded result;
    for (int i = 0; i < list.Count(); ++i)
        result.lines << list.Strings(i);
    result.format = list.Format();
    EXPECT_TRUE(list.Encode(result.saved));
    return result;
}

TEST(TextCodec, DetectsEncodingMarkAndBreaks)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        TTextEncoding encoding;
        bool mark;
        TLineBreak lineBreak;
        bool finalBreak, mixed;
        QStringList lines;
    };
    const QString e = QString(QChar(0x00E9));
    // "mixed" has one LF, one CR LF and one CR, and is expected to report LF with the mixed flag.
    // "empty" reports CR LF, no final break and no lines. Odd-length UTF-16, an overlong UTF-8
    // form and an encoded surrogate are all refused as UTF-8 and read as Windows-1252, where 0x80
    // becomes U+20AC.
    const Case cases[] = {
        {"ascii crlf", "a\r\nb\r\n", TTextEncoding::Utf8, false, TLineBreak::CrLf, true, false, {"a", "b"}},
        {"utf8 lf no final", "a\n\xC3\xA9", TTextEncoding::Utf8, false, TLineBreak::Lf, false, false, {"a", e}},
        {"utf8 mark cr", "\xEF\xBB\xBF" "a\rb\r", TTextEncoding::Utf8, true, TLineBreak::Cr, true, false, {"a", "b"}},
        {"1252", "\xE9\x80\r\n", TTextEncoding::Windows1252, false, TLineBreak::CrLf, true, false,
         {e + QChar(0x20AC)}},
        {"utf16le", QByteArray("\xFF\xFE" "a\0\n\0b\0", 8), TTextEncoding::Utf16LE, true, TLineBreak::Lf, false,
         false, {"a", "b"}},
        {"utf16be", QByteArray("\xFE\xFF\0a\0\r\0\n", 8), TTextEncoding::Utf16BE, true, TLineBreak::CrLf, true,
         false, {"a"}},
        {"mixed", "a\nb\r\nc\rd", TTextEncoding::Utf8, false, TLineBreak::Lf, false, true, {"a", "b", "c", "d"}},
        {"empty", "", TTextEncoding::Utf8, false, TLineBreak::CrLf, false, false, {}},
        {"odd utf16 stays bytes", "\xFF\xFE" "a", TTextEncoding::Windows1252, false, TLineBreak::CrLf, false,
         false, {QString(QChar(0xFF)) + QChar(0xFE) + "a"}},
        {"overlong utf8 is not utf8", "\xC0\xAF", TTextEncoding::Windows1252, false, TLineBreak::CrLf, false,
         false, {QString(QChar(0xC0)) + QChar(0xAF)}},
        {"surrogate in utf8 is not utf8", "\xED\xA0\x80", TTextEncoding::Windows1252, false, TLineBreak::CrLf,
         false, false, {QString(QChar(0xED)) + QChar(0xA0) + QChar(0x20AC)}},
    };
    for (const Case &c : cases) {
        const Loaded loaded = LoadAndSave(c.bytes);
        EXPECT_EQ(loaded.lines, c.lines) << c.name;
        EXPECT_EQ(loaded.format.Encoding, c.encoding) << c.name;
        EXPECT_EQ(loaded.format.ByteOrderMark, c.mark) << c.name;
        EXPECT_EQ(loaded.format.LineBreak, c.lineBreak) << c.name;
        EXPECT_EQ(loaded.format.FinalLineBreak, c.finalBreak) << c.name;
        EXPECT_EQ(loaded.format.MixedLineBreaks, c.mixed) << c.name;
        EXPECT_EQ(loaded.saved, c.bytes) << c.name;
    }
}

// A character U+FEFF that starts a line is text, not a second mark.
TEST(TextCodec, Utf8KeepsAByteOrderMarkCharacterAtALineStart)
{
    const QByteArray bytes = "\xEF\xBB\xBF\xEF\xBB\xBFunit A;\r\n\xEF\xBB\xBF\xC3\xA9\r\n";
    const Loaded loaded = LoadAndSave(bytes);
    EXPECT_TRUE(loaded.format.ByteOrderMark);
    EXPECT_EQ(loaded.lines, (QStringList{QChar(0xFEFF) + QString("unit A;"), QChar(0xFEFF) + QString(QChar(0xE9))}));
    EXPECT_EQ(loaded.saved, bytes);
}

TEST(TextCodec, Windows1252KeepsEveryByteValue)
{
    QByteArray all;
    // CR and LF are left out so the 254 other bytes form one line; the appended 0xFF and CR LF end
    // it with a break.
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            all.append(char(b));
    }
    all.append("\xFF\r\n");
    EXPECT_EQ(LoadAndSave(all).saved, all);
    // FromWindows1252 and ToWindows1252 must undo each other for all 256 bytes.
    // ToWindows1252(0x0080) gives -1 because byte 0x80 maps to a different character.
    for (int b = 0; b < 256; ++b) {
        const char16_t c = TextCodec::FromWindows1252(uchar(b));
        EXPECT_EQ(TextCodec::ToWindows1252(c), b);
    }
    EXPECT_EQ(TextCodec::ToWindows1252(0x0080), -1);
    EXPECT_EQ(TextCodec::ToWindows1252(0x2192), -1);
}

TEST(TextCodec, Utf8SaveRefusesAnUnpairedSurrogate)
{
    TEditList list;
    list.Add("fine");
    list.Add(QString("x") + QChar(0xD800));
    QByteArray bytes;
    EXPECT_FALSE(list.Encode(bytes));
    // ErrorLine counts from 1: the bad text came from the second Add, which is index 1.
    EXPECT_EQ(list.ErrorLine(), 2);
    // Replacing it with a high and low surrogate pair gives one code point, saved as four UTF-8
    // bytes, with CR LF after each line.
    list.Put(1, QString("x") + QChar(0xD83D) + QChar(0xDE00));
    EXPECT_TRUE(list.Encode(bytes));
    EXPECT_EQ(bytes, "fine\r\nx\xF0\x9F\x98\x80\r\n");
}

TEST(TextCodec, Utf16KeepsUnpairedSurrogatesByteForByte)
{
    // After the mark come 0xD800 alone, then "A" and CR, each as a little-endian unit. The save
    // must keep the lone surrogate as it was.
    const QByteArray bytes("\xFF\xFE\x00\xD8\x41\x00\r\x00", 8);
    EXPECT_EQ(LoadAndSave(bytes).saved, bytes);
}

} // namespace
