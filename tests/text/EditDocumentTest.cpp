#include "EditDocument.h"

#include <gtest/gtest.h>

namespace {

TEST(EditDocument, StartsWithOneEmptyLineAndOneWord)
{
    TEditDocument doc;
    EXPECT_EQ(doc.Lines().Count(), 1);
    EXPECT_EQ(doc.Words().Count(), 1);
    EXPECT_FALSE(doc.UndoList().CanUndo());
}

TEST(EditDocument, RangeTextOfStreamsAndBlocks)
{
    TEditDocument doc;
    doc.Lines().SetText("abcdef\r\nxy\r\nlonger line");
    struct Case { TPoint a, b; bool block; QString text; };
    const Case cases[] = {
        {{1, 0}, {4, 0}, false, "bcd"},
        {{4, 0}, {1, 1}, false, "ef\r\nx"},
        {{9, 0}, {0, 1}, false, "\r\n"},
        {{1, 0}, {4, 2}, true, "bcd\r\ny  \r\nong\r\n"},
        {{5, 1}, {7, 1}, true, "  \r\n"},
        {{1, 5}, {4, 6}, true, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(doc.RangeText(c.a, c.b, c.block), c.text) << c.text.toStdString();
}

TEST(EditDocument, EditsRecordUndoAndRestoreTheCaret)
{
    TEditDocument doc;
    doc.Lines().SetText("one\r\ntwo");
    doc.SetCaret({3, 0});
    doc.InsertText("\r\nnew", {3, 0}, false);
    EXPECT_EQ(doc.Caret(), (TPoint{3, 1}));
    EXPECT_EQ(doc.Words().Count(), 3);
    doc.Select({0, 0}, {1, 2}, false);
    doc.DeleteText({0, 0}, {1, 2}, false);
    EXPECT_EQ(doc.Lines().Text(), "wo\r\n");
    EXPECT_FALSE(doc.Selected());
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.Lines().Text(), "one\r\nnew\r\ntwo\r\n");
    // The selection the deletion started from comes back.
    EXPECT_TRUE(doc.Selected());
    EXPECT_EQ(doc.SelText(), "one\r\nnew\r\nt");
    EXPECT_EQ(doc.Caret(), (TPoint{1, 2}));
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.Lines().Text(), "one\r\ntwo\r\n");
    EXPECT_EQ(doc.Caret(), (TPoint{3, 0}));
    EXPECT_EQ(doc.Words().Count(), 2);
    EXPECT_FALSE(doc.Undo());
    ASSERT_TRUE(doc.Redo());
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.Lines().Text(), "wo\r\n");
    EXPECT_FALSE(doc.Redo());
}

TEST(EditDocument, EditsThatWouldPassTheTextLimitAreRefusedWhole)
{
    TEditDocument doc;
    doc.Lines().SetText("abc");
    doc.SetMaxTextLength(6);
    doc.SetCaret({3, 0});
    doc.InsertAtCaret("1234\r\n5678", false);
    doc.InsertText("12345678", {0, 0}, false);
    doc.BreakLine();
    EXPECT_EQ(doc.Lines().Text(), "abc\r\n");
    EXPECT_FALSE(doc.UndoList().CanUndo());
    EXPECT_TRUE(doc.TypeChar(u'd', 1024));
    EXPECT_EQ(doc.Lines().Text(), "abcd\r\n");
}

// Marks and states stay with the text of their line on every kind of edit.
TEST(EditDocument, WordsMoveWithTheirLines)
{
    TEditDocument doc;
    doc.Lines().SetText("l0\r\nl1\r\nl2\r\nl3\r\nl4");
    for (int i = 0; i < 5; ++i)
        doc.Words().SetValue(i, i + 100);
    const auto wordOf = [&](const QString &Line) {
        for (int i = 0; i < doc.Lines().Count(); ++i) {
            if (doc.Lines().Strings(i) == Line)
                return doc.Words().GetValue(i);
        }
        return -1;
    };
    doc.InsertText("x\r\ny\r\n", {0, 1}, false); // whole lines before l1
    EXPECT_EQ(wordOf("l1"), 101);
    EXPECT_EQ(wordOf("x"), 0);
    doc.DeleteText({0, 2}, {0, 4}, false); // y and l1 go
    EXPECT_EQ(wordOf("l2"), 102);
    doc.SetCaret({2, 3});
    doc.BreakLine(); // l3 splits; the new line gets 0
    EXPECT_EQ(wordOf("l3"), 103);
    EXPECT_EQ(doc.Words().GetValue(4), 0);
    doc.SetCaret({0, 0});
    doc.BreakLine(); // l0 moves down whole
    EXPECT_EQ(wordOf("l0"), 100);
    doc.Undo();
    doc.Undo();
    doc.Undo();
    EXPECT_EQ(wordOf("l2"), 102);
    EXPECT_EQ(wordOf("l4"), 104);
    EXPECT_EQ(doc.Words().Count(), doc.Lines().Count());
}

} // namespace
