/*
 * Checks the flat speed button, its drop-down variant and the separator. TButton and TDropDown
 * build a button with a picture list and a click counter. Synthetic press, move, release, enter
 * and leave events drive the button, and Modus is read after each: the tests expect 1 after
 * entering, 2 while pressed over the button and 0 after a release. Grabbed images check the
 * background, frame and picture colours in each state, the picture chosen by index, enabled state
 * and grey list, and the link to a QAction.
 */
#include "FlatDropDown.h"
#include "FlatSpeedButton.h"
#include "FlatSplitButton.h"

#include "ControlEvents.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Pure colours make exact pixel comparisons unambiguous.
const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor Blue(0, 0, 255);
const QColor Panel(0xB9, 0xD1, 0xEA);

// A 16 x 16 icon of one colour, so any pixel inside the drawn picture reads that colour.
QIcon Solid(const QColor &Color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Color);
    return QIcon(pixmap);
}

// A 42 x 36 button showing picture 0 (red) of a 16-pixel list of red,
// green and blue; the picture sits at (13, 10).
struct TButton {
    // Images holds red, green and blue at indices 0, 1 and 2; Grey is the disabled list with a
    // single grey picture.
    TImageList Images{16, 16};
    TImageList Grey{16, 16};
    TFlatSpeedButton Button;
    int Clicks = 0;

    TButton()
    {
        for (const QColor &c : {Red, Green, Blue})
            Images.Add(Solid(c));
        Grey.Add(Solid(Qt::gray));
        Button.SetImages(&Images);
        Button.SetImageIndex(0);
        Button.SetColor(Panel);
        Button.OnClick = [this](TFlatSpeedButton *) { ++Clicks; };
    }
};

TEST(FlatSpeedButton, ClicksOnlyWhenReleasedOverTheButton)
{
    TButton b;
    Enter(&b.Button);
    EXPECT_EQ(b.Button.Modus(), 1);
    Press(&b.Button, QPoint(5, 5));
    EXPECT_EQ(b.Button.Modus(), 2);
    // Moving off while pressed drops the state to hot (1), not to flat.
    Move(&b.Button, QPoint(60, 5));
    EXPECT_EQ(b.Button.Modus(), 1);
    Leave(&b.Button);
    EXPECT_EQ(b.Button.Modus(), 1) << "a tracked press keeps the state on leaving";
    // Releasing outside ends in 0 with no click.
    Release(&b.Button, QPoint(60, 5));
    EXPECT_EQ(b.Button.Modus(), 0);
    EXPECT_EQ(b.Clicks, 0);

    Press(&b.Button, QPoint(5, 5));
    Move(&b.Button, QPoint(60, 5));
    // Moving back inside restores the down state, and releasing inside clicks once.
    Move(&b.Button, QPoint(20, 20));
    EXPECT_EQ(b.Button.Modus(), 2);
    Release(&b.Button, QPoint(20, 20));
    EXPECT_EQ(b.Clicks, 1);
    EXPECT_EQ(b.Button.Modus(), 0);
}

// A real shown window and QTest pointer moves let Qt's own enter and leave tracking set the hot
// state. With the button at (20, 10), window point (40, 30) is button point (20, 20), and (150,
// 50) lies outside.
TEST(FlatSpeedButton, RealPointerMakesItHotAndClicks)
{
    QWidget window;
    window.resize(200, 60);
    auto *button = new TFlatSpeedButton(&window);
    button->move(20, 10);
    int clicks = 0;
    button->OnClick = [&](TFlatSpeedButton *) { ++clicks; };
    window.show();
    // The window must be exposed before the simulated pointer events can reach it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(window.windowHandle(), QPoint(150, 50));
    QTest::mouseMove(window.windowHandle(), QPoint(40, 30));
    EXPECT_EQ(button->Modus(), 1);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(clicks, 1);
    QTest::mouseMove(window.windowHandle(), QPoint(150, 50));
    EXPECT_EQ(button->Modus(), 0);
}

TEST(FlatSpeedButton, OtherButtonsNeitherPressNorClick)
{
    TButton b;
    Enter(&b.Button);
    // A right-button press keeps the hot state 1, and its release does not click.
    Press(&b.Button, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(b.Button.Modus(), 1);
    Release(&b.Button, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(b.Clicks, 0);
}

TEST(FlatSpeedButton, DisabledButtonStaysFlat)
{
    TButton b;
    Enter(&b.Button);
    // Disabling a hot button is expected to drop it to 0, and a later enter keeps it there.
    b.Button.setEnabled(false);
    EXPECT_EQ(b.Button.Modus(), 0);
    Enter(&b.Button);
    EXPECT_EQ(b.Button.Modus(), 0);
}

TEST(FlatSpeedButton, BackgroundFrameAndPictureFollowTheState)
{
    TButton b;
    QImage image = Picture(&b.Button);
    // Flat: the panel colour fills both the interior and the corner, so no frame is drawn. The
    // picture covers 13..28 by 10..25.
    EXPECT_EQ(PixelAt(image, 2, 2), Panel);
    EXPECT_EQ(PixelAt(image, 0, 0), Panel);
    EXPECT_EQ(PixelAt(image, 13, 10), Red);
    EXPECT_EQ(PixelAt(image, 28, 25), Red);

    Enter(&b.Button);
    image = Picture(&b.Button);
    // Hot: SelBack fills the interior and SelFrame is at all four corners.
    EXPECT_EQ(PixelAt(image, 2, 2), b.Button.SelBack());
    for (QPoint p : {QPoint(0, 0), QPoint(41, 35), QPoint(0, 35), QPoint(41, 0)})
        EXPECT_EQ(PixelAt(image, p.x(), p.y()), b.Button.SelFrame()) << p.x() << "," << p.y();

    Press(&b.Button, QPoint(5, 5));
    image = Picture(&b.Button);
    EXPECT_EQ(PixelAt(image, 2, 2), b.Button.SelDown());
    // Down: the picture shifts one pixel right and down, so (13, 10) shows SelDown and red ends at
    // (29, 26).
    EXPECT_EQ(PixelAt(image, 13, 10), b.Button.SelDown()) << "the picture moves by a pixel";
    EXPECT_EQ(PixelAt(image, 29, 26), Red);
    Release(&b.Button, QPoint(5, 5));
}

TEST(FlatSpeedButton, PictureChoice)
{
    // (20, 18) lies inside the picture. Index 1 draws green, index 7 lies beyond the three
    // pictures and draws the last (blue), and a disabled button with a grey list draws grey.
    struct Case { const char *Name; int Index; bool Enabled; bool WithGrey; QColor Expected; } cases[] = {
        {"enabled", 1, true, true, Green},
        {"beyond the count draws the last", 7, true, false, Blue},
        {"disabled with a grey list", 0, false, true, Qt::gray},
    };
    for (const Case &c : cases) {
        TButton b;
        b.Button.SetImageIndex(c.Index);
        b.Button.SetDisabledImages(c.WithGrey ? &b.Grey : nullptr);
        b.Button.setEnabled(c.Enabled);
        EXPECT_EQ(PixelAt(Picture(&b.Button), 20, 18), c.Expected) << c.Name;
    }
    // Without a grey list a disabled button greys its red picture: the pixel must be neither red
    // nor the panel colour, and its HSV saturation (0..255) must be below 80.
    TButton b;
    b.Button.setEnabled(false);
    const QColor greyed = PixelAt(Picture(&b.Button), 20, 18);
    EXPECT_NE(greyed, Red);
    EXPECT_NE(greyed, Panel);
    EXPECT_LT(greyed.hsvSaturation(), 80) << "a disabled picture without a grey list is greyed";
}

TEST(FlatSpeedButton, RemovedImageListDrawsNoPicture)
{
    TFlatSpeedButton button;
    button.SetColor(Panel);
    {
        TImageList images(16, 16);
        images.Add(Solid(Red));
        button.SetImages(&images);
        button.SetImageIndex(0);
    }
    EXPECT_EQ(button.Images(), nullptr);
    EXPECT_EQ(PixelAt(Picture(&button), 20, 18), Panel);
}

TEST(FlatSpeedButton, CarriesAnAction)
{
    TButton b;
    QAction action;
    action.setToolTip("Speichern");
    action.setCheckable(true);
    // The dynamic ImageIndex property of the action becomes the button's picture number.
    action.setProperty("ImageIndex", 2);
    int triggered = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++triggered; });
    // OnClick is cleared, so only the action's triggered signal counts the click.
    b.Button.OnClick = nullptr;
    b.Button.SetAction(&action);
    EXPECT_EQ(b.Button.ImageIndex(), 2);
    EXPECT_EQ(b.Button.toolTip(), "Speichern");

    action.setEnabled(false);
    EXPECT_FALSE(b.Button.isEnabled());
    action.setEnabled(true);
    action.setProperty("ImageIndex", 1);
    action.setText("x"); // a property change alone does not tell the button
    EXPECT_EQ(b.Button.ImageIndex(), 1);

    // A checked action makes the button checked and draws the SelDown background, as a press does.
    action.setChecked(true);
    EXPECT_TRUE(b.Button.Checked());
    EXPECT_EQ(PixelAt(Picture(&b.Button), 2, 2), b.Button.SelDown());

    Press(&b.Button, QPoint(5, 5));
    Release(&b.Button, QPoint(5, 5));
    EXPECT_EQ(triggered, 1);
}

TEST(FlatSpeedButton, ActionNumberDoesNotOverrideTheButtonsOwn)
{
    TButton b;
    QAction action;
    action.setProperty("ImageIndex", 2);
    b.Button.SetAction(&action);
    // Once the button sets its own index, later ImageIndex changes on the action leave it at 0.
    b.Button.SetImageIndex(0);
    action.setProperty("ImageIndex", 1);
    action.setText("changed");
    EXPECT_EQ(b.Button.ImageIndex(), 0);
    // 9 lies outside the three pictures, so a new button taking the action is expected to get -1.
    action.setProperty("ImageIndex", 9);
    action.setText("out of range");
    TFlatSpeedButton other;
    other.SetImages(&b.Images);
    other.SetAction(&action);
    EXPECT_EQ(other.ImageIndex(), -1) << "a number outside the pictures becomes -1";
}

// --- Drop-down -----------------------------------------------------------------------------

struct TDropDown {
    // The menu is the button's popup and has one entry.
    TDropDown()
    {
        Button.SetColor(Panel);
        Button.SetDropDownPopup(&Menu);
        Menu.addAction("Recent.pas");
        Button.OnClick = [this](TFlatSpeedButton *) { ++Clicks; };
    }
    TFlatDropDown Button;
    QMenu Menu;
    int Clicks = 0;
};

// The main part spans x 0..41 and the arrow 42..57, so x = 50 presses the arrow. The menu opens at
// the button's bottom-left corner (0, 36) mapped to global coordinates, and no click is counted.
TEST(FlatDropDown, ArrowPartOpensTheMenuBelowAndNeverClicks)
{
    TDropDown d;
    // Moving the top-level button makes the expected menu position depend on mapToGlobal.
    d.Button.move(100, 50);
    Press(&d.Button, QPoint(50, 10));
    EXPECT_EQ(d.Button.DownModus(), 1);
    ASSERT_TRUE(d.Menu.isVisible());
    EXPECT_EQ(d.Menu.pos(), d.Button.mapToGlobal(QPoint(0, 36)));
    const QImage image = Picture(&d.Button);
    // During an arrow press the main part keeps SelBack rather than SelDown.
    EXPECT_EQ(PixelAt(image, 20, 5), d.Button.SelBack()) << "an arrow press does not darken the main part";
    Release(&d.Button, QPoint(50, 10));
    // After the item is triggered and the menu hidden, the button is expected to be flat again.
    d.Menu.actions().first()->trigger();
    d.Menu.hide();
    EXPECT_EQ(d.Button.Modus(), 0);
    EXPECT_EQ(d.Clicks, 0);
}

TEST(FlatDropDown, MainPartClicksOnlyWhenReleasedInsideIt)
{
    TDropDown d;
    // A press at x = 10 hits the main part: DownModus stays 0, no menu opens, and SelDown is
    // drawn.
    Press(&d.Button, QPoint(10, 10));
    EXPECT_EQ(d.Button.DownModus(), 0);
    EXPECT_FALSE(d.Menu.isVisible());
    EXPECT_EQ(PixelAt(Picture(&d.Button), 20, 5), d.Button.SelDown());
    Move(&d.Button, QPoint(50, 10));
    // Dragging onto the arrow part counts as leaving the pressed part, so the release there does
    // not click.
    EXPECT_EQ(d.Button.Modus(), 1) << "the arrow part is outside the pressed part";
    Release(&d.Button, QPoint(50, 10));
    EXPECT_EQ(d.Clicks, 0);
    Press(&d.Button, QPoint(10, 10));
    // (30, 30) is still inside the main part, so this release clicks.
    Release(&d.Button, QPoint(30, 30));
    EXPECT_EQ(d.Clicks, 1);
}

TEST(FlatDropDown, HotStateFramesBothParts)
{
    TDropDown d;
    Enter(&d.Button);
    const QImage image = Picture(&d.Button);
    const QColor frame = d.Button.SelFrame();
    // When hot, both parts get a frame: x = 0 and 41 for the main part, 42 and 57 for the arrow.
    for (int x : {0, 41, 42, 57})
        EXPECT_EQ(PixelAt(image, x, 20), frame) << x;
    EXPECT_EQ(PixelAt(image, 49, 17), QColor(Qt::black)) << "the arrow";
}

// --- Separator -----------------------------------------------------------------------------

TEST(FlatSplitButton, EightPixelsWideDrawsGreyAtThreeAndWhiteAtFour)
{
    // The backing widget paints the panel colour, so any pixel outside the separator's two lines
    // reads Panel.
    QWidget back;
    back.resize(8, 36);
    back.setAutoFillBackground(true);
    QPalette palette = back.palette();
    palette.setColor(QPalette::Window, Panel);
    back.setPalette(palette);
    auto *split = new TFlatSplitButton(&back);
    split->resize(8, 36);
    split->SetDownColor(Qt::gray);
    split->SetUpColor(Qt::white);
    const QImage image = Picture(&back);
    // The lines are expected at x = 3 (grey) and x = 4 (white), from y = 2 to y = 33; rows 1 and
    // 34 and columns 2 and 5 show the background.
    EXPECT_EQ(PixelAt(image, 3, 2), QColor(Qt::gray));
    EXPECT_EQ(PixelAt(image, 4, 33), QColor(Qt::white));
    EXPECT_EQ(PixelAt(image, 3, 1), Panel);
    EXPECT_EQ(PixelAt(image, 4, 34), Panel);
    EXPECT_EQ(PixelAt(image, 2, 20), Panel);
    EXPECT_EQ(PixelAt(image, 5, 20), Panel);
}

} // namespace
