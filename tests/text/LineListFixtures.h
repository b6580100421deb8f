#pragma once
// Building and reading line lists in tests, and the reference splitting of
// a text into lines that the line store must agree with.

#include "EditList.h"

#include <QStringList>

inline TEditList Make(const QStringList &Lines)
{
    TEditList list;
    list.InsertLines(0, Lines);
    return list;
}

inline QStringList Lines(const TEditList &List)
{
    QStringList lines;
    for (int i = 0; i < List.Count(); ++i)
        lines << List.Strings(i);
    return lines;
}

// What a plain string list does: split at CR LF, LF or lone CR, with no
// empty line for a break at the very end.
inline QStringList SplitLikeAStringList(const QString &Text)
{
    QStringList lines;
    qsizetype start = 0, i = 0;
    while (i < Text.size()) {
        if (Text[i] == u'\r' || Text[i] == u'\n') {
            lines << Text.mid(start, i - start);
            i += (Text[i] == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < Text.size())
        lines << Text.mid(start);
    return lines;
}
