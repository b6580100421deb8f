/*
 * Searches one file for a plain key or a regular expression and adds each hit's line index,
 * column, line text and length to TResultLines. SearchFile opens and checks the file and reads it
 * through TFileBlocks: a file that fits in one block is searched whole with its encoding detected,
 * and a larger one is searched block by block. UTF-16 files are decoded into FUnits. Other files
 * are searched as bytes, taken as UTF-8 until a block fails validation, and then searched again
 * from the start as Windows-1252. The buffers FBuffer, FUtf8 and FUnits are reused across files,
 * reported to an optional TByteBudget and shrunk after each file.
 */
#include "FileMatcher.h"

#include "ByteBudget.h"
#include "ByteScan.h"
#include "EditList.h"
#include "FileBlocks.h"
#include "RegexText.h"
#include "ResultLine.h"
#include "SearchMatch.h"
#include "SearchRegex.h"
#include "TextCodec.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The bytes of a block with the format TextCodec gives its file: given
// when the file is read in blocks, found out only when a hit needs it when
// the block is the whole file.
class TByteText {
public:
    TByteText(const TFileBlock &Block, std::optional<TTextFileFormat> Format)
        : Data(Block.Data), Size(Block.Size), First(Block.First), Last(Block.Last), FFormat(Format)
    {
    }
    const TTextFileFormat &Format()
    {
        // Detection runs on the block's bytes only once; its result is kept for every later call.
        if (!FFormat)
            FFormat = TextCodec::DetectEncoding(QByteArrayView(Data, Size));
        return *FFormat;
    }
    bool IsUtf8() { return Format().Encoding == TTextEncoding::Utf8; }
    // Where the text of the file's line 0 begins: after a UTF-8 byte-order mark.
    qsizetype TextStart() { return First && IsUtf8() && Format().ByteOrderMark ? 3 : 0; }

    const uchar *Data;
    qsizetype Size;
    bool First;
    bool Last;

private:
    // Empty for a whole file until Format() detects it.
    std::optional<TTextFileFormat> FFormat;
};

namespace {

// Follows the hits through a block: the index, start and end of the line
// that holds each, moving forward only.
class TLineCursor {
public:
    explicit TLineCursor(const TByteText &Text) : FText(Text) {}

    // Breaks are counted only in [FScanned, AT), so a run of hits costs one pass over the block;
    // AT must never be less than the previous AT.
    void MoveTo(qsizetype At)
    {
        const qsizetype from = FScanned;
        const qsizetype breaks = CountLineBreaks(FText.Data + from, FText.Data + At);
        FScanned = At;
        // Still on the same line: Start and the cached End stay valid.
        if (breaks == 0)
            return;
        Index += int(breaks);
        // After the last LF before AT, or a CR after that; both lie after FROM.
        const void *lf = memrchr(FText.Data + from, '\n', size_t(At - from));
        // With no LF in the range, every break was a lone CR, and the CR search below finds the
        // start.
        Start = lf ? static_cast<const uchar *>(lf) - FText.Data + 1 : from;
        // A CR after the last LF can only be a lone CR break, because a CR LF pair's CR lies
        // before its LF; the line begins after it.
        if (const void *cr = memrchr(FText.Data + Start, '\r', size_t(At - Start)))
            Start = static_cast<const uchar *>(cr) - FText.Data + 1;
        // The new line's end is searched for again when LineEnd is next called.
        End = -1;
    }
    qsizetype LineEnd()
    {
        // The end is the first CR or LF at or after the last MoveTo position, or the block's end
        // when there is neither; e.g. "ab\r\ncd" from 0 gives 2.
        if (End < 0) {
            const uchar *from = FText.Data + FScanned, *end = FText.Data + FText.Size;
            const void *lf = memchr(from, '\n', size_t(end - from));
            const uchar *stop = lf ? static_cast<const uchar *>(lf) : end;
            const void *cr = memchr(from, '\r', size_t(stop - from));
            End = (cr ? static_cast<const uchar *>(cr) : stop) - FText.Data;
        }
        return End;
    }
    // The breaks in the whole block.
    int Breaks() const { return Index + int(CountLineBreaks(FText.Data + FScanned, FText.Data + FText.Size)); }

    // Zero-based index, counted from the block's start, of the line that holds the last MoveTo
    // position.
    int Index = 0;
    qsizetype Start = 0;

private:
    const TByteText &FText;
    // Every byte before it has been counted into Index.
    qsizetype FScanned = 0;
    // -1 until LineEnd finds the current line's end.
    qsizetype End = -1;
};

// One line with a hit, decoded as the editor decodes it.
struct TDecodedLine {
    qsizetype Start = -1; // the line's first byte in the block
    qsizetype From = 0;   // the first byte of its text (after a byte-order mark)
    // One past the line's last text byte, before its break.
    qsizetype End = 0;
    bool Ascii = true;    // then Text stays empty: the bytes are the text
    QString Text;

    // The position of the hit at byte HIT in the line's text, from 0.
    qsizetype Column(TByteText &File, qsizetype Hit) const
    {
        // ASCII and Windows-1252 give one UTF-16 unit per byte, so the byte offset is the column;
        // UTF-8 needs its UTF-16 length counted.
        if (Ascii || !File.IsUtf8())
            return Hit - From;
        return TextCodec::Utf16Length(QByteArrayView(File.Data + From, Hit - From));
    }
};

// Decodes the text only when the line holds a non-ASCII byte; an ASCII line is reported straight
// from the block's bytes.
TDecodedLine DecodeLine(TByteText &File, qsizetype Start, qsizetype End)
{
    TDecodedLine line;
    line.Start = Start;
    line.From = Start;
    line.End = End;
    line.Ascii = TextCodec::IsAscii(QByteArrayView(File.Data + Start, End - Start));
    if (line.Ascii)
        return line;
    // A line at byte 0 starts the block; TextStart skips the mark only in the file's first block.
    if (Start == 0)
        line.From = File.TextStart();
    const uchar *p = File.Data + line.From;
    if (File.IsUtf8()) {
        line.Text = TextCodec::FromUtf8(QByteArrayView(p, End - line.From));
    } else {
        // Windows-1252 gives one unit per byte, so the string is sized once and filled in place.
        line.Text.resize(End - line.From);
        char16_t *out = reinterpret_cast<char16_t *>(line.Text.data());
        for (; p < File.Data + End; ++p)
            *out++ = TextCodec::FromWindows1252(*p);
    }
    return line;
}

// BYTES as UTF-8 with every line ending in LF, appended to OUT; Windows-1252
// bytes are converted. The runs between two CRs are copied whole.
void AppendRegexText(const uchar *Bytes, qsizetype Size, bool Utf8, std::string &Out)
{
    // Each pass copies up to the next CR and then decides what that CR becomes.
    for (qsizetype i = 0; i < Size;) {
        const void *cr = memchr(Bytes + i, '\r', size_t(Size - i));
        const qsizetype end = cr ? static_cast<const uchar *>(cr) - Bytes : Size;
        if (Utf8) {
            Out.append(reinterpret_cast<const char *>(Bytes + i), size_t(end - i));
        } else {
            for (qsizetype k = i; k < end; ++k) {
                const char16_t u = TextCodec::FromWindows1252(Bytes[k]);
                // Units below 0x80 are one UTF-8 byte each; any other unit is encoded as two or
                // three bytes.
                if (u < 0x80)
                    Out += char(u);
                else
                    TextCodec::AppendUtf8Text(QStringView(&u, 1), Out);
            }
        }
        // CR LF ends a line at the LF, a lone CR by itself.
        if (end < Size && !(end + 1 < Size && Bytes[end + 1] == '\n'))
            Out += '\n';
        // The CR itself is never copied, and an LF after it is copied with the next run; e.g.
        // "a\r\nb\rc" becomes "a\nb\nc".
        i = end + 1;
    }
}

// A line with regular expression hits, as UTF-8 inside the searched text.
struct TRegexLine {
    TRegexLine() = default;
    // START and END are offsets into TEXT, and Utf8 views into it, so TEXT must outlive the line.
    TRegexLine(std::string_view Text, qsizetype Start, qsizetype End)
        : Utf8(Text.substr(size_t(Start), size_t(End - Start))), Start(Start),
          Ascii(TextCodec::IsAscii(QByteArrayView(Utf8.data(), qsizetype(Utf8.size()))))
    {
    }
    // HIT, given in positions of the searched text, as a result line.
    void Add(const TByteHit &Hit, int LineIndex, TResultLines &Out)
    {
        // Hit offsets are positions in the searched text; subtracting Start makes them offsets in
        // the line.
        const QByteArrayView before(Utf8.data(), Hit.Start - Start);
        const QByteArrayView matched(Utf8.data() + (Hit.Start - Start), Hit.End - Hit.Start);
        // In an ASCII line every byte is one UTF-16 unit, so the byte counts serve as column and
        // length.
        if (Ascii) {
            Out.Add(LineIndex, before.size(), QLatin1StringView(Utf8.data(), qsizetype(Utf8.size())), matched.size());
            return;
        }
        // Decoded once per line, however many hits it holds.
        if (Decoded.isNull())
            Decoded = TextCodec::FromUtf8(QByteArrayView(Utf8.data(), qsizetype(Utf8.size())));
        Out.Add(LineIndex, TextCodec::Utf16Length(before), Decoded, TextCodec::Utf16Length(matched));
    }

    std::string_view Utf8;
    qsizetype Start = 0;
    bool Ascii = true;
    QString Decoded; // null until a hit needs it
};

} // namespace

// A case-insensitive plain search upper-cases the key; a regular expression keeps the text as
// given and handles case itself.
TFileMatcher::TFileMatcher(const QString &Text, bool MatchCase, bool WholeWords, bool Regex)
    : FKey(MatchCase || Regex ? Text : AsciiUpper(Text)), FMatchCase(MatchCase), FWholeWords(WholeWords),
      FAsciiKey(std::all_of(Text.begin(), Text.end(), [](QChar c) { return c.unicode() < 0x80; }))
{
    if (Regex) {
        FRegex = std::make_unique<TSearchRegex>(Text, MatchCase, WholeWords);
        FFindsNothing = !FRegex->Searches();
        return;
    }
    // A key that is empty, holds a CR or LF, or is not valid UTF-16 makes SearchWhole and
    // SearchBlocks return at once.
    FFindsNothing = Text.isEmpty() || Text.contains(u'\r') || Text.contains(u'\n') || !QStringView(Text).isValidUtf16();
    // An ASCII key has the same bytes in UTF-8 and in Windows-1252, so this one byte key serves
    // both encodings.
    if (FAsciiKey && !FFindsNothing)
        FAsciiByteKey = std::make_unique<TByteKey>(FKey.toLatin1(), !MatchCase);
}

TFileMatcher::~TFileMatcher() = default;

// BUDGET may be null, and then nothing is held; HOLDER is passed with every Hold call.
void TFileMatcher::SetBlocks(qsizetype BlockSize, TByteBudget *Budget, int Holder)
{
    FBlockSize = BlockSize;
    FBudget = Budget;
    FHolder = Holder;
}

void TFileMatcher::HoldBuffers(qsizetype Growth)
{
    // Holds the capacity of all three reusable buffers plus the GROWTH about to be added, counting
    // two bytes per FUnits unit.
    if (FBudget)
        FBudget->Hold(FHolder, FBuffer.capacity() + qsizetype(FUtf8.capacity()) + 2 * FUnits.capacity() + Growth);
}

void TFileMatcher::ShrinkBuffers()
{
    // A huge file's buffers are not kept for the small ones that follow.
    const qsizetype keep = FBlockSize + 2;
    if (FBuffer.capacity() > keep)
        FBuffer = QByteArray();
    if (qsizetype(FUtf8.capacity()) > 3 * keep)
        FUtf8 = std::string();
    if (FUnits.capacity() > keep)
        FUnits = QString();
    // Held again so that the budget sees the capacities that remain.
    HoldBuffers(0);
}

// Gives the hits in the form FForm chooses; a file that cannot be opened or read comes back
// Skipped, with the errno text and no hits.
TFileOutcome TFileMatcher::SearchFile(const QString &FileName, const QByteArray &LocalPath,
                                      const std::atomic<bool> &Cancelled)
{
    TFileOutcome outcome;
    outcome.FileName = FileName;
    // Clears any partial results so that a skipped file reports no hits.
    const auto fail = [&outcome](int error) {
        outcome.Skipped = true;
        outcome.Reason = QString::fromStdString(std::generic_category().message(error));
        outcome.Lines.clear();
        outcome.Utf8Lines.clear();
        outcome.Hits = 0;
        return outcome;
    };
    // Non-blocking, so that a FIFO put in a file's place cannot hang the open.
    const int fd = open(LocalPath.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return fail(errno);
    struct stat st;
    // A file that is not regular, such as a device, FIFO or directory, is skipped with ENODEV.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = S_ISREG(st.st_mode) ? errno : ENODEV;
        close(fd);
        return fail(error);
    }
    // Files larger than the editor can load are skipped.
    if (st.st_size > TEditList::MaxFileSize) {
        close(fd);
        return fail(EFBIG);
    }
    // The growth callback holds only what the buffer adds beyond its present capacity.
    TFileBlocks blocks(fd, st.st_size, FBuffer, FBlockSize, [this](qsizetype size) { HoldBuffers(size - FBuffer.capacity()); });
    TFileBlock block;
    // Next fails on the first call only on a read error or size limit; an empty file still yields
    // one empty last block.
    if (blocks.Next(block)) {
        TResultLines out = FForm == TResultForm::FindList ? TResultLines(FileName, outcome.Lines)
                                                          : TResultLines(FileName, outcome.Utf8Lines, FForm);
        // A first block that is also the last means the whole file came in one block, so it is
        // searched whole, with encoding detection; otherwise it is searched block by block.
        outcome.Cancelled = block.Last ? !SearchWhole(QByteArrayView(block.Data, block.Size), out, Cancelled)
                                       : !SearchBlocks(blocks, block, out, Cancelled);
        outcome.Hits = out.Count();
    }
    close(fd);
    ShrinkBuffers();
    // A read error turns the outcome into a skip unless the search was cancelled.
    return blocks.Error() != 0 && !outcome.Cancelled ? fail(blocks.Error()) : outcome;
}

// Searches bytes already in memory as one whole file, in the find-list form.
bool TFileMatcher::SearchBytes(QByteArrayView Bytes, const QString &FileName, QStringList &Lines,
                               const std::atomic<bool> &Cancelled)
{
    TResultLines out(FileName, Lines);
    return SearchWhole(Bytes, out, Cancelled);
}

// Returns false only when the search was cancelled.
bool TFileMatcher::SearchWhole(QByteArrayView Bytes, TResultLines &Out, const std::atomic<bool> &Cancelled)
{
    if (FFindsNothing)
        return true;
    const TFileBlock whole{reinterpret_cast<const uchar *>(Bytes.data()), Bytes.size(), true, true};
    // A UTF-16 mark counts only with an even size, the same rule TFileBlocks applies.
    const bool le = Bytes.startsWith("\xFF\xFE"), be = Bytes.startsWith("\xFE\xFF");
    if ((le || be) && Bytes.size() % 2 == 0) {
        SearchUtf16Block(whole, be, 0, Out, Cancelled);
        return !Cancelled;
    }
    // TByteText detects the format only when a hit needs it.
    TByteText text(whole, std::nullopt);
    return SearchByteBlock(text, 0, Out, Cancelled);
}

// BLOCK arrives as the first block, already read by SearchFile; each pass of the loops reads the
// next one.
bool TFileMatcher::SearchBlocks(TFileBlocks &Blocks, TFileBlock &Block, TResultLines &Out,
                                const std::atomic<bool> &Cancelled)
{
    if (FFindsNothing)
        return true;
    if (Blocks.Utf16()) {
        // Each block's line count moves the base line index for the block that follows.
        for (int lineBase = 0;; ) {
            lineBase += SearchUtf16Block(Block, Blocks.BigEndian(), lineBase, Out, Cancelled);
            if (Cancelled)
                return false;
            if (!Blocks.Next(Block))
                return true;
        }
    }
    TTextFileFormat format;
    format.Encoding = TTextEncoding::Utf8;
    // Blocks are taken as UTF-8 until one fails validation; only the first block can hold the
    // mark.
    format.ByteOrderMark = QByteArrayView(Block.Data, Block.Size).startsWith("\xEF\xBB\xBF");
    for (;;) {
        bool valid = true;
        for (int lineBase = 0; valid;) {
            TByteText text(Block, format);
            const qsizetype mark = text.TextStart();
            // Each block is validated before it is searched, so that no invalid UTF-8 block is
            // searched as UTF-8.
            valid = format.Encoding != TTextEncoding::Utf8
                    || TextCodec::IsValidUtf8(QByteArrayView(Block.Data + mark, Block.Size - mark));
            if (!valid)
                break;
            if (!SearchByteBlock(text, lineBase, Out, Cancelled))
                return false;
            // Blocks end after a line break, so this block's breaks give the next block's first
            // line index.
            lineBase += int(CountLineBreaks(Block.Data, Block.Data + Block.Size));
            if (!Blocks.Next(Block))
                return true;
        }
        // Not UTF-8 after all: the lines found so far may be decoded wrongly.
        format = TTextFileFormat();
        format.Encoding = TTextEncoding::Windows1252;
        // The file is searched again from the start as Windows-1252; the validity check always
        // passes for that encoding, so the outer loop runs at most twice.
        Out.Clear();
        Blocks.Rewind();
        if (!Blocks.Next(Block))
            return true;
    }
}

bool TFileMatcher::SearchByteBlock(TByteText &Text, int LineBase, TResultLines &Out,
                                   const std::atomic<bool> &Cancelled)
{
    return FRegex ? SearchRegex(Text, LineBase, Out, Cancelled) : SearchKey(Text, LineBase, Out, Cancelled);
}

// Chooses the byte form of the key for the block's encoding, building each form once and keeping
// it for later files.
const TByteKey *TFileMatcher::KeyFor(TByteText &Text)
{
    if (FAsciiByteKey)
        return FAsciiByteKey.get();
    if (Text.IsUtf8()) {
        if (!FUtf8Key)
            FUtf8Key = std::make_unique<TByteKey>(FKey.toUtf8(), !FMatchCase);
        return FUtf8Key.get();
    }
    if (!F1252Key) {
        QByteArray bytes;
        for (const QChar c : std::as_const(FKey)) {
            const int b = TextCodec::ToWindows1252(c.unicode());
            // A character without a Windows-1252 byte cannot appear in such a file; the empty key
            // kept here makes later calls return null at once.
            if (b < 0) {
                F1252Key.emplace();
                return nullptr;
            }
            bytes.append(char(b));
        }
        F1252Key = std::make_unique<TByteKey>(bytes, !FMatchCase);
    }
    return F1252Key->get();
}

bool TFileMatcher::SearchKey(TByteText &Text, int LineBase, TResultLines &Out, const std::atomic<bool> &Cancelled)
{
    const TByteKey *key = KeyFor(Text);
    if (!key)
        return true;
    TLineCursor cursor(Text);
    TDecodedLine line;
    const qsizetype size = key->Size();
    // pos moves past each hit, so hits never overlap; e.g. "aa" in "aaaa" is found at 0 and 2.
    for (qsizetype pos = 0; pos + size <= Text.Size;) {
        const uchar *found = key->Find(Text.Data + pos, Text.Data + Text.Size);
        if (!found)
            break;
        if (Cancelled)
            return false;
        const qsizetype hit = found - Text.Data;
        pos = hit + size;
        // Whole words are checked on the raw bytes: only an ASCII letter next to the hit rejects
        // it.
        if (FWholeWords && ((hit > 0 && IsAsciiLetter(Text.Data[hit - 1]))
                            || (pos < Text.Size && IsAsciiLetter(Text.Data[pos]))))
            continue;
        // Hits come in rising order, as the forward-only cursor needs.
        cursor.MoveTo(hit);
        // A line is decoded for its first hit, and later hits on it reuse that.
        if (line.Start != cursor.Start)
            line = DecodeLine(Text, cursor.Start, cursor.LineEnd());
        // A hit inside the byte-order mark is not in the line's text.
        if (hit < line.From)
            continue;
        const qsizetype column = line.Column(Text, hit);
        const int index = LineBase + cursor.Index;
        if (line.Ascii) {
            const QLatin1StringView bytes(reinterpret_cast<const char *>(Text.Data + line.From), line.End - line.From);
            // The hit length is given in the key's UTF-16 units, like the column.
            Out.Add(index, column, bytes, FKey.size());
        } else {
            Out.Add(index, column, line.Text, FKey.size());
        }
    }
    return true;
}

// Gives the block to the regex as UTF-8 with LF breaks, and sets FROM to where the block's own
// text starts in that view.
std::string_view TFileMatcher::RegexView(TByteText &Text, qsizetype &From)
{
    const qsizetype start = Text.TextStart();
    const char *data = reinterpret_cast<const char *>(Text.Data);
    const bool utf8 = Text.IsUtf8();
    // Valid UTF-8 without a CR already has that form, so the block is used in place, together with
    // the "\n" before a later block.
    if (utf8 && !memchr(data + start, '\r', size_t(Text.Size - start))) {
        // The buffer holds a "\n" before every block but the first.
        From = Text.First ? 0 : 1;
        return std::string_view(data + start - From, size_t(Text.Size - start + From));
    }
    // A Windows-1252 byte can become up to three UTF-8 bytes; one more byte is for the leading LF.
    const size_t room = size_t(Text.Size - start) * (utf8 ? 1 : 3) + 1;
    if (FUtf8.capacity() < room) {
        HoldBuffers(qsizetype(room - FUtf8.capacity()));
        FUtf8.reserve(room);
    }
    FUtf8.clear();
    From = Text.First ? 0 : 1;
    // A later block gets a leading LF, as in the in-place case, so that the regex sees a line
    // break before the block's first line.
    if (!Text.First)
        FUtf8 += '\n';
    AppendRegexText(Text.Data + start, Text.Size - start, utf8, FUtf8);
    return FUtf8;
}

bool TFileMatcher::SearchRegex(TByteText &Text, int LineBase, TResultLines &Out, const std::atomic<bool> &Cancelled)
{
    // A file without a line has no place for even an empty hit.
    if (Text.First && Text.Last && Text.TextStart() == Text.Size)
        return true;
    // When the regex offers a literal, only lines that hold it are searched.
    if (const TByteKey *literal = FRegex->Literal())
        return SearchRegexLines(Text, *literal, LineBase, Out, Cancelled);
    qsizetype from = 0;
    std::string_view view = RegexView(Text, from);
    // The last line ends before its break; the file's last line is followed
    // by nothing at all.
    qsizetype to = qsizetype(view.size());
    // E.g. a last block "a\n" gives the view "a" with TO 1, so no empty hit follows the final
    // break.
    if (to > from && view[to - 1] == '\n') {
        --to;
        if (Text.Last)
            view = view.substr(0, size_t(to));
    }
    const uchar *bytes = reinterpret_cast<const uchar *>(view.data());
    int index = LineBase;
    qsizetype counted = from;
    TRegexLine line;
    bool cancelled = false;
    FRegex->ForEachHit(view, from, to, [&](const TByteGroups &groups) {
        if (Cancelled) {
            cancelled = true;
            return false;
        }
        const TByteHit &hit = groups.Group[0];
        // Breaks are counted only since the previous hit, so each byte is counted once in the
        // whole pass.
        const qsizetype breaks = CountLineBreaks(bytes + counted, bytes + hit.Start);
        counted = hit.Start;
        // A new line is built for the first hit and whenever a hit lies on a later line.
        if (breaks > 0 || line.Utf8.data() == nullptr) {
            index += int(breaks);
            qsizetype lineStart = hit.Start;
            // Walks back to the line's start; FROM keeps it inside the block's own text.
            while (lineStart > from && view[lineStart - 1] != '\n')
                --lineStart;
            // The line ends at the next LF, or at TO.
            const void *end = memchr(view.data() + hit.Start, '\n', size_t(to - hit.Start));
            line = TRegexLine(view, lineStart, end ? static_cast<const char *>(end) - view.data() : to);
        }
        line.Add(hit, index, Out);
        return true;
    });
    // False only when cancelled; the callback's false also stops ForEachHit.
    return !cancelled;
}

bool TFileMatcher::SearchRegexLines(TByteText &Text, const TByteKey &Literal, int LineBase, TResultLines &Out,
                                    const std::atomic<bool> &Cancelled)
{
    TLineCursor cursor(Text);
    const qsizetype textStart = Text.TextStart();
    // Starts after any byte-order mark, and after each line holding the literal it moves on to the
    // next line, so each line is searched at most once.
    for (qsizetype pos = textStart;;) {
        const uchar *found = Literal.Find(Text.Data + pos, Text.Data + Text.Size);
        if (!found)
            return true;
        if (Cancelled)
            return false;
        cursor.MoveTo(found - Text.Data);
        const qsizetype lineStart = std::max(cursor.Start, textStart), lineEnd = cursor.LineEnd();
        const bool crLf = lineEnd + 1 < Text.Size && Text.Data[lineEnd] == '\r' && Text.Data[lineEnd + 1] == '\n';
        // Steps over a CR LF pair as two bytes and any other break as one, and never past the
        // block's end.
        const qsizetype next = std::min(lineEnd + (crLf ? 2 : 1), Text.Size);
        // The line alone, with a line break around it where the file goes
        // on, so that "\A" and "\z" match only at the file's ends.
        FUtf8.clear();
        // E.g. a middle line of the file becomes "\nline\n", with FROM 1 and TO before the final
        // LF.
        if (!Text.First || cursor.Index > 0)
            FUtf8 += '\n';
        const qsizetype from = qsizetype(FUtf8.size());
        AppendRegexText(Text.Data + lineStart, lineEnd - lineStart, Text.IsUtf8(), FUtf8);
        const qsizetype to = qsizetype(FUtf8.size());
        if (!Text.Last || next < Text.Size)
            FUtf8 += '\n';
        TRegexLine line(FUtf8, from, to);
        // Hits are kept within [from, to), so the added breaks serve only the anchors.
        FRegex->ForEachHit(FUtf8, from, to, [&](const TByteGroups &groups) {
            line.Add(groups.Group[0], LineBase + cursor.Index, Out);
            return true;
        });
        pos = next;
    }
}

// Returns the number of lines it walked, which the caller adds to the base index for the next
// block.
int TFileMatcher::SearchUtf16Block(const TFileBlock &Block, bool BigEndian, int LineBase, TResultLines &Out,
                                   const std::atomic<bool> &Cancelled)
{
    // The two-byte mark is only in the first block.
    const qsizetype mark = Block.First ? 2 : 0;
    // The division drops an odd byte at the end.
    const qsizetype units = (Block.Size - mark) / 2;
    if (FUnits.capacity() < units)
        HoldBuffers(2 * (units - FUnits.capacity()));
    FUnits.resize(units);
    if (BigEndian)
        qFromBigEndian<char16_t>(Block.Data + mark, FUnits.size(), FUnits.data());
    else
        qFromLittleEndian<char16_t>(Block.Data + mark, FUnits.size(), FUnits.data());
    if (FRegex) {
        const TRegexText text(FUnits, *FRegex, !Block.First, !Block.Last);
        for (const TTextHit &hit : text.Hits(0, FUnits.size())) {
            if (Cancelled)
                break;
            // Columns are UTF-16 units from the start of the hit's line, matching the line text
            // passed along.
            const int line = text.LineOf(hit.Start);
            Out.Add(LineBase + line, hit.Start - text.LineStart(line), text.LineText(line), hit.Length);
        }
        return text.LineCount();
    }
    int index = 0;
    // Plain keys are matched line by line; after a cancel, lines are still counted but no longer
    // searched.
    TextCodec::SplitLines(FUnits, [&](QStringView line, TLineBreak) {
        if (!Cancelled)
            SearchDecodedLine(line, LineBase + index, Out);
        ++index;
    });
    return index;
}

// Searches one line that is already decoded, in the find-list form.
void TFileMatcher::SearchLine(QStringView Line, int LineIndex, const QString &FileName, QStringList &Lines) const
{
    TResultLines out(FileName, Lines);
    SearchDecodedLine(Line, LineIndex, out);
}

void TFileMatcher::SearchDecodedLine(QStringView Line, int LineIndex, TResultLines &Out) const
{
    // Only plain keys are searched here; a regular expression adds nothing.
    if (FFindsNothing || FRegex)
        return;
    // Folds the line as the constructor folded the key.
    const QString folded = FMatchCase ? QString() : AsciiUpper(Line);
    const QStringView s = FMatchCase ? Line : QStringView(folded);
    // Steps past each hit by the key's length, so hits never overlap.
    for (qsizetype p = s.indexOf(FKey); p >= 0; p = s.indexOf(FKey, p + FKey.size())) {
        if (!FWholeWords || IsWholeWord(s, p + 1, FKey.size()))
            Out.Add(LineIndex, p, Line, FKey.size());
    }
}
