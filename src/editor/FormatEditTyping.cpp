// Editing keys of TFormatEdit: Backspace, Delete, Enter, the indentation
// commands and typing, with the undo records each writes. Enter and the
// joins of two lines are the only edits that insert or remove a line's word,
// so marks and line states move with the lines there.
#include "FormatEdit.h"

#include "WordMoves.h"

#include <algorithm>

namespace {

int LeadingBlanks(const QString &S)
{
    int n = 0;
    while (n < S.size() && S[n].unicode() <= 32)
        ++n;
    return n;
}

// Ctrl combinations type nothing; AltGr, which some platforms report as
// Ctrl+Alt, does. Alt alone opens menus and types nothing either.
bool TypingAllowed(Qt::KeyboardModifiers Shift)
{
    const bool ctrl = Shift.testFlag(Qt::ControlModifier);
    const bool alt = Shift.testFlag(Qt::AltModifier);
    return ctrl == alt && !Shift.testFlag(Qt::MetaModifier);
}

bool IsTypable(QChar Key)
{
    return Key == u'\t' || (Key.unicode() >= 32 && Key.unicode() != 127);
}

QString Spaces(int Count)
{
    return QString(std::max(Count, 0), u' ');
}

} // namespace

// --- Deleting and joining ----------------------------------------------------------

int TFormatEdit::Backspace(bool &Stopped)
{
    TPoint &caret = FCaretPoint;
    const TPoint old = caret;
    if (caret.X > 0) {
        QString s = FLines->Strings(caret.Y);
        const QChar ch = caret.X <= s.size() ? s[caret.X - 1] : QChar(u'A');
        const int lead = LeadingBlanks(s);
        const int tr = int(TrimTrailingBlanks(s).size());
        QString removed;
        if (caret.X > tr) {
            // Behind the last visible character: the trailing blanks go.
            removed = s.mid(tr);
            s.truncate(tr);
            caret.X = tr;
        } else if (caret.X <= lead) {
            // Inside the indentation: all of it left of the caret goes.
            removed = s.left(caret.X);
            s.remove(0, caret.X);
            caret.X = 0;
        } else {
            removed = s.mid(caret.X - 1, 1);
            s.remove(caret.X - 1, 1);
            --caret.X;
        }
        // The actual characters are recorded (a TAB among the blanks comes back as a TAB).
        if (removed.isEmpty())
            return RepaintNone;
        FUndoList.AddChange(removed, caret, old, ufDelete, false);
        FLines->Put(caret.Y, s);
        const bool changed = FFormatHighlighter->LineFormat(ch)
                          && FFormatHighlighter->LineOptions(*FLines, FMarks, caret.Y, LineCount() - 1, false);
        return changed ? RepaintAllRows : caret.Y;
    }
    if (caret.Y == 0)
        return RepaintNone;
    const QString above = FLines->Strings(caret.Y - 1);
    const QString line = FLines->Strings(caret.Y);
    if (above.size() + line.size() > FWorkChars)
        return RepaintNone;
    JoinLines(caret.Y - 1, above + line, TPoint{int(above.size()), caret.Y - 1}, old);
    Stopped = true;
    return RepaintNone;
}

int TFormatEdit::DeleteKey(bool &Stopped)
{
    TPoint &caret = FCaretPoint;
    const QString s = FLines->Strings(caret.Y);
    if (caret.X < s.size()) {
        const QChar ch = s[caret.X];
        FUndoList.AddChange(QString(ch), caret, caret, ufDelete, false);
        FLines->Put(caret.Y, QString(s).remove(caret.X, 1));
        const bool changed = FFormatHighlighter->LineFormat(ch)
                          && FFormatHighlighter->LineOptions(*FLines, FMarks, caret.Y, LineCount() - 1, false);
        return changed ? RepaintAllRows : caret.Y;
    }
    if (caret.Y >= LineCount() - 1)
        return RepaintNone;
    const QString below = FLines->Strings(caret.Y + 1);
    if (s.size() + below.size() > FWorkChars)
        return RepaintNone;
    // The caret may stand in virtual space: the gap is filled with spaces,
    // recorded so that Undo takes them away again.
    const QString pad(std::max(0, caret.X - int(s.size())), u' ');
    if (!pad.isEmpty()) {
        FUndoList.BeginAddChange();
        FUndoList.AddChange(pad, TPoint{int(s.size()), caret.Y}, caret, ufInsert, false);
    }
    JoinLines(caret.Y, s + pad + below, caret, caret);
    if (!pad.isEmpty())
        FUndoList.EndAddChange();
    Stopped = true;
    return RepaintNone;
}

void TFormatEdit::JoinLines(int Y, const QString &Joined, TPoint Record, TPoint Caret)
{
    DetachLineEvents(true);
    FUndoList.AddChange(QStringLiteral("\r\n"), Record, Caret, ufDelete, false);
    const int frame = FLeftFrame;
    FLines->Put(Y, Joined);
    FLines->Delete(Y + 1);
    FMarks.Delete(Y + 1);
    // Backspace and Delete both leave the caret where the break was.
    FCaretPoint = Record;
    GrowWorkChars(Y, Y);
    const bool changed = FFormatHighlighter->LineOptions(*FLines, FMarks, Y, LineCount() - 1, false);
    LineRemovalRepaint(Y, changed);
    AttachLineEvents(true);
    if (FLeftFrame != frame)
        ResizeHandling(); // the line numbers got narrower
    FUpdate = true;
    SetScrollRanges();
    PlaceCaret();
}

void TFormatEdit::LineRemovalRepaint(int Y, bool Changed)
{
    if (Changed || MakeCaretVisible()) {
        RepaintAll();
        return;
    }
    // The rows below move up by one instead of being painted again.
    const int top = (Y + 1 - FTopIndex) * FItemHeight;
    const QRect below(0, top, viewport()->width(), std::max(0, viewport()->height() - top));
    if (below.height() > 0)
        viewport()->scroll(0, -FItemHeight, below);
    RepaintLines(Y, Y);
    if (FShowLineNumbers)
        RepaintGutterLines(Y, FTopIndex + FShowItems);
}

// --- Enter ---------------------------------------------------------------------------

void TFormatEdit::EnterKey()
{
    DetachLineEvents(true);
    TPoint &caret = FCaretPoint;
    const QString s = FLines->Strings(caret.Y);
    int indent = IndentOfLine(*FLines, caret.Y, caret.X);
    FUndoList.AddChange(QStringLiteral("\r\n") + Spaces(indent), TPoint{std::min(caret.X, int(s.size())), caret.Y},
                        caret, ufInsert, false);
    FUndoList.EndAddChange(); // closes the group the key opened
    const int frame = FLeftFrame;
    if (caret.X > 0) {
        FLines->Put(caret.Y, s.left(caret.X));
        FLines->Insert(caret.Y + 1, Spaces(indent) + s.mid(caret.X));
        FMarks.Insert(caret.Y + 1, 0);
    } else {
        indent = 0;
        FLines->Insert(caret.Y, QString());
        FMarks.Insert(caret.Y, 0);
    }
    caret = TPoint{indent, caret.Y + 1};
    GrowWorkChars(caret.Y, caret.Y);
    const bool changed = FFormatHighlighter->LineOptions(*FLines, FMarks, caret.Y - 1, LineCount() - 1, false);
    if (changed || MakeCaretVisible()) {
        RepaintAll();
    } else {
        // The rows from the new line down move one row down instead of being painted again.
        const int top = (caret.Y - FTopIndex) * FItemHeight;
        const QRect below(0, top, viewport()->width(), std::max(0, viewport()->height() - top));
        if (below.height() > 0)
            viewport()->scroll(0, FItemHeight, below);
        RepaintLines(caret.Y - 1, caret.Y - 1);
        if (FShowLineNumbers)
            RepaintGutterLines(caret.Y, FTopIndex + FShowItems);
    }
    AttachLineEvents(true);
    if (FLeftFrame != frame)
        ResizeHandling(); // the line numbers got wider
    FUpdate = true;
    SetScrollRanges();
    PlaceCaret();
}

// --- Ctrl+Shift+I and Ctrl+Shift+U ----------------------------------------------------

void TFormatEdit::IndentLines(bool Indent)
{
    DetachLineEvents(true);
    const int first = std::min(FFromPoint.Y, FToPoint.Y);
    const int last = std::max(FFromPoint.Y, FToPoint.Y);
    QString rows;
    bool done = true;
    for (int y = first; y <= last && done; ++y) {
        const QString line = FLines->Strings(y);
        done = Indent ? line.size() + 2 <= FWorkChars : line.startsWith(QLatin1String("  "));
        rows += QLatin1String("  \r\n");
    }
    if (done) {
        FUndoList.BeginAddChange();
        TrimBlockLines(first, last);
        FUndoList.AddChange(rows, TPoint{0, first}, FCaretPoint, Indent ? ufInsert : ufDelete, true);
        FUndoList.EndAddChange();
        for (int y = first; y <= last; ++y) {
            const QString line = FLines->Strings(y);
            FLines->Put(y, Indent ? QLatin1String("  ") + line : line.mid(2));
        }
        const auto shift = [this, Indent](int &X) { X = Indent ? std::min(FWorkChars, X + 2) : std::max(0, X - 2); };
        shift(FFromPoint.X);
        shift(FToPoint.X);
        shift(FCaretPoint.X);
        if (MakeCaretVisible())
            RepaintAll();
        else
            RepaintLines(first, last);
        FireSelectionChange();
    }
    AttachLineEvents(done);
    FUpdate = true;
    SetScrollRanges();
    PlaceCaret();
}

// --- Typing ------------------------------------------------------------------------------

void TFormatEdit::KeyPress(QChar Key, Qt::KeyboardModifiers Shift)
{
    if (FReadOnly || !IsTypable(Key) || !TypingAllowed(Shift))
        return;
    FUndoList.BeginAddChange();
    if (FSelected)
        DeleteSelText();
    StopCaret();
    FUpdate = false;
    TPoint &caret = FCaretPoint;
    QString s = FLines->Strings(caret.Y);
    const QString before = s;
    if (s.size() < FWorkChars) {
        if (caret.X > s.size() && Key != u' ') {
            // Recorded, so that Undo leaves no blanks behind.
            FUndoList.AddChange(Spaces(caret.X - int(s.size())), TPoint{int(s.size()), caret.Y}, caret, ufInsert, false);
            s += Spaces(caret.X - int(s.size()));
        }
        if (Key == u'\t') {
            const int k = std::min(3, FWorkChars - int(s.size()));
            if (k > 0) {
                FUndoList.AddChange(Spaces(k), caret, caret, ufInsert, false);
                s.insert(caret.X, Spaces(k));
                caret.X += k;
            }
        } else if (Key == u' ' && caret.X >= TrimTrailingBlanks(s).size()) {
            ++caret.X; // blanks behind the text are only typed when something follows
        } else {
            FUndoList.AddChange(QString(Key), caret, caret, ufInsert, false);
            s.insert(caret.X, Key);
            ++caret.X;
        }
        // A space behind the text changes nothing, and must not mark the text changed.
        if (s != before)
            FLines->Put(caret.Y, s);
        const bool changed = FFormatHighlighter->LineFormat(Key)
                          && FFormatHighlighter->LineOptions(*FLines, FMarks, caret.Y, LineCount() - 1, false);
        if (MakeCaretVisible() || changed)
            RepaintAll();
        else
            RepaintLines(caret.Y, caret.Y);
    }
    FUndoList.EndAddChange();
    FUpdate = true;
    SetScrollRanges();
    PlaceCaret();
    FireSelectionChange();
    if (OnKeyPress)
        OnKeyPress(this, Key);
}
