#pragma once
// The registry layer: keys and typed values on the per-user (or machine-wide)
// settings file. A registry key path such as "Software\Fernwick\Tolvane\1.0"
// maps to the group "1.0" of the settings file of Fernwick/Tolvane; deeper
// keys become nested groups ("1.0/Options").
//
// Stored values are checked on every read: a value of another type, an
// unparsable text or a number outside the 32-bit range reads as absent, so
// the caller's default applies and a damaged settings file never stops the
// program.

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QSettings;

// The two settings files a key can live in.
enum class TRegistryRoot {
    CurrentUser,  // the per-user settings file
    LocalMachine, // the machine-wide settings file (read by language look-up)
};

// A run of writes to the current user's settings that reaches the disk once.
// Qt rewrites the whole settings file, behind a lock file and with two disk
// syncs, for every settings object that is let go with changes; a key opened
// on the batch adds its values to the batch's one object instead, and the
// file is written when the batch ends. Reads through other keys see the
// gathered values at once.
class TSettingsBatch {
public:
    TSettingsBatch();
    ~TSettingsBatch();
    TSettingsBatch(const TSettingsBatch &) = delete;
    TSettingsBatch &operator=(const TSettingsBatch &) = delete;

    QSettings &Settings() const { return *FSettings; }

private:
    std::unique_ptr<QSettings> FSettings;
};

class TRegistryKey {
public:
    // Opens KEYPATH (backslash-separated) under ROOT. Opening never creates
    // anything; the first write does.
    TRegistryKey(TRegistryRoot root, const QString &keyPath);
    // Opens KEYPATH of the current user's settings within BATCH.
    TRegistryKey(const TSettingsBatch &batch, const QString &keyPath);
    ~TRegistryKey();
    TRegistryKey(const TRegistryKey &) = delete;
    TRegistryKey &operator=(const TRegistryKey &) = delete;

    // True when the key holds at least one value or subkey.
    bool Exists() const;
    bool ValueExists(const QString &name) const;

    std::optional<int32_t> ReadInteger(const QString &name) const;
    std::optional<bool> ReadBool(const QString &name) const;
    std::optional<double> ReadFloat(const QString &name) const;
    std::optional<QString> ReadString(const QString &name) const;

    void WriteInteger(const QString &name, int32_t value);
    void WriteBool(const QString &name, bool value);
    void WriteFloat(const QString &name, double value);
    void WriteString(const QString &name, const QString &value);

    // The settings group a registry key path maps to.
    static QString GroupOf(const QString &keyPath);

private:
    void EnterGroup(const QString &keyPath);

    std::unique_ptr<QSettings> FOwnSettings; // none when the key is a batch's
    QSettings *FSettings = nullptr;
    bool FInGroup = false;
};
