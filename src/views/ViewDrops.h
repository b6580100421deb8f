#pragma once
// The files a drag from the file manager carries onto a view window.

#include <QStringList>

class QMimeData;

// The local files of DATA in their order; other addresses are left out.
QStringList DroppedFiles(const QMimeData *Data);
