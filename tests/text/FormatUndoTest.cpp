/*
 * Exercises TUndoList on a TEditList. AddChange records a text, a point, a caret, a flag and
 * whether the text is a block; Undo and Redo replay records on the lines and return the caret to
 * show. Records are numbered by group so that a nested or reopened group is undone as one step.
 * MaxUndo trims the oldest groups and renumbers the rest, and StateId tells apart each state the
 * text reaches.
 */
#include "EditList.h"
#include "FormatUndo.h"
#include "TextEditing.h"

#include <gtest/gtest.h>

#include "LineListFixtures.h"

namespace {

// Each record kind, undone and redone on the lines as they were right
// after the change.
TEST(UndoList, ReplaysEveryKind)
{
    struct Case {
        const char *name;
        QStringList after;       // the lines right after the change
        QString string;
        TPoint point;
        quint8 flag;
        bool block;
        QStringList undone;      // after Undo
    };
    // Each case gives the lines as they stand just after the change; Undo must turn them into the
    // undone lines, and Redo must turn them back.
    const Case cases[] = {
        {"1 stream", {"aXYb", "c"}, "XY", {1, 0}, 1, false, {"ab", "c"}},
        {"1 stream across lines", {"a1", "2b"}, "1\r\n2", {1, 0}, 1, false, {"ab"}},
        {"2 stream", {"ab"}, "1\r\n2", {1, 0}, 2, false, {"a1", "2b"}},
        {"1 block", {"aXb", "cYd"}, "X\r\nY\r\n", {1, 0}, 1, true, {"ab", "cd"}},
        {"2 block", {"ad", "e"}, "bc\r\n  \r\n", {1, 0}, 2, true, {"abcd", "e"}},
        {"9", {"abXYc"}, "XY", {2, 0}, 9, false, {"abc"}},
        {"10", {"ac"}, "b", {1, 0}, 10, false, {"abc"}},
        {"12", {"new", "x"}, "old", {0, 0}, 12, false, {"old", "x"}},
    };
    for (const Case &c : cases) {
        TEditList lines = Make(c.after);
        TUndoList undo;
        // The caret {7, 7} is stored only to be handed back, and Undo returns it unchanged.
        undo.AddChange(c.string, c.point, {7, 7}, c.flag, c.block);
        EXPECT_EQ(undo.Undo(lines), (TPoint{7, 7})) << c.name;
        EXPECT_EQ(Lines(lines), c.undone) << c.name;
        EXPECT_TRUE(undo.CanRedo()) << c.name;
        undo.Redo(lines);
        EXPECT_EQ(Lines(lines), c.after) << c.name << " (redo restores the change)";
        undo.Undo(lines);
        EXPECT_EQ(Lines(lines), c.undone) << c.name << " (second undo)";
    }
}

TEST(UndoList, BlockRowsBelowTheLastLineAreSkippedAndShortLinesPadded)
{
    // The block has three rows but the text has two lines, so the third row is skipped.
    TEditList lines = Make({"aXb", "cY"});
    TUndoList undo;
    undo.AddChange("X\r\nY\r\nZ\r\n", {1, 0}, {}, ufInsert, true);
    undo.Undo(lines);
    EXPECT_EQ(Lines(lines), (QStringList{"ab", "c"}));

    TEditList shorter = Make({"a", "bcdef"});
    TUndoList removal;
    removal.AddChange("XY \r\nZ\r\n", {3, 0}, {}, ufDelete, true);
    removal.Undo(shorter);
    EXPECT_EQ(Lines(shorter), (QStringList{"a  XY", "bcdZef"}));
}

TEST(UndoList, GroupUndoesNewestFirstAndRedoesInOrder)
{
    TEditList lines = Make({""});
    TUndoList undo;
    undo.BeginAddChange();
    const TPoint carets[] = {{0, 0}, {1, 0}, {2, 0}};
    for (int i = 0; i < 3; ++i) {
        const QString s = QString::number(i);
        lines.ReplaceText(i, 0, s);
        undo.AddChange(s, {i, 0}, carets[i], ufInsert, false);
    }
    undo.EndAddChange();
    EXPECT_EQ(undo.UndoCount(), 3);
    // Undoing the group takes back all three inserts and returns the caret of its first record.
    EXPECT_EQ(undo.Undo(lines), carets[0]);
    EXPECT_EQ(Lines(lines), QStringList{""});
    EXPECT_FALSE(undo.CanUndo());
    EXPECT_EQ(undo.NextGroup(), 0);
    // Redo replays the group in order and returns the caret of its last record.
    EXPECT_EQ(undo.Redo(lines), carets[2]);
    EXPECT_EQ(Lines(lines), QStringList{"012"});
    EXPECT_EQ(undo.RedoCount(), 0);
}

TEST(UndoList, MaxUndoKeepsTheNewestGroups)
{
    TEditList lines = Make({""});
    TUndoList undo;
    for (int i = 0; i < 100; ++i) {
        lines.ReplaceText(0, 0, "x");
        undo.AddChange("x", {0, 0}, {i, 0}, ufInsert, false);
    }
    // The default limit keeps 99 groups, so the first of the 100 inserts is dropped.
    EXPECT_EQ(undo.UndoCount(), 99);
    // The oldest record left is the second insert, whose caret was {1, 0}.
    EXPECT_EQ(undo.GetUndoItem(0)->UndoCaret(), (TPoint{1, 0}));
    int undos = 0;
    while (undo.CanUndo()) {
        undo.Undo(lines);
        ++undos;
    }
    EXPECT_EQ(undos, 99);
    // One "x" stays, from the insert that was trimmed away.
    EXPECT_EQ(lines.Strings(0), "x");
}

TEST(UndoList, SettingMaxUndo)
{
    TUndoList undo;
    for (int i = 0; i < 50; ++i)
        undo.AddChange("x", {}, {}, ufInsert, false);
    undo.SetMaxUndo(0);
    undo.SetMaxUndo(-5);
    // Limits of zero or below are ignored, and the default 99 stays.
    EXPECT_EQ(undo.MaxUndo(), 99);
    undo.SetMaxUndo(10);
    // Lowering the limit keeps the 10 newest groups and renumbers them from 0, so the next group
    // is 10.
    EXPECT_EQ(undo.UndoCount(), 10);
    EXPECT_EQ(undo.GetUndoItem(0)->UndoIndex(), 0);
    EXPECT_EQ(undo.GetUndoItem(9)->UndoIndex(), 9);
    EXPECT_EQ(undo.NextGroup(), 10);
}

TEST(UndoList, EmptyGroupUsesNoNumberAndGroupsNest)
{
    TUndoList undo;
    undo.BeginAddChange();
    // A group that records nothing takes no number.
    undo.EndAddChange();
    EXPECT_EQ(undo.NextGroup(), 0);
    undo.BeginAddChange();
    // A nested group adds no number of its own: "x" and "y" both land in group 0.
    undo.BeginAddChange();
    undo.AddChange("x", {}, {}, ufInsert, false);
    undo.EndAddChange();
    undo.AddChange("y", {}, {}, ufInsert, false);
    undo.EndAddChange();
    EXPECT_EQ(undo.NextGroup(), 1);
    EXPECT_EQ(undo.GetUndoItem(1)->UndoIndex(), 0);
    // Reopening the last group adds "z" to group 0 instead of starting group 1.
    undo.ReopenLastGroup();
    undo.AddChange("z", {}, {}, ufInsert, false);
    undo.EndAddChange();
    EXPECT_EQ(undo.NextGroup(), 1);
    undo.Clear();
    // Clear starts the numbering again from 0 and empties both lists.
    undo.AddChange("x", {}, {}, ufInsert, false);
    EXPECT_EQ(undo.GetUndoItem(0)->UndoIndex(), 0);
    EXPECT_EQ(undo.GetUndoItem(1), nullptr);
    EXPECT_EQ(undo.GetRedoItem(0), nullptr);
}

TEST(UndoList, AddChangeAfterUndoEmptiesRedo)
{
    TEditList lines = Make({"ab"});
    TUndoList undo;
    undo.AddChange("b", {1, 0}, {}, ufInsert, false);
    undo.Undo(lines);
    EXPECT_TRUE(undo.CanRedo());
    undo.AddChange("c", {1, 0}, {}, ufInsert, false);
    EXPECT_FALSE(undo.CanRedo());
    undo.Clear();
    const TPoint fallback{4, 4};
    // With nothing to undo or redo, the given fallback caret comes back.
    EXPECT_EQ(undo.Undo(lines, fallback), fallback);
    EXPECT_EQ(undo.Redo(lines, fallback), fallback);
}

TEST(UndoList, LoweringMaxUndoWithRedoRecordsKeepsTheNumbering)
{
    // Redo records left with their old numbers would come back above the
    // next group number; later trimming would then drop newer groups before
    // them and a replay would act on the wrong text.
    TEditList lines = Make({""});
    TUndoList undo;
    for (int i = 0; i < 20; ++i) {
        lines.ReplaceText(0, 0, "x");
        undo.AddChange("x", {0, 0}, {}, ufInsert, false);
    }
    undo.Undo(lines);
    undo.Undo(lines);
    // The limit applies to the undo side while two records wait to be redone.
    undo.SetMaxUndo(5);
    undo.Redo(lines);
    undo.Redo(lines);
    for (int i = 0; i < undo.UndoCount(); ++i)
        EXPECT_LT(undo.GetUndoItem(i)->UndoIndex(), undo.NextGroup()) << i;
    for (int i = 0; i < 12; ++i) {
        lines.ReplaceText(0, 0, "y");
        undo.AddChange("y", {0, 0}, {}, ufInsert, false);
    }
    while (undo.CanUndo())
        undo.Undo(lines);
    // Twelve inserts under a limit of 5 leave 5 to undo, so 7 "y"s remain in front of the 20 "x"s.
    EXPECT_EQ(lines.Strings(0), QString(7, u'y') + QString(20, u'x'))
        << "undoing what is left must leave the older edits in place";
}

TEST(UndoList, StreamRecordsCountLoneBreaksAsCrLf)
{
    TEditList lines = Make({"ab"});
    const TLineText text("1\n2");
    EXPECT_EQ(InsertTextAt(lines, text, {1, 0}, false), (TPoint{1, 1}));
    TUndoList undo;
    // The record holds "1\n2", and Undo must treat its LF as a CRLF-sized break to remove exactly
    // what was inserted.
    undo.AddChange(text.Text(), {1, 0}, {}, ufInsert, false);
    undo.Undo(lines);
    EXPECT_EQ(Lines(lines), QStringList{"ab"});
}

// The state id lets a page tell whether its text is the one on disk.
TEST(UndoList, StateIdFollowsUndoRedoAndNeverReturnsAfterTrimming)
{
    TEditList lines = Make({"abc"});
    TUndoList list;
    list.Clear();
    // The id taken right after Clear stands for the text as saved.
    const quint64 saved = list.StateId();
    lines.Put(0, "abcd");
    list.AddChange("d", {3, 0}, {3, 0}, ufInsert, false);
    const quint64 edited = list.StateId();
    EXPECT_NE(edited, saved);
    list.Undo(lines);
    EXPECT_EQ(list.StateId(), saved);
    list.Redo(lines);
    EXPECT_EQ(list.StateId(), edited);
    list.Undo(lines);
    // A new edit after an undo is a new state, even though the record it
    // replaces is gone.
    lines.Put(0, "abce");
    list.AddChange("e", {3, 0}, {3, 0}, ufInsert, false);
    // A state reached by a different edit gets a different id, even with the same number of
    // records.
    EXPECT_NE(list.StateId(), edited);
    EXPECT_NE(list.StateId(), saved);

    // With only 2 groups kept, three more edits push the record that led back from the saved state
    // out of the list.
    list.SetMaxUndo(2);
    for (int i = 0; i < 3; ++i) {
        lines.Put(0, lines.Strings(0) + "x");
        list.AddChange("x", {lines.LineLength(0) - 1, 0}, {0, 0}, ufInsert, false);
    }
    while (list.CanUndo())
        list.Undo(lines);
    // Undoing all that is left cannot reach the saved text, and the id must not claim that it
    // does.
    EXPECT_NE(list.StateId(), saved) << "the saved state was trimmed away";

    const quint64 before = list.StateId();
    list.Clear();
    // Clear starts a new state as well.
    EXPECT_NE(list.StateId(), before);
}

} // namespace
