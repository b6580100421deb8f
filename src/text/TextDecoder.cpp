/*
 * Decodes a file streamed in chunks. Feed holds the first three bytes until StartBody can choose
 * the encoding and mark, then splits each chunk into complete lines, carrying an unfinished line,
 * a trailing CR or an odd UTF-16 byte into the next chunk; Finish must follow the last chunk to
 * flush that carry. Lines that read as Latin-1 reach the sink as bytes, runs of them in one call,
 * and the rest as UTF-16. Without a forced encoding, invalid UTF-8 or an odd UTF-16 tail stops
 * decoding; with one, the first bad byte's offset is kept for Result along with the break
 * statistics.
 */
#include "TextDecoder.h"

#include "LineSplitter.h"
#include "TextEncoding.h"

#include <QStringDecoder>
#include <QtEndian>

#include <cstring>

namespace {

// Both overloads return End when C is absent, so callers can compare the pointers directly.
const char *Find(const char *P, const char *End, char C)
{
    const void *hit = std::memchr(P, C, size_t(End - P));
    return hit ? static_cast<const char *>(hit) : End;
}

const char16_t *Find(const char16_t *P, const char16_t *End, char16_t C)
{
    return std::find(P, End, C);
}

// Calls Fn(begin, size, break) for every line of [P, P + N) that ends with a
// break and returns the number of characters these lines and breaks take. A
// CR as the last character is left over: an LF may still follow it.
template <typename Char, typename F>
qsizetype ForEachCompleteLine(const Char *P, qsizetype N, F &&Fn)
{
    const Char *p = P;
    const Char *end = P + N;
    // The next CR is kept across iterations and searched again only after a CR break is used; each
    // line ends at whichever of CR and LF comes first.
    const Char *cr = Find(p, end, Char('\r'));
    while (p < end) {
        const Char *lf = Find(p, end, Char('\n'));
        if (cr < lf) {
            // A CR as the last character stays unused until the next chunk shows whether an LF
            // follows.
            if (cr + 1 == end)
                break;
            // "a\r\nb\n" gives ("a", CrLf) and ("b", Lf) and returns 5, while "a\r" returns 0.
            const bool crlf = cr[1] == Char('\n');
            Fn(p, cr - p, crlf ? TLineBreak::CrLf : TLineBreak::Cr);
            p = cr + (crlf ? 2 : 1);
            cr = Find(p, end, Char('\r'));
        } else if (lf < end) {
            Fn(p, lf - p, TLineBreak::Lf);
            p = lf + 1;
        } else {
            // No break is left: the rest is an unfinished line for the carry.
            break;
        }
    }
    return p - P;
}

// Ends the line held in CARRY with what Data starts with. Returns the number
// of characters of Data used, or -1 when Data ends before the line does (it
// is then all in CARRY). Emit(line, break) receives the finished line.
template <typename Carry, typename Char, typename F>
qsizetype FinishCarriedLine(Carry &CarriedLine, const Char *Data, qsizetype Size, F &&Emit)
{
    using C = typename Carry::value_type;
    // A carried CR was held back because this chunk might start with its LF; callers never pass
    // empty Data, so Data[0] exists.
    if (CarriedLine.endsWith(C('\r'))) {
        const bool crlf = Data[0] == Char('\n');
        CarriedLine.chop(1);
        Emit(crlf ? TLineBreak::CrLf : TLineBreak::Cr);
        return crlf ? 1 : 0;
    }
    const Char *end = Data + Size;
    const Char *hit = std::min(Find(Data, end, Char('\r')), Find(Data, end, Char('\n')));
    const qsizetype at = hit - Data;
    // The carry grows by everything up to the first break, or by all of Data when there is none.
    CarriedLine.append(reinterpret_cast<const C *>(Data), at);
    if (hit == end)
        return -1;
    if (*hit == Char('\n')) {
        Emit(TLineBreak::Lf);
        return at + 1;
    }
    // The CR is Data's last character: it goes back into the carry to wait for the next chunk.
    if (at + 1 == Size) {
        CarriedLine.append(C('\r'));
        return -1;
    }
    const bool crlf = hit[1] == Char('\n');
    Emit(crlf ? TLineBreak::CrLf : TLineBreak::Cr);
    // With carry "ab" and Data "c\r\nd", "abc" is emitted with CrLf and 3 is returned.
    return at + (crlf ? 2 : 1);
}

// UTF-8 to UTF-16 keeping every character: Qt's plain conversion drops a
// U+FEFF at the start, which here is the text's own character (the file's
// mark, if any, is gone already). Invalid bytes become U+FFFD.
void AppendUtf8(QByteArrayView Bytes, QString &Out)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    Out.append(decoder.decode(Bytes));
}

} // namespace

TTextDecoder::TTextDecoder(TLineSink &Sink, const TReadEncoding &Rule)
    : FSink(Sink), FRule(Rule)
{
}

TTextDecoder::~TTextDecoder() = default;

bool TTextDecoder::IsUtf16() const
{
    return FFormat.Encoding == TTextEncoding::Utf16LE || FFormat.Encoding == TTextEncoding::Utf16BE;
}

void TTextDecoder::Stop(bool NoConverter)
{
    FStage = TStage::Stopped;
    FNoConverter = NoConverter;
}

bool TTextDecoder::Feed(QByteArrayView Bytes)
{
    if (FStage == TStage::Stopped)
        return false;
    // offset is the file position of the chunk's first byte, so invalid bytes are reported by file
    // offset.
    qint64 offset = FTotal;
    FTotal += Bytes.size();
    if (FStage == TStage::Head) {
        // The longest mark takes three bytes.
        const qsizetype take = std::min<qsizetype>(3 - FHead.size(), Bytes.size());
        FHead.append(Bytes.first(take));
        Bytes = Bytes.sliced(take);
        offset += take;
        if (FHead.size() < 3)
            return true;
        // StartBody feeds the head bytes after any mark before the rest of this chunk follows,
        // which keeps the bytes in order.
        StartBody();
    }
    FeedBody(Bytes, offset);
    return FStage != TStage::Stopped;
}

bool TTextDecoder::Finish()
{
    // A file shorter than three bytes gets its encoding chosen only here.
    if (FStage == TStage::Head)
        StartBody();
    if (FStage == TStage::Stopped)
        return false;
    if (IsUtf16()) {
        if (FOddByte >= 0) {
            // A UTF-16 mark the file chose itself before an odd number of bytes: no UTF-16.
            if (!FRule.Forced) {
                Stop();
                return false;
            }
            MarkInvalid(FTotal - 1);
            FCarry16.append(QChar(QChar::ReplacementCharacter));
        }
        // A carried CR is a lone CR break; any other leftover is a last line without a break,
        // reported as CrLf with HasBreak false.
        if (FCarry16.endsWith(u'\r'))
            EmitUnits(QStringView(FCarry16).chopped(1), true, TLineBreak::Cr);
        else if (!FCarry16.isEmpty())
            EmitUnits(FCarry16, false, TLineBreak::CrLf);
    } else {
        if (FCarry.endsWith('\r'))
            EmitBytes(QByteArrayView(FCarry).chopped(1), true, TLineBreak::Cr, FCarryOffset);
        else if (!FCarry.isEmpty())
            EmitBytes(FCarry, false, TLineBreak::CrLf, FCarryOffset);
    }
    // With both carries cleared, a second call to Finish emits nothing more.
    FCarry.clear();
    FCarry16.clear();
    return FStage != TStage::Stopped;
}

void TTextDecoder::StartBody()
{
    FStage = TStage::Body;
    const QByteArray head = FHead;
    FHead.clear();
    const bool utf8Mark = head.startsWith("\xEF\xBB\xBF");
    const bool leMark = head.startsWith("\xFF\xFE");
    const bool beMark = head.startsWith("\xFE\xFF");
    // With a forced encoding a mark counts only if it matches that encoding; otherwise its bytes
    // are decoded as text, so EF BB BF under forced UTF-16LE becomes text and not a mark.
    if (FRule.Forced) {
        FFormat.Encoding = *FRule.Forced;
        FFormat.ByteOrderMark = (FFormat.Encoding == TTextEncoding::Utf8 && utf8Mark)
                             || (FFormat.Encoding == TTextEncoding::Utf16LE && leMark)
                             || (FFormat.Encoding == TTextEncoding::Utf16BE && beMark);
    } else {
        // Without a mark or forced encoding the file is taken as UTF-8, and a line of invalid
        // UTF-8 later stops decoding.
        FFormat.Encoding = leMark ? TTextEncoding::Utf16LE : beMark ? TTextEncoding::Utf16BE : TTextEncoding::Utf8;
        FFormat.ByteOrderMark = utf8Mark || leMark || beMark;
    }
    // Non-Unicode encodings need a code page; when none can be made, decoding stops with
    // NoConverter set.
    if (!TextEncoding::IsUnicode(FFormat.Encoding)) {
        FCodePage = std::make_unique<TCodePage>(FFormat.Encoding);
        if (!FCodePage->IsValid())
            return Stop(true);
        FAsciiLines = FCodePage->IsAsciiCompatible();
    }
    // The mark takes 3 bytes in UTF-8 and 2 in UTF-16; passing its length as the offset keeps
    // later offsets file-based.
    const qsizetype mark = !FFormat.ByteOrderMark ? 0 : FFormat.Encoding == TTextEncoding::Utf8 ? 3 : 2;
    FeedBody(QByteArrayView(head).sliced(mark), mark);
}

void TTextDecoder::FeedBody(QByteArrayView Bytes, qint64 Offset)
{
    if (Bytes.isEmpty() || FStage == TStage::Stopped)
        return;
    if (IsUtf16())
        FeedUtf16(Bytes);
    else
        FeedBytes(Bytes, Offset);
}

void TTextDecoder::FeedBytes(QByteArrayView Bytes, qint64 Offset)
{
    qsizetype used = 0;
    // The carried line is finished first; a negative result means the whole chunk went into the
    // carry.
    if (!FCarry.isEmpty()) {
        used = FinishCarriedLine(FCarry, Bytes.data(), Bytes.size(), [&](TLineBreak Break) {
            EmitBytes(FCarry, true, Break, FCarryOffset);
            FCarry.clear();
        });
        // EmitBytes may have stopped decoding on invalid UTF-8.
        if (used < 0 || FStage == TStage::Stopped)
            return;
    }
    const char *base = Bytes.data() + used;
    const qsizetype size = Bytes.size() - used;
    FSpans.clear();
    FHigh.clear();
    // FSpans receives the chunk's complete lines and FHigh the indexes of the lines EmitSpans must
    // send one by one; done is how many bytes those lines take.
    const qsizetype done = SplitCompleteLines(base, size, FSpans, FHigh);
    EmitSpans(base, Offset + used);
    if (FStage == TStage::Stopped)
        return;
    // The bytes after the last complete line become the new carry, with their file offset.
    FCarry = QByteArray(base + done, size - done);
    FCarryOffset = Offset + used + done;
}

void TTextDecoder::EmitSpans(const char *Base, qint64 Offset)
{
    // Runs of lines without a byte from 0x80 on go on as they are, together.
    size_t from = 0;
    for (size_t k = 0; k <= FHigh.size() && FStage != TStage::Stopped; ++k) {
        const size_t to = k < FHigh.size() ? size_t(FHigh[k]) : FSpans.size();
        // When FAsciiLines is false, every line goes through EmitBytes one by one.
        if (to > from && FAsciiLines) {
            const std::span<const TLineSpan> run(FSpans.data() + from, to - from);
            FSink.AddLatin1Lines(Base, run);
            CountBreaks(run);
        } else {
            for (size_t i = from; i < to; ++i)
                EmitBytes(QByteArrayView(Base + FSpans[i].Start, FSpans[i].Size), true, FSpans[i].Break,
                          Offset + FSpans[i].Start);
        }
        if (k < FHigh.size()) {
            const TLineSpan &line = FSpans[to];
            EmitBytes(QByteArrayView(Base + line.Start, line.Size), true, line.Break, Offset + line.Start);
        }
        from = to + 1;
    }
}

void TTextDecoder::FeedUtf16(QByteArrayView Bytes)
{
    QString units;
    units.reserve((Bytes.size() + 1) / 2);
    qsizetype at = 0;
    const bool be = FFormat.Encoding == TTextEncoding::Utf16BE;
    if (FOddByte >= 0) {
        // The odd byte left by the last chunk pairs with this chunk's first byte; FeedBody never
        // passes an empty chunk.
        const uchar first = uchar(FOddByte), second = uchar(Bytes[0]);
        units.append(QChar(be ? char16_t(first << 8 | second) : char16_t(second << 8 | first)));
        FOddByte = -1;
        at = 1;
    }
    // After that, whole pairs are converted in bulk, and an odd last byte is saved for the next
    // chunk.
    const qsizetype pairs = (Bytes.size() - at) / 2;
    const qsizetype from = units.size();
    units.resize(from + pairs);
    if (be)
        qFromBigEndian<char16_t>(Bytes.data() + at, pairs, units.data() + from);
    else
        qFromLittleEndian<char16_t>(Bytes.data() + at, pairs, units.data() + from);
    if ((Bytes.size() - at) % 2 != 0)
        FOddByte = uchar(Bytes.back());
    SplitUnits(units);
}

void TTextDecoder::SplitUnits(QStringView Units)
{
    const char16_t *p = Units.utf16();
    qsizetype used = 0;
    if (!FCarry16.isEmpty()) {
        // One byte with no saved odd byte yields no units, and FinishCarriedLine needs at least
        // one.
        if (Units.isEmpty())
            return;
        used = FinishCarriedLine(FCarry16, p, Units.size(), [&](TLineBreak Break) {
            EmitUnits(FCarry16, true, Break);
            FCarry16.clear();
        });
        if (used < 0)
            return;
    }
    const qsizetype done = ForEachCompleteLine(p + used, Units.size() - used,
                                               [&](const char16_t *Line, qsizetype Size, TLineBreak Break) {
                                                   EmitUnits(QStringView(Line, Size), true, Break);
                                               });
    // The carry is empty at this point, so it becomes the unfinished remainder.
    FCarry16.append(Units.sliced(used + done));
}

void TTextDecoder::EmitBytes(QByteArrayView Line, bool HasBreak, TLineBreak Break, qint64 Offset)
{
    const bool utf8 = FFormat.Encoding == TTextEncoding::Utf8;
    // The code page is used only when the encoding is not UTF-8; ASCII lines, or lines the code
    // page reads as Latin-1, go to the sink as raw bytes.
    if ((FAsciiLines && TextCodec::IsAscii(Line)) || (!utf8 && FCodePage->ReadsAsLatin1(Line))) {
        FSink.AddLatin1(Line.data(), Line.size(), Break);
    } else if (utf8) {
        const qsizetype bad = TextCodec::FirstInvalidUtf8(Line);
        // Without a forced encoding, invalid UTF-8 stops decoding before the line reaches the
        // sink.
        if (bad >= 0 && !FRule.Forced)
            return Stop();
        // With a forced encoding the first bad byte's file offset is recorded, and the conversion
        // turns the bad bytes into U+FFFD.
        if (bad >= 0)
            MarkInvalid(Offset + bad);
        FText.clear();
        AppendUtf8(Line, FText);
        FSink.AddUtf16(FText, Break);
    } else {
        FText.clear();
        // Decode gives the index of the first byte the code page cannot decode, or a negative
        // value.
        const qsizetype bad = FCodePage->Decode(Line, FText);
        if (bad >= 0)
            MarkInvalid(Offset + bad);
        FSink.AddUtf16(FText, Break);
    }
    CountBreak(HasBreak, Break);
}

void TTextDecoder::EmitUnits(QStringView Line, bool HasBreak, TLineBreak Break)
{
    FSink.AddUtf16(Line, Break);
    CountBreak(HasBreak, Break);
}

void TTextDecoder::MarkInvalid(qint64 Offset)
{
    // Only the first offset reported is kept, which is the earliest in the file because lines are
    // emitted in order.
    if (FInvalid < 0)
        FInvalid = Offset;
}

void TTextDecoder::CountBreaks(std::span<const TLineSpan> Lines)
{
    // Every line of a run ends with a break, so one CountBreak call sets the first break and the
    // final flag, and comparing the rest with the first gives the same result as one call per
    // line.
    CountBreak(true, Lines.front().Break);
    const TLineBreak first = FFirstBreak;
    FMixed = FMixed || std::any_of(Lines.begin(), Lines.end(), [first](const TLineSpan &l) { return l.Break != first; });
}

void TTextDecoder::CountBreak(bool HasBreak, TLineBreak Break)
{
    FFinalBreak = HasBreak;
    if (!HasBreak)
        return;
    if (!FAnyBreak)
        FFirstBreak = Break;
    FMixed = FMixed || (FAnyBreak && Break != FFirstBreak);
    FAnyBreak = true;
}

TDecodeResult TTextDecoder::Result() const
{
    TDecodeResult result;
    result.Format = FFormat;
    // A file without any break reports CRLF as its style.
    result.Format.LineBreak = FAnyBreak ? FFirstBreak : TLineBreak::CrLf;
    result.Format.MixedLineBreaks = FMixed;
    result.Format.FinalLineBreak = FFinalBreak;
    result.InvalidByte = FInvalid;
    result.NoConverter = FNoConverter;
    return result;
}
