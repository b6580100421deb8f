#include "FileMatcher.h"

#include "EditList.h"
#include "ResultLine.h"
#include "SearchMatch.h"
#include "TextCodec.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsBreak(uchar C)
{
    return C == '\r' || C == '\n';
}

// Line breaks that end a line in [P, End) as the editor counts them: every
// LF, and every CR not followed by an LF. End[0] must be readable.
qsizetype CountBreaks(const uchar *P, const uchar *End)
{
    qsizetype count = 0;
    for (; P < End; ++P)
        count += (P[0] == '\n') | ((P[0] == '\r') & (P[1] != '\n'));
    return count;
}

void FoldAscii(const uchar *P, qsizetype Size, uchar *Out)
{
    for (qsizetype i = 0; i < Size; ++i)
        Out[i] = uchar(P[i] - (uchar(P[i] - 'a') < 26u ? 32 : 0));
}

class TCollectSink : public TLineSink {
public:
    QStringList Lines;
    void AddLatin1(const char *Data, qsizetype Size, TLineBreak) override
    {
        Lines.append(QString::fromLatin1(Data, Size));
    }
    void AddUtf16(QStringView Line, TLineBreak) override { Lines.append(Line.toString()); }
};

// The bytes of a file with the format TextCodec gives them, found out only
// when a hit needs it.
class TByteText {
public:
    explicit TByteText(QByteArrayView Bytes)
        : Data(reinterpret_cast<const uchar *>(Bytes.data())), Size(Bytes.size()), FBytes(Bytes)
    {
    }
    const TTextFileFormat &Format()
    {
        if (!FFormatKnown) {
            FFormat = TextCodec::DetectEncoding(FBytes);
            FFormatKnown = true;
        }
        return FFormat;
    }
    bool IsUtf8() { return Format().Encoding == TTextEncoding::Utf8; }
    // Where the text of line 0 begins: after a UTF-8 byte-order mark.
    qsizetype TextStart() { return IsUtf8() && Format().ByteOrderMark ? 3 : 0; }

    const uchar *Data;
    qsizetype Size;

private:
    QByteArrayView FBytes;
    bool FFormatKnown = false;
    TTextFileFormat FFormat;
};

// Follows the hits through the file: the index, start and end of the line
// that holds each, moving forward only.
class TLineCursor {
public:
    explicit TLineCursor(const TByteText &Text) : FText(Text) {}

    void MoveTo(qsizetype At)
    {
        const qsizetype breaks = CountBreaks(FText.Data + FScanned, FText.Data + At);
        FScanned = At;
        if (breaks == 0)
            return;
        Index += int(breaks);
        Start = At;
        while (Start > 0 && !IsBreak(FText.Data[Start - 1]))
            --Start;
        End = -1;
    }
    qsizetype LineEnd()
    {
        if (End < 0) {
            End = FScanned;
            while (End < FText.Size && !IsBreak(FText.Data[End]))
                ++End;
        }
        return End;
    }

    int Index = 0;
    qsizetype Start = 0;

private:
    const TByteText &FText;
    qsizetype FScanned = 0;
    qsizetype End = -1;
};

// One line with a hit, decoded as the editor decodes it.
struct TDecodedLine {
    qsizetype Start = -1; // the line's first byte in the file
    qsizetype From = 0;   // the first byte of its text (after a byte-order mark)
    qsizetype End = 0;
    bool Ascii = true;    // then Text stays empty: the bytes are the text
    QString Text;

    // The position of the hit at byte HIT in the line's text, from 0.
    qsizetype Column(TByteText &File, qsizetype Hit) const
    {
        if (Ascii || !File.IsUtf8())
            return Hit - From;
        return QString::fromUtf8(reinterpret_cast<const char *>(File.Data + From), Hit - From).size();
    }
};

TDecodedLine DecodeLine(TByteText &File, qsizetype Start, qsizetype End)
{
    TDecodedLine line;
    line.Start = Start;
    line.From = Start;
    line.End = End;
    line.Ascii = TextCodec::IsAscii(QByteArrayView(File.Data + Start, End - Start));
    if (line.Ascii)
        return line;
    if (Start == 0)
        line.From = File.TextStart();
    const uchar *p = File.Data + line.From;
    if (File.IsUtf8()) {
        line.Text = QString::fromUtf8(reinterpret_cast<const char *>(p), End - line.From);
    } else {
        line.Text.resize(End - line.From);
        char16_t *out = reinterpret_cast<char16_t *>(line.Text.data());
        for (; p < File.Data + End; ++p)
            *out++ = TextCodec::FromWindows1252(*p);
    }
    return line;
}

// The search text in the bytes of FILE's encoding, or empty when that
// encoding cannot hold it.
QByteArray KeyBytes(const QString &Key, bool Ascii, TByteText &File)
{
    if (Ascii)
        return Key.toLatin1();
    if (File.IsUtf8())
        return Key.toUtf8();
    QByteArray bytes;
    for (const QChar c : Key) {
        const int b = TextCodec::ToWindows1252(c.unicode());
        if (b < 0)
            return {};
        bytes.append(char(b));
    }
    return bytes;
}

} // namespace

TFileMatcher::TFileMatcher(const QString &Text, bool MatchCase, bool WholeWords, TTextEncoding CodePage)
    : FKey(MatchCase ? Text : AsciiUpper(Text)), FMatchCase(MatchCase), FWholeWords(WholeWords),
      FFindsNothing(Text.isEmpty() || Text.contains(u'\r') || Text.contains(u'\n') || !QStringView(Text).isValidUtf16()),
      FAsciiKey(std::all_of(Text.begin(), Text.end(), [](QChar c) { return c.unicode() < 0x80; })),
      FRule{CodePage, std::nullopt}
{
}

TFileOutcome TFileMatcher::SearchFile(const QString &FileName, const QByteArray &LocalPath,
                                      const std::atomic<bool> &Cancelled)
{
    TFileOutcome outcome;
    outcome.FileName = FileName;
    if (!ReadFile(LocalPath, outcome.Reason)) {
        outcome.Skipped = true;
        return outcome;
    }
    outcome.Cancelled = !SearchBytes(FBuffer, FileName, outcome.Lines, Cancelled);
    // A huge file's buffer is not kept for the small ones that follow.
    if (FBuffer.capacity() > (64 << 20)) {
        FBuffer = QByteArray();
        FFolded = QByteArray();
    }
    return outcome;
}

bool TFileMatcher::ReadFile(const QByteArray &LocalPath, QString &Reason)
{
    const auto fail = [&Reason](int error) {
        Reason = QString::fromStdString(std::generic_category().message(error));
        return false;
    };
    // Non-blocking, so that a FIFO put in a file's place cannot hang the open.
    const int fd = open(LocalPath.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return fail(errno);
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = errno;
        close(fd);
        return S_ISREG(st.st_mode) ? fail(error) : fail(ENODEV);
    }
    qint64 size = 0;
    qint64 room = std::max<qint64>(st.st_size, 0) + 1;
    for (;;) {
        // Files larger than the editor can load are skipped.
        if (room > TEditList::MaxFileSize + 1) {
            close(fd);
            return fail(EFBIG);
        }
        FBuffer.resize(room);
        const ssize_t got = read(fd, FBuffer.data() + size, room - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            close(fd);
            return fail(error);
        }
        if (got == 0)
            break;
        size += got;
        // The file grew while it was read.
        if (size == room)
            room = room * 2;
    }
    close(fd);
    FBuffer.resize(size);
    return true;
}

bool TFileMatcher::SearchBytes(QByteArrayView Bytes, const QString &FileName, QStringList &Lines,
                               const std::atomic<bool> &Cancelled)
{
    if (FFindsNothing)
        return true;
    // A UTF-16 mark, or a file read in a code page other than Windows-1252:
    // the file is decoded whole (rare, and small as a rule).
    const bool otherPage = FRule.Fallback != TTextEncoding::Windows1252
                        && TextCodec::DetectEncoding(Bytes, FRule).Encoding == FRule.Fallback;
    if (otherPage || Bytes.startsWith("\xFF\xFE") || Bytes.startsWith("\xFE\xFF")) {
        SearchDecodedFile(Bytes, FileName, Lines, Cancelled);
        return !Cancelled;
    }
    return SearchRawBytes(Bytes, FileName, Lines, Cancelled);
}

bool TFileMatcher::SearchRawBytes(QByteArrayView Bytes, const QString &FileName, QStringList &Lines,
                                  const std::atomic<bool> &Cancelled)
{
    TByteText text(Bytes);
    const QByteArray key = KeyBytes(FKey, FAsciiKey, text);
    if (key.isEmpty())
        return true;
    const uchar *hay = text.Data;
    if (!FMatchCase) {
        FFolded.resize(text.Size);
        FoldAscii(text.Data, text.Size, reinterpret_cast<uchar *>(FFolded.data()));
        hay = reinterpret_cast<const uchar *>(FFolded.constData());
    }
    TLineCursor cursor(text);
    TDecodedLine line;
    for (qsizetype pos = 0; pos + key.size() <= text.Size;) {
        const void *found = memmem(hay + pos, text.Size - pos, key.constData(), key.size());
        if (!found)
            break;
        if (Cancelled)
            return false;
        const qsizetype hit = static_cast<const uchar *>(found) - hay;
        pos = hit + key.size();
        if (FWholeWords && ((hit > 0 && IsAsciiLetter(text.Data[hit - 1]))
                            || (pos < text.Size && IsAsciiLetter(text.Data[pos]))))
            continue;
        cursor.MoveTo(hit);
        if (line.Start != cursor.Start)
            line = DecodeLine(text, cursor.Start, cursor.LineEnd());
        if (hit < line.From)
            continue;
        const qsizetype column = line.Column(text, hit);
        if (line.Ascii) {
            const QLatin1StringView bytes(reinterpret_cast<const char *>(text.Data + line.From), line.End - line.From);
            Lines.append(MakeResultLine(FileName, cursor.Index, column, bytes, FKey.size()));
        } else {
            Lines.append(MakeResultLine(FileName, cursor.Index, column, line.Text, FKey.size()));
        }
    }
    return true;
}

void TFileMatcher::SearchDecodedFile(QByteArrayView Bytes, const QString &FileName, QStringList &Lines,
                                     const std::atomic<bool> &Cancelled) const
{
    TCollectSink sink;
    TextCodec::Decode(Bytes, sink, FRule);
    for (int i = 0; i < sink.Lines.size() && !Cancelled; ++i)
        SearchLine(sink.Lines.at(i), i, FileName, Lines);
}

void TFileMatcher::SearchLine(QStringView Line, int LineIndex, const QString &FileName, QStringList &Lines) const
{
    if (FFindsNothing)
        return;
    const QString folded = FMatchCase ? QString() : AsciiUpper(Line);
    const QStringView s = FMatchCase ? Line : QStringView(folded);
    for (qsizetype p = s.indexOf(FKey); p >= 0; p = s.indexOf(FKey, p + FKey.size())) {
        if (!FWholeWords || IsWholeWord(s, p + 1, FKey.size()))
            Lines.append(MakeResultLine(FileName, LineIndex, p, Line, FKey.size()));
    }
}
