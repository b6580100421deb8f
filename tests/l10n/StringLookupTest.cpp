// The text lookup: libraries found only by absolute path in the provided
// folders, defaults whenever a library has nothing (or something unsafe),
// and placeholders filled without a printf-style formatter.
#include "LangStr.h"
#include "LanguageManager.h"

#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The absolute path of a library built beside the test binary; LoadedPath is compared against
// exactly this string.
QString BuiltLibrary(const char *name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

TEST(StringLookupTest, EnglishLibraryIsFoundBesideTheProgram)
{
    // GetLangStr is a free function, yet it answers from the library this manager loaded, so which
    // table it reads depends on the manager that exists at the time.
    TLanguageManager languages;
    EXPECT_EQ(languages.ResourceManager().LibraryManager().LoadedPath(), BuiltLibrary("libwordsen.so"));
    EXPECT_EQ(GetLangStr(21310, QStringLiteral("Suche beendet.")), QStringLiteral("Find finished."));
    EXPECT_EQ(GetLangStr(20500, QStringLiteral("\"%s\" wurde geändert. Speichern?")),
              QStringLiteral("\"%s\" has changed. Save?"));
    // Not in the table: the German default stays.
    EXPECT_EQ(GetLangStr(21451, QStringLiteral("Seiten")), QStringLiteral("Seiten"));
}

TEST(StringLookupTest, TextWithOtherPlaceholdersThanTheDefaultIsRefused)
{
    TLanguageManager languages;
    struct Case {
        int32_t id;
        const char *defaultText;
        const char *expected;
    };
    // A library text replaces the default only when both carry the same placeholders in the same
    // order; otherwise the default is kept, so arguments built for the default never meet a text
    // expecting others. An empty default has nothing to compare and takes the library text.
    const Case cases[] = {
        {20500, "\"%s\" wurde geändert.", "\"%s\" has changed. Save?"},
        {20500, "Datei wurde geändert.", "Datei wurde geändert."},           // library adds %s
        {21417, "Gefunden in %d Dateien von %d", "Found in %d files of %d"},
        {21417, "Gefunden in %d Dateien", "Gefunden in %d Dateien"},         // one %d more
        {21417, "Gefunden: %s von %d", "Gefunden: %s von %d"},               // order differs
        {10203, "Ansicht: %d %%", "View size: %d %%"},
        {10203, "Ansicht: %d", "Ansicht: %d"},                               // library adds %%
        {21802, "", "Dual-View with %s"},                                   // no default to compare
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetLangStr(c.id, QString::fromUtf8(c.defaultText)), QString::fromUtf8(c.expected)) << c.defaultText;
}

TEST(StringLookupTest, EveryLookupGivesItsDefaultWithoutALibrary)
{
    // Before any manager exists no library is bound, so every lookup returns its default.
    const int32_t ids[] = {1001, 20500, 21310, 21853};
    for (int32_t id : ids)
        EXPECT_EQ(GetLangStr(id, QStringLiteral("Vorgabe")), QStringLiteral("Vorgabe"));
    TLanguageManager languages;
    languages.SetLanguage(laFrench); // no French library is built
    // A failed switch leaves nothing bound, not the English library loaded before it.
    EXPECT_FALSE(languages.ResourceManager().IsBound());
    for (int32_t id : ids)
        EXPECT_EQ(GetLangStr(id, QStringLiteral("Vorgabe")), QStringLiteral("Vorgabe"));
    // A null default with no library comes back null.
    EXPECT_EQ(GetLangStr(1001, QString()), QString());
}

TEST(StringLookupTest, SwitchingLanguageReloadsOnlyOnChange)
{
    TLanguageManager languages;
    int changes = 0;
    QObject::connect(&languages, &TLanguageManager::Changed, [&changes] { ++changes; });
    // Setting the language already in use emits nothing; each real switch emits Changed once.
    languages.SetLanguage(laEnglish);
    EXPECT_EQ(changes, 0);
    languages.SetLanguage(laGerman);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(languages.Language(), laGerman);
    EXPECT_EQ(GetLangStr(21310, QStringLiteral("x")), QStringLiteral("Suche beendet."));
    EXPECT_EQ(GetLangStr(1002, QStringLiteral("Abbruch")), QStringLiteral("Abbruch"));
    // An empty default accepts any text, so this shows the German library really is in use, and
    // switching back gives the English one.
    EXPECT_EQ(GetLangStr(21366, QString()), QStringLiteral("Ganzer Text"));
    languages.SetLanguage(laEnglish);
    EXPECT_EQ(GetLangStr(21366, QString()), QStringLiteral("Complete text"));
}

TEST(StringLookupTest, QtsOwnTextsFollowTheLanguage)
{
    TLanguageManager languages;
    struct Case {
        TLanguage Language;
        QStringList Buttons;
    } cases[] = {
        {laGerman, {"&Ja", "&Nein", "Abbrechen"}},
        {laEnglish, {"&Yes", "&No", "Cancel"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.Language));
        // The box is built after each switch, and its standard buttons must already carry that
        // language's texts.
        languages.SetLanguage(c.Language);
        QMessageBox box(QMessageBox::Question, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        const QStringList buttons{box.button(QMessageBox::Yes)->text(), box.button(QMessageBox::No)->text(),
                                  box.button(QMessageBox::Cancel)->text()};
        EXPECT_EQ(buttons, c.Buttons);
    }
}

TEST(StringLookupTest, LibraryInTheUserFolderComesFirst)
{
    // The German library copied under the English name into the writable data folder is loaded
    // instead of the program folder's, as the German answer to 21310 proves.
    const QString planted = AppPaths::WritableDataFile(QStringLiteral("libwordsen.so"));
    ASSERT_TRUE(QFile::copy(BuiltLibrary("libwordsde.so"), planted));
    {
        TLanguageManager languages;
        EXPECT_EQ(languages.ResourceManager().LibraryManager().LoadedPath(), planted);
        EXPECT_EQ(GetLangStr(21310, QStringLiteral("x")), QStringLiteral("Suche beendet."));
    }
    // The manager was destroyed at the end of the block above, before the copy is removed.
    QFile::remove(planted);
}

TEST(StringLookupTest, UnloadableFileInTheUserFolderFallsBackToTheProgramFolder)
{
    QFile planted(AppPaths::WritableDataFile(QStringLiteral("libwordsen.so")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    // A file that is not a library sits in the user folder; loading it fails and the program
    // folder's English library is used instead.
    planted.write("not a library");
    planted.close();
    {
        TLanguageManager languages;
        EXPECT_EQ(languages.ResourceManager().LibraryManager().LoadedPath(), BuiltLibrary("libwordsen.so"));
        EXPECT_EQ(GetLangStr(21310, QStringLiteral("x")), QStringLiteral("Find finished."));
    }
    planted.remove();
}

TEST(StringLookupTest, LibraryInTheWorkingFolderIsNeverLoaded)
{
    QTemporaryDir folder;
    // The German library copied under the French name into a temporary folder that is then made
    // current.
    ASSERT_TRUE(QFile::copy(BuiltLibrary("libwordsde.so"), folder.filePath(QStringLiteral("libwordsfr.so"))));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    TResourceManager resources;
    // A bare name and a ./ relative name must both stay unbound though the file exists in the
    // current folder.
    resources.OpenResourceDll(QStringLiteral("libwordsfr.so"));
    EXPECT_FALSE(resources.IsBound());
    resources.OpenResourceDll(QStringLiteral("./libwordsfr.so"));
    EXPECT_FALSE(resources.IsBound());
    // Restored so later tests do not run inside the temporary folder, which is deleted when folder
    // goes out of scope.
    QDir::setCurrent(previous);
}

TEST(StringLookupTest, LibraryManagerReportsEachFailure)
{
    TLibraryManager library;
    // Seeded with a non-null pointer so the test can see a failed lookup reset it.
    QFunctionPointer address = reinterpret_cast<QFunctionPointer>(&BuiltLibrary);
    EXPECT_FALSE(library.GetProcAddr("GetResStr", address));
    EXPECT_EQ(address, nullptr);
    // As asserted here: 1 for a lookup before any library is set, 2 when loading fails, 3 when the
    // export is absent; a success clears the error and its text.
    EXPECT_EQ(library.ErrorNumber(), 1);
    library.SetDllName(QStringLiteral("libwordsxx.so"));
    EXPECT_EQ(library.ErrorNumber(), 2);
    EXPECT_FALSE(library.IsLoaded());
    library.SetDllName(BuiltLibrary("libwordsen.so"));
    EXPECT_FALSE(library.Error());
    EXPECT_FALSE(library.GetProcAddr("NoSuchExport", address));
    EXPECT_EQ(library.ErrorNumber(), 3);
    EXPECT_TRUE(library.GetProcAddr("GetResStr", address));
    EXPECT_NE(address, nullptr);
    EXPECT_EQ(library.GetLastError(), QString());
    // An empty name leaves no library loaded.
    library.SetDllName(QString());
    EXPECT_FALSE(library.IsLoaded());
}

TEST(StringLookupTest, LibraryWithoutTheExportCountsAsNone)
{
    TResourceManager resources;
    // A real shared library without GetResStr: it loads but counts as unbound and answers every id
    // with a null string.
    resources.OpenResourceDll(QStringLiteral("/lib/x86_64-linux-gnu/libm.so.6"));
    if (!resources.LibraryManager().IsLoaded())
        GTEST_SKIP() << "no libm at the expected path";
    EXPECT_FALSE(resources.IsBound());
    EXPECT_EQ(resources.GetResourceStr(1001), QString());
}

TEST(LangStrPlaceholders, ListsEveryPercentPair)
{
    // Each percent sign takes the next character with it, so %% is one pair; a percent sign at the
    // very end yields just %, as in 100% and %x%.
    EXPECT_EQ(LangStrPlaceholders(QStringLiteral("View size: %d %%")), (QStringList{"%d", "%%"}));
    EXPECT_EQ(LangStrPlaceholders(QStringLiteral("%s for %s (Build %s)")), (QStringList{"%s", "%s", "%s"}));
    EXPECT_EQ(LangStrPlaceholders(QStringLiteral("100%")), QStringList{"%"});
    EXPECT_EQ(LangStrPlaceholders(QStringLiteral("%x%")), (QStringList{"%x", "%"}));
    EXPECT_TRUE(LangStrPlaceholders(QStringLiteral("plain")).isEmpty());
}

TEST(FormatLangStr, FillsOnlyKnownPlaceholders)
{
    struct Case {
        const char *text;
        QStringList args;
        const char *expected;
    };
    // Placeholders are filled by position: %s and %d take the next argument as plain text, %%
    // becomes one percent sign, any other pair stays as written; Found in %d files of %d with 3
    // and 10 gives Found in 3 files of 10.
    const Case cases[] = {
        {"\"%s\" has changed. Save?", {"a.pas"}, "\"a.pas\" has changed. Save?"},
        {"Found in %d files of %d", {"3", "10"}, "Found in 3 files of 10"},
        {"View size: %d %%", {"75"}, "View size: 75 %"},
        {"%s and %s", {"one"}, "one and "},          // missing arguments stay empty
        {"%s", {"%s%d"}, "%s%d"},                   // arguments are never read as formats
        {"%n%x 100%", {"unused"}, "%n%x 100%"},      // unknown pairs stay literal
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatLangStr(QString::fromUtf8(c.text), c.args), QString::fromUtf8(c.expected)) << c.text;
}

} // namespace

namespace {

TEST(LanguageLibraryName, OneFilePerLanguageEnglishForTheRest)
{
    // Each language maps to libwords plus a two-letter suffix; values outside the enum, such as 8
    // or -1, get the English file.
    const std::pair<TLanguage, const char *> table[] = {
        {laEnglish, "libwordsen.so"}, {laGerman, "libwordsde.so"}, {laFrench, "libwordsfr.so"},
        {laItalian, "libwordsit.so"}, {laSpanish, "libwordses.so"}, {laRussian, "libwordsru.so"},
        {laJapanese, "libwordsja.so"}, {laChinese, "libwordszh.so"},
        {static_cast<TLanguage>(8), "libwordsen.so"}, {static_cast<TLanguage>(-1), "libwordsen.so"},
    };
    for (const auto &[language, name] : table)
        EXPECT_EQ(TLanguageManager::LibraryName(language), QLatin1String(name)) << int(language);
}

} // namespace
