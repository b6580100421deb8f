#pragma once
// TLanguageManager: the language in use and its library. While a manager
// exists, its library answers every text lookup (see LangStr.h) and Qt's own
// texts (standard buttons, file and print dialogs) follow its language through
// Qt's translations; both are installed among the application's translators,
// where Qt looks its texts up. Without a manager every lookup gives its
// default. The program keeps one from start (before any window) to end.

#include "Language.h"
#include "LibraryTexts.h"
#include "ResourceManager.h"

#include <QObject>
#include <QString>
#include <QTranslator>

class TLanguageManager : public QObject {
    Q_OBJECT
public:
    // Opens the library of LANGUAGE and installs its texts and Qt's.
    explicit TLanguageManager(TLanguage language = laEnglish);
    ~TLanguageManager() override;

    TLanguage Language() const { return FLanguage; }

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

    TLanguage FLanguage;
    TResourceManager FResourceManager;
    TLibraryTexts FLibraryTexts{FResourceManager};
    QTranslator FQtTranslator;
};
