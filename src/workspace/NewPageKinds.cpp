/*
 * Keeps the fixed list of new-item kinds, built once on first use, and builds the captions of that
 * list and of new pages from language strings.
 */
#include "NewPageKinds.h"

#include "LangStr.h"

const std::array<TNewItemKind, 4> &NewItemKinds()
{
    static const std::array<TNewItemKind, 4> kinds{{
        {"Pas", 0, ".pas", ftPas},
        {"Dfm", 1, ".dfm", ftPas},
        {"Fmx", 1, ".fmx", ftPas},
        {"Txt", 2, ".txt", ftTxt},
    }};
    return kinds;
}

QString NewItemCaption(const TNewItemKind &kind)
{
    return QLatin1String(kind.word) + QLatin1Char('-') + GetLangStr(21602, QStringLiteral("Datei"));
}

QString NewPageCaption(const QStringList &captions, const QString &extension)
{
    const QString stem = GetLangStr(20522, QStringLiteral("Unbenannt"));
    // The first free number wins. Example: with "Unbenannt1.pas" taken, a .pas page gets number 2.
    for (qsizetype number = 1;; ++number) {
        const QString caption = stem + QString::number(number) + extension;
        if (!captions.contains(caption, Qt::CaseInsensitive))
            return caption;
    }
}
