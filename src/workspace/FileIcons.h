#pragma once
// The pictures of files in the tree, on the tabs and in the "Neu" dialog.
// Both sets share the numbering of TFileIcon: the project set draws the tree
// and the tabs of the project's own files, the other set the tabs of all
// other pages.

#include "FileKinds.h"

#include <QIcon>

enum class TIconSet { Project, Other };

// Picture INDEX (0 to 7) of SET; the read-only marker always comes from the
// project set. A null icon for any other index.
QIcon FileIcon(TIconSet set, int index);

// The picture of the "Neu" dialog's PICTURE number (0 unit, 1 form, 2 text).
QIcon NewItemPicture(int picture);
