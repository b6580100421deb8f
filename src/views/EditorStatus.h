#pragma once
// The status panels that show an editor's state: their texts, the same in
// the main window and in the view windows, and the panels of the views.

#include "TextFormat.h"

#include <QString>
#include <Qt>

class QLabel;
class QStatusBar;
class TFormatEdit;

// The caret position "line:column", both counted from 1.
QString CaretText(const TFormatEdit &Editor);

// The editor's mode: "Nur Lesen" while it is read-only, else "Einfügen".
QString ModeText(const TFormatEdit &Editor);

// An encoding as menus and the status bar name it: "Windows-1251",
// "Shift_JIS (932)", "UTF-8 mit Kennung" with a byte-order mark.
QString EncodingText(TTextEncoding Encoding, bool Mark);
QString EncodingText(const TTextFileFormat &Format);

// A new panel at the right end of BAR named NAME, WIDTH pixels wide. A
// WIDTH of 0 makes a panel that shares the room left with the others of its
// kind and shortens its text in the middle when the text does not fit.
QLabel *AddStatusPanel(QStatusBar &Bar, const QString &Name, int Width, Qt::Alignment Alignment);
