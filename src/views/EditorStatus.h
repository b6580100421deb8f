#pragma once
// The status panels that show an editor's state: their texts, the same in
// the main window and in the view windows, and the panels of the views.

#include <QString>
#include <Qt>

class QLabel;
class QStatusBar;
class TFormatEdit;

// The caret position "line:column", both counted from 1.
QString CaretText(const TFormatEdit &Editor);

// The editor's mode: "Nur Lesen" while it is read-only, else "Einfügen".
QString ModeText(const TFormatEdit &Editor);

// A new panel at the right end of BAR named NAME; a WIDTH below 1 leaves
// the width to the window, which then gives the panel the room left.
QLabel *AddStatusPanel(QStatusBar &Bar, const QString &Name, int Width, Qt::Alignment Alignment);
