#pragma once
// A read-only INI file: sections in brackets, "key=value" lines. Section and
// key names match without regard to ASCII case, values are trimmed and lose
// one pair of surrounding quotes. A missing or unreadable file, section or
// key yields the caller's default, never an error.

#include <QHash>
#include <QString>

class TIniFile {
public:
    explicit TIniFile(const QString &fileName);

    QString ReadString(const QString &section, const QString &ident, const QString &defaultValue) const;

private:
    void Parse(const QString &text);

    // "SECTION\nKEY" (both upper-cased) -> value; the first occurrence wins.
    QHash<QString, QString> FValues;
};
