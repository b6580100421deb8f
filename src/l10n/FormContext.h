#pragma once
// TFormContext: what the form managers of one program run share: the
// settings key they read and write under, the language of their texts, and
// the list of managers alive, in creation order, that a change goes to. The
// program makes one at start-up and hands it to every window; tests make
// their own.

#include "Language.h"

#include <QString>

#include <vector>

class TFormManager;
class TLanguageManager;

// What a change notification is about.
enum TFormChange : int {
    fcRegistryKey = 0,
    fcLanguage = 1,
};

class TFormContext {
public:
    // KEY is the settings key (see RegistryKey); LANGUAGES, when given,
    // opens the library of every language set here.
    explicit TFormContext(const QString &key = {}, TLanguageManager *languages = nullptr);
    // Managers still alive keep no link to the context.
    ~TFormContext();
    TFormContext(const TFormContext &) = delete;
    TFormContext &operator=(const TFormContext &) = delete;

    // The application key, such as "Software\Fernwick\Tolvane\1.0"; empty
    // keeps the managers from reading or writing the window placement and
    // the language. Setting another one notifies every manager.
    QString RegistryKey() const { return FRegistryKey; }
    void SetRegistryKey(const QString &key);
    // RegistryKey + "\Options", where the options are kept.
    QString OptionsKey() const;
    // RegistryKey + "\" + NAME.
    QString SubKey(const QString &name) const;

    // The language of the texts. Setting it switches the language manager's
    // library and makes every manager re-apply its texts and raise
    // LanguageChange, even when the language stays the same.
    TLanguage Language() const { return FLanguage; }
    void SetLanguage(TLanguage language);
    // The manager whose library follows Language, or none. A manager given
    // here switches to Language at once.
    TLanguageManager *Languages() const { return FLanguages; }
    void SetLanguages(TLanguageManager *languages);

    // Sends CHANGEID to every manager alive, the first created first.
    void NotifyAll(int changeId);

private:
    friend class TFormManager;
    void Join(TFormManager *manager);
    void Leave(TFormManager *manager);

    QString FRegistryKey;
    TLanguage FLanguage = laEnglish;
    TLanguageManager *FLanguages = nullptr;
    std::vector<TFormManager *> FManagers;
};
