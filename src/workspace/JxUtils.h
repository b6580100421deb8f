#pragma once
// Message helpers of the workspace and its windows.

#include <QMessageBox>
#include <QString>

class QWidget;

// The owner of message boxes: the active window, else the main window, else
// none (the box then belongs to the application).
QWidget *MessageOwner();

// An information box with an OK button, captioned with the application title.
void InfoBox(const QString &text);

// A question with Yes, No and Cancel; returns the button chosen (closing the
// box counts as Cancel).
QMessageBox::StandardButton QuestionBox(const QString &text);

// A question with Yes and No owned by OWNER; returns the button chosen
// (closing the box counts as No).
QMessageBox::StandardButton YesNoBox(QWidget *owner, const QString &text);
