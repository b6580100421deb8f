#pragma once
// A window's Data table: which of its components take a translated text and
// from which user level on they may be used. Each stored line reads
// Name <tab> StringId <tab> UserLevel, for example "Button1\t1001\tSimpleUser".
// Names are matched without regard to case; the first entry of a name wins.

#include "UserLevel.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// The line of a component NAME that every user may use, with the text STRINGID.
QString TextEntry(QLatin1String name, int stringId);
// The lines of several such components.
QStringList TextEntries(std::initializer_list<std::pair<const char *, int>> components);

struct TFormItem {
    int32_t ResID = 0;   // the string id; 0 = no text
    int32_t LevelID = 0; // a TUserLevel value
};

class TFormTable {
public:
    // Parses LINES in order and appends their entries; malformed lines (no
    // tab, not exactly three parts) are dropped silently.
    void Parse(const QStringList &lines);

    // The entry of one line, or nothing when the line is malformed.
    static std::optional<std::pair<QString, TFormItem>> ParseLine(const QString &line);
    // Trims blanks, keeps the digits and a leading sign; empty, a lone sign
    // or a number outside 32 bits reads as 0 (no text).
    static int32_t ParseStringId(const QString &field);
    // "SimpleUser" (exact, case-sensitive) gives ulSimpleUser; any other
    // text gives ulAdmin.
    static TUserLevel ParseUserLevel(const QString &name);

    void Add(const QString &name, const TFormItem &item);
    // Removes the first entry of NAME; false when there is none.
    bool Remove(const QString &name);
    const TFormItem *Find(const QString &name) const;

    int Count() const { return static_cast<int>(FEntries.size()); }
    QStringList Names() const;

private:
    void Reindex();

    std::vector<std::pair<QString, TFormItem>> FEntries;
    QHash<QString, size_t> FIndex; // folded name -> first entry
};
