#pragma once
// The files a drag from another program carries: the local paths of its
// file URLs, in the order given. Whether each names an existing file is
// left to the receiver.

#include <QStringList>

class QMimeData;

QStringList DraggedFiles(const QMimeData &data);
