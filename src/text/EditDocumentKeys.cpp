// The editing keys of a document: typing, Backspace, Delete, Enter and the
// indentation commands, with the undo records each writes. Characters typed
// in a row on one line join one undo group.
#include "EditDocument.h"

#include "DocumentCommand.h"
#include "TextEditing.h"
#include "WordMoves.h"

#include <algorithm>


bool TEditDocument::TypingRunGoesOn() const
{
    return FRunOpen && !FSel.Selected && FSel.Caret == FRunCaret && FUndoList.StateId() == FRunState
        && FClock() - FRunTime <= TypingPause;
}

bool TEditDocument::TypeChar(QChar Key, int WorkChars)
{
    if (!Fits(std::max(0, FSel.Caret.X - FLines.LineLength(FSel.Caret.Y)) + (Key == u'\t' ? 3 : 1)))
        return false;
    const quint64 state = FUndoList.StateId();
    {
        TDocumentCommand command(*this, true, TypingRunGoesOn());
        DeleteSelection();
        TPoint &caret = FSel.Caret;
        QString s = FLines.Strings(caret.Y);
        const QString before = s;
        if (s.size() < WorkChars) {
            if (caret.X > s.size() && Key != u' ')
                s = PaddedLine(caret.Y, caret.X, ufInsert);
            if (Key == u'\t') {
                const int k = std::min(3, WorkChars - int(s.size()));
                if (k > 0) {
                    Record(Spaces(k), caret, ufInsert, false);
                    s.insert(caret.X, Spaces(k));
                    caret.X += k;
                }
            } else if (Key == u' ' && caret.X >= TrimTrailingBlanks(s).size()) {
                ++caret.X; // blanks behind the text are only typed when something follows
            } else {
                Record(QString(Key), caret, ufInsert, false);
                s.insert(caret.X, Key);
                ++caret.X;
            }
            // A space behind the text changes nothing, and must not mark the text changed.
            if (s != before)
                FLines.Put(caret.Y, s);
        }
        FSel.Clear();
    }
    FRunOpen = true;
    FRunCaret = FSel.Caret;
    FRunTime = FClock();
    FRunState = FUndoList.StateId();
    return FUndoList.StateId() != state;
}

void TEditDocument::JoinLines(int Y, const QString &Joined, TPoint Record)
{
    this->Record(QStringLiteral("\r\n"), Record, ufDelete, false);
    FLines.Put(Y, Joined);
    FLines.Delete(Y + 1);
    // Backspace and Delete both leave the caret where the break was.
    FSel.Caret = Record;
}

bool TEditDocument::Backspace(int WorkChars)
{
    TDocumentCommand command(*this);
    if (DeleteSelection())
        return true;
    TPoint &caret = FSel.Caret;
    if (caret.X > 0) {
        QString s = FLines.Strings(caret.Y);
        const int lead = LeadingBlanks(s);
        const int tr = int(TrimTrailingBlanks(s).size());
        int from = caret.X - 1, count = 1;
        if (caret.X > tr) {
            from = tr; // behind the last visible character: the trailing blanks go
            count = int(s.size()) - tr;
        } else if (caret.X <= lead) {
            from = 0; // inside the indentation: all of it left of the caret goes
            count = caret.X;
        }
        const QString removed = s.mid(from, count);
        // The actual characters are recorded (a TAB among the blanks comes back as a TAB).
        if (removed.isEmpty()) {
            caret.X = from;
            return false;
        }
        Record(removed, TPoint{from, caret.Y}, ufDelete, false);
        FLines.Put(caret.Y, s.remove(from, removed.size()));
        caret.X = from;
        return true;
    }
    if (caret.Y == 0)
        return false;
    const QString above = FLines.Strings(caret.Y - 1);
    const QString line = FLines.Strings(caret.Y);
    if (above.size() + line.size() > WorkChars)
        return false;
    JoinLines(caret.Y - 1, above + line, TPoint{int(above.size()), caret.Y - 1});
    return true;
}

bool TEditDocument::DeleteChar(int WorkChars)
{
    TDocumentCommand command(*this);
    if (DeleteSelection())
        return true;
    const TPoint caret = FSel.Caret;
    const QString s = FLines.Strings(caret.Y);
    if (caret.X < s.size()) {
        Record(QString(s[caret.X]), caret, ufDelete, false);
        FLines.Put(caret.Y, QString(s).remove(caret.X, 1));
        return true;
    }
    if (caret.Y >= FLines.Count() - 1 || !Fits(caret.X))
        return false;
    const QString below = FLines.Strings(caret.Y + 1);
    if (s.size() + below.size() > WorkChars)
        return false;
    // The caret may stand in virtual space: the gap is filled with spaces.
    JoinLines(caret.Y, PaddedLine(caret.Y, caret.X, ufInsert) + below, caret);
    return true;
}

void TEditDocument::BreakLine()
{
    TDocumentCommand command(*this);
    DeleteSelection();
    TPoint &caret = FSel.Caret;
    const QString s = FLines.Strings(caret.Y);
    const int indent = caret.X > 0 ? IndentOfLine(FLines, caret.Y, caret.X) : 0;
    if (!Fits(2 + indent))
        return;
    Record(QStringLiteral("\r\n") + Spaces(indent), TPoint{std::min(caret.X, int(s.size())), caret.Y}, ufInsert,
           false);
    if (caret.X > 0) {
        FLines.Put(caret.Y, s.left(caret.X));
        FLines.Insert(caret.Y + 1, Spaces(indent) + s.mid(caret.X));
    } else {
        // The line moves down whole, its word with it.
        FLines.Insert(caret.Y, QString());
    }
    caret = TPoint{indent, caret.Y + 1};
    FSel.Clear();
}

bool TEditDocument::Indent(bool In, int WorkChars)
{
    if (!FSel.Selected || FSel.Block)
        return false;
    const int first = std::min(FSel.From.Y, FSel.To.Y);
    const int last = std::max(FSel.From.Y, FSel.To.Y);
    for (int y = first; y <= last; ++y) {
        const QString line = FLines.Strings(y);
        if (In ? line.size() + 2 > WorkChars : !line.startsWith(QLatin1String("  ")))
            return false;
    }
    TDocumentCommand command(*this);
    // Two blanks in front of each line and nothing else, recorded line by
    // line: replayed, the records give back exactly this text, on blank and
    // whitespace-only lines too (a block record would trim those).
    const QString blanks = QStringLiteral("  ");
    for (int y = first; y <= last; ++y) {
        const QString line = FLines.Strings(y);
        Record(blanks, TPoint{0, y}, ufInLine | (In ? ufInsert : ufDelete), false);
        FLines.Put(y, In ? blanks + line : line.mid(2));
    }
    const auto shift = [WorkChars, In](int &X) { X = In ? std::min(WorkChars, X + 2) : std::max(0, X - 2); };
    shift(FSel.From.X);
    shift(FSel.To.X);
    shift(FSel.Caret.X);
    return true;
}
