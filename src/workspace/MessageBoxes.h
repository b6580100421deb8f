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

// The same with the error icon, for what failed (a file not read or not
// written, a damaged form).
void ErrorBox(const QString &text);

// A question with Yes, No and Cancel, captioned CAPTION (the application
// title when empty); returns the button chosen (closing the box counts as
// Cancel).
QMessageBox::StandardButton QuestionBox(const QString &text, const QString &caption = {});

// The message for a file that is not there: "Die Datei %s wurde nicht
// gefunden." with PATH.
QString FileNotFoundText(const QString &path);

// A question with Yes and No owned by OWNER; returns the button chosen
// (closing the box counts as No).
QMessageBox::StandardButton YesNoBox(QWidget *owner, const QString &text);
