#pragma once
// What the project tree offers for a node's file besides opening it in a
// page: the desktop's default program, the containing folder, the path on
// the clipboard, and dragging the file out to other programs.

#include <QString>

class QMenu;
class QMimeData;
class QWidget;

// A menu for FILENAME with "open with the desktop's default program" (only
// for an existing file), "show containing folder" (only when it exists) and
// "copy path". The caller owns the menu.
QMenu *CreateNodeFileMenu(const QString &fileName, QWidget *parent);

// Puts FILENAME on the clipboard as text.
void CopyFilePath(const QString &fileName);

// The drag payload for FILENAME: its file URL (the caller owns it).
QMimeData *FileDragData(const QString &fileName);

// Drags FILENAME out of SOURCE, offering copying as the only effect.
void StartFileDrag(QWidget *source, const QString &fileName);
