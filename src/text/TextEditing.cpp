#include "TextEditing.h"

#include "EditList.h"
#include "TextCodec.h"
#include "TextPosition.h"

#include <algorithm>

namespace {

bool HasOnlyCrLfBreaks(QStringView S)
{
    const QChar *end = S.end();
    for (const QChar *p = S.begin(); p < end; ++p) {
        if (p->unicode() > u'\r') // most characters: one test
            continue;
        if (*p == u'\n' || (*p == u'\r' && (p + 1 == end || *++p != u'\n')))
            return false;
    }
    return true;
}

void InsertBlock(TEditList &Lines, const QString &S, TPoint &Start, TPoint &P, TPoint &Stop)
{
    QStringList rows;
    SplitText(S, QStringLiteral("\r\n"), rows);
    Start = P;
    Stop = P;
    const int column = std::max(P.X, 0);
    const int last = std::min(P.Y + int(rows.size()) - 1, Lines.Count() - 1);
    for (int i = std::max(P.Y, 0); i <= last; ++i) {
        const QString &row = rows[i - P.Y];
        Lines.Put(i, TrimTrailingBlanks(Lines.Strings(i).leftJustified(column, u' ').insert(column, row)));
        Stop = {column + int(row.size()), i};
    }
    P = Stop;
}

void DeleteBlock(TEditList &Lines, TPoint A, TPoint B)
{
    const int column = std::max(A.X, 0);
    const int width = std::max(B.X - column, 0);
    for (int i = std::max(A.Y, 0); i <= std::min(B.Y, Lines.Count() - 1); ++i) {
        QString line = Lines.Strings(i);
        if (column < line.size())
            line.remove(column, width);
        Lines.Put(i, TrimTrailingBlanks(line));
    }
}

} // namespace

void InsertTextAt(TEditList &Lines, const QString &S, TPoint &Start, bool Block, TPoint &P, TPoint &Stop)
{
    if (S.isEmpty())
        return;
    if (Block) {
        InsertBlock(Lines, S, Start, P, Stop);
        return;
    }
    if (LineInRange(Lines, P.Y) && Lines.LineLength(P.Y) < P.X)
        Lines.Put(P.Y, Lines.Strings(P.Y).leftJustified(P.X, u' '));
    const int pos = PointToTextPos(Lines, P);
    // A lone CR or LF becomes a CR LF in the text; the range must count it so.
    const QString text = NormalizeLineBreaks(S);
    Lines.ReplaceText(pos, 0, text);
    RangeToPoints(Lines, Start, Stop, int(text.size()), pos);
    P = Stop;
}

void DeleteTextRange(TEditList &Lines, TPoint A, TPoint B, bool Block, TPoint &Caret)
{
    if (Block) {
        DeleteBlock(Lines, A, B);
    } else {
        int len = 0, pos = 0;
        PointsToRange(Lines, A, B, len, pos);
        Lines.ReplaceText(pos, len, QString());
    }
    Caret = A;
}

void SplitText(const QString &S, const QString &Separator, QStringList &List)
{
    List.clear();
    qsizetype from = 0;
    if (!Separator.isEmpty()) {
        for (qsizetype at = S.indexOf(Separator); at >= 0; at = S.indexOf(Separator, from)) {
            List.append(S.mid(from, at - from));
            from = at + Separator.size();
        }
    }
    if (from < S.size())
        List.append(S.mid(from));
}

bool WrapLongLines(TEditList &Lines, int MaxLen)
{
    if (MaxLen < 1)
        return false;
    std::vector<int> longLines;
    Lines.ForEachLine([&](int index, const TLineView &view) {
        if (view.Size > MaxLen)
            longLines.push_back(index);
    });
    // From the bottom up, so that the indexes found stay valid; the pieces
    // are cut at once, which gives what cutting the rest again and again gives.
    for (auto it = longLines.rbegin(); it != longLines.rend(); ++it) {
        const QString line = Lines.Strings(*it);
        QStringList pieces;
        for (qsizetype at = MaxLen; at < line.size(); at += MaxLen)
            pieces.append(line.mid(at, MaxLen));
        Lines.Put(*it, line.left(MaxLen));
        Lines.InsertLines(*it + 1, pieces);
    }
    return !longLines.empty();
}

QString NormalizeLineBreaks(const QString &S)
{
    // Text taken from the lines (what a deletion records) has CR LF breaks
    // only; it is shared, not rebuilt.
    if (HasOnlyCrLfBreaks(S))
        return S;
    QString out;
    out.reserve(S.size() + S.size() / 8);
    TextCodec::SplitLines(S, [&](QStringView line, TLineBreak) {
        out.append(line);
        out.append(u"\r\n");
    });
    // SplitLines drops nothing but the final break; restore it when S had one.
    if (!S.endsWith(u'\r') && !S.endsWith(u'\n'))
        out.chop(2);
    return out;
}

int LeadingBlanks(const QString &S)
{
    int n = 0;
    while (n < S.size() && S[n].unicode() <= 32)
        ++n;
    return n;
}

QString Spaces(int Count)
{
    return QString(std::max(Count, 0), u' ');
}

QString TrimTrailingBlanks(const QString &S)
{
    qsizetype n = S.size();
    while (n > 0 && S[n - 1].unicode() <= 32)
        --n;
    return S.left(n);
}
