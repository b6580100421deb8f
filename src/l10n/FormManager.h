#pragma once
// TFormManager: the non-visual companion every window carries. It reads and
// writes the window's settings under its context's settings key; it holds
// the window's Data table and writes the current language's texts into the
// listed components and enables them by user level; and it joins its
// context's list of managers, so that a language change reaches every open
// window at once.

#include "FormContext.h"
#include "FormTable.h"
#include "Language.h"
#include "SettingsStore.h"
#include "UserLevel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QWidget;

class TFormManager : public QObject {
    Q_OBJECT
public:
    // The manager belongs to FORM and is destroyed with it; CONTEXT must
    // outlive it.
    TFormManager(QWidget *form, TFormContext &context);
    ~TFormManager() override;

    QWidget *Form() const;
    TFormContext &Context() const { return *FContext; }

    // The Data table lines ("Name\tStringId\tUserLevel"), set while the
    // window is built, before Loaded; later assignments are ignored.
    QStringList Strings() const { return FLines; }
    void SetStrings(const QStringList &lines);
    void Assign(const TFormManager &source) { SetStrings(source.Strings()); }

    // Called once the window has created all its components: parses the
    // table once, then applies texts (AutoRes) and levels (AutoLevel).
    void Loaded();
    bool IsLoaded() const { return FLoaded; }

    bool AutoRes() const { return FAutoRes; }
    void SetAutoRes(bool value) { FAutoRes = value; }
    bool AutoLevel() const { return FAutoLevel; }
    void SetAutoLevel(bool value) { FAutoLevel = value; }

    void SetStringResources();
    void SetCtrlLevels();

    // Adds an entry at run time and applies texts and levels as Loaded does.
    void AddCtrl(const QString &name, int32_t resId, TUserLevel userLevel);
    void DelCtrl(const QString &name);
    // -1 when NAME has no entry.
    int32_t GetCtrlResID(const QString &name) const;
    // ulAdmin when NAME has no entry.
    TUserLevel GetCtrlUserLevel(const QString &name) const;
    // False when NAME has no entry.
    bool IsCtrlEnabled(const QString &name) const;

    // The default change handler; every notification of the context ends here.
    void Change(int changeId);

    // The context's settings key.
    QString RegistryKey() const { return FContext->RegistryKey(); }

    // The context's language; setting it re-texts every window of the
    // context (see TFormContext::SetLanguage).
    TLanguage Language() const { return FContext->Language(); }
    void SetLanguage(TLanguage language) { FContext->SetLanguage(language); }

    // Settings store. While BATCH is set, this manager's writes to the
    // current user's settings gather in it and reach the disk when it ends.
    void SetWriteBatch(const TSettingsBatch *batch) { FWriteBatch = batch; }
    TLanguage ReadLanguage() const;
    void WriteLanguage(TLanguage language) const;
    void ReadPlacement(QWidget *form) const;
    void WritePlacement(QWidget *form) const;
    void ReadPlacementEx(const QString &key, QWidget *form) const;
    void WritePlacementEx(const QString &key, QWidget *form) const;

    bool ReadOption(const QString &valueName, bool defaultValue) const;
    int32_t ReadOption(const QString &valueName, int32_t defaultValue) const;
    double ReadOption(const QString &valueName, double defaultValue) const;
    QString ReadOption(const QString &valueName, const QString &defaultValue) const;
    // Without this a string literal default would pick the Boolean overload.
    QString ReadOption(const QString &valueName, const char *defaultValue) const;

    bool ReadOptionEx(TRegistryRoot root, const QString &valueName, bool defaultValue) const;
    int32_t ReadOptionEx(TRegistryRoot root, const QString &valueName, int32_t defaultValue) const;
    double ReadOptionEx(TRegistryRoot root, const QString &valueName, double defaultValue) const;
    QString ReadOptionEx(TRegistryRoot root, const QString &valueName, const QString &defaultValue) const;

    void WriteOption(const QString &valueName, bool value) const;
    void WriteOption(const QString &valueName, int32_t value) const;
    void WriteOption(const QString &valueName, double value) const;
    void WriteOption(const QString &valueName, const QString &value) const;
    void WriteOption(const QString &valueName, const char *value) const;

    void WriteOptionEx(TRegistryRoot root, const QString &valueName, bool value) const;
    void WriteOptionEx(TRegistryRoot root, const QString &valueName, int32_t value) const;
    void WriteOptionEx(TRegistryRoot root, const QString &valueName, double value) const;
    void WriteOptionEx(TRegistryRoot root, const QString &valueName, const QString &value) const;

signals:
    void LanguageChange();
    // Every notification, before the default handling.
    void Changed(int changeId);
    // When connected, SetCtrlLevels reports each control here instead of
    // enabling or disabling it.
    void LevelChange(QWidget *control, bool enabled);

private:
    // The components this manager serves: the form's descendants, except
    // those of an embedded window or frame that carries its own manager.
    QObjectList OwnedComponents() const;
    // KEYPATH under ROOT for writing: within the write batch when there is
    // one and ROOT is the current user's.
    std::unique_ptr<TRegistryKey> WriteKey(TRegistryRoot root, const QString &keyPath) const;

    friend class TFormContext;

    QWidget *FForm;
    TFormContext *FContext; // none once the context is gone
    QStringList FLines;
    TFormTable FStrings;
    bool FLoaded = false;
    bool FAutoRes = true;
    bool FAutoLevel = true;
    const TSettingsBatch *FWriteBatch = nullptr;
};
