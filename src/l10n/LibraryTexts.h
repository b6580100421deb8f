#pragma once
// TLibraryTexts: a language library's texts, offered to the application's
// translation lookup. Qt looks up its own texts (standard buttons, file and
// print dialogs) among the application's translators; the program's texts
// join them there, so one language switch reaches every text and a lookup
// needs no object of its own. The library answers only its own context, for
// an empty source text whose disambiguation is the decimal string id.

#include "ResourceManager.h"

#include <QTranslator>

class TLibraryTexts : public QTranslator {
    Q_OBJECT
public:
    // The context the program's texts are looked up in.
    static constexpr const char *Context = "TolvaneStringIds";

    explicit TLibraryTexts(const TResourceManager &resources) : FResources(resources) {}

    // The library's text for the string id in DISAMBIGUATION; a null string
    // for any other context, an id that does not parse or a text the library
    // lacks, so that the lookup goes on to the next translator.
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    // Never empty: a language switch may bind another library behind it.
    bool isEmpty() const override { return false; }

private:
    const TResourceManager &FResources;
};
