#pragma once
// TFormManager: the non-visual companion every window carries. It reads and
// writes the window's settings through the shared application key.

#include "Language.h"
#include "SettingsStore.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QWidget;

class TFormManager : public QObject {
    Q_OBJECT
public:
    // The manager belongs to FORM and is destroyed with it.
    explicit TFormManager(QWidget *form);

    QWidget *Form() const;

    // The application key shared by all managers.
    static QString RegistryKey();
    static void SetRegistryKey(const QString &key);

    // The language in use, shared by all managers. Setting it raises
    // LanguageChange.
    static TLanguage GetLanguage();
    void SetLanguage(TLanguage language);

    // Settings store.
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

private:
    QWidget *FForm;
};
