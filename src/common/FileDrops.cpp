/*
 * Collects the local file paths carried by a drag's URLs and skips all other URLs.
 */
#include "FileDrops.h"

#include <QMimeData>
#include <QUrl>

QStringList DraggedFiles(const QMimeData &data)
{
    QStringList files;
    for (const QUrl &url : data.urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}
