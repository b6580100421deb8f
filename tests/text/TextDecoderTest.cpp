// Reading in blocks gives the same lines, format and invalid byte as reading
// the whole file at once, wherever the blocks cut it: inside a CR LF, inside
// a multi-byte character, before the byte that shows a file is not UTF-8.
#include "EditList.h"
#include "TextCodec.h"
#include "TextDecoder.h"
#include "TextFileReader.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "LineListFixtures.h"
#include "TestFiles.h"

namespace {

// Sink that records each line and its break. Lines sent as Latin-1 bytes are widened with
// fromLatin1, so either path yields comparable QStrings.
struct TCollected : TLineSink {
    QStringList Lines;
    QList<TLineBreak> Breaks;
    void AddLatin1(const char *Data, qsizetype Size, TLineBreak Break) override
    {
        Lines << QString::fromLatin1(Data, Size);
        Breaks << Break;
    }
    void AddUtf16(QStringView Line, TLineBreak Break) override
    {
        Lines << Line.toString();
        Breaks << Break;
    }
};

struct TRead {
    QStringList Lines;
    QList<TLineBreak> Breaks;
    TDecodeResult Result;
};

// Equality over the five format fields, for the block-versus-whole comparisons below.
bool operator==(const TTextFileFormat &a, const TTextFileFormat &b)
{
    return a.Encoding == b.Encoding && a.ByteOrderMark == b.ByteOrderMark && a.LineBreak == b.LineBreak
        && a.FinalLineBreak == b.FinalLineBreak && a.MixedLineBreaks == b.MixedLineBreaks;
}

// Feeds BYTES in pieces of CHUNK bytes, starting again as the decoder asks.
TRead ReadInChunks(const QByteArray &Bytes, qsizetype Chunk, TReadEncoding Rule)
{
    // Each pass builds a fresh sink and decoder, so lines from a pass that ended early are
    // dropped. A pass stops when Feed returns false, and Finish runs only if every piece was
    // taken. On failure the decoder must not report NoConverter and the rule must not be forced;
    // Retry then gives the rule for the next pass.
    for (;;) {
        TCollected sink;
        TTextDecoder decoder(sink, Rule);
        bool going = true;
        // Pieces are CHUNK bytes except the last, which is shorter: 10 bytes in pieces of 3 go as
        // 3, 3, 3, 1.
        for (qsizetype at = 0; going && at < Bytes.size(); at += Chunk)
            going = decoder.Feed(QByteArrayView(Bytes).sliced(at, std::min(Chunk, Bytes.size() - at)));
        if (going && decoder.Finish())
            return {sink.Lines, sink.Breaks, decoder.Result()};
        EXPECT_FALSE(decoder.NoConverter());
        EXPECT_FALSE(Rule.Forced) << "a forced encoding never starts again";
        Rule = decoder.Retry();
    }
}

// The reference read: TextCodec::Decode over the whole buffer in one call.
TRead ReadWhole(const QByteArray &Bytes, const TReadEncoding &Rule)
{
    TCollected sink;
    const TDecodeResult result = TextCodec::Decode(Bytes, sink, Rule);
    return {sink.Lines, sink.Breaks, result};
}

// Cases for the cuts include a CR followed by CR LF, a mark and then U+FEFF at a line start, ASCII
// lines before a late 1252 byte, and marked UTF-8 that turns invalid. They also include a UTF-16LE
// surrogate pair, UTF-16BE without a final break, an odd-length UTF-16 mark, the first two bytes
// of a UTF-8 mark, a lone CR, no bytes, and multi-byte text ending in an unfinished 0x82.
const QByteArray kInputs[] = {
    "a\r\nb\r\n",
    "a\nb\r\nc\rd\r\r\n\n\r",
    "\xEF\xBB\xBF" "caf\xC3\xA9\r\n\xEF\xBB\xBFx",
    "ascii line\r\nascii again\r\nnow 1252: \xE9\r\n",
    "\xEF\xBB\xBF" "valid \xC3\xA9\r\nthen not \xE9",
    QByteArray("\xFF\xFE" "a\0\r\0\n\0\x3D\xD8\x00\xDE\r\0", 14),
    QByteArray("\xFE\xFF\0a\0\r\0b", 8),
    "\xFF\xFE" "odd",
    "\xEF\xBB",
    "\r",
    "",
    "\x93\xFA\x96{\x8C\xEA\r\n\x82\xCC\x83" "e\rbad \x82",
};

TEST(TextDecoder, BlocksOfAnySizeReadAsTheWholeFile)
{
    // The rules are: nothing set, a Shift_JIS first member, and a second member of UTF-8, UTF-16LE
    // or Shift_JIS. Pieces of 1 byte split every CR LF, mark and multi-byte character.
    const TReadEncoding rules[] = {{}, {TTextEncoding::ShiftJis, {}}, {{}, TTextEncoding::Utf8},
                                   {{}, TTextEncoding::Utf16LE}, {{}, TTextEncoding::ShiftJis}};
    for (const QByteArray &bytes : kInputs) {
        for (const TReadEncoding &rule : rules) {
            const TRead whole = ReadWhole(bytes, rule);
            for (qsizetype chunk : {1, 2, 3, 5, 7, 4096}) {
                const TRead parts = ReadInChunks(bytes, chunk, rule);
                const std::string at = bytes.toHex().toStdString() + " in pieces of " + std::to_string(chunk);
                EXPECT_EQ(parts.Lines, whole.Lines) << at;
                EXPECT_EQ(parts.Breaks, whole.Breaks) << at;
                EXPECT_TRUE(parts.Result.Format == whole.Result.Format) << at;
                EXPECT_EQ(parts.Result.InvalidByte, whole.Result.InvalidByte) << at;
            }
        }
    }
}

// Random bytes, with breaks of every kind and bytes from 0x80 on anywhere
// around the windows the splitter looks through, split as a plain string
// list splits their text.
TEST(TextDecoder, RandomBytesSplitAsAStringList)
{
    // A fixed seed keeps the 400 rounds reproducible. CR and LF are each twice in the alphabet, so
    // breaks make up 4 of every 7 picks.
    QRandomGenerator random(2024);
    const char alphabet[] = {'a', 'b', '\xE9', '\r', '\n', '\r', '\n'};
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes;
        for (int n = random.bounded(300); n > 0; --n)
            bytes.append(alphabet[random.bounded(int(sizeof alphabet))]);
        const QStringList expected = SplitLikeAStringList(QString::fromLatin1(bytes));
        for (qsizetype chunk : {1, 15, 16, 17, 63, 64, 65, 4096}) {
            // 0xE9 is U+00E9 in both Latin-1 and Windows-1252, so the split of the Latin-1 text is
            // what the decoder must produce.
            const TRead read = ReadInChunks(bytes, chunk, {{}, TTextEncoding::Windows1252});
            ASSERT_EQ(read.Lines, expected) << bytes.toHex().toStdString() << " in pieces of " << chunk;
        }
    }
}

TEST(TextDecoder, AFileFoundNotToBeUtf8IsReadAgainInTheFallbackPage)
{
    // Each repeated line is 23 bytes, so the bytes that break UTF-8 start at offset 23000, in the
    // sixth 4096-byte block. By then everything before has been fed as UTF-8, and the decoder asks
    // to start again in Windows-1251.
    const QByteArray bytes = QByteArray("caf\xC3\xA9 stays two bytes\r\n").repeated(1000) + "\xCF\xF0\xE8\r\n";
    const TRead read = ReadInChunks(bytes, 4096, {TTextEncoding::Windows1251, {}});
    EXPECT_EQ(read.Result.Format.Encoding, TTextEncoding::Windows1251);
    EXPECT_EQ(read.Lines.size(), 1001);
    // Read again in Windows-1251, C3 and A9 become two characters, so the first line no longer
    // shows é.
    EXPECT_EQ(read.Lines.first(), QString::fromUtf8("cafГ© stays two bytes"));
    EXPECT_EQ(read.Lines.last(), QString::fromUtf8("При"));
}

TEST(TextDecoder, TheFileReaderReadsInBlocksAsTheDecoderDoesAtOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.pas");
    // 70000 "x" plus a two-byte é: a line longer than both 4096 and 65536 bytes, ending in a
    // multi-byte character.
    QByteArray longLine = QByteArray(70000, 'x') + "\xC3\xA9";
    // The second file is found not to be UTF-8 only at its last line, after the long line.
    const QByteArray files[] = {
        QByteArray("unit A;\r\n").repeated(500) + longLine + "\r\nend.\r\n",
        QByteArray("unit A;\r\n").repeated(500) + longLine + "\r\nlate \xE9\r\n",
        kInputs[1],
        kInputs[5],
        kInputs[7],
    };
    for (const QByteArray &bytes : files) {
        WriteFile(path, bytes);
        TEditList whole;
        ASSERT_TRUE(whole.Decode(bytes));
        // Blocks of 1 and 3 bytes, 4096 bytes, and one mebibyte, which takes each of these files
        // whole.
        for (qsizetype block : {1, 3, 4096, 1 << 20}) {
            TLineStore store;
            TTextFileReader reader(block);
            ASSERT_TRUE(reader.Read(path, {}, TEditList::MaxFileSize, store));
            ASSERT_EQ(store.Count(), whole.Count()) << block;
            for (int i = 0; i < store.Count(); ++i)
                EXPECT_EQ(store.Line(i), whole.Strings(i)) << "line " << i << " in blocks of " << block;
            EXPECT_TRUE(reader.Result().Format == whole.Format()) << block;
        }
    }
}

TEST(TextDecoder, TheFileReaderRefusesWhatIsTooLargeOrMissing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.pas");
    // Two lines of 12 bytes make 24, over the limit of 10, so Read fails with TooLarge and reports
    // that size and the path.
    WriteFile(path, "0123456789\r\n0123456789\r\n");
    TLineStore store;
    TTextFileReader reader(4);
    EXPECT_FALSE(reader.Read(path, {}, 10, store));
    EXPECT_EQ(reader.Error().Kind, TFileError::TooLarge);
    EXPECT_EQ(reader.Error().Size, 24);
    EXPECT_EQ(reader.Error().Path, path);
    // The same reader and store are reused. A missing path gives an Open error, and then a
    // 100-byte limit lets the 24-byte file through with its 2 lines.
    EXPECT_FALSE(reader.Read(dir.filePath("none"), {}, 10, store));
    EXPECT_EQ(reader.Error().Kind, TFileError::Open);
    EXPECT_EQ(reader.Error().Path, dir.filePath("none"));
    EXPECT_TRUE(reader.Read(path, {}, 100, store));
    EXPECT_EQ(store.Count(), 2);
}

} // namespace
