// tolvane-cli string ID [--lang CODE]: the text a language library holds for
// a string id, as the program would get it (same library search).
#include "CliCommands.h"

#include "LanguageManager.h"
#include "ResourceManager.h"

#include <optional>

namespace {

std::optional<TLanguage> LanguageOfCode(const QString &code)
{
    for (int index = 0; index < LanguageCount; ++index) {
        const auto language = static_cast<TLanguage>(index);
        if (TLanguageManager::LibraryName(language) == QStringLiteral("libwords%1.so").arg(code))
            return language;
    }
    return std::nullopt;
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

const bool registered = CliCommands::Add({QStringLiteral("string"), QStringLiteral("ID [--lang en|de|fr|it|es|ru|ja|zh]"), &RunString});

} // namespace
