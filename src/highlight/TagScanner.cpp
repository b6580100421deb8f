#include "TagScanner.h"

#include "LineChars.h"

namespace {

constexpr TColor BracketColor = clBlue;
constexpr TColor TagColor = clFuchsia;
constexpr TColor AttributeColor = clRed;
constexpr TColor ValueColor = clGreen;

// Where the first word of a tag's inside T ends: the first space after its
// first visible character, or -1 when the whole inside is that word.
qsizetype FirstWordEnd(QStringView t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i].unicode() > u' ')
            return t.indexOf(u' ', i);
    }
    return -1;
}

} // namespace

void TTagScanner::Emit(TColor color, QStringView text, TTokenSink &sink) const
{
    if (!text.isEmpty())
        sink.Token({color, FStyle}, text);
}

void TTagScanner::Scan(QStringView line, bool inside, TTokenSink &sink) const
{
    const qsizetype n = line.size();
    qsizetype lt = -1; // the current tag's "<"; -1 for a tag continued from the line before
    qsizetype gt = -1; // its ">", n when it has none
    for (bool first = true; !sink.Full(); first = false) {
        if (first && inside) {
            lt = n > 0 && line[0] == u'<' ? 0 : -1;
        } else {
            lt = line.indexOf(u'<', lt + 1);
            if (lt < 0)
                break;
        }
        if (lt >= 0)
            Emit(FTextColor, line.mid(gt + 1, lt - gt - 1), sink);
        gt = line.indexOf(u'>', lt + 1);
        if (gt < 0)
            gt = n;
        if (lt >= 0)
            Emit(BracketColor, line.mid(lt, 1), sink);
        ScanTag(line.mid(lt + 1, gt - lt - 1), lt < 0, sink);
        if (gt < n)
            Emit(BracketColor, line.mid(gt, 1), sink);
        lt = gt;
    }
    if (gt + 1 < n && !sink.Full())
        Emit(FTextColor, line.mid(gt + 1), sink);
}

// The inside of one tag: its first word (in the attribute colour when the
// tag continues from the line before), then the rest with its quoted values.
void TTagScanner::ScanTag(QStringView t, bool continued, TTokenSink &sink) const
{
    const TColor wordColor = continued ? AttributeColor : TagColor;
    const qsizetype k = FirstWordEnd(t);
    if (k < 0)
        return Emit(wordColor, t, sink);
    Emit(wordColor, t.left(k), sink);
    const QStringView r = t.mid(k);
    const qsizetype size = r.size();
    qsizetype q = -1; // the last closing quote, size when it was never closed
    for (qsizetype p = r.indexOf(u'"'); p >= 0; p = r.indexOf(u'"', q + 1)) {
        Emit(AttributeColor, r.mid(q + 1, p - q), sink); // up to and with the opening quote
        q = r.indexOf(u'"', p + 1);
        if (q < 0)
            q = size;
        Emit(ValueColor, r.mid(p + 1, q - p - 1), sink);
        if (q < size)
            Emit(AttributeColor, r.mid(q, 1), sink);
    }
    if (q + 1 < size)
        Emit(AttributeColor, r.mid(q + 1), sink);
}

bool TTagScanner::EndsInTag(const TLineView &text, bool inside)
{
    return WithChars(text, [&](const auto *p, qsizetype n) {
        const qsizetype a = FindLastChar(p, n, u'<');
        const qsizetype b = FindLastChar(p, n, u'>');
        return b < a || (a < 0 && b < 0 && inside);
    });
}
