/*
 * Loads each existing file with an edit list, turns its lines into strings and adds what
 * CountTextLines gives for them. The first load that fails returns at once, with Ok still false
 * and Total holding only the files counted before it.
 */
#include "SourceLines.h"

#include "EditList.h"
#include "TextUtils.h"

#include <QFileInfo>

TLineCount CountSourceLines(const QStringList &files)
{
    TLineCount count;
    for (const QString &file : files) {
        if (!QFileInfo(file).isFile())
            continue;
        TEditList lines;
        if (!lines.LoadFromFile(file)) {
            count.Error = lines.Error();
            return count;
        }
        QStringList text;
        text.reserve(lines.Count());
        lines.ForEachLine([&text](int, const TLineView &line) { text << line.ToString(); });
        count.Total += CountTextLines(text);
    }
    count.Ok = true;
    return count;
}
