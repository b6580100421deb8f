/*
 * Free helpers for the editor's text. They convert between (column, line) points and flat text
 * positions in a TEditList, where a line break sits between lines as a CR LF pair, and they build
 * stream and block insertion and deletion on top of those conversions. Stream edits go through a
 * flat range and ReplaceText. Block edits work line by line on a span of columns, padding and
 * trimming each line. The rest splits, wraps and normalises text, reads and sets bits of line
 * flags, searches substrings by 1-based position, and offers small key, delay and min or max
 * helpers.
 */
#include "FormatUtils.h"

#include "EditList.h"
#include "TextCodec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <thread>

namespace {

bool LineInRange(const TEditList &Lines, int Y)
{
    return Y >= 0 && Y < Lines.Count();
}

// The point at text position Pos, following the walk of RangeToPoints:
// false when Pos lies inside a CR LF pair or outside the text.
bool PointAt(const TEditList &Lines, int Pos, TPoint &P)
{
    if (Pos < 0)
        return false;
    const int line = Lines.LineAtPosition(Pos);
    if (line >= Lines.Count())
        return false;
    const int column = Pos - Lines.PositionOfLine(line);
    if (column > Lines.LineLength(line))
        return false;
    P = {column, line};
    return true;
}

QString PadTo(QString S, int Column)
{
    // The padding with spaces lets text be inserted past the end of a line.
    if (S.size() < Column)
        S.append(QString(Column - S.size(), u' '));
    return S;
}

void InsertBlock(TEditList &Lines, const QString &S, TPoint &Start, TPoint &P, TPoint &Stop)
{
    QStringList rows;
    // Row k of S goes into line P.Y + k at column P.X. Rows that would fall below the last line
    // are not inserted, and Stop ends after the last row inserted.
    SplitText(S, QStringLiteral("\r\n"), rows);
    Start = P;
    Stop = P;
    const int column = std::max(P.X, 0);
    const int last = std::min(P.Y + int(rows.size()) - 1, Lines.Count() - 1);
    for (int i = std::max(P.Y, 0); i <= last; ++i) {
        const QString &row = rows[i - P.Y];
        Lines.Put(i, TrimTrailingBlanks(PadTo(Lines.Strings(i), column).insert(column, row)));
        Stop = {column + int(row.size()), i};
    }
    P = Stop;
}

void DeleteBlock(TEditList &Lines, TPoint A, TPoint B)
{
    const int column = std::max(A.X, 0);
    // Removes columns A.X to B.X - 1 from each line from A.Y to B.Y. A line shorter than A.X only
    // loses its trailing blanks.
    const int width = std::max(B.X - column, 0);
    for (int i = std::max(A.Y, 0); i <= std::min(B.Y, Lines.Count() - 1); ++i) {
        QString line = Lines.Strings(i);
        if (column < line.size())
            line.remove(column, width);
        Lines.Put(i, TrimTrailingBlanks(line));
    }
}

} // namespace

bool IsWordDelimiter(QChar c)
{
    // Every entry but the last is searched, so the string's terminator never counts as a
    // delimiter.
    return std::char_traits<char16_t>::find(WordDelimiters, std::size(WordDelimiters) - 1, c.unicode()) != nullptr;
}

bool SamePoint(TPoint A, TPoint B)
{
    return A.X == B.X && A.Y == B.Y;
}

TPoint FirstPoint(TPoint A, TPoint B)
{
    // On equal points FirstPoint returns A and LastPoint returns B.
    return (B.Y < A.Y || (B.Y == A.Y && B.X < A.X)) ? B : A;
}

TPoint LastPoint(TPoint A, TPoint B)
{
    return (B.Y < A.Y || (B.Y == A.Y && B.X < A.X)) ? A : B;
}

TPoint TopLeftPoint(TPoint A, TPoint B)
{
    // Block corners are taken per coordinate: (5,2) and (3,4) give (3,2) and (5,4).
    return {std::min(A.X, B.X), std::min(A.Y, B.Y)};
}

TPoint BottomRightPoint(TPoint A, TPoint B)
{
    return {std::max(A.X, B.X), std::max(A.Y, B.Y)};
}

bool PointInRange(TPoint Start, TPoint Stop, TPoint P)
{
    // Both ends count as inside; on the lines between, every column does.
    if (Start.Y == Stop.Y)
        return P.Y == Start.Y && Start.X <= P.X && P.X <= Stop.X;
    return (P.Y == Start.Y && P.X >= Start.X) || (P.Y > Start.Y && P.Y < Stop.Y)
        || (P.Y == Stop.Y && P.X <= Stop.X);
}

void PointsToRange(const TEditList &Lines, TPoint A, TPoint B, int &Len, int &Pos)
{
    Len = 0;
    Pos = 0;
    // If either point lies below the last line, the result is length 0 at position 0.
    if (A.Y > Lines.Count() - 1 || B.Y > Lines.Count() - 1)
        return;
    // A line above the first is taken as the start of the text.
    Pos = A.Y < 0 ? 0 : PointToTextPos(Lines, A);
    if (B.Y >= A.Y)
        Len = PointToTextPos(Lines, B) - Pos;
}

int PointToTextPos(const TEditList &Lines, TPoint P)
{
    if (!LineInRange(Lines, P.Y))
        return 0;
    // The column is clamped into the line, so a point past the end maps to the line's end; a line
    // outside the list maps to 0.
    return Lines.PositionOfLine(P.Y) + std::clamp(P.X, 0, Lines.LineLength(P.Y));
}

void RangeToPoints(const TEditList &Lines, TPoint &A, TPoint &B, int Len, int Pos)
{
    A = {};
    B = {};
    const int total = Lines.TextLength();
    // A range reaching past the text leaves both points at their default.
    if (Pos > total || Pos + Len > total)
        return;
    TPoint a, b;
    const bool hasA = PointAt(Lines, Pos, a);
    const bool hasB = PointAt(Lines, Pos + Len, b);
    // The walk stops at B's line, so an A further down is never reached.
    if (hasA && !(hasB && b.Y < a.Y))
        A = a;
    if (hasB)
        B = b;
}

void InsertTextAt(TEditList &Lines, const QString &S, TPoint &Start, bool Block, TPoint &P, TPoint &Stop)
{
    if (S.isEmpty())
        return;
    if (Block) {
        InsertBlock(Lines, S, Start, P, Stop);
        return;
    }
    // A caret past the line's end first pads the line with spaces, so the text lands where the
    // caret is shown.
    if (LineInRange(Lines, P.Y) && Lines.LineLength(P.Y) < P.X)
        Lines.Put(P.Y, PadTo(Lines.Strings(P.Y), P.X));
    const int pos = PointToTextPos(Lines, P);
    // A lone CR or LF becomes a CR LF in the text; the range must count it so.
    const QString text = NormalizeLineBreaks(S);
    Lines.ReplaceText(pos, 0, text);
    // Start and Stop are read back from the flat range, so inserted text with several lines ends
    // on its last line, where the caret goes.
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
    // Empty pieces between separators are kept, but not one after a final separator: "a\r\n\r\nb"
    // gives a, empty, b, while "a\r\n" gives only a. An empty separator gives S whole.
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
        // With MaxLen 4, "abcdefghij" keeps "abcd" and inserts "efgh" and "ij" below it.
        for (qsizetype at = MaxLen; at < line.size(); at += MaxLen)
            pieces.append(line.mid(at, MaxLen));
        Lines.Put(*it, line.left(MaxLen));
        Lines.InsertLines(*it + 1, pieces);
    }
    return !longLines.empty();
}

QString NormalizeLineBreaks(const QString &S)
{
    if (!S.contains(u'\r') && !S.contains(u'\n'))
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

QString TrimTrailingBlanks(const QString &S)
{
    qsizetype n = S.size();
    // Every character up to code 32 counts as blank, tabs and control characters included.
    while (n > 0 && S[n - 1].unicode() <= 32)
        --n;
    return S.left(n);
}

bool GetBit(int Value, int Bit)
{
    // Bits outside 0 to 31 read as clear, and SetBit leaves the value unchanged for them.
    return Bit >= 0 && Bit < 32 && ((quint32(Value) >> Bit) & 1U) != 0;
}

int SetBit(int Value, int Bit, bool On)
{
    if (Bit < 0 || Bit >= 32)
        return Value;
    const quint32 mask = 1U << Bit;
    return int(On ? (quint32(Value) | mask) : (quint32(Value) & ~mask));
}

int PosFrom(int Index, const QString &S, const QString &Sub)
{
    // Positions are 1-based and 0 means not found: PosFrom(3, "abcabc", "c") returns 3 and
    // PosFrom(4, ...) returns 6.
    const int start = std::max(Index, 1);
    if (Sub.isEmpty() || start > S.size())
        return 0;
    const qsizetype at = S.indexOf(Sub, start - 1);
    return at < 0 ? 0 : Index + int(at) - start + 1;
}

int LastPosUpTo(int Index, const QString &S, const QString &Sub)
{
    int last = 0;
    // The last match starting at or before Index wins: in "abcabc" with "c", Index 5 gives 3.
    for (int p = PosFrom(1, S, Sub); p > 0 && p <= Index; p = PosFrom(p + 1, S, Sub))
        last = p;
    return last;
}

int IfThen(bool Condition, int A, int B)
{
    return Condition ? A : B;
}

QString IfThen(bool Condition, const QString &A, const QString &B)
{
    return Condition ? A : B;
}

QString HexDigitsOnly(const QString &S)
{
    QString digits;
    for (QChar c : S.trimmed()) {
        if (isxdigit(c.unicode()) && c.unicode() < 128)
            digits.append(c);
    }
    // A string with no hex digit gives "0".
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

QString ControlCharsToSpaces(const QString &S)
{
    QString out = S;
    for (QChar &c : out) {
        // Each control character becomes one space, so length and columns stay the same.
        if (c.unicode() < 32)
            c = u' ';
    }
    return out;
}

bool KeyIsDown(int Key)
{
    if (!qGuiApp)
        return false;
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    // Only the four modifier keys can be queried; any other key reads as not down.
    switch (Key) {
    case Qt::Key_Shift: return held.testFlag(Qt::ShiftModifier);
    case Qt::Key_Control: return held.testFlag(Qt::ControlModifier);
    case Qt::Key_Alt: return held.testFlag(Qt::AltModifier);
    case Qt::Key_Meta: return held.testFlag(Qt::MetaModifier);
    default: return false;
    }
}

void Delay(int Milliseconds)
{
    if (Milliseconds <= 0)
        return;
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
        return;
    }
    // A nested event loop keeps events running during the wait; without an application object the
    // thread sleeps instead.
    QEventLoop loop;
    QTimer::singleShot(Milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

int Min(int A, int B)
{
    return A < B ? A : B;
}

int Max(int A, int B)
{
    return A > B ? A : B;
}

int MinOf(std::span<const int> Values)
{
    // An empty span gives 0.
    return Values.empty() ? 0 : *std::min_element(Values.begin(), Values.end());
}

int MaxOf(std::span<const int> Values)
{
    return Values.empty() ? 0 : *std::max_element(Values.begin(), Values.end());
}
