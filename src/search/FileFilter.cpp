/*
 * Splits the semicolon-separated filter text once into a pass-every-file flag and upper-cased
 * extensions, which Passes then checks each file name against.
 */
#include "FileFilter.h"

#include "PathUtils.h"

TFileFilter::TFileFilter(const QString &Filters)
{
    const QString trimmed = Filters.trimmed();
    // Any "*.*" anywhere in the text, even inside a longer entry, passes every file.
    FAll = trimmed.isEmpty() || trimmed.contains(QLatin1String("*.*"));
    for (const QString &part : trimmed.split(u';')) {
        const QString entry = part.trimmed();
        if (entry == QLatin1String("*"))
            FAll = true;
        const QString extension = UpperExtension(entry);
        if (!extension.isEmpty())
            FExtensions.append(extension);
    }
}

bool TFileFilter::Passes(QStringView FileName) const
{
    if (FAll)
        return true;
    const QString extension = UpperExtension(FileName.toString());
    return !extension.isEmpty() && FExtensions.contains(extension);
}
