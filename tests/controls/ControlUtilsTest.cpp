// The control helpers: visibility through the parents and enabling with
// colours.
#include "ControlUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The edit counts as showing only while it and every ancestor are visible: hiding the middle panel
// turns the edit and panel false while the window stays true.
TEST(ControlUtils, IsShowingNeedsEveryParentVisible)
{
    QWidget window;
    auto *panel = new QWidget(&window);
    auto *edit = new QLineEdit(panel);
    EXPECT_FALSE(IsShowing(edit)); // the window was never shown
    window.show();
    EXPECT_TRUE(IsShowing(edit));
    panel->hide();
    EXPECT_FALSE(IsShowing(edit));
    EXPECT_FALSE(IsShowing(panel));
    EXPECT_TRUE(IsShowing(&window));
}

TEST(ControlUtils, SetControlEnabledRecoloursFieldsAndLabels)
{
    // Expected colours come from the application palette, so the checks hold under any style.
    const QPalette standard = QApplication::palette();
    const QColor grey = standard.color(QPalette::Disabled, QPalette::Text);
    QComboBox combo;
    combo.setEditable(true);
    combo.lineEdit()->setText(QStringLiteral("abc"));
    combo.lineEdit()->selectAll();
    SetControlEnabled(&combo, false);
    EXPECT_FALSE(combo.isEnabled());
    // A disabled editable field is expected to take the active Button colour as its disabled Base
    // and to drop its text selection.
    EXPECT_EQ(combo.palette().color(QPalette::Disabled, QPalette::Base), standard.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(combo.palette().color(QPalette::Disabled, QPalette::Text), grey);
    EXPECT_FALSE(combo.lineEdit()->hasSelectedText());
    SetControlEnabled(&combo, true);
    EXPECT_TRUE(combo.isEnabled());
    EXPECT_EQ(combo.palette().color(QPalette::Active, QPalette::Base), standard.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(combo.palette().color(QPalette::Active, QPalette::Text), standard.color(QPalette::Active, QPalette::Text));

    // A disabled label is expected to show the disabled text grey in its Active WindowText role.
    QLabel label;
    SetControlEnabled(&label, false);
    EXPECT_EQ(label.palette().color(QPalette::Active, QPalette::WindowText), grey);

    // For a push button only the enabled state changes; the whole palette is compared to confirm
    // that.
    QPushButton button;
    const QPalette before = button.palette();
    SetControlEnabled(&button, false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.palette(), before);
    // A null widget must be accepted without a crash.
    SetControlEnabled(nullptr, true);
}

} // namespace
