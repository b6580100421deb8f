/*
 * Moves the editor and tool options between the settings object and the form manager's stored
 * options, one key per field. Each Read takes the stored value or a default and rejects damaged
 * numbers, and each Write stores the same keys back.
 */
#include "WorkspaceSettings.h"

#include "FormManager.h"
#include "JxOptions.h"
#include "TextEncoding.h"
#include "ViewHost.h"

#include <algorithm>

TEditorSettings TWorkspaceSettings::EditorSettings() const
{
    // The order must match TEditorSettings' members; ShowLineNumbers is not passed on.
    return {ReadOnlyLoad, HorzCharCount, FontName, FontSize, CodePage};
}

void TWorkspaceSettings::ReadEditorOptions(const TFormManager &manager)
{
    ReadOnlyLoad = manager.ReadOption(QStringLiteral("ReadOnlyLoad"), true);
    const int32_t charCount = manager.ReadOption(QStringLiteral("HorzCharCount"), int32_t{1024});
    // A value outside what the options dialog allows is damaged and reads as the default.
    const bool allowed = charCount >= TOptionsForm::MinCharCount && charCount <= TOptionsForm::MaxCharCount;
    HorzCharCount = allowed ? charCount : 1024;
    // The current members are the defaults, so on a first start the header's initial values stay.
    FontName = manager.ReadOption(QStringLiteral("FontName"), FontName);
    FontSize = manager.ReadOption(QStringLiteral("FontSize"), FontSize);
    ShowLineNumbers = manager.ReadOption(QStringLiteral("ShowLineNumbers"), false);
    // A number that is no code page offered is damaged and reads as the default.
    const int32_t page = manager.ReadOption(QStringLiteral("CodePage"), int32_t(TTextEncoding::Windows1252));
    const std::span<const TTextEncoding> offered = TextEncoding::CodePages();
    const auto found = std::find_if(offered.begin(), offered.end(), [page](TTextEncoding e) { return int(e) == page; });
    CodePage = found == offered.end() ? TTextEncoding::Windows1252 : *found;
}

void TWorkspaceSettings::WriteEditorOptions(const TFormManager &manager) const
{
    manager.WriteOption(QStringLiteral("ReadOnlyLoad"), ReadOnlyLoad);
    manager.WriteOption(QStringLiteral("HorzCharCount"), HorzCharCount);
    manager.WriteOption(QStringLiteral("FontName"), FontName);
    manager.WriteOption(QStringLiteral("FontSize"), FontSize);
    manager.WriteOption(QStringLiteral("ShowLineNumbers"), ShowLineNumbers);
    manager.WriteOption(QStringLiteral("CodePage"), int32_t(CodePage));
}

void TWorkspaceSettings::ReadToolOptions(const TFormManager &manager)
{
    CompareProgram = manager.ReadOption(QStringLiteral("CompareProgram"), QString());
    CompilerProgram = manager.ReadOption(QStringLiteral("CompilerProgram"), QString());
    CompilerConfig = manager.ReadOption(QStringLiteral("CompilerConfig"), false);
    RunInTerminal = manager.ReadOption(QStringLiteral("RunInTerminal"), false);
    // One folder a line, as the options dialog shows them.
    LibraryFolders = manager.ReadOption(QStringLiteral("LibraryFolders"), QString()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TWorkspaceSettings::WriteToolOptions(const TFormManager &manager) const
{
    manager.WriteOption(QStringLiteral("CompareProgram"), CompareProgram);
    manager.WriteOption(QStringLiteral("CompilerProgram"), CompilerProgram);
    manager.WriteOption(QStringLiteral("CompilerConfig"), CompilerConfig);
    manager.WriteOption(QStringLiteral("RunInTerminal"), RunInTerminal);
    // Joined with the same separator that ReadToolOptions splits on.
    manager.WriteOption(QStringLiteral("LibraryFolders"), LibraryFolders.join(QLatin1Char('\n')));
}
