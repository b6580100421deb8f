#pragma once
// The pictures of the main window's commands, shared by the menus (16 pixels)
// and the tool bar (24 pixels). Each size is drawn on its own pixel grid so
// that lines stay sharp; the disabled form is a grey copy of the same picture
// so that menus and buttons grey out alike on every style.

#include <QIcon>

// The picture numbered PICTURE in the command list; a null icon for a number
// that names no picture.
QIcon CommandIcon(int picture);
