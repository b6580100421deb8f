#include "FileDialogs.h"

#include "LangStr.h"
#include "PathUtils.h"

#include <array>

namespace {

// The save-as filters in order: the word before the description and the
// extension each forces.
struct SaveAsKind {
    const char *word; // nullptr: the text files' own description
    const char *extension;
};
constexpr std::array<SaveAsKind, 6> SaveAsKinds{{
    {"Dpr", ".dpr"}, {"Dpk", ".dpk"}, {"Pas", ".pas"}, {"Dfm", ".dfm"}, {"Fmx", ".fmx"}, {nullptr, ".txt"},
}};

QString Files()
{
    return GetLangStr(20530, QStringLiteral("Dateien"));
}

QString TextFiles()
{
    return GetLangStr(20531, QStringLiteral("Textdateien"));
}

// "DESCRIPTION (*.a *.b)" from the patterns "*.a;*.b".
QString Filter(const QString &description, const QString &patterns)
{
    return description + QStringLiteral(" (") + QString(patterns).replace(QLatin1Char(';'), QLatin1Char(' '))
           + QLatin1Char(')');
}

QString Title(int id, const QString &defaultText, const QString &what)
{
    return FormatLangStr(GetLangStr(id, defaultText), {what});
}

QString FileWord()
{
    return GetLangStr(21602, QStringLiteral("Datei"));
}

// Delphi files of DELPHIPATTERNS, text files and all files.
QStringList OpenFilters(const QString &delphiPatterns)
{
    return {Filter(QStringLiteral("Delphi ") + Files(), delphiPatterns), Filter(TextFiles(), QStringLiteral("*.txt")),
            Filter(GetLangStr(20532, QStringLiteral("Alle Dateien")), QStringLiteral("*"))};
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
    for (const SaveAsKind &kind : SaveAsKinds) {
        const QString pattern = QLatin1Char('*') + QLatin1String(kind.extension);
        const QString description =
            kind.word ? QLatin1String(kind.word) + QLatin1Char(' ') + Files() : TextFiles();
        filters.append(Filter(description, pattern));
    }
    return filters;
}

QString JoinFilters(const QStringList &filters)
{
    return filters.join(QStringLiteral(";;"));
}

QString SaveAsFilterExtension(int number)
{
    if (number < 1 || number > int(SaveAsKinds.size()))
        return {};
    return QLatin1String(SaveAsKinds[number - 1].extension);
}

int SaveAsFilterFor(const QString &caption)
{
    const QString extension = UpperExtension(caption);
    for (int i = 0; i < int(SaveAsKinds.size()); ++i) {
        if (extension == QLatin1String(SaveAsKinds[i].extension).toString().toUpper())
            return i + 1;
    }
    return 0;
}

int SaveAsFilterNumber(const QString &filter)
{
    return int(SaveAsFilters().indexOf(filter)) + 1;
}
