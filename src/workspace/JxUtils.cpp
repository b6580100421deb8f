/*
 * Shows modal message boxes captioned with the application title and owned by a sensible window.
 * Ask runs each box and maps any answer outside the offered buttons to the escape button, so
 * callers only see buttons they asked for.
 */
#include "JxUtils.h"

#include "JxVariables.h"

#include <QApplication>
#include <QMainWindow>

namespace {

QMessageBox::StandardButton Ask(QWidget *owner, QMessageBox::Icon icon, const QString &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape)
{
    QMessageBox box(icon, ApplicationTitle, text, buttons, owner);
    box.setEscapeButton(escape);
    const int answer = box.exec();
    // For example, if a Yes/No box returns an answer that is neither Yes nor No, it is reported as
    // No.
    return buttons.testFlag(QMessageBox::StandardButton(answer)) ? QMessageBox::StandardButton(answer) : escape;
}

} // namespace

QWidget *MessageOwner()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    // The first top-level main window in the list is taken when no window is active.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow *>(top))
            return top;
    }
    return nullptr;
}

void InfoBox(const QString &text)
{
    Ask(MessageOwner(), QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton QuestionBox(const QString &text)
{
    return Ask(MessageOwner(), QMessageBox::Question, text,
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
}

QMessageBox::StandardButton YesNoBox(QWidget *owner, const QString &text)
{
    return Ask(owner, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}
