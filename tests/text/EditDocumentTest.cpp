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

} // namespace
