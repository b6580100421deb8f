// Thousands of random stream and block inserts and deletes, with undo and
// redo, each checked against a reference model kept in one string and
// edited the plain way: change the whole text, split it again.
#include "EditDocument.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "LineListFixtures.h"

namespace {

// Writes CR and LF as \r and \n so that a failure message shows the breaks.
std::string Shown(const QString &S)
{
    return QString(S).replace("\r", "\\r").replace("\n", "\\n").toStdString();
}

// Every line, the last one too, gets a CR LF, matching the full text the document returns.
QString JoinModel(const QStringList &Lines)
{
    QString text;
    for (const QString &line : Lines)
        text += line + "\r\n";
    return text;
}

// Drops any trailing character with code 32 or less, which is blanks and control characters alike.
QString Trimmed(QString S)
{
    while (!S.isEmpty() && S.back().unicode() <= 32)
        S.chop(1);
    return S;
}

int ModelPos(const QStringList &Lines, TPoint P)
{
    int pos = 0;
    for (int i = 0; i < P.Y; ++i)
        pos += Lines[i].size() + 2;
    // X is clamped to the line length, the same rule PointToTextPos follows.
    return pos + qMin(P.X, int(Lines[P.Y].size()));
}

// Keeps the expected text as one string. Each edit splits it, changes it and joins it again, so a
// CR or LF it inserts becomes a CR LF break.
class TModel {
public:
    QString Text;

    // A point in virtual space pads its line with blanks first.
    void StreamInsert(TPoint P, const QString &S)
    {
        QStringList lines = SplitLikeAStringList(Text);
        lines[P.Y] = lines[P.Y].leftJustified(P.X, u' ');
        Text = JoinModel(lines);
        Text.insert(ModelPos(lines, P), S);
        // Splitting again turns inserted breaks into lines. A lone "\r" at (2,0) of "ab\r\n" gives
        // "ab\r\r\n", which splits to "ab" and "" and joins back as "ab\r\n\r\n".
        Text = JoinModel(SplitLikeAStringList(Text));
    }
    void StreamDelete(TPoint A, TPoint B)
    {
        const QStringList lines = SplitLikeAStringList(Text);
        const int from = ModelPos(lines, A);
        Text.remove(from, ModelPos(lines, B) - from);
        Text = JoinModel(SplitLikeAStringList(Text));
    }
    void BlockInsert(TPoint P, const QStringList &Rows)
    {
        QStringList lines = SplitLikeAStringList(Text);
        // Rows that would fall below the last line are dropped, as InsertTextAt does in block
        // mode.
        for (int i = P.Y; i < qMin(P.Y + int(Rows.size()), int(lines.size())); ++i)
            lines[i] = Trimmed(lines[i].leftJustified(P.X, u' ').insert(P.X, Rows[i - P.Y]));
        Text = JoinModel(lines);
    }
    void BlockDelete(TPoint A, TPoint B)
    {
        QStringList lines = SplitLikeAStringList(Text);
        for (int i = A.Y; i <= B.Y; ++i) {
            // A line too short to reach A.X is left as it is; QString::remove stops at the end of
            // the line. Every line in the block is trimmed.
            if (A.X < lines[i].size())
                lines[i].remove(A.X, B.X - A.X);
            lines[i] = Trimmed(lines[i]);
        }
        Text = JoinModel(lines);
    }
};

// Applies the same random operations to a TEditDocument and to TModel. FStates holds the model
// text after each recorded step, and FCurrent is the index of the state now shown.
class TRandomEditor {
public:
    TRandomEditor(quint32 Seed, int MaxUndo)
        : FRandom(Seed)
        , FMaxUndo(MaxUndo)
    {
        QStringList lines;
        // Enough lines to span several storage blocks.
        for (int i = 0; i < 300; ++i)
            lines << Letters(FRandom.bounded(12));
        FModel.Text = JoinModel(lines);
        FDoc.Lines().SetText(FModel.Text);
        FDoc.UndoList().SetMaxUndo(MaxUndo);
        FStates = {FModel.Text};
    }

    void Step()
    {
        // Three kinds in ten are undo, redo or group; the other seven are single edits.
        const int kind = FRandom.bounded(10);
        if (kind == 0)
            UndoOrRedo(true);
        else if (kind == 1)
            UndoOrRedo(false);
        else if (kind == 2)
            Group();
        else
            Edit();
    }

    void UndoAll()
    {
        // Each successful Undo steps back one state. The loop has to end at index 0, on the oldest
        // kept state.
        while (FDoc.Undo())
            --FCurrent;
        ASSERT_EQ(FCurrent, 0);
        ASSERT_EQ(FDoc.Lines().Text(), FStates.front());
    }
    void RedoAll()
    {
        while (FDoc.Redo())
            ++FCurrent;
        ASSERT_EQ(FDoc.Lines().Text(), FStates.back());
    }
    QString Text() const { return FDoc.Lines().Text(); }
    // The last operations, for a failure message.
    std::string Trace() const { return Shown(FLog.right(600)); }
    void Log(const QString &S) { FLog += S + " / "; }
    QString Expected() const { return FModel.Text; }
    const QStringList &States() const { return FStates; }

private:
    QString Letters(int N)
    {
        QString s;
        for (int i = 0; i < N; ++i)
            s += QChar(u'a' + FRandom.bounded(26));
        return s;
    }
    QStringList Lines() const { return SplitLikeAStringList(FModel.Text); }
    TPoint RandomPoint(int VirtualSpace)
    {
        const QStringList lines = Lines();
        const int y = FRandom.bounded(int(lines.size()));
        // X may run up to 3 columns past the end of the line, into virtual space.
        return {FRandom.bounded(int(lines[y].size()) + VirtualSpace + 1), y};
    }

    // One edit; false when it changed nothing and recorded nothing.
    bool EditOnce(int Kind)
    {
        // "\r" and "\n" put single-character breaks into the mix.
        static const QString pieces[] = {"a", "bc", "XYZ", "\r\n", "\n", "\r", "q\r\nw"};
        switch (Kind) {
        case 0: {
            // The padding a stream insert in virtual space adds is recorded
            // with it, so that Undo takes it away again.
            const TPoint p = RandomPoint(3);
            QString s;
            for (int n = FRandom.bounded(3) + 1; n > 0; --n)
                s += pieces[FRandom.bounded(7)];
            FDoc.InsertText(s, p, false);
            FModel.StreamInsert(p, s);
            Log(QString("stream insert %1 at %2,%3").arg(s, QString::number(p.X), QString::number(p.Y)));
            return true;
        }
        case 1: {
            const TPoint a = RandomPoint(3), b = RandomPoint(3);
            const TPoint first = FirstPoint(a, b), last = LastPoint(a, b);
            // A delete of nothing returns false, so Edit calls no Push.
            if (FDoc.RangeText(first, last, false).isEmpty())
                return false;
            FDoc.DeleteText(first, last, false);
            FModel.StreamDelete(first, last);
            Log(QString("stream delete %1,%2 %3,%4").arg(first.X).arg(first.Y).arg(last.X).arg(last.Y));
            return true;
        }
        case 2: {
            QStringList rows;
            for (int n = FRandom.bounded(4) + 1; n > 0; --n)
                rows << Letters(FRandom.bounded(4));
            const TPoint p = RandomPoint(3);
            // The rows are joined with CR LF, and the final CR LF adds no row.
            FDoc.InsertText(rows.join("\r\n") + "\r\n", p, true);
            FModel.BlockInsert(p, rows);
            Log(QString("block insert %1 at %2,%3").arg(rows.join('|')).arg(p.X).arg(p.Y));
            return true;
        }
        default: {
            const TPoint a = RandomPoint(3), b = RandomPoint(3);
            const TPoint tl = TopLeftPoint(a, b), br = BottomRightPoint(a, b);
            FDoc.DeleteText(tl, br, true);
            FModel.BlockDelete(tl, br);
            Log(QString("block delete %1,%2 %3,%4").arg(tl.X).arg(tl.Y).arg(br.X).arg(br.Y));
            return true;
        }
        }
    }

    void Edit()
    {
        if (EditOnce(FRandom.bounded(4)))
            Push();
    }

    // Several edits as one undo group.
    void Group()
    {
        FDoc.BeginGroup();
        bool changed = false;
        for (int n = FRandom.bounded(4) + 2; n > 0; --n)
            changed = EditOnce(FRandom.bounded(4)) || changed;
        // A group without records takes no place in the history.
        if (!changed)
            EditOnce(0);
        FDoc.EndGroup();
        Push();
    }

    void Push()
    {
        // A new state drops every redo state past FCurrent. Past FMaxUndo the oldest states go:
        // with FMaxUndo 99, reaching FCurrent 100 erases one and sets it back to 99.
        FStates.erase(FStates.begin() + FCurrent + 1, FStates.end());
        FStates.push_back(FModel.Text);
        ++FCurrent;
        if (FCurrent > FMaxUndo) {
            FStates.erase(FStates.begin(), FStates.begin() + (FCurrent - FMaxUndo));
            FCurrent = FMaxUndo;
        }
    }

    void UndoOrRedo(bool Undo)
    {
        Log(Undo ? "undo" : "redo");
        // A failed undo or redo leaves the model and the index as they are.
        if (Undo ? FDoc.Undo() : FDoc.Redo()) {
            FCurrent += Undo ? -1 : 1;
            FModel.Text = FStates[FCurrent];
        }
    }

    QRandomGenerator FRandom;
    int FMaxUndo;
    TEditDocument FDoc;
    TModel FModel;
    QStringList FStates;
    int FCurrent = 0;
    QString FLog;
};

TEST(RandomEdits, MatchTheReferenceModelAndUndoRedoExactly)
{
    for (quint32 seed : {1u, 2u, 3u}) {
        // The undo limit is far above 4000 steps, so no history is trimmed in this run.
        TRandomEditor editor(seed, 100000);
        for (int step = 0; step < 4000; ++step) {
            editor.Step();
            ASSERT_EQ(Shown(editor.Text()), Shown(editor.Expected())) << "seed " << seed << " step " << step << "\n" << editor.Trace();
        }
        editor.UndoAll();
        editor.RedoAll();
        ASSERT_EQ(editor.Text(), editor.States().back()) << "seed " << seed;
    }
}

TEST(RandomEdits, HistoryBoundedByMaxUndoGroups)
{
    // A limit of 99 forces trimming. UndoAll then asserts that the document stops after exactly
    // the kept number of undo steps.
    TRandomEditor editor(77, 99);
    for (int step = 0; step < 3000; ++step) {
        editor.Step();
        ASSERT_EQ(Shown(editor.Text()), Shown(editor.Expected())) << "step " << step;
    }
    editor.UndoAll();
    editor.RedoAll();
}

} // namespace
