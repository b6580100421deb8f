/*
 * Tests start-up and shut-down of the main form against the user settings store and the
 * recent-files file. Each test starts from an empty store with no recent-files file. It builds a
 * TMainForm on a shared TFormContext and runs Startup::StartUp, which reads stored options into
 * form.Settings, the panels and the language, then handles the command-line argument.
 * Startup::ShutDown writes most values back, but some are written only when the form is destroyed,
 * so the store is checked both before and after the form goes away. The last two tests check the
 * line-number option and the recent-files format directly.
 */
#include "AppPaths.h"
#include "FindList.h"
#include "FormManager.h"
#include "JxMain.h"
#include "Startup.h"
#include "WorkspaceSettings.h"
#include "LangStr.h"
#include "ProjectTree.h"
#include "RecentFilesFile.h"
#include "XDockPanel.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

namespace {

// Opens the user-scope store under a fixed organisation and application name; each call makes a
// new QSettings object on the same store.
QSettings Store()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Fernwick"), QStringLiteral("Tolvane"));
}

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing the store and deleting the recent-files file make every test a first run.
        Store().clear();
        QFile::remove(AppPaths::WritableDataFile(RecentFilesFileName));
    }
    TFormContext context{ApplicationRegistryKey};
};

TEST_F(StartupTest, FirstRunGivesTheBuiltInDefaults)
{
    TMainForm form(context);
    Startup::StartUp(form);
    EXPECT_EQ(form.windowTitle(), GetLangStr(20521, QStringLiteral("Kein Projekt")) + QStringLiteral(" - Tolvane 1.0"));
    EXPECT_EQ(form.minimumSize(), QSize(800, 600));
    EXPECT_TRUE(form.ToolBarVisible());
    EXPECT_TRUE(form.ProjectPanel->DockShowing());
    EXPECT_TRUE(form.FindPanel->DockShowing());
    EXPECT_EQ(form.ProjectPanel->DockStatus(), dtDocking);
    EXPECT_EQ(form.FindPanel->DockStatus(), dtDocking);
    EXPECT_EQ(form.ProjectPanel->width(), 231);
    EXPECT_GT(form.FindPanel->height(), 8 * form.FindList->ItemHeight()) << "eight rows of the find list";
    EXPECT_TRUE(form.Settings.ReadOnlyLoad);
    // With nothing stored, HorzCharCount comes out as 1024 and ReadOnlyLoad as true, not the zero
    // and false that ResetProcessSettings puts back.
    EXPECT_EQ(form.Settings.HorzCharCount, 1024);
    EXPECT_EQ(form.Settings.FontName, QStringLiteral("Courier New"));
    EXPECT_EQ(form.Settings.FontSize, 10);
    EXPECT_FALSE(form.Settings.ShowLineNumbers);
    EXPECT_TRUE(form.Settings.CompareProgram.isEmpty());
    EXPECT_TRUE(form.Settings.CompilerProgram.isEmpty());
    EXPECT_FALSE(form.Settings.CompilerConfig);
    EXPECT_TRUE(form.Settings.RecentFiles.isEmpty());
    EXPECT_EQ(context.Language(), laEnglish);
}

TEST_F(StartupTest, StoredValuesAreReadAndDamagedOnesFallBack)
{
    QSettings store = Store();
    store.setValue("1.0/Options/ReadOnlyLoad", 0);
    // 50000 and "huge" count as damaged values, so the checks below expect the defaults 1024 and
    // 10 in their place.
    store.setValue("1.0/Options/HorzCharCount", 50000);
    store.setValue("1.0/Options/FontName", "Liberation Mono");
    store.setValue("1.0/Options/FontSize", "huge");
    store.setValue("1.0/Options/ShowLineNumbers", 1);
    // As the checks below show, DockShow1 governs the tool bar and DockShow3 the find panel;
    // DockShow2 stays unset, so the project panel remains shown.
    store.setValue("1.0/Options/DockShow1", 0);
    store.setValue("1.0/Options/DockShow3", 0);
    store.setValue("1.0/Options/CompareProgram", "/usr/bin/meld");
    store.setValue("1.0/Options/CompilerConfig", 1);
    store.setValue("1.0/Language", 7);
    store.sync();
    TMainForm form(context);
    Startup::StartUp(form);
    EXPECT_FALSE(form.Settings.ReadOnlyLoad);
    EXPECT_EQ(form.Settings.HorzCharCount, 1024);
    EXPECT_EQ(form.Settings.FontName, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(form.Settings.FontSize, 10);
    EXPECT_TRUE(form.Settings.ShowLineNumbers);
    EXPECT_FALSE(form.ToolBarVisible());
    EXPECT_TRUE(form.ProjectPanel->DockShowing());
    EXPECT_FALSE(form.FindPanel->DockShowing());
    EXPECT_EQ(form.Settings.CompareProgram, QStringLiteral("/usr/bin/meld"));
    EXPECT_TRUE(form.Settings.CompilerConfig);
    EXPECT_EQ(context.Language(), laGerman);
}

TEST_F(StartupTest, ShutdownWritesEverythingAndTheDestroyStepComesLast)
{
    auto form = std::make_unique<TMainForm>(context);
    Startup::StartUp(*form);
    form->show();
    // WinNormPosRight is the right edge of the normal position: 20 + 900 = 920.
    form->setGeometry(20, 30, 900, 700);
    form->Settings.FontSize = 14;
    form->Settings.HorzCharCount = 2048;
    form->Settings.CompilerProgram = QStringLiteral("/opt/dcc/dcc32");
    form->FindPanel->SetDockShowing(false);
    form->SetToolBarVisible(false);
    form->Settings.RecentFiles = QStringList{"/src/a.pas", "/src/b.pas"};
    // laGerman is written as the same number that the previous test stored to get laGerman back.
    form->FormManager->SetLanguage(laGerman);
    EXPECT_TRUE(form->close());

    // ShutDown writes the options and panel states, but DockShow1 and the recent-files file appear
    // only once the form is destroyed, which is checked after reset below.
    Startup::ShutDown(*form);
    QSettings store = Store();
    EXPECT_EQ(store.value("1.0/Language").toInt(), 7);
    EXPECT_EQ(store.value("1.0/WinNormPosRight").toInt(), 920);
    EXPECT_EQ(store.value("1.0/Options/FontSize").toInt(), 14);
    EXPECT_EQ(store.value("1.0/Options/HorzCharCount").toInt(), 2048);
    EXPECT_EQ(store.value("1.0/Options/ReadOnlyLoad").toInt(), 1);
    EXPECT_EQ(store.value("1.0/Options/DockShow2").toInt(), 1);
    EXPECT_EQ(store.value("1.0/Options/DockShow3").toInt(), 0);
    EXPECT_EQ(store.value("1.0/Options/CompilerProgram").toString(), QStringLiteral("/opt/dcc/dcc32"));
    EXPECT_FALSE(store.contains("1.0/Options/DockShow1"));
    EXPECT_FALSE(QFile::exists(AppPaths::WritableDataFile(RecentFilesFileName)));

    form.reset();
    // sync rereads the store so the values written by the destructor through another QSettings
    // object become visible.
    store.sync();
    EXPECT_EQ(store.value("1.0/Options/DockShow1").toInt(), 0);
    EXPECT_EQ(RecentFilesFile::Load(AppPaths::WritableDataFile(RecentFilesFileName)),
              (QStringList{"/src/a.pas", "/src/b.pas"}));
}

TEST_F(StartupTest, CommandLineOpensAFileOrAProjectAndNamesAMissingPath)
{
    QTemporaryDir dir;
    const auto write = [&dir](const char *name, const QByteArray &text) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    const QString unit = write("Unit1.pas", "unit Unit1;\r\n");
    const QString project = write("P.DPR", "program P;\r\nuses Unit1 in 'Unit1.pas';\r\n");
    const QString package = write("K.dpk", "package K;\r\n");
    // Neither may block the start or be read without end.
    const QString fifo = dir.filePath("pipe.pas");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = QStringLiteral("/dev/zero");
    // Pages and Project give the expected page count and project file. A unit opens one page, and
    // .DPR and .dpk open as projects whatever the letter case. A folder or an empty argument does
    // nothing. Only a missing or special file produces one not-found error.
    struct Case {
        QString Argument;
        int Pages;
        QString Project;
        QString Error;
    } cases[] = {
        {unit, 1, QString(), QString()},
        {project, 0, project, QString()},
        {package, 0, package, QString()},
        {dir.filePath("missing.pas"), 0, QString(),
         "Die Datei " + dir.filePath("missing.pas") + " wurde nicht gefunden."},
        {dir.path(), 0, QString(), QString()},
        {QString(), 0, QString(), QString()},
        {fifo, 0, QString(), "Die Datei " + fifo + " wurde nicht gefunden."},
        {device, 0, QString(), "Die Datei /dev/zero wurde nicht gefunden."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Argument.toStdString());
        // Each case gets its own form with the argument, and ShowError is replaced before StartUp
        // so errors are collected instead of shown.
        TMainForm form(context, QStringList{c.Argument});
        QStringList errors;
        form.Dialogs.ShowError = [&errors](const QString &text) { errors << text; };
        Startup::StartUp(form);
        EXPECT_EQ(form.PageCount(), c.Pages);
        EXPECT_EQ(form.ProjectTree->ProjectFileName(), c.Project);
        EXPECT_EQ(errors, c.Error.isEmpty() ? QStringList() : QStringList{c.Error});
    }
}

TEST_F(StartupTest, LineNumbersAreStoredBesideTheOtherOptions)
{
    QWidget window;
    const TFormManager manager(&window, context);
    TWorkspaceSettings settings;
    // Each value is written, flipped and read back, so the read must restore what was written; it
    // is stored as 1 or 0.
    for (const bool shown : {true, false}) {
        settings.ShowLineNumbers = shown;
        settings.WriteEditorOptions(manager);
        settings.ShowLineNumbers = !shown;
        settings.ReadEditorOptions(manager);
        EXPECT_EQ(settings.ShowLineNumbers, shown);
        EXPECT_EQ(Store().value("1.0/Options/ShowLineNumbers").toInt(), shown ? 1 : 0);
    }
    // Clearing the store removes the key, so the read that follows finds nothing stored.
    Store().clear();
    settings.ShowLineNumbers = true;
    settings.ReadEditorOptions(manager);
    EXPECT_FALSE(settings.ShowLineNumbers) << "off unless stored";
}

TEST(RecentFilesFileTest, KeepsEveryLineAndWritesCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("files.dat");
    // The non-ASCII name and the duplicate entry check that Save writes UTF-8 and keeps every
    // line.
    const QStringList files{"/home/ä/Unit1.pas", "/tmp/b.dpr", "/tmp/b.dpr"};
    ASSERT_TRUE(RecentFilesFile::Save(path, files));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("/home/\xC3\xA4/Unit1.pas\r\n/tmp/b.dpr\r\n/tmp/b.dpr\r\n"));
    EXPECT_EQ(RecentFilesFile::Load(path), files);
    // A missing file loads as an empty list; saving an empty list still creates the file.
    EXPECT_TRUE(RecentFilesFile::Load(dir.filePath("missing")).isEmpty());
    ASSERT_TRUE(RecentFilesFile::Save(path, {}));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(RecentFilesFile::Load(path).isEmpty());
}

} // namespace
