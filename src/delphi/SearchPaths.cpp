/*
 * Reads a project's search path settings from the files beside it. ReadProjectSearchPath tries the
 * .cfg, .dof and .dproj siblings in turn and hands each file's text to its reader, which turns it
 * into raw entries through SplitEntries. Each entry then goes through ResolveEntry, which puts in
 * environment variables and rejects forms no folder can take, and then through
 * FindFolderIgnoringCase. Found folders are kept once each; anything else is kept once in
 * Unresolved, as written.
 */
#include "SearchPaths.h"

#include "IndexFiles.h"
#include "PathUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Project files beside a project are small; anything larger is no such file.
constexpr qint64 MaxSettingsFileSize = 16 * 1024 * 1024;

// Strips one pair of quotes around the whole value and around each entry, and drops empty entries:
// "a; ;b" in quotes gives a and b.
QStringList SplitEntries(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    QStringList entries;
    for (QString entry : value.split(QLatin1Char(';'))) {
        entry = entry.trimmed();
        if (entry.size() >= 2 && entry.startsWith(QLatin1Char('"')) && entry.endsWith(QLatin1Char('"')))
            entry = entry.mid(1, entry.size() - 2);
        if (!entry.isEmpty())
            entries.append(entry);
    }
    return entries;
}

bool ReadText(const QString &path, QString &text)
{
    QFile file(path);
    // An empty path (no settings file was found) fails here before any open is tried; a file over
    // the size cap is refused as not being a settings file.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > MaxSettingsFileSize)
        return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

// ENTRY as a folder path, with environment variables put in for $(NAME);
// empty when it cannot name a folder on this system.
QString ResolveEntry(const QString &projectFolder, QString entry)
{
    static const QRegularExpression macro(QStringLiteral("\\$\\(([A-Za-z_][A-Za-z0-9_]*)\\)"));
    // Each pass replaces the first $(NAME) and then searches again from the start; a variable that
    // is unset or empty makes the whole entry unresolved. With HOME=/home/u, "$(HOME)/lib" becomes
    // "/home/u/lib".
    for (QRegularExpressionMatch match = macro.match(entry); match.hasMatch(); match = macro.match(entry)) {
        const QString value = qEnvironmentVariable(match.captured(1).toLocal8Bit().constData());
        if (value.isEmpty())
            return {};
        entry.replace(match.capturedStart(), match.capturedLength(), value);
    }
    entry.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Anything still holding '$' (a Free Pascal macro), '*' (a wildcard) or ':' (a drive letter,
    // as in "C:/lib") cannot name a folder here.
    if (entry.contains(QLatin1Char('$')) || entry.contains(QLatin1Char('*')) || entry.contains(QLatin1Char(':')))
        return {};
    // A relative entry is joined to the project folder; an entry starting with '/' is used as it
    // is.
    return entry.startsWith(QLatin1Char('/')) ? entry : AppendBackslash(projectFolder) + entry;
}

} // namespace

QStringList SearchPathFromCfg(const QString &text)
{
    QStringList entries;
    for (const QString &raw : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const QString line = raw.trimmed();
        // Free Pascal's "-Un", "-Ur" and "-Us" are unit switches, no paths.
        if (line.size() == 3 && line.startsWith(QLatin1String("-U")) && QStringLiteral("nrs").contains(line[2]))
            continue;
        // The value follows the switch with no space, so "-Fu../lib;src" gives "../lib" and "src";
        // the break stops after the first matching switch.
        for (const char *option : {"-Fu", "-Fi", "-U", "-I"}) {
            if (line.startsWith(QLatin1String(option))) {
                entries += SplitEntries(line.mid(qsizetype(qstrlen(option))));
                break;
            }
        }
    }
    return entries;
}

QStringList SearchPathFromDof(const QString &text)
{
    QStringList entries;
    for (const QString &raw : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const QString line = raw.trimmed();
        // "SearchPath=" is 11 characters long and is matched in any letter case; the line's
        // section is not checked.
        if (line.startsWith(QLatin1String("SearchPath="), Qt::CaseInsensitive))
            entries += SplitEntries(line.mid(11));
    }
    return entries;
}

QStringList SearchPathFromDproj(const QString &text)
{
    QStringList entries;
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        // Only start elements are checked, and each setting's text is read with its child elements
        // skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("DCC_UnitSearchPath") || name == QLatin1String("DCC_IncludePath")) {
            for (const QString &entry : SplitEntries(xml.readElementText(QXmlStreamReader::SkipChildElements))) {
                // The inherited value of the same setting adds nothing here.
                if (!entry.startsWith(QLatin1String("$(DCC_")))
                    entries.append(entry);
            }
        }
    }
    return entries;
}

TProjectSearchPath ReadProjectSearchPath(const QString &projectFile,
                                         const std::function<QString(const QString &)> &findFile)
{
    const QString folder = ParentFolder(projectFile);
    const std::pair<const char *, QStringList (*)(const QString &)> readers[] = {
        {".cfg", &SearchPathFromCfg}, {".dof", &SearchPathFromDof}, {".dproj", &SearchPathFromDproj}};
    TProjectSearchPath path;
    for (const auto &[extension, reader] : readers) {
        const QString candidate = ChangeExtension(projectFile, QLatin1String(extension));
        // The exact sibling name is tried first and findFile only when that file is missing; when
        // neither finds a file, the empty name makes ReadText fail and the extension is skipped.
        const QString file = QFileInfo(candidate).isFile() ? candidate : (findFile ? findFile(candidate) : QString());
        QString text;
        if (!ReadText(file, text))
            continue;
        for (const QString &entry : reader(text)) {
            const QString resolved = ResolveEntry(folder, entry);
            const QString found = resolved.isEmpty() ? QString() : FindFolderIgnoringCase(resolved);
            // An entry that resolves to a path on which no folder exists also counts as unresolved
            // and is recorded once, in its written form.
            if (found.isEmpty()) {
                if (!path.Unresolved.contains(entry))
                    path.Unresolved.append(entry);
            } else if (!path.Folders.contains(found)) {
                path.Folders.append(found);
            }
        }
    }
    return path;
}
