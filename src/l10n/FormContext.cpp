/*
 * Holds the settings key and language shared by all form managers and forwards each change to
 * them. Managers add and remove themselves through Join and Leave. The destructor clears every
 * remaining manager's back pointer, so none of them later reaches a destroyed context.
 */
#include "FormContext.h"

#include "FormManager.h"
#include "LanguageManager.h"

#include <QPointer>

#include <algorithm>

TFormContext::TFormContext(const QString &key, TLanguageManager *languages) : FRegistryKey(key)
{
    SetLanguages(languages);
}

TFormContext::~TFormContext()
{
    for (TFormManager *manager : FManagers)
        manager->FContext = nullptr;
}

void TFormContext::SetRegistryKey(const QString &key)
{
    // An unchanged key returns early, so no notification goes out; SetLanguage has no such check.
    if (key == FRegistryKey)
        return;
    FRegistryKey = key;
    NotifyAll(fcRegistryKey);
}

QString TFormContext::OptionsKey() const
{
    return SubKey(QStringLiteral("Options"));
}

QString TFormContext::SubKey(const QString &name) const
{
    return FRegistryKey + QLatin1Char('\\') + name;
}

void TFormContext::SetLanguage(TLanguage language)
{
    FLanguage = language;
    if (FLanguages)
        FLanguages->SetLanguage(language);
    NotifyAll(fcLanguage);
}

void TFormContext::SetLanguages(TLanguageManager *languages)
{
    FLanguages = languages;
    if (languages)
        languages->SetLanguage(FLanguage);
}

void TFormContext::NotifyAll(int changeId)
{
    // A handler may close windows: only managers still alive are served.
    std::vector<QPointer<TFormManager>> managers(FManagers.begin(), FManagers.end());
    for (const QPointer<TFormManager> &manager : managers) {
        if (manager)
            manager->Change(changeId);
    }
}

void TFormContext::Join(TFormManager *manager)
{
    FManagers.push_back(manager);
}

void TFormContext::Leave(TFormManager *manager)
{
    // Erase-remove drops every entry equal to MANAGER; an unknown pointer leaves the list as it
    // is.
    FManagers.erase(std::remove(FManagers.begin(), FManagers.end(), manager), FManagers.end());
}
