/*
 * Builds and takes apart the result lines of a search. The list form is file, line index, column
 * and the text with the hit wrapped in <B>...</B>, joined by tabs, and every "<" of the source
 * doubled. The grep form is UTF-8 "file:line:column:text". Compose and TResultLines write each
 * line into a buffer sized for the worst case and then truncate it. ResultFieldViews,
 * SplitResultLine, UnmarkedText and HitLine read the list form back, undoubling "<<" and dropping
 * the tags.
 */
#include "ResultLine.h"

#include "TextCodec.h"

#include <QStringEncoder>

#include <cstring>
#include <type_traits>

namespace {

// Result lines are built for every hit, so each is written in one piece.
template <typename Char>
qsizetype CountLess(const Char *P, qsizetype Size)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < Size; ++i)
        count += P[i] == Char('<');
    return count;
}

template <typename Char>
char16_t *CopyDoubled(char16_t *Out, const Char *P, qsizetype Size)
{
    for (qsizetype i = 0; i < Size; ++i) {
        // Going through the unsigned type keeps Latin-1 bytes of 0x80 and above from being
        // sign-extended, so 0xE9 becomes U+00E9.
        const char16_t c = char16_t(std::make_unsigned_t<Char>(P[i]));
        if (c == u'<')
            *Out++ = u'<';
        *Out++ = c;
    }
    return Out;
}

char16_t *CopyAscii(char16_t *Out, const char *Text)
{
    while (*Text)
        *Out++ = char16_t(*Text++);
    return Out;
}

// VALUE is never negative here.
template <typename Char>
Char *CopyNumber(Char *Out, qint64 Value)
{
    // 20 digits hold any qint64, whose largest value has 19 digits.
    Char digits[20];
    int n = 0;
    do {
        digits[n++] = Char('0' + Value % 10);
        Value /= 10;
    } while (Value > 0);
    while (n > 0)
        *Out++ = digits[--n];
    return Out;
}

// Latin-1 bytes as UTF-8, with DOUBLE every "<" doubled; the runs between
// two "<" are copied whole when they are ASCII, as nearly all are.
char *CopyUtf8(char *Out, const char *P, qsizetype Size, bool Double)
{
    const char *const end = P + Size;
    while (P < end) {
        const char *less = Double ? static_cast<const char *>(memchr(P, '<', size_t(end - P))) : nullptr;
        const char *stop = less ? less : end;
        if (TextCodec::IsAscii(QByteArrayView(P, stop))) {
            Out = std::copy(P, stop, Out);
        } else {
            for (; P < stop; ++P) {
                const uchar c = uchar(*P);
                if (c < 0x80) {
                    *Out++ = char(c);
                } else {
                    *Out++ = char(0xC0 | (c >> 6));
                    *Out++ = char(0x80 | (c & 0x3F));
                }
            }
        }
        if (!less)
            break;
        *Out++ = '<';
        *Out++ = '<';
        P = less + 1;
    }
    return Out;
}

char *CopyText(char *Out, const char *Text)
{
    while (*Text)
        *Out++ = *Text++;
    return Out;
}

void AppendUtf8(QByteArray &Out, QStringView Text)
{
    // The converter the find list's lines were always written with, so that
    // an unpaired surrogate comes out the same.
    QStringEncoder encoder(QStringEncoder::Utf8);
    const qsizetype used = Out.size();
    // requiredSpace gives the most the text can need; the buffer is then cut back to the bytes
    // actually written.
    Out.resize(used + encoder.requiredSpace(Text.size()));
    char *end = encoder.appendToBuffer(Out.data() + used, Text);
    Out.truncate(end - Out.constData());
}

template <typename Char>
QString Compose(QStringView FileName, int LineIndex, qsizetype Start, const Char *Line, qsizetype Size,
                qsizetype Length, bool Prefix)
{
    // The prefix allows for the file name, three tabs and up to 20 digits for each number. The 7
    // in the next line is the length of "<B>" plus "</B>", and each "<" adds one unit for its
    // double.
    const qsizetype prefixSize = Prefix ? FileName.size() + 3 + 2 * 20 : 0;
    QString out(prefixSize + Size + CountLess(Line, Size) + 7, Qt::Uninitialized);
    char16_t *const begin = reinterpret_cast<char16_t *>(out.data());
    char16_t *p = begin;
    if (Prefix) {
        p = std::copy(FileName.utf16(), FileName.utf16() + FileName.size(), p);
        *p++ = u'\t';
        p = CopyNumber(p, LineIndex);
        *p++ = u'\t';
        p = CopyNumber(p, Start + 1);
        *p++ = u'\t';
    }
    // MakeResultLine("f.txt", 4, 2, "a<bc", 2) gives "f.txt\t4\t3\ta<<<B>bc</B>"; the column is
    // written as Start + 1.
    p = CopyDoubled(p, Line, Start);
    p = CopyAscii(p, "<B>");
    p = CopyDoubled(p, Line + Start, Length);
    p = CopyAscii(p, "</B>");
    p = CopyDoubled(p, Line + Start + Length, Size - Start - Length);
    out.truncate(p - begin);
    return out;
}

} // namespace

QString MarkHit(QStringView Line, qsizetype Start, qsizetype Length)
{
    return Compose({}, 0, Start, Line.utf16(), Line.size(), Length, false);
}

QString MakeResultLine(QStringView FileName, int LineIndex, qsizetype Start, QStringView Line, qsizetype Length)
{
    return Compose(FileName, LineIndex, Start, Line.utf16(), Line.size(), Length, true);
}

QString MakeResultLine(QStringView FileName, int LineIndex, qsizetype Start, QLatin1StringView Line,
                       qsizetype Length)
{
    return Compose(FileName, LineIndex, Start, Line.data(), Line.size(), Length, true);
}

std::array<QStringView, 4> ResultFieldViews(QStringView Line)
{
    std::array<QStringView, 4> parts;
    // Only the first three tabs split the line. The fourth view stops at the next tab, and missing
    // fields stay null, so toInt gives 0 for them.
    for (QStringView &part : parts) {
        const qsizetype tab = Line.indexOf(u'\t');
        part = tab < 0 ? Line : Line.first(tab);
        Line = tab < 0 ? QStringView() : Line.sliced(tab + 1);
    }
    return parts;
}

TResultFields SplitResultLine(const QString &Line)
{
    const std::array<QStringView, 4> parts = ResultFieldViews(Line);
    return {parts[0].toString(), parts[1].toInt(), parts[2].toInt(), parts[3].toString()};
}

QString UnmarkedText(QStringView Marked)
{
    QString text;
    text.reserve(Marked.size());
    for (qsizetype i = 0; i < Marked.size();) {
        if (Marked[i] != u'<') {
            text += Marked[i++];
        } else if (i + 1 < Marked.size() && Marked[i + 1] == u'<') {
            text += u'<';
            i += 2;
        } else {
            // Any other "<" starts a tag that is skipped through its ">". A tag that is never
            // closed drops the rest of the text. "a<<<B>bc</B>" gives "a<bc".
            const qsizetype close = Marked.indexOf(u'>', i);
            i = close < 0 ? Marked.size() : close + 1;
        }
    }
    return text;
}

QString HitLine(QStringView Line)
{
    const std::array<QStringView, 4> parts = ResultFieldViews(Line);
    // The marked text runs to the line's end, its own tabs included.
    const qsizetype marked = parts[3].isNull() ? Line.size() : parts[3].data() - Line.data();
    // The stored line index gets 1 added. Continuing the example above gives "f.txt:5:3:a<bc".
    return parts[0].toString() + u':' + QString::number(parts[1].toLongLong() + 1) + u':' + parts[2].toString() + u':'
           + UnmarkedText(Line.sliced(marked));
}

TResultLines::TResultLines(const QString &FileName, QByteArray &Utf8, TResultForm Form)
    : FFileName(FileName), FUtf8(&Utf8), FGrep(Form == TResultForm::GrepUtf8)
{
    AppendUtf8(FFileNameUtf8, FileName);
}

void TResultLines::Clear()
{
    // With FLines set, lines are kept as QStrings in list form. Otherwise they are appended as
    // UTF-8 to the caller's byte array.
    if (FLines)
        FLines->clear();
    else
        FUtf8->clear();
    FCount = 0;
}

void TResultLines::AddPrefix(int LineIndex, qsizetype Start)
{
    const char separator = FGrep ? ':' : '\t';
    const qsizetype used = FUtf8->size();
    FUtf8->resize(used + FFileNameUtf8.size() + 3 + 2 * 20);
    char *p = std::copy(FFileNameUtf8.constBegin(), FFileNameUtf8.constEnd(), FUtf8->data() + used);
    *p++ = separator;
    // The grep form uses ":" and a line number that is one higher; the list form uses tabs and the
    // index as given. Both write the column as Start + 1.
    p = CopyNumber(p, LineIndex + (FGrep ? 1 : 0));
    *p++ = separator;
    p = CopyNumber(p, Start + 1);
    *p++ = separator;
    FUtf8->truncate(p - FUtf8->constData());
}

void TResultLines::Add(int LineIndex, qsizetype Start, QStringView Line, qsizetype Length)
{
    ++FCount;
    if (FLines) {
        FLines->append(MakeResultLine(FFileName, LineIndex, Start, Line, Length));
        return;
    }
    AddPrefix(LineIndex, Start);
    // The grep form writes the line unmarked; the other form writes it with "<" doubled and the
    // hit in <B> tags.
    AppendUtf8(*FUtf8, FGrep ? Line : QStringView(MarkHit(Line, Start, Length)));
    FUtf8->append('\n');
}

void TResultLines::Add(int LineIndex, qsizetype Start, QLatin1StringView Line, qsizetype Length)
{
    ++FCount;
    if (FLines) {
        FLines->append(MakeResultLine(FFileName, LineIndex, Start, Line, Length));
        return;
    }
    AddPrefix(LineIndex, Start);
    const char *line = Line.data();
    const qsizetype used = FUtf8->size();
    // Each Latin-1 byte needs at most 2 UTF-8 bytes, and a doubled "<" needs 2, so 4 per byte
    // covers both. The 8 covers "<B></B>" (7 bytes) and the "\n".
    FUtf8->resize(used + 4 * Line.size() + 8);
    char *p = FUtf8->data() + used;
    if (FGrep) {
        p = CopyUtf8(p, line, Line.size(), false);
    } else {
        p = CopyUtf8(p, line, Start, true);
        p = CopyText(p, "<B>");
        p = CopyUtf8(p, line + Start, Length, true);
        p = CopyText(p, "</B>");
        p = CopyUtf8(p, line + Start + Length, Line.size() - Start - Length, true);
    }
    *p++ = '\n';
    FUtf8->truncate(p - FUtf8->constData());
}
