#include "JxDialogs.h"
#include "JxUtils.h"
#include "JxVariables.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(JxUtils, IsShowingNeedsEveryParentVisible)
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

TEST(JxUtils, IsMouseOverUsesTheScreenRectangle)
{
    QWidget window;
    window.setGeometry(100, 100, 200, 100);
    window.show();
    QCursor::setPos(window.mapToGlobal(QPoint(10, 10)));
    if (QCursor::pos() != window.mapToGlobal(QPoint(10, 10)))
        GTEST_SKIP() << "this platform cannot move the cursor";
    EXPECT_TRUE(IsMouseOver(&window));
    QCursor::setPos(window.mapToGlobal(QPoint(250, 10)));
    EXPECT_FALSE(IsMouseOver(&window));
    EXPECT_FALSE(IsMouseOver(nullptr));
}

TEST(JxUtils, SetControlEnabledRecoloursFieldsAndLabels)
{
    const QPalette standard = QApplication::palette();
    const QColor grey = standard.color(QPalette::Disabled, QPalette::Text);
    QComboBox combo;
    combo.setEditable(true);
    combo.lineEdit()->setText(QStringLiteral("abc"));
    combo.lineEdit()->selectAll();
    SetControlEnabled(&combo, false);
    EXPECT_FALSE(combo.isEnabled());
    EXPECT_EQ(combo.palette().color(QPalette::Disabled, QPalette::Base), standard.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(combo.palette().color(QPalette::Disabled, QPalette::Text), grey);
    EXPECT_FALSE(combo.lineEdit()->hasSelectedText());
    SetControlEnabled(&combo, true);
    EXPECT_TRUE(combo.isEnabled());
    EXPECT_EQ(combo.palette().color(QPalette::Active, QPalette::Base), standard.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(combo.palette().color(QPalette::Active, QPalette::Text), standard.color(QPalette::Active, QPalette::Text));

    QLabel label;
    SetControlEnabled(&label, false);
    EXPECT_EQ(label.palette().color(QPalette::Active, QPalette::WindowText), grey);

    QPushButton button;
    const QPalette before = button.palette();
    SetControlEnabled(&button, false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.palette(), before);
    SetControlEnabled(nullptr, true);
}

// Presses BUTTON of the next message box once it is shown, recording it.
void AnswerNextBox(QMessageBox::StandardButton button, QString *title, QWidget **owner)
{
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *title = box->windowTitle();
        *owner = box->parentWidget();
        if (button == QMessageBox::NoButton)
            box->reject();
        else
            box->button(button)->click();
    });
}

TEST(JxUtils, MessageBoxesCarryTheTitleAndCountOnlyYes)
{
    QWidget window;
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QString title;
    QWidget *owner = nullptr;

    AnswerNextBox(QMessageBox::Ok, &title, &owner);
    InfoBox(QStringLiteral("Suche beendet."));
    EXPECT_EQ(title, ApplicationTitle);
    EXPECT_EQ(owner, &window);

    AnswerNextBox(QMessageBox::No, &title, &owner);
    EXPECT_EQ(QuestionBox(QStringLiteral("?")), QMessageBox::No);
    AnswerNextBox(QMessageBox::NoButton, &title, &owner);
    EXPECT_EQ(QuestionBox(QStringLiteral("?")), QMessageBox::Cancel);

    QWidget other;
    AnswerNextBox(QMessageBox::Yes, &title, &owner);
    EXPECT_EQ(YesNoBox(&other, QStringLiteral("?")), QMessageBox::Yes);
    EXPECT_EQ(owner, &other);
    AnswerNextBox(QMessageBox::NoButton, &title, &owner);
    EXPECT_EQ(YesNoBox(&other, QStringLiteral("?")), QMessageBox::No);
}

// Records the caption and icon of the next message box and closes it.
void InspectNextBox(QString *title, QMessageBox::Icon *icon)
{
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *title = box->windowTitle();
        *icon = box->icon();
        box->reject();
    });
}

TEST(JxUtils, TheMainWindowsMessagesCarryTheirCaptionAndIcon)
{
    QWidget window;
    const TMainDialogs dialogs = TMainDialogs::Standard(&window);
    struct Case {
        const char *What;
        std::function<void()> Show;
        QString Title;
        QMessageBox::Icon Icon;
    } cases[] = {
        {"an error", [&] { dialogs.ShowError(QStringLiteral("failed")); }, ApplicationTitle, QMessageBox::Critical},
        {"the close question", [&] { dialogs.AskYesNoCancel(QStringLiteral("?")); }, QStringLiteral("Bestätigung"),
         QMessageBox::Question},
        {"a yes-or-no question", [&] { dialogs.AskYesNo(QStringLiteral("?")); }, ApplicationTitle,
         QMessageBox::Question},
        {"an error box", [] { ErrorBox(QStringLiteral("failed")); }, ApplicationTitle, QMessageBox::Critical},
        {"an information box", [] { InfoBox(QStringLiteral("done")); }, ApplicationTitle, QMessageBox::Information},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.What);
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        InspectNextBox(&title, &icon);
        c.Show();
        EXPECT_EQ(title, c.Title);
        EXPECT_EQ(icon, c.Icon);
    }
}

TEST(JxUtils, FileNotFoundTextNamesThePath)
{
    EXPECT_EQ(FileNotFoundText(QStringLiteral("/a b/c.pas")),
              QStringLiteral("Die Datei /a b/c.pas wurde nicht gefunden."));
}

TEST(JxUtils, IsKeyDownAsksTheSystem)
{
    // Nobody holds a key during the test run.
    EXPECT_FALSE(IsKeyDown(Qt::ShiftModifier));
    EXPECT_FALSE(IsKeyDown(Qt::ControlModifier));
}

} // namespace
