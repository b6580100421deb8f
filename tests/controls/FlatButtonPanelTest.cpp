/*
 * Checks the tool-bar panel's row layout. TToolBar fills a panel with 42-pixel speed buttons and
 * 8-pixel separators and then switches on button alignment. The panel places the buttons left to
 * right, wraps when the width runs out or a button asks for it, and sets its height to the rows.
 * Further tests check the grip offset, hidden buttons, other children and the unaligned case.
 * Grabbed images then check the grip dots, the row lines and the frame edges pixel by pixel.
 */
#include "FlatButtonPanel.h"
#include "FlatDropDown.h"
#include "FlatSpeedButton.h"
#include "FlatSplitButton.h"

#include "ControlEvents.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The main window's tool bar: thirteen 42-pixel buttons with a separator
// after every third, on an aligning panel with a grip.
struct TToolBar {
    // Children are created with the panel as parent, so they are destroyed together with it.
    std::unique_ptr<TFlatButtonPanel> Panel = std::make_unique<TFlatButtonPanel>();
    // Controls holds the children in creation order: index 0 is the first button, 3 the first
    // separator and 4 the button after it.
    QList<QWidget *> Controls;

    explicit TToolBar(int Width)
    {
        Panel->resize(Width, 100);
        Panel->SetColor(QColor(0xB9, 0xD1, 0xEA));
        for (int i = 0; i < 13; ++i) {
            auto *button = new TFlatSpeedButton(Panel.get());
            button->resize(42, 36);
            Controls << button;
            // The condition holds for i = 2, 5, 8 and 11, giving 13 + 4 = 17 controls.
            if (i % 3 == 2 && i < 15) {
                auto *split = new TFlatSplitButton(Panel.get());
                split->resize(8, 36);
                Controls << split;
            }
        }
        Panel->SetButtonAlign(true);
    }
};

TEST(FlatButtonPanel, OneRowFitsTheButtonsAndThePanelHugsIt)
{
    TToolBar bar(700);
    ASSERT_EQ(bar.Controls.size(), 17);
    // One row: a 36-pixel button with a pixel above and below gives 38. With the grip the row
    // starts at x = 14.
    EXPECT_EQ(bar.Panel->height(), 38);
    EXPECT_EQ(bar.Controls[0]->geometry(), QRect(14, 1, 42, 36));
    // Three buttons with no gap put the separator at 14 + 126 = 140, and the next button follows
    // at 148.
    EXPECT_EQ(bar.Controls[3]->geometry(), QRect(14 + 3 * 42, 1, 8, 36));
    EXPECT_EQ(bar.Controls[4]->x(), 14 + 3 * 42 + 8);
}

TEST(FlatButtonPanel, NarrowPanelWrapsIntoASecondRow)
{
    // Thirteen buttons and five separators as on the tool bar.
    auto panel = std::make_unique<TFlatButtonPanel>();
    // i % 4 == 3 makes children 3, 7, 11 and 15 separators and the other 14 speed buttons: 14 * 42
    // + 4 * 8 = 620 pixels, which cannot fit in 400.
    panel->resize(400, 38);
    for (int i = 0; i < 18; ++i)
        (i % 4 == 3 ? static_cast<QWidget *>(new TFlatSplitButton(panel.get())) : new TFlatSpeedButton(panel.get()))
            ->resize(i % 4 == 3 ? 8 : 42, 36);
    panel->SetButtonAlign(true);
    // Two rows: 38 for the first plus 37 for the second gives 75, and the second row starts at y =
    // 38.
    EXPECT_EQ(panel->height(), 75);
    int secondRow = 0;
    for (QObject *child : panel->children()) {
        auto *w = static_cast<QWidget *>(child);
        // Every child must end inside the 400-pixel width.
        EXPECT_LT(w->x() + w->width(), 400);
        secondRow += w->y() == 38 ? 1 : 0;
    }
    EXPECT_GT(secondRow, 0);
}

TEST(FlatButtonPanel, WrapStartsANewRowAfterTheButton)
{
    TToolBar bar(700);
    // Wrap on button 1 sends button 2 to the start of the second row at (14, 38). Clearing it
    // returns the panel to one row.
    static_cast<TFlatSpeedButton *>(bar.Controls[1])->SetWrap(true);
    EXPECT_EQ(bar.Controls[2]->pos(), QPoint(14, 38));
    EXPECT_EQ(bar.Panel->height(), 75);
    static_cast<TFlatSpeedButton *>(bar.Controls[1])->SetWrap(false);
    EXPECT_EQ(bar.Panel->height(), 38);
}

TEST(FlatButtonPanel, RowsStartAtOneWithoutAGrip)
{
    TToolBar bar(700);
    bar.Panel->SetShowGrip(false);
    // Without the grip the row starts at x = 1 instead of 14.
    EXPECT_EQ(bar.Controls[0]->pos(), QPoint(1, 1));
}

TEST(FlatButtonPanel, LeavesOtherChildrenAndHiddenButtonsAlone)
{
    TToolBar bar(700);
    auto *label = new QLabel("x", bar.Panel.get());
    label->setGeometry(300, 20, 30, 10);
    // Button 0 is hidden, so button 1 is expected in the first place. The label is not a button
    // and keeps its geometry.
    bar.Controls[0]->hide();
    bar.Panel->AlignButtons();
    EXPECT_EQ(label->geometry(), QRect(300, 20, 30, 10));
    EXPECT_EQ(bar.Controls[1]->pos(), QPoint(14, 1));
}

TEST(FlatButtonPanel, WithoutButtonAlignNothingMoves)
{
    TFlatButtonPanel panel;
    auto *button = new TFlatSpeedButton(&panel);
    button->move(50, 30);
    // Without SetButtonAlign, resizing moves neither the button nor the panel's height.
    panel.resize(300, 105);
    EXPECT_EQ(button->pos(), QPoint(50, 30));
    EXPECT_EQ(panel.height(), 105);
}

TEST(FlatButtonPanel, GripDotsAndRowLines)
{
    // 13 * 42 + 4 * 8 = 578 pixels cannot fit in 400, so the bar needs two rows and a height of
    // 75.
    TToolBar bar(400);
    ASSERT_EQ(bar.Panel->height(), 75);
    const QImage image = Picture(bar.Panel.get());
    const QColor shadow(bar.Panel->palette().color(QPalette::Dark).rgb());
    const QColor light(bar.Panel->palette().color(QPalette::Light).rgb());
    // 36 mod 4 = 0: the first dot sits at the row's top.
    EXPECT_EQ(PixelAt(image, 4, 1), shadow);
    // Each grip dot is a shadow pixel with a light pixel one step down and to the right; the next
    // dot is 4 pixels lower.
    EXPECT_EQ(PixelAt(image, 5, 2), light);
    EXPECT_EQ(PixelAt(image, 4, 5), shadow);
    // y = 39 is one pixel below the second row's top at 38.
    EXPECT_EQ(PixelAt(image, 4, 39), shadow) << "the second row has its own grip";
    // The line between the rows lies at y = 37 and begins at x = 12; x = 11 still shows the panel
    // colour.
    EXPECT_EQ(PixelAt(image, 12, 37), shadow) << "the line between the rows";
    EXPECT_EQ(PixelAt(image, 11, 37), bar.Panel->Color());
}

TEST(FlatButtonPanel, FrameEdges)
{
    TFlatButtonPanel panel;
    panel.SetFrame(true);
    panel.SetFrameLight(Qt::white);
    panel.SetFrameShadow(Qt::black);
    const QImage image = Picture(&panel);
    // The top and left edges take the light colour, the bottom and right edges the shadow; the
    // samples at 104 assume the default size ends there.
    EXPECT_EQ(PixelAt(image, 50, 0), QColor(Qt::white));
    EXPECT_EQ(PixelAt(image, 0, 50), QColor(Qt::white));
    EXPECT_EQ(PixelAt(image, 50, 104), QColor(Qt::black));
    EXPECT_EQ(PixelAt(image, 104, 50), QColor(Qt::black));
}

} // namespace
