/*
 * Builds the titles and filter lists of the file dialogs from the string table, with German
 * defaults, and maps a save-as answer back to a file name. The save-as filters follow SaveAsKinds
 * in order and end with "all files", so numbers 1 to 10 name a kind and 11 names "all files".
 * SaveAsPreset picks the filter to show first, SaveAsFilterNumber recovers the number of the
 * filter chosen, and SaveAsFileName adds that kind's extension to a name typed without one.
 */
#include "FileDialogs.h"

#include "LangStr.h"
#include "PathUtils.h"

#include <array>

namespace {

// The save-as kinds in order: the description's string id and German
// default, and the patterns, the first of which names the extension a bare
// name takes.
struct SaveAsKind {
    // The string table id of the description; the description is the default used when the table
    // has no entry.
    int id;
    const char *description;
    const char *patterns;
};
constexpr std::array<SaveAsKind, 10> SaveAsKinds{{
    {20570, "Pascal-Units", "*.pas"},
    {20571, "Delphi-Projekte", "*.dpr"},
    {20572, "Delphi-Packages", "*.dpk"},
    {20573, "Formulare", "*.dfm;*.fmx"},
    {20574, "Include-Dateien", "*.inc"},
    {20575, "HTML-Dateien", "*.html;*.htm"},
    {20576, "CSS-Dateien", "*.css"},
    {20577, "PHP-Dateien", "*.php"},
    {20578, "JavaScript-Dateien", "*.js"},
    {20531, "Textdateien", "*.txt"},
}};

// The extensions of KIND, with their dots.
QStringList KindExtensions(const SaveAsKind &kind)
{
    // Each pattern loses its leading "*": "*.dfm;*.fmx" gives ".dfm" and ".fmx".
    QStringList extensions = QString::fromLatin1(kind.patterns).split(QLatin1Char(';'));
    for (QString &extension : extensions)
        extension.remove(0, 1);
    return extensions;
}

QString Files()
{
    return GetLangStr(20530, QStringLiteral("Dateien"));
}

QString TextFiles()
{
    return GetLangStr(20531, QStringLiteral("Textdateien"));
}

QString AllFiles()
{
    return GetLangStr(20532, QStringLiteral("Alle Dateien"));
}

// "DESCRIPTION (*.a *.b)" from the patterns "*.a;*.b".
QString Filter(const QString &description, const QString &patterns)
{
    // "Formulare" with "*.dfm;*.fmx" gives "Formulare (*.dfm *.fmx)".
    return description + QStringLiteral(" (") + QString(patterns).replace(QLatin1Char(';'), QLatin1Char(' '))
           + QLatin1Char(')');
}

QString Title(int id, const QString &defaultText, const QString &what)
{
    // WHAT fills the %s of the looked-up title: "%s öffnen" with "Datei" gives "Datei öffnen".
    return FormatLangStr(GetLangStr(id, defaultText), {what});
}

QString FileWord()
{
    return GetLangStr(21602, QStringLiteral("Datei"));
}

// Delphi files of DELPHIPATTERNS, text files and all files.
QStringList OpenFilters(const QString &delphiPatterns)
{
    // Three filters in this order: the Delphi files of DELPHIPATTERNS, "*.txt", then "*" for all
    // files.
    return {Filter(QStringLiteral("Delphi ") + Files(), delphiPatterns), Filter(TextFiles(), QStringLiteral("*.txt")),
            Filter(AllFiles(), QStringLiteral("*"))};
}

} // namespace

QString OpenFileTitle()
{
    return Title(20501, QStringLiteral("%s öffnen"), FileWord());
}

QStringList OpenFileFilters()
{
    return OpenFilters(QStringLiteral("*.pas;*.dfm;*.fmx"));
}

QStringList ViewOpenFilters()
{
    return OpenFilters(QStringLiteral("*.dpr;*.dpk;*.pas;*.dfm;*.fmx"));
}

QString OpenProjectTitle()
{
    return Title(20501, QStringLiteral("%s öffnen"), GetLangStr(21601, QStringLiteral("Projekt")));
}

QStringList OpenProjectFilters()
{
    return {Filter(QStringLiteral("Delphi-") + GetLangStr(20525, QStringLiteral("Projekt")),
                   QStringLiteral("*.dpr;*.dpk"))};
}

QString SaveAsTitle()
{
    return Title(20502, QStringLiteral("%s speichern unter"), FileWord());
}

QStringList SaveAsFilters()
{
    QStringList filters;
    for (const SaveAsKind &kind : SaveAsKinds)
        filters.append(Filter(GetLangStr(kind.id, QString::fromUtf8(kind.description)), QLatin1String(kind.patterns)));
    filters.append(Filter(AllFiles(), QStringLiteral("*")));
    return filters;
}

int SaveAsAllFilesFilter()
{
    // Ten kinds put "all files" at number 11.
    return int(SaveAsKinds.size()) + 1;
}

QString JoinFilters(const QStringList &filters)
{
    return filters.join(QStringLiteral(";;"));
}

QString SaveAsFilterExtension(int number)
{
    if (number < 1 || number > int(SaveAsKinds.size()))
        return {};
    // Kind 4, "*.dfm;*.fmx", gives ".dfm", the first of its patterns.
    return KindExtensions(SaveAsKinds[number - 1]).first();
}

int SaveAsPreset(const QString &name, int last)
{
    const QString extension = UpperExtension(name);
    for (int i = 0; i < int(SaveAsKinds.size()); ++i) {
        // The upper-case extension is compared without case against the kind's lower-case ones:
        // "Main.DFM" finds kind 4; an empty extension finds none and falls through to LAST.
        if (!extension.isEmpty() && KindExtensions(SaveAsKinds[i]).contains(extension, Qt::CaseInsensitive))
            return i + 1;
    }
    // A LAST outside 1 to 11, such as 0, falls back to "all files".
    return last >= 1 && last <= SaveAsAllFilesFilter() ? last : SaveAsAllFilesFilter();
}

int SaveAsFilterNumber(const QString &filter)
{
    // Compares against filters built afresh, so FILTER must match what the dialog was given; a
    // filter not found gives -1 + 1 = 0.
    return int(SaveAsFilters().indexOf(filter)) + 1;
}

QString SaveAsFileName(const QString &typed, int number)
{
    // "Unit1" under filter 1 becomes "Unit1.pas"; under "all files" or 0 the extension is empty
    // and the name stays "Unit1".
    return FileExtension(typed).isEmpty() ? typed + SaveAsFilterExtension(number) : typed;
}
