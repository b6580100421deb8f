#pragma once
// TLanguageManager: the language in use and its library. One instance lives
// from program start (before any window) to program end; while it exists,
// the library of the current language is open and every text lookup goes
// through it, and Qt's own texts (standard buttons, file and print dialogs)
// follow the language through Qt's translations. Without an instance every
// lookup gives its default.

#include "Language.h"
#include "ResourceManager.h"

#include <QObject>
#include <QString>
#include <QTranslator>

class TLanguageManager : public QObject {
    Q_OBJECT
public:
    // Becomes the process-wide instance and opens the library of the
    // current language (English at program start).
    TLanguageManager();
    ~TLanguageManager() override;

    static TLanguageManager *Instance();

    // The current language, one value for the whole process.
    static TLanguage Language();
    // Sets the current language through the instance when there is one, so
    // that its library follows; else only records it for the next instance.
    static void Select(TLanguage language);

    // Switches to LANGUAGE's library and raises Changed; the language it
    // already has changes nothing and reloads nothing.
    void SetLanguage(TLanguage language);

    QString GetResString(int32_t resId) const;
    const TResourceManager &ResourceManager() const { return FResourceManager; }

    // The file name of LANGUAGE's library ("libwordsen.so", ...); any value
    // outside the enumeration gives the English one.
    static QString LibraryName(TLanguage language);

signals:
    void Changed();

private:
    // Installs Qt's translation for LANGUAGE, or none for English (Qt's own
    // language) and where the system has none.
    void LoadQtTranslation(TLanguage language);

    TResourceManager FResourceManager;
    QTranslator FQtTranslator;
};
