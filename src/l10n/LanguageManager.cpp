#include "LanguageManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Indexed by TLanguage.
constexpr const char *LibrarySuffixes[LanguageCount] = {"en", "de", "fr", "it", "es", "ru", "ja", "zh"};
constexpr QLocale::Language QtLanguages[LanguageCount] = {
    QLocale::English, QLocale::German,  QLocale::French,   QLocale::Italian,
    QLocale::Spanish, QLocale::Russian, QLocale::Japanese, QLocale::Chinese};

} // namespace

TLanguageManager::TLanguageManager(TLanguage language) : FLanguage(language)
{
    FResourceManager.OpenResourceDll(LibraryName(language));
    // The library stays installed while the manager lives; a switch changes
    // the library behind it.
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(&FLibraryTexts);
    LoadQtTranslation(language);
}

// The translators remove themselves from the application when destroyed.
TLanguageManager::~TLanguageManager() = default;

void TLanguageManager::SetLanguage(TLanguage language)
{
    if (language == FLanguage)
        return;
    FLanguage = language;
    FResourceManager.OpenResourceDll(LibraryName(language));
    LoadQtTranslation(language);
    emit Changed();
}

void TLanguageManager::LoadQtTranslation(TLanguage language)
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::removeTranslator(&FQtTranslator);
    const int index = static_cast<int>(language);
    // "qt_LANG.qm" gathers the translations of every Qt module.
    if (index > laEnglish && index < LanguageCount
        && FQtTranslator.load(QLocale(QtLanguages[index]), QStringLiteral("qt"), QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&FQtTranslator);
    // Qt posts the change to every window. Delivered now, an open message box
    // or file dialog has its new texts when the switch returns, together
    // with the windows the form managers re-text, not one event loop later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString TLanguageManager::GetResString(int32_t resId) const
{
    return FResourceManager.GetResourceStr(resId);
}

QString TLanguageManager::LibraryName(TLanguage language)
{
    const int index = static_cast<int>(language);
    const char *suffix = index >= 0 && index < LanguageCount ? LibrarySuffixes[index] : LibrarySuffixes[laEnglish];
    return QStringLiteral("libwords%1.so").arg(QLatin1String(suffix));
}
