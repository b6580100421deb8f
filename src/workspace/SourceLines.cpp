/*
 * Counts source lines over a list of files, loading each through TEditList and adding
 * CountTextLines of its text; the first load failure ends the count with an error.
 */
#include "SourceLines.h"

#include "EditList.h"
#include "TextUtils.h"

#include <QFileInfo>

TLineCount CountSourceLines(const QStringList &files)
{
    TLineCount count;
    for (const QString &file : files) {
        // Folders and files that do not exist are skipped without an error.
        if (!QFileInfo(file).isFile())
            continue;
        TEditList lines;
        if (!lines.LoadFromFile(file)) {
            // Not every reason the list gives names the file.
            const QString reason = lines.ErrorString();
            count.Error = reason.contains(file) ? reason : QStringLiteral("\"%1\": %2").arg(file, reason);
            // Ok stays false; Total holds only the files before the failing one.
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
