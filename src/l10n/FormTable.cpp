/*
 * Turns tab-separated lines into named entries and finds them by name regardless of case. Entries
 * stay in a vector in the order added, and a hash maps each case-folded name to the index of its
 * first entry. Add and Reindex both keep only the first index per folded name. Remove erases by
 * that index and rebuilds the whole hash. TextEntry writes lines in the same form that ParseLine
 * reads back.
 */
#include "FormTable.h"

namespace {

QString Folded(const QString &name)
{
    return name.toCaseFolded();
}

} // namespace

QString TextEntry(QLatin1String name, int stringId)
{
    return QStringLiteral("%1\t%2\tSimpleUser").arg(name).arg(stringId);
}

QStringList TextEntries(std::initializer_list<std::pair<const char *, int>> components)
{
    QStringList lines;
    for (const auto &[name, id] : components)
        lines << TextEntry(QLatin1String(name), id);
    return lines;
}

void TFormTable::Parse(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (auto entry = ParseLine(line))
            Add(entry->first, entry->second);
    }
}

std::optional<std::pair<QString, TFormItem>> TFormTable::ParseLine(const QString &line)
{
    if (!line.contains(QLatin1Char('\t')))
        return std::nullopt;
    QStringList parts = line.split(QLatin1Char('\t'));
    // A final tab leaves one empty part behind, which does not count.
    if (parts.last().isEmpty())
        parts.removeLast();
    // "Button1\t1001\tSimpleUser\t" splits into four parts; the empty last part is removed,
    // leaving three. "Button1\t1001" has two parts and is dropped.
    if (parts.size() != 3)
        return std::nullopt;
    return std::make_pair(parts.at(0), TFormItem{ParseStringId(parts.at(1)), ParseUserLevel(parts.at(2))});
}

int32_t TFormTable::ParseStringId(const QString &field)
{
    const QString trimmed = field.trimmed();
    QString cleaned;
    // " +12x3 " trims to "+12x3" and keeps "+123", which reads as 123. In "1-2" the sign is not
    // first, so only "12" is kept.
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        const bool sign = i == 0 && (c == u'+' || c == u'-');
        if (sign || (c >= u'0' && c <= u'9'))
            cleaned += c;
    }
    bool ok = false;
    // toInt fails for an empty or sign-only string and for values beyond 32 bits, so these read as
    // 0.
    const int32_t id = cleaned.toInt(&ok, 10);
    return ok ? id : 0;
}

TUserLevel TFormTable::ParseUserLevel(const QString &name)
{
    return name == QLatin1String("SimpleUser") ? ulSimpleUser : ulAdmin;
}

void TFormTable::Add(const QString &name, const TFormItem &item)
{
    FEntries.emplace_back(name, item);
    const QString key = Folded(name);
    // A later entry with the same folded name still counts in Count and Names, but Find never
    // reaches it.
    if (!FIndex.contains(key))
        FIndex.insert(key, FEntries.size() - 1);
}

bool TFormTable::Remove(const QString &name)
{
    const auto at = FIndex.constFind(Folded(name));
    if (at == FIndex.constEnd())
        return false;
    FEntries.erase(FEntries.begin() + static_cast<std::ptrdiff_t>(*at));
    // Erasing shifts every later index down by one, so the hash is rebuilt. A later duplicate then
    // becomes the first entry and is what Find returns.
    Reindex();
    return true;
}

const TFormItem *TFormTable::Find(const QString &name) const
{
    const auto at = FIndex.constFind(Folded(name));
    return at == FIndex.constEnd() ? nullptr : &FEntries[*at].second;
}

QStringList TFormTable::Names() const
{
    QStringList names;
    for (const auto &entry : FEntries)
        names << entry.first;
    return names;
}

void TFormTable::Reindex()
{
    FIndex.clear();
    for (size_t i = 0; i < FEntries.size(); ++i) {
        if (!FIndex.contains(Folded(FEntries[i].first)))
            FIndex.insert(Folded(FEntries[i].first), i);
    }
}
