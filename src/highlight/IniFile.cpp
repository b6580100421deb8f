/*
 * Reads the whole file once in the constructor, decodes it as UTF-8 or else Latin-1, and parses it
 * into a hash keyed by upper-cased section and key joined with a newline. ReadString only looks up
 * that hash, so later changes to the file are never seen.
 */
#include "IniFile.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// A style file is a handful of lines; anything far larger is not one.
constexpr qint64 MaxIniBytes = 1 << 20;

QString Unquote(QString value)
{
    value = value.trimmed();
    // Only a matching pair is stripped: 'abc' gives abc, while 'abc" stays as it is.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

QString DecodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Bytes that are not valid UTF-8 turn the whole file into Latin-1, which can decode any byte.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString Slot(const QString &section, const QString &ident)
{
    return section.trimmed().toUpper() + u'\n' + ident.trimmed().toUpper();
}

} // namespace

TIniFile::TIniFile(const QString &fileName)
{
    QFile file(fileName);
    // An empty name, a failed open or an oversized file leaves the hash empty, so every read
    // returns its default.
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > MaxIniBytes)
        return;
    Parse(DecodeText(file.readAll()));
}

void TIniFile::Parse(const QString &text)
{
    QString section;
    for (QStringView raw : QStringView(text).split(u'\n')) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.front() == u';')
            continue;
        if (line.front() == u'[') {
            const qsizetype close = line.indexOf(u']');
            // A section line with no closing bracket takes the rest of the line as its name.
            section = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).toString();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Skips lines without '=' and lines whose key is empty, where '=' comes first.
        if (eq <= 0)
            continue;
        const QString slot = Slot(section, line.left(eq).toString());
        if (!FValues.contains(slot))
            FValues.insert(slot, Unquote(line.mid(eq + 1).toString()));
    }
}

QString TIniFile::ReadString(const QString &section, const QString &ident, const QString &defaultValue) const
{
    return FValues.value(Slot(section, ident), defaultValue);
}
