/*
 * Loads and saves the find-in-files settings as TFormManager options, one key per field, all
 * beginning with "FindInFiles". Read and Write use the same nine keys, so a field that is written
 * comes back into the same field when read.
 */
#include "SearchSettings.h"

#include "FormManager.h"

void TFindInFilesSettings::Read(const TFormManager &Manager)
{
    // A default-constructed object supplies every fallback. A key missing from the store therefore
    // gives its field the initial value from the header (for example SearchInProject true), not
    // the value the object held before Read.
    const TFindInFilesSettings defaults;
    Text = Manager.ReadOption(QStringLiteral("FindInFilesText"), defaults.Text);
    LowerUpper = Manager.ReadOption(QStringLiteral("FindInFilesLowerUpper"), defaults.LowerUpper);
    WholeWords = Manager.ReadOption(QStringLiteral("FindInFilesWholeWords"), defaults.WholeWords);
    Regex = Manager.ReadOption(QStringLiteral("FindInFilesRegex"), defaults.Regex);
    SearchInProject = Manager.ReadOption(QStringLiteral("FindInFilesSearchInProject"), defaults.SearchInProject);
    SearchInDirectory = Manager.ReadOption(QStringLiteral("FindInFilesSearchInDirectory"), defaults.SearchInDirectory);
    FileFilters = Manager.ReadOption(QStringLiteral("FindInFilesFileFilters"), defaults.FileFilters);
    Directory = Manager.ReadOption(QStringLiteral("FindInFilesDirectory"), defaults.Directory);
    SearchInSubDirectories =
        Manager.ReadOption(QStringLiteral("FindInFilesSearchInSubDirectories"), defaults.SearchInSubDirectories);
}

void TFindInFilesSettings::Write(const TFormManager &Manager) const
{
    // Every field is written whatever its value. The keys must match Read's one for one, or a
    // setting would be saved under one name and looked up under another.
    Manager.WriteOption(QStringLiteral("FindInFilesText"), Text);
    Manager.WriteOption(QStringLiteral("FindInFilesLowerUpper"), LowerUpper);
    Manager.WriteOption(QStringLiteral("FindInFilesWholeWords"), WholeWords);
    Manager.WriteOption(QStringLiteral("FindInFilesRegex"), Regex);
    Manager.WriteOption(QStringLiteral("FindInFilesSearchInProject"), SearchInProject);
    Manager.WriteOption(QStringLiteral("FindInFilesSearchInDirectory"), SearchInDirectory);
    Manager.WriteOption(QStringLiteral("FindInFilesFileFilters"), FileFilters);
    Manager.WriteOption(QStringLiteral("FindInFilesDirectory"), Directory);
    Manager.WriteOption(QStringLiteral("FindInFilesSearchInSubDirectories"), SearchInSubDirectories);
}
