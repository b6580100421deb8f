// The editor driven through its keys and clipboard commands at random:
// typing, Enter, Backspace, Delete, stream and block pastes, deleting and
// typing over stream and block selections, Undo and Redo. After every step
// the text and the caret must match a reference model that edits a plain
// list of lines, and every Undo must bring back the selection the undone
// action started from.
#include "BlockClipboard.h"
#include "InputFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>

namespace {

// Joins lines with "|" so that a failed compare prints the whole text on one readable line.
std::string Shown(const QStringList &Lines)
{
    return Lines.join(QStringLiteral("|")).toStdString();
}

QString Spaces(int N)
{
    // Negative counts give an empty string; for example, Spaces(-3) is "".
    return QString(qMax(N, 0), u' ');
}

QString Trimmed(QString S)
{
    // Drops every trailing character with a code of 32 or less, such as spaces, tabs and control
    // characters.
    while (!S.isEmpty() && S.back().unicode() <= 32)
        S.chop(1);
    return S;
}

// The editor's rules, written out plainly on a list of lines.
class TModel {
public:
    // The text as lines without line ends; Caret may stand past a line's end, in virtual space.
    QStringList L;
    TPoint Caret;

    // Fills a line with spaces up to column X, so that text inserted in virtual space lands there;
    // for example, "ab" padded to X 5 becomes "ab   ".
    void Pad(TPoint P)
    {
        if (L[P.Y].size() < P.X)
            L[P.Y] += Spaces(P.X - int(L[P.Y].size()));
    }
    // Offset in Text(), counting 2 for each CR LF and clamping X to the line's length; for L
    // {"ab", "cde"}, {5, 1} gives 4 + 3 = 7.
    int Pos(TPoint P) const
    {
        int pos = 0;
        for (int i = 0; i < P.Y; ++i)
            pos += L[i].size() + 2;
        return pos + qMin(P.X, int(L[P.Y].size()));
    }
    QString Text() const { return L.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }
    // Text() always ends with CR LF, so SetText chops those two characters first and the pair
    // round-trips.
    void SetText(const QString &T) { L = T.chopped(2).split(QStringLiteral("\r\n")); }
    TPoint PointAt(int Pos) const
    {
        for (int y = 0;; ++y) {
            if (Pos <= L[y].size())
                return {Pos, y};
            Pos -= L[y].size() + 2;
        }
    }

    // Bounds fails when nothing is selected. A block removes columns a.X to b.X from each row that
    // reaches a.X and trims trailing blanks on every row. A stream is cut out of the joined text,
    // with virtual columns clamped by Pos.
    void DeleteSelection(const TSelection &S)
    {
        TPoint a, b;
        if (!S.Bounds(a, b))
            return;
        if (S.Block) {
            for (int i = a.Y; i <= b.Y; ++i) {
                if (a.X < L[i].size())
                    L[i].remove(a.X, b.X - a.X);
                L[i] = Trimmed(L[i]);
            }
        } else {
            QString t = Text();
            t.remove(Pos(a), Pos(b) - Pos(a));
            SetText(t);
        }
        Caret = a;
    }
    // Example: on "ab" with the caret at {4, 0}, pasting "x\r\ny" pads the line to "ab  ", inserts
    // at offset 4 and leaves the caret at {1, 1}.
    void PasteStream(const QString &S)
    {
        Pad(Caret);
        QString t = Text();
        const int at = Pos(Caret);
        t.insert(at, S);
        SetText(t);
        Caret = PointAt(at + int(S.size()));
    }
    // Lines are added until every row has one; each row is inserted at Caret.X after padding, and
    // each line is trimmed before and after. For example, "xy" at {3, 0} on "a" gives "a  xy" with
    // the caret at {5, 0}. Rows must not be empty.
    void PasteBlock(const QStringList &Rows)
    {
        while (L.size() < Caret.Y + Rows.size())
            L.append(QString());
        for (int i = 0; i < Rows.size(); ++i) {
            QString &line = L[Caret.Y + i];
            line = Trimmed(line);
            line = Trimmed(line.leftJustified(Caret.X, u' ').insert(Caret.X, Rows[i]));
        }
        Caret = {Caret.X + int(Rows.back().size()), Caret.Y + int(Rows.size()) - 1};
    }
    void Type(QChar C)
    {
        Pad(Caret);
        L[Caret.Y].insert(Caret.X++, C);
    }
    int IndentOf(int Y, int X) const
    {
        for (int n = Y; n >= 0; --n) {
            int lead = 0;
            while (lead < L[n].size() && L[n][lead].unicode() <= 32)
                ++lead;
            if (lead < L[n].size() && X >= lead)
                return lead;
        }
        return 0;
    }
    // At column 0 an empty line goes above and the caret moves down with the line; otherwise the
    // tail moves to a new line behind the indent, and a caret past the end gives an empty tail.
    void Enter()
    {
        const QString s = L[Caret.Y];
        if (Caret.X == 0) {
            L.insert(Caret.Y, QString());
            Caret = {0, Caret.Y + 1};
            return;
        }
        const int indent = IndentOf(Caret.Y, Caret.X);
        L[Caret.Y] = s.left(Caret.X);
        L.insert(Caret.Y + 1, Spaces(indent) + s.mid(Caret.X));
        Caret = {indent, Caret.Y + 1};
    }
    // Column 0 joins onto the previous line. Past the trimmed end, the trailing blanks go and the
    // caret moves back to the end. Inside the indent, the whole indent before the caret is
    // removed. Otherwise one character is removed; for example, "  ab" at column 2 becomes "ab" at
    // column 0.
    void Backspace()
    {
        if (Caret.X == 0) {
            if (Caret.Y == 0)
                return;
            Caret = {int(L[Caret.Y - 1].size()), Caret.Y - 1};
            L[Caret.Y] += L.takeAt(Caret.Y + 1);
            return;
        }
        QString &s = L[Caret.Y];
        const int tr = int(Trimmed(s).size());
        int lead = 0;
        while (lead < s.size() && s[lead].unicode() <= 32)
            ++lead;
        if (Caret.X > tr) {
            s.truncate(tr);
            Caret.X = tr;
        } else if (Caret.X <= lead) {
            s.remove(0, Caret.X);
            Caret.X = 0;
        } else {
            s.remove(--Caret.X, 1);
        }
    }
    // Past the end, the next line is joined after padding spaces up to the caret, so its text
    // starts at the caret's column; on the last line nothing happens.
    void Delete()
    {
        QString &s = L[Caret.Y];
        if (Caret.X < s.size())
            s.remove(Caret.X, 1);
        else if (Caret.Y + 1 < L.size())
            s = s + Spaces(Caret.X - int(s.size())) + L.takeAt(Caret.Y + 1);
    }
};

// One state of the history: the text after an action, the selection the
// action started from and the caret it left.
struct THistoryEntry {
    QString Text;
    TSelection Before;
    TPoint After;
};

class RandomWidgetEditTest : public InputTest {
protected:
    void SetUp() override
    {
        // The clock moves on between actions only: the characters typed in
        // one action run together into one group, actions never do.
        edit.Document().SetClock([this] { return FNow; });
        // A limit this high keeps every action in the undo list, so FHistory stays aligned with it
        // step by step.
        edit.SetMaxUndo(100000);
    }

    // Loads 40 lines of 0 to 7 random letters; the history starts with one entry for that text,
    // with no selection.
    void Start(quint32 Seed)
    {
        FRandom.seed(Seed);
        QStringList lines;
        for (int i = 0; i < 40; ++i)
            lines << Letters(FRandom.bounded(8));
        edit.SetText(Doc(lines));
        FModel.L = lines;
        FModel.Caret = {0, 0};
        FHistory = {THistoryEntry{FModel.Text(), {}, {}}};
        FCurrent = 0;
        FLog.clear();
    }

    QString Letters(int N)
    {
        QString s;
        for (int i = 0; i < N; ++i)
            s += QChar(u'a' + FRandom.bounded(26));
        return s;
    }
    // X ranges from 0 to the line's length plus VirtualSpace, both ends included.
    TPoint RandomPoint(int VirtualSpace)
    {
        const int y = FRandom.bounded(int(FModel.L.size()));
        return {FRandom.bounded(int(FModel.L[y].size()) + VirtualSpace + 1), y};
    }
    // The text is set as plain text, and BlockClipboard also marks the data as a column block when
    // Block is set.
    void SetClipboard(const QString &Text, bool Block)
    {
        auto *mime = new QMimeData;
        mime->setText(Text);
        BlockClipboard::SetClipboardBlock(*mime, Block, Text);
        QGuiApplication::clipboard()->setMimeData(mime);
    }
    void Log(const QString &S) { FLog += S + QStringLiteral(" / "); }

    // A caret, or a stream or block selection, chosen at random.
    TSelection Place()
    {
        // Kind 0 places a caret inside the text, kind 1 up to 3 columns past a line's end, kind 2
        // makes a stream selection and kind 3 a block that may reach into virtual space.
        const int kind = FRandom.bounded(4);
        if (kind < 2) {
            const TPoint p = RandomPoint(kind == 0 ? 0 : 3);
            edit.Place(p);
            Log(QString("caret %1,%2").arg(p.X).arg(p.Y));
        } else {
            const bool block = kind == 3;
            TPoint a = RandomPoint(block ? 3 : 0), b = RandomPoint(block ? 3 : 0);
            if (FRandom.bounded(2)) // mostly short selections
                b = {a.X + FRandom.bounded(4), qMin(a.Y + FRandom.bounded(3), int(FModel.L.size()) - 1)};
            edit.Select(a, b, block);
            Log(QString("%1 %2,%3 %4,%5").arg(block ? "block" : "select").arg(a.X).arg(a.Y).arg(b.X).arg(b.Y));
        }
        // The model takes its caret from the editor, so where a selection leaves the caret is not
        // modelled.
        FModel.Caret = edit.SelPoint();
        return edit.Document().Sel();
    }

    // One action through the widget, mirrored on the model.
    void Act()
    {
        FNow += 10'000;
        const TSelection before = Place();
        // A StateId that has not moved after the action means it changed nothing, and no history
        // entry is added.
        const quint64 state = edit.UndoList().StateId();
        // Each action replaces the selection, so the model removes it first.
        FModel.DeleteSelection(before);
        switch (FRandom.bounded(8)) {
        case 0: {
            const QString s = Letters(FRandom.bounded(3) + 1);
            Type(s);
            for (QChar c : s) {
                FModel.Type(c);
                if (edit.UndoList().StateId() == state)
                    break;
            }
            Log("type " + s);
            break;
        }
        case 1:
            Key(Qt::Key_Return);
            FModel.Enter();
            Log("enter");
            break;
        case 2:
            Key(Qt::Key_Backspace);
            if (!before.Selected)
                FModel.Backspace();
            Log("backspace");
            break;
        case 3:
            Key(Qt::Key_Delete);
            if (!before.Selected)
                FModel.Delete();
            Log("delete");
            break;
        case 4:
        case 5: {
            // Gives texts such as "ab\r\ncd": 0 to 2 letters, an optional line break, then 2
            // letters.
            const QString s = Letters(FRandom.bounded(3)) + (FRandom.bounded(2) ? "\r\n" : "") + Letters(2);
            SetClipboard(s, false);
            Key(Qt::Key_V, Qt::ControlModifier);
            FModel.PasteStream(s);
            Log("paste " + s);
            break;
        }
        default: {
            QStringList rows;
            for (int n = FRandom.bounded(3) + 1; n > 0; --n)
                rows << Letters(FRandom.bounded(3) + 1);
            // Rows joined with CR LF plus a closing CR LF, flagged as a block.
            SetClipboard(rows.join("\r\n") + "\r\n", true);
            Key(Qt::Key_V, Qt::ControlModifier);
            FModel.PasteBlock(rows);
            Log("block paste " + rows.join('|'));
            break;
        }
        }
        // A new entry drops the redo entries past FCurrent.
        if (edit.UndoList().StateId() != state) {
            FHistory.erase(FHistory.begin() + FCurrent + 1, FHistory.end());
            FHistory.push_back({FModel.Text(), before, FModel.Caret});
            ++FCurrent;
        }
    }

    void UndoOrRedo(bool Undo)
    {
        // Returns early when there is nothing to undo or redo, so FCurrent never moves without the
        // editor.
        if (Undo ? !edit.CanUndo() : !edit.CanRedo())
            return;
        Key(Undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        Log(Undo ? "undo" : "redo");
        // Undo returns to the previous entry's text with the caret of the undone action's starting
        // selection; Redo takes the next entry with the caret that action left.
        const THistoryEntry &undone = FHistory[Undo ? FCurrent : FCurrent + 1];
        FCurrent += Undo ? -1 : 1;
        FModel.SetText(FHistory[FCurrent].Text);
        FModel.Caret = Undo ? undone.Before.Caret : undone.After;
        if (Undo) {
            ASSERT_EQ(edit.Document().Sel(), undone.Before) << FLog.right(500).toStdString();
        }
    }

    void Step()
    {
        // One step in ten undoes, one redoes and eight act.
        const int kind = FRandom.bounded(10);
        if (kind < 2)
            UndoOrRedo(kind == 0);
        else
            Act();
    }

    void Check(int StepNo)
    {
        ASSERT_EQ(Shown(LinesOf(edit)), Shown(FModel.L)) << "step " << StepNo << "\n" << FLog.right(500).toStdString();
        ASSERT_EQ(edit.SelPoint(), FModel.Caret) << "step " << StepNo << "\n" << FLog.right(500).toStdString();
        // The line bits must keep one valid entry per line after every step.
        ASSERT_EQ(edit.LineBits().Count(), edit.Lines().Count());
        ASSERT_TRUE(edit.LineBits().Check());
    }

    QRandomGenerator FRandom;
    TModel FModel;
    std::vector<THistoryEntry> FHistory;
    // Index in FHistory of the entry that matches the editor's current text.
    int FCurrent = 0;
    qint64 FNow = 0;
    // The actions so far; its last 500 characters are printed with a failed check.
    QString FLog;
};

TEST_F(RandomWidgetEditTest, KeysAndPastesMatchTheModelStepByStep)
{
    for (quint32 seed : {11u, 12u, 13u}) {
        Start(seed);
        for (int step = 0; step < 1500; ++step) {
            Step();
            // An ASSERT in a helper only returns from that helper, so the test checks for it and
            // stops.
            if (HasFatalFailure())
                return;
            Check(step);
            if (HasFatalFailure())
                return;
        }
        // Undoing every step must bring back the text that Start loaded.
        while (edit.CanUndo())
            Key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(edit.Text(), FHistory.front().Text) << "seed " << seed;
    }
}

} // namespace
