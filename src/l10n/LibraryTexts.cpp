/*
 * Answers a translation lookup only for the program's own context, taking the text from the bound
 * language library.
 */
#include "LibraryTexts.h"

#include <cstring>

QString TLibraryTexts::translate(const char *context, const char *sourceText, const char *disambiguation,
                                 int) const
{
    if (!context || std::strcmp(context, Context) != 0 || !sourceText || *sourceText || !disambiguation)
        return {};
    bool ok = false;
    const int32_t resId = QByteArray(disambiguation).toInt(&ok);
    if (!ok)
        return {};
    const QString text = FResources.GetResourceStr(resId);
    // An empty text becomes a null string so that the lookup goes on to the next translator.
    return text.isEmpty() ? QString() : text;
}
