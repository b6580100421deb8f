#include "LanguageManager.h"

namespace {

TLanguage g_language = laEnglish;
TLanguageManager *g_instance = nullptr;

// Indexed by TLanguage.
constexpr const char *LibrarySuffixes[LanguageCount] = {"en", "de", "fr", "it", "es", "ru", "ja", "zh"};

} // namespace

TLanguageManager::TLanguageManager()
{
    g_instance = this;
    FResourceManager.OpenResourceDll(LibraryName(g_language));
}

TLanguageManager::~TLanguageManager()
{
    if (g_instance == this)
        g_instance = nullptr;
}

TLanguageManager *TLanguageManager::Instance()
{
    return g_instance;
}

TLanguage TLanguageManager::Language()
{
    return g_language;
}

void TLanguageManager::Select(TLanguage language)
{
    if (g_instance)
        g_instance->SetLanguage(language);
    else
        g_language = language;
}

void TLanguageManager::SetLanguage(TLanguage language)
{
    if (language == g_language)
        return;
    g_language = language;
    FResourceManager.OpenResourceDll(LibraryName(language));
    emit Changed();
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
