/*
 * Maps registry-style key paths onto QSettings groups and reads and writes typed values there. A
 * TRegistryKey either opens its own QSettings or borrows the one a TSettingsBatch holds. It enters
 * its group in the constructor and leaves it in the destructor. Keys sharing a batch therefore
 * nest their groups and must be destroyed in reverse order of creation. Reads return nothing when
 * the stored value has another type or does not fit.
 */
#include "SettingsStore.h"

#include "AppPaths.h"

#include <QByteArray>
#include <QSettings>
#include <QVariant>

#include <cstring>
#include <limits>

namespace {

// The part of a key path that the settings file's own name already says.
const QString ApplicationKeyPrefix = QStringLiteral("Software\\Fernwick\\Tolvane");

// Only strings and the integer types listed are accepted. "  42 " gives 42, while "3000000000" and
// any double give nothing.
std::optional<int32_t> ToInt32(const QVariant &value)
{
    bool ok = false;
    qlonglong number = 0;
    switch (value.typeId()) {
    case QMetaType::QString:
        number = value.toString().trimmed().toLongLong(&ok, 10);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        number = value.toLongLong(&ok);
        break;
    default:
        return std::nullopt;
    }
    if (!ok || number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(number);
}

std::unique_ptr<QSettings> OpenSettings(TRegistryRoot root)
{
    auto settings = std::make_unique<QSettings>(
        root == TRegistryRoot::CurrentUser ? QSettings::UserScope : QSettings::SystemScope,
        QLatin1String(AppPaths::OrganizationName), QLatin1String(AppPaths::ApplicationName));
    // Without this, a missing user value would be taken from the system-wide or organization-wide
    // files.
    settings->setFallbacksEnabled(false);
    return settings;
}

} // namespace

TSettingsBatch::TSettingsBatch() : FSettings(OpenSettings(TRegistryRoot::CurrentUser))
{
}

TSettingsBatch::~TSettingsBatch() = default;

TRegistryKey::TRegistryKey(TRegistryRoot root, const QString &keyPath)
    : FOwnSettings(OpenSettings(root)), FSettings(FOwnSettings.get())
{
    EnterGroup(keyPath);
}

TRegistryKey::TRegistryKey(const TSettingsBatch &batch, const QString &keyPath) : FSettings(&batch.Settings())
{
    EnterGroup(keyPath);
}

TRegistryKey::~TRegistryKey()
{
    // The borrowed batch settings are left at the group depth they had before this key.
    if (FInGroup)
        FSettings->endGroup();
}

void TRegistryKey::EnterGroup(const QString &keyPath)
{
    const QString group = GroupOf(keyPath);
    FInGroup = !group.isEmpty();
    if (FInGroup)
        FSettings->beginGroup(group);
}

// "Software\\Fernwick\\Tolvane\\Options\\\\Lang\\" gives "Options/Lang". The prefix alone gives an
// empty group, which is the file's top level.
QString TRegistryKey::GroupOf(const QString &keyPath)
{
    QString path = keyPath;
    if (path.compare(ApplicationKeyPrefix, Qt::CaseInsensitive) == 0)
        return {};
    if (path.startsWith(ApplicationKeyPrefix + QLatin1Char('\\'), Qt::CaseInsensitive))
        path = path.mid(ApplicationKeyPrefix.size() + 1);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Empty components ("a\\b", a trailing backslash) would address other groups.
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// A group with no values and no subgroups counts as missing.
bool TRegistryKey::Exists() const
{
    return !FSettings->childKeys().isEmpty() || !FSettings->childGroups().isEmpty();
}

bool TRegistryKey::ValueExists(const QString &name) const
{
    return FSettings->contains(name);
}

std::optional<int32_t> TRegistryKey::ReadInteger(const QString &name) const
{
    return ToInt32(FSettings->value(name));
}

std::optional<bool> TRegistryKey::ReadBool(const QString &name) const
{
    // The value is read through ReadInteger, so a stored string "1" is accepted too. Any nonzero
    // value is true.
    const auto number = ReadInteger(name);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

std::optional<double> TRegistryKey::ReadFloat(const QString &name) const
{
    const QVariant value = FSettings->value(name);
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    const QByteArray bytes = value.toByteArray();
    double number = 0;
    // Only a byte array of exactly eight bytes, as WriteFloat stores, is read as a double.
    if (bytes.size() != sizeof number)
        return std::nullopt;
    std::memcpy(&number, bytes.constData(), sizeof number);
    return number;
}

std::optional<QString> TRegistryKey::ReadString(const QString &name) const
{
    const QVariant value = FSettings->value(name);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void TRegistryKey::WriteInteger(const QString &name, int32_t value)
{
    FSettings->setValue(name, value);
}

void TRegistryKey::WriteBool(const QString &name, bool value)
{
    WriteInteger(name, value ? 1 : 0);
}

void TRegistryKey::WriteFloat(const QString &name, double value)
{
    // The raw bytes of the double are stored in the host's byte order.
    QByteArray bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    FSettings->setValue(name, bytes);
}

void TRegistryKey::WriteString(const QString &name, const QString &value)
{
    FSettings->setValue(name, value);
}
