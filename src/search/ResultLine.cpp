#include "ResultLine.h"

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
char16_t *CopyNumber(char16_t *Out, qint64 Value)
{
    char16_t digits[20];
    int n = 0;
    do {
        digits[n++] = char16_t(u'0' + Value % 10);
        Value /= 10;
    } while (Value > 0);
    while (n > 0)
        *Out++ = digits[--n];
    return Out;
}

template <typename Char>
QString Compose(QStringView FileName, int LineIndex, qsizetype Start, const Char *Line, qsizetype Size,
                qsizetype Length, bool Prefix)
{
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
    return parts[0].toString() + u':' + QString::number(parts[1].toLongLong() + 1) + u':' + parts[2].toString() + u':'
           + UnmarkedText(Line.sliced(marked));
}
