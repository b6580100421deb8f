/*
 * Checks the caption, icon, parent and result of the message-box helpers and of the main window's
 * standard dialogs. Each box is handled by a zero-delay timer armed before the call that opens it.
 * The timer's lambda runs inside the box's modal loop, reads the active modal widget and closes
 * it. A timer must be armed before every call, because the box blocks until a lambda closes it.
 */
#include "MainDialogs.h"
#include "MessageBoxes.h"
#include "WorkspaceSettings.h"
#include "FormContext.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Presses BUTTON of the next message box once it is shown, recording it.
void AnswerNextBox(QMessageBox::StandardButton button, QString *title, QWidget **owner)
{
    // The lambda copies the pointers. They point at the test's locals, which outlive the box.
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

TEST(MessageBoxes, MessageBoxesCarryTheTitleAndCountOnlyYes)
{
    // Helpers that take no parent use the active window as the box's owner, so the test shows and
    // activates one first. YesNoBox takes its owner as an argument.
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
        // Rejecting closes a box whatever its buttons are, so one inspector serves every case.
        box->reject();
    });
}

TEST(MessageBoxes, TheMainWindowsMessagesCarryTheirCaptionAndIcon)
{
    QWidget window;
    TFormContext context;
    // The standard dialogs show real message boxes, which lets InspectNextBox read their caption
    // and icon.
    const TMainDialogs dialogs = TMainDialogs::Standard(&window, context);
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

TEST(MessageBoxes, FileNotFoundTextNamesThePath)
{
    // The path appears in the text as given, with its space kept and no quoting added.
    EXPECT_EQ(FileNotFoundText(QStringLiteral("/a b/c.pas")),
              QStringLiteral("Die Datei /a b/c.pas wurde nicht gefunden."));
}

} // namespace
