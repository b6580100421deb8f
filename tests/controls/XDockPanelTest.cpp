/*
 * Tests docking: the grip geometry from DockGrip, and the drop bands found by DockHitTest with
 * their cursors. It also tests TXDockPanel moving its controls between a docked place in a
 * TAlignLayout window and a floating TXDockForm. TDockHost builds a 600 x 400 window whose panel,
 * splitter and client area are placed by the layout. It logs the panel's show and close events and
 * the floating window's, so each test checks their order. Grip and caption drags are driven by
 * press, move and release events given in window coordinates.
 */
#include "XDockPanel.h"

#include "AlignLayout.h"
#include "ControlEvents.h"
#include "XDockForm.h"
#include "XDockSplitter.h"

#include <QGuiApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a rectangle from inclusive corners, so Span(1, 0, 10, 9) is 10 by 10 pixels.
QRect Span(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

TEST(XDockGrip, StripCloseButtonAndBarsFollowTheOrientation)
{
    // For a 200 x 80 panel, horizontal grips take a 12-pixel strip on the left, with the close
    // button on top and the bars running down below it. Vertical grips take a 12-pixel strip on
    // top, with the close button at the right end. Double style draws two 3-pixel bars at 3..5 and
    // 6..8, single style one bar at 4..6. Without a close button the area spans the whole strip.
    struct Case {
        TXDockOrientation Orientation;
        TXDockStyle Style;
        bool Close;
        QRect CloseButton, Area, Bar0, Bar1;
        int Bars;
        QMargins Strip;
    } cases[] = {
        {doHorz, dsDouble, true, Span(1, 0, 10, 9), Span(0, 12, 11, 79), Span(3, 12, 5, 79), Span(6, 12, 8, 79), 2,
         {12, 0, 0, 0}},
        {doHorz, dsSingle, false, QRect(), Span(0, 0, 11, 79), Span(4, 0, 6, 79), QRect(), 1, {12, 0, 0, 0}},
        {doVert, dsDouble, true, Span(190, 1, 199, 10), Span(0, 0, 188, 11), Span(0, 3, 188, 5), Span(0, 6, 188, 8),
         2, {0, 12, 0, 0}},
        {doVert, dsSingle, false, QRect(), Span(0, 0, 199, 11), Span(0, 4, 199, 6), QRect(), 1, {0, 12, 0, 0}},
    };
    for (const Case &c : cases) {
        // The case's index in the table labels any failure.
        SCOPED_TRACE(int(&c - cases));
        const TXDockGrip grip = DockGrip(c.Orientation, c.Style, c.Close, QSize(200, 80));
        EXPECT_EQ(grip.CloseButton, c.CloseButton);
        EXPECT_EQ(grip.Area, c.Area);
        EXPECT_EQ(grip.BarCount, c.Bars);
        EXPECT_EQ(grip.Bars[0], c.Bar0);
        if (c.Bars == 2) {
            EXPECT_EQ(grip.Bars[1], c.Bar1);
        }
        EXPECT_EQ(grip.Strip, c.Strip);
    }
}

TEST(XDockSites, BandsAreTriedLeftTopRightBottom)
{
    const QRect client(0, 0, 600, 400);
    const TXDockSites all{dsLeft, dsTop, dsRight, dsBottom};
    // The left, top and bottom bands are 50 pixels deep in the 600 x 400 client: x 49 is left but
    // 50 is not, and y 350 is bottom but 349 is not. Where bands cross, the first in left, top,
    // right, bottom order wins, so (10, 10) is left and (560, 10) is top. Points outside the
    // client, and bands missing from Sites, never hit.
    struct Case {
        TXDockSites Sites;
        QPoint Pos;
        std::optional<TXDockSite> Hit;
    } cases[] = {
        {all, {10, 10}, dsLeft},       {all, {49, 200}, dsLeft},    {all, {50, 200}, std::nullopt},
        {all, {300, 49}, dsTop},       {all, {560, 10}, dsTop},     {all, {560, 200}, dsRight},
        {all, {599, 399}, dsRight},    {all, {300, 350}, dsBottom}, {all, {300, 349}, std::nullopt},
        {all, {600, 200}, std::nullopt}, {all, {-1, 200}, std::nullopt},
        {{dsBottom}, {10, 390}, dsBottom}, {{dsBottom}, {10, 200}, std::nullopt},
        {{dsLeft, dsRight}, {300, 10}, std::nullopt}, {{}, {10, 10}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2 sites %3").arg(c.Pos.x()).arg(c.Pos.y()).arg(c.Sites.Bits()).toStdString());
        EXPECT_EQ(DockHitTest(c.Sites, client, c.Pos), c.Hit);
    }
    // No site keeps the ordinary arrow; a site gets a bitmap cursor, and left and right differ.
    EXPECT_EQ(DockCursor(std::nullopt).shape(), Qt::ArrowCursor);
    EXPECT_EQ(DockCursor(dsLeft).shape(), Qt::BitmapCursor);
    EXPECT_NE(DockCursor(dsLeft).pixmap().toImage(), DockCursor(dsRight).pixmap().toImage());
}

TEST(XDockPanel, Defaults)
{
    TXDockPanel panel;
    EXPECT_EQ(panel.size(), QSize(185, 41));
    EXPECT_EQ(panel.Caption(), QStringLiteral("DockForm"));
    EXPECT_EQ(panel.DockSite(), dsBottom);
    EXPECT_EQ(panel.DockSites(), TXDockSites{dsBottom});
    EXPECT_EQ(panel.Orientation(), doHorz);
    EXPECT_EQ(panel.DockStatus(), dtDocking);
    EXPECT_EQ(panel.DockMode(), dmGrip);
    EXPECT_FALSE(panel.DockFlat());
    EXPECT_EQ(panel.DockStyle(), dsDouble);
    EXPECT_TRUE(panel.DockCloseButton());
    EXPECT_EQ(panel.DockForm(), nullptr);
    EXPECT_EQ(panel.DockSplitter(), nullptr);
}

// A 600 x 400 window with a docked panel, its splitter and a client area;
// the panel holds two labels. The panel's events are logged.
struct TDockHost {
    QWidget Window;
    // Created with the window as parent, so the window deletes these children when the fixture
    // ends.
    TAlignLayout *Layout = new TAlignLayout(&Window);
    TXDockPanel *Panel = new TXDockPanel(&Window);
    TXDockSplitter *Splitter = new TXDockSplitter(&Window);
    QWidget *Client = new QWidget(&Window);
    // The labels start without a parent; InsertControl places them in the panel in this order.
    QLabel *First = new QLabel(QStringLiteral("first"));
    QLabel *Second = new QLabel(QStringLiteral("second"));
    QStringList Log;

    TDockHost(TXDockSite Site, TXDockSites Sites)
    {
        Window.resize(600, 400);
        Layout->AddWidget(Client, alClient);
        Panel->SetDockSites(Sites);
        Panel->SetDockSite(Site);
        Panel->resize(120, 80);
        Panel->SetDockSplitter(Splitter);
        Panel->InsertControl(First);
        Panel->InsertControl(Second);
        // A sender other than the expected one is logged with a question mark, so a wrong sender
        // shows up in the compared log.
        Panel->OnShow = [this](QWidget *Sender) { Log << (Sender == Panel ? "show" : "show?"); };
        Panel->OnClose = [this](QWidget *Sender) { Log << (Sender == Panel ? "close" : "close?"); };
        Panel->OnDockFormShow = [this](QWidget *Sender) {
            Log << (Sender == Panel->DockForm() ? "form shown" : "form shown?");
        };
        Panel->OnDockFormClose = [this](QWidget *Sender) {
            // Counts the labels still inside the closing window; the tests expect 2, so the close
            // is reported before the controls move back.
            Log << QStringLiteral("form closed, %1 controls left").arg(Sender->findChildren<QLabel *>().size());
        };
        Window.show();
        Settle();
    }
    // Runs the layout at once, so geometry checks see the new placement without waiting for the
    // event loop.
    void Settle() { Layout->activate(); }
    QPoint GripPoint() const { return Panel->Grip().Area.center(); }
    // A point of the window (its coordinates) as seen by WIDGET.
    QPoint At(const QWidget *Widget, QPoint InWindow) const
    {
        // Goes through global coordinates, so it also works for the floating window, which need
        // not be a child of Window.
        return Widget->mapFromGlobal(Window.mapToGlobal(InWindow));
    }
    // Drags the grip to POINT of the window.
    void DragGrip(QPoint InWindow)
    {
        // Only one move comes between press and release, and it ends on the drop point.
        Press(Panel, GripPoint());
        Move(Panel, At(Panel, InWindow));
        Release(Panel, At(Panel, InWindow));
    }
    // Drags the floating window's caption to POINT of the window.
    void DragCaption(QPoint InWindow)
    {
        TXDockForm *form = Panel->DockForm();
        // Grabs the caption 10 pixels right of and 5 below its corner; the caption drag test maps
        // this same point back.
        Press(form, form->CaptionRect().topLeft() + QPoint(10, 5));
        Move(form, At(form, InWindow));
        Release(form, At(form, InWindow));
    }
    bool ControlsIn(const QWidget *Container) const
    {
        // Checks both the panel's control list, in insertion order, and the labels' actual parent.
        return Panel->Controls() == QList<QWidget *>{First, Second} && First->parentWidget() == Container
               && Second->parentWidget() == Container;
    }
};

TEST(XDockPanel, GripDragFloatsOffTheBandsAndCaptionDragDocksBack)
{
    TDockHost host(dsBottom, {dsBottom});
    // At 80 pixels high, the bottom panel fills the last rows: 400 - 80 = 320, with the 3-pixel
    // splitter just above at 317.
    ASSERT_EQ(host.Panel->geometry(), QRect(0, 320, 600, 80));
    EXPECT_EQ(host.Splitter->geometry(), QRect(0, 317, 600, 3)) << "the splitter sits above a bottom panel";
    // The 12-pixel grip strip on the left pushes the first control to x 12.
    EXPECT_EQ(host.First->geometry().topLeft(), QPoint(12, 0)) << "the controls start right of the grip";

    // A press and release with no move is not a drag.
    Press(host.Panel, host.GripPoint());
    Release(host.Panel, host.GripPoint());
    EXPECT_EQ(host.Panel->DockStatus(), dtDocking) << "a click on the grip changes nothing";
    // (300, 360) lies in the bottom band, so the drop re-docks in the same place.
    host.DragGrip({300, 360});
    EXPECT_EQ(host.Panel->DockStatus(), dtDocking) << "released within the bottom band";
    EXPECT_EQ(host.Panel->geometry(), QRect(0, 320, 600, 80));

    const QPoint start = host.GripPoint();
    const QRect docked = host.Panel->DockRect();
    // While dragging, the outline is the docked rectangle moved by the pointer offset. The
    // override cursor shows whether the pointer is over an allowed band.
    Press(host.Panel, start);
    Move(host.Panel, start + QPoint(-40, -150));
    EXPECT_EQ(host.Panel->DragOutline(), docked.translated(-40, -150));
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    Move(host.Panel, start + QPoint(40, 10));
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor) << "over the bottom band";
    Move(host.Panel, start + QPoint(-40, -150));
    Release(host.Panel, start + QPoint(-40, -150));
    // Release removes the override cursor.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    TXDockForm *form = host.Panel->DockForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(host.Panel->DockStatus(), dtFlying);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(host.Panel->isVisible());
    EXPECT_FALSE(host.Splitter->isVisible());
    // The floating window opens where the outline was, with a client area matching the 600 x 80
    // panel, and both labels move into it, still visible.
    EXPECT_EQ(form->pos(), docked.topLeft() + QPoint(-40, -150));
    EXPECT_EQ(form->ClientSize(), QSize(600, 80));
    EXPECT_EQ(form->Caption(), QStringLiteral("DockForm"));
    EXPECT_TRUE(host.ControlsIn(form));
    EXPECT_TRUE(host.First->isVisible());
    EXPECT_EQ(host.Log, QStringList{"form shown"});

    // Dropped off the bands, the window moves so the grabbed caption point lands on (300, 200).
    host.DragCaption({300, 200});
    EXPECT_EQ(host.Panel->DockStatus(), dtFlying) << "released off the bands: the window moves";
    EXPECT_EQ(form->mapToGlobal(form->CaptionRect().topLeft() + QPoint(10, 5)), host.Window.mapToGlobal(QPoint(300, 200)));
    // (300, 390) is in the bottom band. Docking hides the form and returns the labels, and after
    // settling the panel and splitter are back in their old places.
    host.DragCaption({300, 390});
    EXPECT_EQ(host.Panel->DockStatus(), dtDocking);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(host.ControlsIn(host.Panel));
    EXPECT_TRUE(host.Second->isVisible());
    host.Settle();
    EXPECT_EQ(host.Panel->geometry(), QRect(0, 320, 600, 80));
    EXPECT_TRUE(host.Splitter->isVisible());
    EXPECT_EQ(host.Splitter->geometry(), QRect(0, 317, 600, 3));
    // Floating and docking fire only the form events; the close report still counts both labels in
    // the form.
    EXPECT_EQ(host.Log, (QStringList{"form shown", "form closed, 2 controls left"}));
}

TEST(XDockPanel, SideBandsMoveThePanelAndItsSplitter)
{
    // A left site makes the panel vertical: full height, 120 wide, with the splitter to its right
    // and controls below the 12-pixel strip.
    TDockHost host(dsLeft, {dsLeft, dsRight});
    EXPECT_EQ(host.Panel->Orientation(), doVert);
    EXPECT_EQ(host.Panel->geometry(), QRect(0, 0, 120, 400));
    EXPECT_EQ(host.Splitter->geometry(), QRect(120, 0, 3, 400));
    EXPECT_EQ(host.First->geometry().topLeft(), QPoint(0, 12)) << "the controls start below the grip";

    // (580, 200) is in the allowed right band. The panel docks at 600 - 120 = 480, the splitter at
    // 477 to its left, and the client keeps 477 pixels.
    host.DragGrip({580, 200});
    host.Settle();
    EXPECT_EQ(host.Panel->DockStatus(), dtDocking);
    EXPECT_EQ(host.Panel->DockSite(), dsRight);
    EXPECT_EQ(host.Panel->geometry(), QRect(480, 0, 120, 400));
    EXPECT_EQ(host.Splitter->geometry(), QRect(477, 0, 3, 400));
    EXPECT_EQ(host.Client->geometry(), QRect(0, 0, 477, 400));

    // Dragging the splitter 50 pixels left, from x 1 to -49 in its own coordinates, widens the
    // right panel from 120 to 170.
    Press(host.Splitter, {1, 100});
    Move(host.Splitter, {-49, 100});
    Release(host.Splitter, {-49, 100});
    host.Settle();
    EXPECT_EQ(host.Panel->geometry(), QRect(430, 0, 170, 400)) << "dragging the splitter out widens the panel";

    // (300, 10) lies in the top band, which Sites excludes, so the drop floats the panel.
    host.DragGrip({300, 10});
    EXPECT_EQ(host.Panel->DockStatus(), dtFlying) << "the top band is not allowed";
    EXPECT_TRUE(host.Log.contains("form shown"));
}

TEST(XDockPanel, ShowingFollowsTheCloseButtonsAndTheProperty)
{
    TDockHost host(dsBottom, {dsBottom});
    // The grip's close button acts on press: the panel hides with its splitter, and OnClose fires.
    Press(host.Panel, host.Panel->Grip().CloseButton.center());
    EXPECT_FALSE(host.Panel->DockShowing());
    EXPECT_FALSE(host.Splitter->isVisible());
    // Hiding an already hidden panel logs nothing; showing it logs show and brings the splitter
    // back.
    host.Panel->SetDockShowing(false);
    host.Panel->SetDockShowing(true);
    host.Settle();
    EXPECT_TRUE(host.Panel->isVisible());
    EXPECT_EQ(host.Splitter->geometry(), QRect(0, 317, 600, 3));
    EXPECT_EQ(host.Log, (QStringList{"close", "show"}));

    // Floating by property puts the window at the panel's global place, (0, 320) in the window. A
    // second dtFlying logs no second form shown.
    host.Panel->SetDockStatus(dtFlying);
    TXDockForm *form = host.Panel->DockForm();
    EXPECT_EQ(form->pos(), host.Window.mapToGlobal(QPoint(0, 320)));
    host.Panel->SetDockStatus(dtFlying);
    // With GlobalPlacement left at its default, the floating window's close area hides it without
    // docking, and SetDockShowing(true) shows the window again.
    Press(form, form->CloseArea().center());
    EXPECT_EQ(host.Panel->DockStatus(), dtFlying);
    EXPECT_FALSE(host.Panel->DockShowing());
    EXPECT_FALSE(form->isVisible());
    host.Panel->SetDockShowing(true);
    EXPECT_TRUE(form->isVisible());
    form->close();
    EXPECT_FALSE(host.Panel->DockShowing()) << "closing through the window system is the close button";
    // Each hide, whether through either close button or the window system, logs close; each show
    // logs show.
    EXPECT_EQ(host.Log, (QStringList{"close", "show", "form shown", "close", "show", "close"}));

    host.Panel->SetDockShowing(true);
    const QRect placed(40, 50, 300, 200);
    // SetDockRect stores the floating rectangle as given.
    host.Panel->SetDockRect(placed);
    EXPECT_EQ(host.Panel->DockRect(), placed);
    // Docking back keeps the panel showing and returns the labels.
    host.Panel->SetDockStatus(dtDocking);
    EXPECT_TRUE(host.Panel->DockShowing());
    EXPECT_TRUE(host.ControlsIn(host.Panel));
}

TEST(XDockPanel, WithoutGlobalPlacementTheCaptionDocksBack)
{
    TDockHost host(dsBottom, {dsBottom});
    // Set before floating, the setting is passed on to the floating window.
    host.Panel->SetGlobalPlacement(false);
    host.Panel->SetDockStatus(dtFlying);
    TXDockForm *form = host.Panel->DockForm();
    EXPECT_FALSE(form->GlobalPlacement());
    // The close area now docks back instead of hiding.
    Press(form, form->CloseArea().center());
    EXPECT_EQ(host.Panel->DockStatus(), dtDocking) << "the close button docks back";
    EXPECT_TRUE(host.Panel->DockShowing());

    host.Panel->SetDockStatus(dtFlying);
    Press(form, form->CaptionRect().topLeft() + QPoint(10, 5));
    EXPECT_TRUE(form->DragOutline().isNull()) << "the window system moves the window";
    SendMouse(form, QEvent::MouseButtonDblClick, form->CaptionRect().topLeft() + QPoint(10, 5));
    EXPECT_EQ(host.Panel->DockStatus(), dtDocking) << "a double-click on the caption docks back";
    EXPECT_TRUE(host.ControlsIn(host.Panel));
}

TEST(XDockPanel, CaptionSetsTheFloatingWindowsCaption)
{
    TDockHost host(dsBottom, {dsBottom});
    host.Panel->SetDockStatus(dtFlying);
    // While floating, the caption reaches the floating window at once.
    host.Panel->SetCaption(QStringLiteral("Suchen"));
    EXPECT_EQ(host.Panel->DockForm()->Caption(), QStringLiteral("Suchen"));
    host.Panel->SetDockStatus(dtDocking);
    // After docking back the form still exists, and a new caption still reaches it.
    host.Panel->SetCaption(QStringLiteral("Search"));
    EXPECT_EQ(host.Panel->DockForm()->Caption(), QStringLiteral("Search"));
}

TEST(XDockPanel, RaisedAndFlatLooks)
{
    TXDockPanel panel;
    panel.resize(200, 60);
    const QPalette colours = panel.palette();
    // As the 8-bit pixels hold them.
    const QColor light(colours.color(QPalette::Light).rgb());
    const QColor dark(colours.color(QPalette::Dark).rgb());
    // The raised look draws the close button's top edge and each bar's left line in Light, and the
    // bar's right line in Dark. Past the grip strip the panel shows the Button colour.
    QImage raised = Picture(&panel);
    EXPECT_EQ(PixelAt(raised, 1, 0), light) << "the raised close button's top edge";
    EXPECT_EQ(PixelAt(raised, 3, 30), light) << "the outer bar's left line";
    EXPECT_EQ(PixelAt(raised, 5, 30), dark) << "the outer bar's right line";
    EXPECT_EQ(PixelAt(raised, 20, 30), QColor(colours.color(QPalette::Button).rgb()));
    // Flat style frames the close button in Dark and draws the bar as dots.
    panel.SetDockFlat(true);
    QImage flat = Picture(&panel);
    EXPECT_EQ(PixelAt(flat, 1, 0), dark) << "the flat close button's shadow frame";
    int dots = 0;
    // Rows 12..59 are 48 rows; two dark pixels in every four gives 12 x 2 = 24.
    for (int y = 12; y < 60; ++y)
        dots += PixelAt(flat, 3, y) == dark ? 1 : 0;
    EXPECT_EQ(dots, 2 * 12) << "a dot of two pixels every four";
}

} // namespace
