/*
 * Shows the workspace's modal message boxes. Every box goes through Ask, which does three things:
 * it captions the box with the application title unless a caption is given, sets the button that
 * Escape presses, and limits the answer to the offered buttons. MessageOwner picks the window each
 * box sits over.
 */
#include "MessageBoxes.h"

#include "WorkspaceSettings.h"
#include "LangStr.h"

#include <QApplication>
#include <QMainWindow>

namespace {

QMessageBox::StandardButton Ask(QWidget *owner, QMessageBox::Icon icon, const QString &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape,
                                const QString &caption = {})
{
    QMessageBox box(icon, caption.isEmpty() ? ApplicationTitle : caption, text, buttons, owner);
    box.setEscapeButton(escape);
    const int answer = box.exec();
    // A result that is not one of BUTTONS is reported as ESCAPE, so callers see only buttons they
    // offered.
    return buttons.testFlag(QMessageBox::StandardButton(answer)) ? QMessageBox::StandardButton(answer) : escape;
}

} // namespace

QWidget *MessageOwner()
{
    // The active window comes first, so a box raised while a dialog is open sits over that dialog.
    if (QWidget *active = QApplication::activeWindow())
        return active;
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

void ErrorBox(const QString &text)
{
    Ask(MessageOwner(), QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton QuestionBox(const QString &text, const QString &caption)
{
    return Ask(MessageOwner(), QMessageBox::Question, text,
               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, caption);
}

QString FileNotFoundText(const QString &path)
{
    return FormatLangStr(GetLangStr(20237, QStringLiteral("Die Datei %s wurde nicht gefunden.")), {path});
}

QMessageBox::StandardButton YesNoBox(QWidget *owner, const QString &text)
{
    return Ask(owner, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}
