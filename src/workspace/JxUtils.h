#pragma once
// Message and control helpers of the workspace and its windows.

#include <QMessageBox>
#include <QString>

class QWidget;

// Whether WIDGET and every widget it sits in are visible (shown, not hidden).
bool IsShowing(const QWidget *widget);

// Whether the mouse cursor lies within WIDGET's rectangle on the screen.
bool IsMouseOver(const QWidget *widget);

// Whether the modifier KEY is held down at this moment, as the window system
// reports it rather than as the last queued event said.
bool IsKeyDown(Qt::KeyboardModifier key);

// Enables or disables WIDGET and recolours it: a label's text becomes the
// window-text or the grey-text colour; an edit field, text box, combo box,
// list or spin box gets the base colour with text colour when enabled and
// the button colour with grey text when disabled (a combo box also loses its
// text selection). Other widgets are only enabled or disabled.
void SetControlEnabled(QWidget *widget, bool enabled);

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
