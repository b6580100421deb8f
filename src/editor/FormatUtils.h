#pragma once
// Text coordinates of the editor and the small helpers shared by the editor,
// its undo list and the highlighters.
//
// A point is (X = column from 0, Y = line from 0); X may lie right of the
// line's end (virtual space). A text position is a 0-based index into the
// whole text in which every line is followed by CR LF. Positions inside
// strings (helper arguments, search results) count from 1.

#include <QString>
#include <QStringList>

#include <span>

class TEditList;

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

// The per-line word (one signed 32-bit integer per line, the editor's FMarks).
namespace LineWord {
inline constexpr int MarkBit = 0;        // a marker is drawn in the gutter
inline constexpr int MarkLineBit = 1;    // the line is painted with the marked-line colour
inline constexpr int StateShift = 4;     // bits 4..7: the highlighter's open-construct kind
inline constexpr int StateMask = 0xF0;
inline constexpr int ContinuedBit = 31;  // the line starts inside a construct opened earlier
} // namespace LineWord

// The 34 characters that end words, in this order. TAB, '_' and '@' are not among them.
inline constexpr char16_t WordDelimiters[] =
    u" <>|,;.:-#'+*~^\u00B0!\"\u00A7$%&/()[]{}=?\\\u00B4`";
bool IsWordDelimiter(QChar c);

// Points
bool SamePoint(TPoint A, TPoint B);
TPoint FirstPoint(TPoint A, TPoint B);
TPoint LastPoint(TPoint A, TPoint B);
TPoint TopLeftPoint(TPoint A, TPoint B);
TPoint BottomRightPoint(TPoint A, TPoint B);
bool PointInRange(TPoint Start, TPoint Stop, TPoint P);

// Text positions
void PointsToRange(const TEditList &Lines, TPoint A, TPoint B, int &Len, int &Pos);
int PointToTextPos(const TEditList &Lines, TPoint P);
void RangeToPoints(const TEditList &Lines, TPoint &A, TPoint &B, int Len, int Pos);

// Editing; every change goes through the list and raises its notifications.
void InsertTextAt(TEditList &Lines, const QString &S, TPoint &Start, bool Block, TPoint &P, TPoint &Stop);
void DeleteTextRange(TEditList &Lines, TPoint A, TPoint B, bool Block, TPoint &Caret);
void SplitText(const QString &S, const QString &Separator, QStringList &List);
bool WrapLongLines(TEditList &Lines, int MaxLen);

// S with every lone CR and lone LF made a CR LF: what a stream insert of S
// adds to the text, in which every line ends with CR LF.
QString NormalizeLineBreaks(const QString &S);
// Removes every character with a code of 32 or below from the end of S.
QString TrimTrailingBlanks(const QString &S);

// Small helpers
bool GetBit(int Value, int Bit);
int SetBit(int Value, int Bit, bool On);
int PosFrom(int Index, const QString &S, const QString &Sub);
int LastPosUpTo(int Index, const QString &S, const QString &Sub);
int IfThen(bool Condition, int A, int B);
QString IfThen(bool Condition, const QString &A, const QString &B);
QString HexDigitsOnly(const QString &S);
QString ControlCharsToSpaces(const QString &S);

// True while the key (a Qt::Key value) is held. The platform reports the held
// state of the modifier keys only (Shift, Control, Alt, Meta); others give false.
bool KeyIsDown(int Key);
// Returns after Milliseconds, processing pending events meanwhile.
void Delay(int Milliseconds);

int Min(int A, int B);
int Max(int A, int B);
// 0 for an empty array.
int MinOf(std::span<const int> Values);
int MaxOf(std::span<const int> Values);
