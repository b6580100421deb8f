/*
 * Collects the local file paths of a drop's URLs, in order; null data or data without URLs gives
 * an empty list.
 */
#include "ViewDrops.h"

#include <QMimeData>
#include <QUrl>

QStringList DroppedFiles(const QMimeData *Data)
{
    QStringList files;
    if (!Data || !Data->hasUrls())
        return files;
    for (const QUrl &url : Data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}
