/*
 * Checks the message-box helpers. Each box is answered from a zero-delay timer that fires inside
 * the box's modal loop and records the box's caption and parent. The test then compares those with
 * the button each helper returns.
 */
#include "JxUtils.h"
#include "JxVariables.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Presses BUTTON of the next message box once it is shown, recording it.
void AnswerNextBox(QMessageBox::StandardButton button, QString *title, QWidget **owner)
{
    // The zero delay holds the lambda back until the helper's modal loop processes events, so the
    // box exists when the lambda looks for it.
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *title = box->windowTitle();
        *owner = box->parentWidget();
        // NoButton stands for closing the box without pressing a button. QuestionBox then reports
        // Cancel and YesNoBox reports No.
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

} // namespace
