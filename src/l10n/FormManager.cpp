#include "FormManager.h"

#include "WindowPlacement.h"

#include <QWidget>

namespace {

TLanguage g_language = laEnglish;

} // namespace

TFormManager::TFormManager(QWidget *form)
    : QObject(form), FForm(form)
{
}

QWidget *TFormManager::Form() const
{
    return FForm;
}

QString TFormManager::RegistryKey()
{
    return SettingsStore::RegistryKey();
}

void TFormManager::SetRegistryKey(const QString &key)
{
    SettingsStore::SetRegistryKey(key);
}

TLanguage TFormManager::GetLanguage()
{
    return g_language;
}

void TFormManager::SetLanguage(TLanguage language)
{
    g_language = language;
    emit LanguageChange();
}

TLanguage TFormManager::ReadLanguage() const
{
    const QString key = RegistryKey();
    if (key.isEmpty())
        return laEnglish;
    for (TRegistryRoot root : {TRegistryRoot::CurrentUser, TRegistryRoot::LocalMachine}) {
        if (const auto code = TRegistryKey(root, key).ReadInteger(QStringLiteral("Language")))
            return CodeToLanguage(*code);
    }
    return laEnglish;
}

void TFormManager::WriteLanguage(TLanguage language) const
{
    if (RegistryKey().isEmpty())
        return;
    TRegistryKey(TRegistryRoot::CurrentUser, RegistryKey()).WriteInteger(QStringLiteral("Language"), LanguageToCode(language));
}

void TFormManager::ReadPlacement(QWidget *form) const
{
    if (!form || RegistryKey().isEmpty())
        return;
    const TRegistryKey key(TRegistryRoot::CurrentUser, RegistryKey());
    if (!key.Exists())
        return;
    const TWindowPlacement placement = WindowPlacement::Read(key);
    if (placement.NormLeft < placement.NormRight)
        WindowPlacement::Apply(*form, placement);
}

void TFormManager::WritePlacement(QWidget *form) const
{
    if (!form || RegistryKey().isEmpty())
        return;
    TRegistryKey key(TRegistryRoot::CurrentUser, RegistryKey());
    WindowPlacement::Write(key, WindowPlacement::Take(*form));
}

void TFormManager::ReadPlacementEx(const QString &key, QWidget *form) const
{
    if (!form)
        return;
    const TRegistryKey subKey(TRegistryRoot::CurrentUser, SettingsStore::SubKey(key));
    if (!subKey.Exists())
        return;
    // A value missing from a subkey written whole can only come from a hand
    // edit; it takes the same default as in the main key.
    const TWindowPlacement placement = WindowPlacement::Read(subKey);
    if (placement.NormLeft < placement.NormRight)
        WindowPlacement::Apply(*form, placement);
}

void TFormManager::WritePlacementEx(const QString &key, QWidget *form) const
{
    if (!form)
        return;
    TRegistryKey subKey(TRegistryRoot::CurrentUser, SettingsStore::SubKey(key));
    WindowPlacement::Write(subKey, WindowPlacement::Take(*form));
}

bool TFormManager::ReadOption(const QString &valueName, bool defaultValue) const
{
    return ReadOptionEx(TRegistryRoot::CurrentUser, valueName, defaultValue);
}

int32_t TFormManager::ReadOption(const QString &valueName, int32_t defaultValue) const
{
    return ReadOptionEx(TRegistryRoot::CurrentUser, valueName, defaultValue);
}

double TFormManager::ReadOption(const QString &valueName, double defaultValue) const
{
    return ReadOptionEx(TRegistryRoot::CurrentUser, valueName, defaultValue);
}

QString TFormManager::ReadOption(const QString &valueName, const QString &defaultValue) const
{
    return ReadOptionEx(TRegistryRoot::CurrentUser, valueName, defaultValue);
}

QString TFormManager::ReadOption(const QString &valueName, const char *defaultValue) const
{
    return ReadOption(valueName, QString::fromUtf8(defaultValue));
}

bool TFormManager::ReadOptionEx(TRegistryRoot root, const QString &valueName, bool defaultValue) const
{
    return TRegistryKey(root, SettingsStore::OptionsKey()).ReadBool(valueName).value_or(defaultValue);
}

int32_t TFormManager::ReadOptionEx(TRegistryRoot root, const QString &valueName, int32_t defaultValue) const
{
    return TRegistryKey(root, SettingsStore::OptionsKey()).ReadInteger(valueName).value_or(defaultValue);
}

double TFormManager::ReadOptionEx(TRegistryRoot root, const QString &valueName, double defaultValue) const
{
    return TRegistryKey(root, SettingsStore::OptionsKey()).ReadFloat(valueName).value_or(defaultValue);
}

QString TFormManager::ReadOptionEx(TRegistryRoot root, const QString &valueName, const QString &defaultValue) const
{
    return TRegistryKey(root, SettingsStore::OptionsKey()).ReadString(valueName).value_or(defaultValue);
}

void TFormManager::WriteOption(const QString &valueName, bool value) const
{
    WriteOptionEx(TRegistryRoot::CurrentUser, valueName, value);
}

void TFormManager::WriteOption(const QString &valueName, int32_t value) const
{
    WriteOptionEx(TRegistryRoot::CurrentUser, valueName, value);
}

void TFormManager::WriteOption(const QString &valueName, double value) const
{
    WriteOptionEx(TRegistryRoot::CurrentUser, valueName, value);
}

void TFormManager::WriteOption(const QString &valueName, const QString &value) const
{
    WriteOptionEx(TRegistryRoot::CurrentUser, valueName, value);
}

void TFormManager::WriteOption(const QString &valueName, const char *value) const
{
    WriteOption(valueName, QString::fromUtf8(value));
}

void TFormManager::WriteOptionEx(TRegistryRoot root, const QString &valueName, bool value) const
{
    TRegistryKey(root, SettingsStore::OptionsKey()).WriteBool(valueName, value);
}

void TFormManager::WriteOptionEx(TRegistryRoot root, const QString &valueName, int32_t value) const
{
    TRegistryKey(root, SettingsStore::OptionsKey()).WriteInteger(valueName, value);
}

void TFormManager::WriteOptionEx(TRegistryRoot root, const QString &valueName, double value) const
{
    TRegistryKey(root, SettingsStore::OptionsKey()).WriteFloat(valueName, value);
}

void TFormManager::WriteOptionEx(TRegistryRoot root, const QString &valueName, const QString &value) const
{
    TRegistryKey(root, SettingsStore::OptionsKey()).WriteString(valueName, value);
}
