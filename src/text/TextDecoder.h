#pragma once
// Bytes to lines as they arrive, block by block, so that a file is never held
// whole beside its lines. The encoding is the one forced by the rule, or is
// found in the file: a byte-order mark (UTF-8, UTF-16 LE or BE), else UTF-8
// for as long as the bytes are valid UTF-8. When a file turns out not to be
// UTF-8, or a UTF-16 mark stands before an odd number of bytes, the decoder
// stops and Retry() says how to read the file again from its start: in the
// rule's fallback code page, a mark's bytes read as text. Lines end at CR LF,
// LF or a lone CR, and each line's own break is reported.

#include "CodePage.h"
#include "TextCodec.h"
#include "TextFormat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

class TTextDecoder {
public:
    TTextDecoder(TLineSink &Sink, const TReadEncoding &Rule);
    ~TTextDecoder();

    // Takes the next bytes of the file. False when the decoder stopped: on
    // NoConverter(), or because the file must be read again with Retry(). The
    // lines handed on so far are then to be thrown away, and no more bytes
    // are taken.
    bool Feed(QByteArrayView Bytes);
    // The end of the file; false as for Feed.
    bool Finish();
    // The decoder stopped without a retry: the platform has no converter for
    // the code page.
    bool NoConverter() const { return FNoConverter; }
    TReadEncoding Retry() const { return {FRule.Fallback, FRule.Fallback}; }
    // After Finish: the file's format and its first invalid byte.
    TDecodeResult Result() const;

private:
    enum class TStage { Head, Body, Stopped };

    void StartBody();
    // OFFSET is the file offset of BYTES' first byte.
    void FeedBody(QByteArrayView Bytes, qint64 Offset);
    void FeedBytes(QByteArrayView Bytes, qint64 Offset);
    void FeedUtf16(QByteArrayView Bytes);
    // Hands on the lines FSpans found at BASE (file offset OFFSET).
    void EmitSpans(const char *Base, qint64 Offset);
    void SplitUnits(QStringView Units);
    void EmitBytes(QByteArrayView Line, bool HasBreak, TLineBreak Break, qint64 Offset);
    void EmitUnits(QStringView Line, bool HasBreak, TLineBreak Break);
    void Stop(bool NoConverter = false);
    void MarkInvalid(qint64 Offset);
    void CountBreak(bool HasBreak, TLineBreak Break);
    // The same for a run of lines, each ended by its break.
    void CountBreaks(std::span<const TLineSpan> Lines);
    bool IsUtf16() const;

    TLineSink &FSink;
    TReadEncoding FRule;
    TStage FStage = TStage::Head;
    TTextFileFormat FFormat;
    std::unique_ptr<TCodePage> FCodePage;
    QByteArray FHead;   // the first bytes, until the mark is known
    QByteArray FCarry;  // the start of a line whose end has not arrived
    qint64 FCarryOffset = 0;
    QString FCarry16;   // the same for UTF-16
    int FOddByte = -1;  // a UTF-16 byte whose partner has not arrived
    qint64 FTotal = 0;  // bytes taken
    bool FAsciiLines = true; // ASCII bytes read as themselves: such lines need no decoding
    qint64 FInvalid = -1;
    bool FNoConverter = false;
    // Which breaks the lines had, for the format they are saved in.
    bool FAnyBreak = false;
    bool FMixed = false;
    bool FFinalBreak = false;
    TLineBreak FFirstBreak = TLineBreak::CrLf;
    std::vector<TLineSpan> FSpans;  // the lines of the block being split
    std::vector<qsizetype> FHigh;   // those of them that hold a byte from 0x80 on
    QString FText;                  // a decoded line
};
