// The panels' layout through the settings: what shutdown writes, start-up
// reads back, and how damaged or odd stored values are taken.
#include "DockLayout.h"
#include "FormManager.h"
#include "JxMain.h"
#include "Startup.h"
#include "WorkspaceSettings.h"
#include "XDockForm.h"
#include "XDockPanel.h"
#include "XDockSplitter.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Opens the user-scope settings store that start-up reads and shutdown writes; SetUp clears it so
// earlier runs leave nothing behind.
QSettings Store()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Fernwick"), QStringLiteral("Tolvane"));
}

// What of a panel's layout survives a restart: for a docked panel the
// thickness its edge uses, for a floating one its window's rectangle.
struct TPanelState {
    TXDockStatus Status;
    TXDockSite Site;
    int Thickness;
    bool Showing;
    QRect Floating;

    // Defaulted equality compares every field; Floating is kept empty for a docked panel so its
    // DockRect plays no part.
    bool operator==(const TPanelState &) const = default;
};

// Lets gtest print both states when an equality check fails.
std::ostream &operator<<(std::ostream &out, const TPanelState &s)
{
    return out << "status " << s.Status << " site " << s.Site << " thickness " << s.Thickness << " showing "
               << s.Showing << " floating " << s.Floating.x() << "," << s.Floating.y() << " "
               << s.Floating.width() << "x" << s.Floating.height();
}

TPanelState StateOf(const TXDockPanel &panel)
{
    // Left and right edges size a panel by its width, top and bottom by its height.
    const bool sideways = panel.DockSite() == dsLeft || panel.DockSite() == dsRight;
    return {panel.DockStatus(), panel.DockSite(), sideways ? panel.width() : panel.height(), panel.DockShowing(),
            panel.DockStatus() == dtFlying ? panel.DockRect() : QRect()};
}

class DockLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Store().clear();
    }

    // A fresh window after start-up.
    std::unique_ptr<TMainForm> Started()
    {
        auto form = std::make_unique<TMainForm>(context);
        // Start-up reads the stored layout; showing and processing events lets the tool bar and
        // edges settle before anything is measured.
        Startup::StartUp(*form);
        form->show();
        // The tool bar finds its height once shown, and the edges follow.
        QApplication::processEvents();
        return form;
    }

    TFormContext context{ApplicationRegistryKey};
};

TEST_F(DockLayoutTest, ShutdownWritesWhatStartupRestores)
{
    const QRect rectA(100, 120, 300, 400);
    const QRect rectB(20, 30, 500, 150);
    struct Case {
        const char *What;
        std::function<void(TMainForm &)> Arrange;
    } cases[] = {
        {"first run", [](TMainForm &) {}},
        {"project panel docked right and wider, find list taller",
         [](TMainForm &f) {
             f.ProjectPanel->SetDockSite(dsRight);
             f.ProjectPanel->resize(300, f.ProjectPanel->height());
             f.FindPanel->resize(f.FindPanel->width(), 150);
         }},
        {"both floating",
         [&](TMainForm &f) {
             f.ProjectPanel->SetDockStatus(dtFlying);
             f.ProjectPanel->SetDockRect(rectA);
             f.FindPanel->SetDockStatus(dtFlying);
             f.FindPanel->SetDockRect(rectB);
         }},
        {"both hidden, one of them floating",
         [&](TMainForm &f) {
             f.ProjectPanel->SetDockShowing(false);
             f.FindPanel->SetDockStatus(dtFlying);
             f.FindPanel->SetDockRect(rectB);
             f.FindPanel->SetDockShowing(false);
         }},
    };
    // Each case clears the store, arranges a first window, records both panels, then closes it and
    // shuts down to write the layout. The scope destroys that window before a second one starts
    // from the store.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        Store().clear();
        TPanelState project{};
        TPanelState find{};
        {
            std::unique_ptr<TMainForm> before = Started();
            c.Arrange(*before);
            project = StateOf(*before->ProjectPanel);
            find = StateOf(*before->FindPanel);
            ASSERT_TRUE(before->close());
            Startup::ShutDown(*before);
        }
        std::unique_ptr<TMainForm> after = Started();
        EXPECT_EQ(StateOf(*after->ProjectPanel), project);
        EXPECT_EQ(StateOf(*after->FindPanel), find);
        // The project panel's splitter is compared only while the panel is docked: it must be
        // visible exactly when the panel shows.
        if (after->ProjectPanel->DockStatus() == dtDocking) {
            EXPECT_EQ(after->XDockSplitter1->isVisible(), project.Showing);
        }
    }
}

TEST_F(DockLayoutTest, StoredValuesAreCheckedOneByOne)
{
    QSettings store = Store();
    // XDockPanel1 keys end up in the project panel and XDockPanel2 keys in the find panel, as the
    // checks below show.
    const QString options = QStringLiteral("1.0/Options/");
    const auto set = [&](const char *name, const QVariant &value) { store.setValue(options + name, value); };
    set("DockShow2", 0);
    set("XDockPanel1DockShowing", 1);
    set("XDockPanel1DockSite", 7);
    set("XDockPanel1DockWidth", "wide");
    set("XDockPanel2DockHeight", -20);
    set("XDockPanel2DockStatus", 1);
    set("XDockPanel2DockLeft", 5000);
    set("XDockPanel2DockTop", 6000);
    set("XDockPanel2DockRight", 5400);
    set("XDockPanel2DockBottom", 6300);
    // Each value is damaged in its own way, and one bad value must not throw out the others: edge
    // 7, a width that is not a number, a negative height, and a floating rectangle far off screen.
    store.sync();
    std::unique_ptr<TMainForm> form = Started();
    EXPECT_TRUE(form->ProjectPanel->DockShowing()) << "the stored layout wins over the option";
    EXPECT_EQ(form->ProjectPanel->DockSite(), dsLeft) << "an edge outside 0 to 3";
    // The width that is not a number is ignored, and the panel keeps 231 pixels.
    EXPECT_EQ(form->ProjectPanel->width(), 231);
    EXPECT_EQ(form->FindPanel->height(), TMainForm(context).FindPanel->height()) << "a height below 1 keeps the default";
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(form->FindPanel->DockStatus(), dtFlying);
    // Right 5400 minus left 5000 and bottom 6300 minus top 6000 keep the 400 by 300 size, while
    // the corner moves to the available screen's top-left.
    EXPECT_EQ(form->FindPanel->DockRect(), QRect(screen.topLeft(), QSize(400, 300)))
        << "a window stored off every screen comes back onto one";
}

TEST_F(DockLayoutTest, AFloatingPanelWithoutAWholeRectangleStaysWhereItFloated)
{
    struct Case {
        const char *What;
        QList<std::pair<const char *, int>> Sides;
    } cases[] = {
        {"no rectangle", {}},
        {"a side missing", {{"DockLeft", 10}, {"DockTop", 10}, {"DockRight", 300}}},
        {"the empty rectangle", {{"DockLeft", 0}, {"DockTop", 0}, {"DockRight", 0}, {"DockBottom", 0}}},
        {"right before left", {{"DockLeft", 300}, {"DockTop", 10}, {"DockRight", 10}, {"DockBottom", 200}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        Store().clear();
        QSettings store = Store();
        // Status 1 makes the find panel float, with only the rectangle sides the case gives.
        store.setValue("1.0/Options/XDockPanel2DockStatus", 1);
        for (const auto &[side, value] : c.Sides)
            store.setValue(QStringLiteral("1.0/Options/XDockPanel2") + side, value);
        store.sync();
        TMainForm form(context);
        form.show();
        const QRect docked = form.FindPanel->DockRect();
        // Reads only this panel's layout, after the docked rectangle has been taken from the shown
        // window.
        ReadDockLayout(*form.FormManager, *form.FindPanel);
        ASSERT_EQ(form.FindPanel->DockStatus(), dtFlying);
        // Without a whole, ordered rectangle the floating window keeps the docked rectangle's
        // top-left and a client width above zero.
        EXPECT_EQ(form.FindPanel->DockForm()->pos(), docked.topLeft());
        EXPECT_GT(form.FindPanel->DockForm()->ClientSize().width(), 0);
    }
}

TEST_F(DockLayoutTest, NothingStoredLeavesThePanelsAsDesigned)
{
    TMainForm form(context);
    // A size set by hand shows that an empty store leaves the panel's width untouched.
    form.ProjectPanel->resize(300, 10);
    ReadDockLayout(*form.FormManager, *form.ProjectPanel);
    EXPECT_EQ(form.ProjectPanel->width(), 300);
    EXPECT_EQ(form.ProjectPanel->DockSite(), dsLeft);
    EXPECT_TRUE(form.ProjectPanel->DockShowing());
}

} // namespace
