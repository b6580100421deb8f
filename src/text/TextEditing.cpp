/*
 * Applies stream and block edits to a TEditList and writes every change through its Put or
 * ReplaceText. Stream edits turn points into text positions through the TextPosition helpers.
 * Block edits work line by line on columns, and each line a block edit touches loses its trailing
 * characters coded 32 or below.
 */
#include "TextEditing.h"

#include "EditList.h"

#include <algorithm>

namespace {

TPoint InsertRows(TEditList &Lines, const TLineText &S, TPoint P)
{
    TPoint stop = P;
    const int column = std::max(P.X, 0);
    const int last = std::min(P.Y + S.Rows() - 1, Lines.Count() - 1);
    for (int i = std::max(P.Y, 0); i <= last; ++i) {
        const QStringView row = S.Pieces()[i - P.Y];
        // leftJustified pads a short line with spaces out to the column and leaves a longer line
        // uncut.
        QString line = Lines.Strings(i).leftJustified(column, u' ');
        line.insert(column, row);
        Lines.Put(i, TrimTrailingBlanks(line));
        // When the row ends in blanks, trimming shortens the line, so STOP can lie right of the
        // line's end.
        stop = {column + int(row.size()), i};
    }
    return stop;
}

} // namespace

TPoint InsertTextAt(TEditList &Lines, const TLineText &S, TPoint P, bool Block)
{
    if (S.IsEmpty())
        return P;
    if (Block)
        return InsertRows(Lines, S, P);
    // The line is padded first because PointToTextPos clamps a column to the line's length, and
    // the text would otherwise land at the line's end instead of at P.X.
    if (LineInRange(Lines, P.Y) && Lines.LineLength(P.Y) < P.X)
        Lines.Put(P.Y, Lines.Strings(P.Y).leftJustified(P.X, u' '));
    const int pos = PointToTextPos(Lines, P);
    Lines.ReplaceText(pos, 0, S);
    TPoint start, stop;
    RangeToPoints(Lines, start, stop, int(S.Size()), pos);
    return stop;
}

void DeleteTextRange(TEditList &Lines, TPoint A, TPoint B, bool Block)
{
    if (Block) {
        // Every row loses the same width, and a bottom-right X left of the column gives a width of
        // 0.
        const int column = std::max(A.X, 0);
        const int width = std::max(B.X - column, 0);
        DeleteColumns(Lines, TPoint{column, A.Y}, B.Y - A.Y + 1, [width](int) { return width; });
        return;
    }
    int len = 0, pos = 0;
    PointsToRange(Lines, A, B, len, pos);
    Lines.ReplaceText(pos, len, TLineText());
}

void DeleteColumns(TEditList &Lines, TPoint P, int Rows, const std::function<int(int Row)> &Width)
{
    const int last = std::min(P.Y + Rows - 1, Lines.Count() - 1);
    for (int i = std::max(P.Y, 0); i <= last; ++i) {
        QString line = Lines.Strings(i);
        // A row ending at or before P.X loses nothing, but it is still trimmed.
        if (P.X >= 0 && P.X < line.size())
            line.remove(P.X, Width(i - P.Y));
        Lines.Put(i, TrimTrailingBlanks(line));
    }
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
