// tolvane-cli string ID [--lang CODE]: the text a language library holds for
// a string id, as the program would get it (same library search).
#include "CliCommands.h"

#include "LanguageManager.h"
#include "ResourceManager.h"

#include <optional>

namespace {

// The code of LANGUAGE in its library's name ("de" of "libwordsde.so").
QString CodeOf(TLanguage language)
{
    return TLanguageManager::LibraryName(language).mid(8).chopped(3);
}

// Only the languages a library is shipped for: asking for any other could
// only ever fail.
std::optional<TLanguage> LanguageOfCode(const QString &code)
{
    for (const TLanguage language : ShippedLanguages) {
        if (CodeOf(language) == code)
            return language;
    }
    return std::nullopt;
}

QString Usage()
{
    QStringList codes;
    for (const TLanguage language : ShippedLanguages)
        codes << CodeOf(language);
    return QStringLiteral("ID [--lang %1]").arg(codes.join(QLatin1Char('|')));
}

int RunString(const QStringList &arguments)
{
    QStringList args = arguments;
    const std::optional<TLanguage> language = LanguageOfCode(CliCommands::TakeOption(args, QStringLiteral("--lang"), QStringLiteral("en")));
    bool ok = false;
    const int32_t id = args.size() == 1 ? args.first().toInt(&ok) : 0;
    if (!ok || !language)
        return CliCommands::UsageError(QStringLiteral("string"));
    TResourceManager resources;
    const QString libraryName = TLanguageManager::LibraryName(*language);
    resources.OpenResourceDll(libraryName);
    if (!resources.IsBound()) {
        CliCommands::Err() << "tolvane-cli: no usable " << libraryName << " in "
                           << TLibraryManager::Candidates(libraryName).join(QStringLiteral(", ")) << Qt::endl;
        return 1;
    }
    const QString text = resources.GetResourceStr(id);
    if (text.isEmpty()) {
        CliCommands::Err() << "tolvane-cli: " << libraryName << " holds no text for " << id << Qt::endl;
        return 1;
    }
    CliCommands::Out() << text << Qt::endl;
    return 0;
}

} // namespace

std::vector<CliCommand> CliCommands::L10nCommands()
{
    return {
        {QStringLiteral("string"), Usage(), &RunString},
    };
}
