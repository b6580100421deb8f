// The options command end to end: each option changed through the dialog
// reaches the running program, the open pages it may reach, and the
// settings written at shutdown.
#include "FormManager.h"
#include "FormatEdit.h"
#include "JxDual.h"
#include "JxFrame.h"
#include "JxMain.h"
#include "JxNew.h"
#include "JxOptions.h"
#include "JxPopup.h"
#include "ViewSide.h"
#include "Startup.h"
#include "WorkspaceSettings.h"
#include "LanguageManager.h"
#include "UpDownEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The program's user-scope settings. Start clears them and ShutDown writes them, so each case can
// read back exactly what one shutdown stored.
QSettings Store()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Fernwick"), QStringLiteral("Tolvane"));
}

using TDialogStep = std::function<void(TOptionsForm &form)>;

// Each test gets a temporary folder and a fully started main window whose error messages are
// collected in Errors instead of being shown.
class OptionsCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Start();
    }

    void TearDown() override { Stop(); }

    // A fresh program on empty settings, as at a first start.
    void Start()
    {
        // Clearing before construction makes the window start on defaults, such as the 1024
        // characters and font size 10 that later checks expect before any change.
        Store().clear();
        Languages = std::make_unique<TLanguageManager>();
        Context = std::make_unique<TFormContext>(ApplicationRegistryKey, Languages.get());
        Form = std::make_unique<TMainForm>(*Context);
        Startup::StartUp(*Form);
        // This is set only after StartUp, so messages raised during startup don't reach Errors.
        Form->Dialogs.ShowError = [this](const QString &text) { Errors << text; };
    }

    void Stop()
    {
        // Objects are destroyed in reverse order of creation. The window was built on the context,
        // and the context on the language manager's pointer.
        Form.reset();
        Context.reset();
        Languages.reset();
    }

    // Writes a two-line Pascal unit with CRLF endings into the folder, opens it through the window
    // and returns the page that is current afterwards.
    TEditFrame *OpenPage(const char *name)
    {
        QFile file(Dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("unit U;\r\nend.\r\n");
        file.close();
        Form->OpenFileByName(file.fileName());
        return Form->CurrentFrame;
    }

    // Writes a shell-script file with owner execute permission, which the options dialog accepts
    // as a program, and returns its full path.
    QString Program(const char *name)
    {
        QFile file(Dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.setPermissions(file.permissions() | QFile::ExeOwner);
        return file.fileName();
    }

    // Runs the command as the user does: STEP changes the dialog, then OK.
    void RunOptions(const TDialogStep &step)
    {
        // Replaces the dialog hook. The step edits the form, OK is clicked, and the hook returns
        // whether the dialog accepted, so a refused value leaves the window's settings unchanged.
        Form->Dialogs.Options = [&step](TOptionsForm &form) {
            step(form);
            form.Button1->click();
            return form.result() == QDialog::Accepted;
        };
        // Triggering the menu action runs the user's own command, including how the new settings
        // reach pages that are already open.
        Form->Action(QStringLiteral("OptionsAction1"))->trigger();
    }

    QTemporaryDir Dir;
    std::unique_ptr<TLanguageManager> Languages;
    std::unique_ptr<TFormContext> Context;
    std::unique_ptr<TMainForm> Form;
    QStringList Errors;
};

// One option's row. It holds the dialog change, a check on the window's settings, checks on a page
// opened before and after the change, and the key and text expected in the store after shutdown.
struct TOptionCase {
    const char *what;
    TDialogStep change;
    std::function<bool()> program;                   // the running program's setting
    std::function<bool(TFormatEdit &)> openPage;     // the page open before
    std::function<bool(TFormatEdit &)> laterPage;    // a page opened after
    const char *storedName;                          // below "1.0/"
    QString stored;
};

TEST_F(OptionsCommandTest, EachOptionReachesProgramPagesAndStore)
{
    const QString compare = Program("compare");
    const QString compiler = Program("dcc");
    // Options that don't affect the editor pass both page checks unconditionally.
    const auto any = [](TFormatEdit &) { return true; };
    // Some options reach only later pages. With read-only load switched off, the page opened
    // before stays read-only while the later one opens writable. The page opened before keeps 1024
    // characters while the later one gets 4096. Font and line numbers reach both pages.
    const TOptionCase cases[] = {
        {"read-only load", [](TOptionsForm &f) { f.GeneralReadOnlyCheck->setChecked(false); },
         [this] { return !Form->Settings.ReadOnlyLoad; }, [](TFormatEdit &m) { return m.ReadOnly(); },
         [](TFormatEdit &m) { return !m.ReadOnly(); }, "Options/ReadOnlyLoad", "0"},
        {"character count", [](TOptionsForm &f) { f.EditorCharCountUpDown->SetValue(4096); },
         [this] { return Form->Settings.HorzCharCount == 4096; }, [](TFormatEdit &m) { return m.CharCount() == 1024; },
         [](TFormatEdit &m) { return m.CharCount() == 4096; }, "Options/HorzCharCount", "4096"},
        {"font name", [](TOptionsForm &f) { f.EditorFontNameCombo->setCurrentText("Liberation Mono"); },
         [this] { return Form->Settings.FontName == "Liberation Mono"; },
         [](TFormatEdit &m) { return m.font().family() == "Liberation Mono"; },
         [](TFormatEdit &m) { return m.font().family() == "Liberation Mono"; }, "Options/FontName",
         "Liberation Mono"},
        {"font size", [](TOptionsForm &f) { f.EditorFontSizeCombo->setCurrentText("14"); },
         [this] { return Form->Settings.FontSize == 14; }, [](TFormatEdit &m) { return m.font().pointSize() == 14; },
         [](TFormatEdit &m) { return m.font().pointSize() == 14; }, "Options/FontSize", "14"},
        {"line numbers", [](TOptionsForm &f) { f.EditorLineNumbersCheck->setChecked(true); },
         [this] { return Form->Settings.ShowLineNumbers; }, [](TFormatEdit &m) { return m.ShowLineNumbers(); },
         [](TFormatEdit &m) { return m.ShowLineNumbers(); }, "Options/ShowLineNumbers", "1"},
        {"compare program", [&](TOptionsForm &f) { f.GeneralCompareEdit1->setText(compare); },
         [&] { return Form->Settings.CompareProgram == compare; }, any, any, "Options/CompareProgram", compare},
        {"compiler program", [&](TOptionsForm &f) { f.GeneralCompilerEdit1->setText(compiler); },
         [&] { return Form->Settings.CompilerProgram == compiler; }, any, any, "Options/CompilerProgram", compiler},
        {"compiler configuration", [](TOptionsForm &f) { f.GeneralCompilerCheck1->setChecked(true); },
         [this] { return Form->Settings.CompilerConfig; }, any, any, "Options/CompilerConfig", "1"},
        {"language", [](TOptionsForm &f) { f.GeneralLanguageCombo->setCurrentIndex(0); },
         [this] { return Context->Language() == laGerman; }, any, any, "Language", "7"},
    };
    // Each case restarts the program on cleared settings, so one option's change can't carry into
    // the next.
    for (const TOptionCase &c : cases) {
        SCOPED_TRACE(c.what);
        Stop();
        Start();
        TEditFrame *open = OpenPage("open.pas");
        RunOptions(c.change);
        EXPECT_TRUE(c.program());
        EXPECT_TRUE(c.openPage(*open->Editor));
        EXPECT_TRUE(c.laterPage(*OpenPage("later.pas")->Editor));
        EXPECT_TRUE(Errors.isEmpty());
        // Keys sit below the "1.0/" group. For example, "1.0/Options/FontSize" reads back "14",
        // and German is stored as "7".
        Startup::ShutDown(*Form);
        EXPECT_EQ(Store().value(QStringLiteral("1.0/") + QLatin1String(c.storedName)).toString(), c.stored);
    }
}

// One of each window kind is open before the switch: a second form, Qt's message box and file
// dialog, the dual view and a popup view. This shows that open windows are re-texted, not only new
// ones.
TEST_F(OptionsCommandTest, LanguageSwitchReTextsEveryOpenWindow)
{
    TNewForm other(*Context, Form.get());
    other.show();
    EXPECT_EQ(other.windowTitle(), QStringLiteral("New"));
    // Qt's own dialogs take their texts from Qt's translations.
    QMessageBox box(QMessageBox::Question, ApplicationTitle, QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No,
                    Form.get());
    box.show();
    QFileDialog files(Form.get());
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    // Reads the file dialog's label by object name, which exists because DontUseNativeDialog makes
    // Qt build its own widgets.
    const auto lookIn = [&files] { return files.findChild<QLabel *>(QStringLiteral("lookInLabel"))->text(); };
    TDualForm dual(Form->ViewHost(), Form.get());
    dual.show();
    OpenPage("open.pas");
    Form->Action(QStringLiteral("PopupFileAction1"))->trigger();
    ASSERT_EQ(Form->PopupForms.size(), 1);
    TPopupForm &popup = *Form->PopupForms.first();
    // Typing marks the popup's page changed, which is why its title ends with an asterisk.
    popup.Editor->SetSelText(QStringLiteral("x"));
    // Files open read-only; the mode panels name the other mode too.
    dual.Side1->Readonly->trigger();
    popup.Side1->Readonly->trigger();
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
    EXPECT_EQ(lookIn(), QStringLiteral("Look in:"));
    EXPECT_EQ(dual.windowTitle(), QStringLiteral("Dual-View"));
    EXPECT_EQ(dual.PanelText(2), QStringLiteral("Insert"));
    EXPECT_EQ(popup.windowTitle(), QStringLiteral("Popup-View - open.pas*"));

    QString dialogTitle;
    RunOptions([&](TOptionsForm &form) {
        form.GeneralLanguageCombo->setCurrentIndex(0);
        // Connecting inside the step captures the dialog's title at the moment the language change
        // is signalled, before the dialog goes away.
        QObject::connect(form.FormManager, &TFormManager::LanguageChange, &form,
                         [&] { dialogTitle = form.windowTitle(); });
    });
    // German is item 0 of the language combo. After OK, the window's actions and menus, the other
    // forms and Qt's own dialogs all show German texts.
    EXPECT_EQ(dialogTitle, QStringLiteral("Optionen"));
    EXPECT_EQ(Form->Action(QStringLiteral("NewAction1"))->text(), QStringLiteral("Neu"));
    EXPECT_EQ(Form->menuBar()->actions().value(0)->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(other.windowTitle(), QStringLiteral("Neu"));
    EXPECT_EQ(other.CancelButton->text(), QStringLiteral("Abbruch"));
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    EXPECT_EQ(lookIn(), QStringLiteral("Suchen in:"));
    EXPECT_EQ(dual.windowTitle(), QStringLiteral("Dual-Anzeige"));
    EXPECT_EQ(dual.PanelText(2), QStringLiteral("Einfügen"));
    EXPECT_EQ(popup.windowTitle(), QStringLiteral("Popup-Anzeige - open.pas*"));
    EXPECT_EQ(popup.PanelText(1), QStringLiteral("Einfügen"));

    // Item 1 switches back, and each checked text returns to its English form.
    RunOptions([](TOptionsForm &form) { form.GeneralLanguageCombo->setCurrentIndex(1); });
    EXPECT_EQ(Form->Action(QStringLiteral("NewAction1"))->text(), QStringLiteral("New"));
    EXPECT_EQ(other.windowTitle(), QStringLiteral("New"));
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
    EXPECT_EQ(lookIn(), QStringLiteral("Look in:"));
    EXPECT_EQ(dual.windowTitle(), QStringLiteral("Dual-View"));
    EXPECT_EQ(popup.windowTitle(), QStringLiteral("Popup-View - open.pas*"));
    // The popup still holds the unsaved "x". CloseUnasked closes it before the fixture destroys
    // the window.
    popup.CloseUnasked();
}

// Two edits land in one dialog. Size 20 is valid, but the compiler path names a file without
// execute permission, so OK is refused and neither value is applied.
TEST_F(OptionsCommandTest, RefusedValuesReachTheMessageAndChangeNothing)
{
    TEditFrame *page = OpenPage("open.pas");
    const QString plain = Dir.filePath("open.pas");
    RunOptions([&](TOptionsForm &form) {
        form.EditorFontSizeCombo->setCurrentText(QStringLiteral("20"));
        form.GeneralCompilerEdit1->setText(plain);
    });
    // Only the path is reported, and the message reaches the window's ShowError hook.
    EXPECT_EQ(Errors, QStringList{QStringLiteral("\"%1\" is not an executable program file.").arg(plain)});
    EXPECT_EQ(Form->Settings.FontSize, 10);
    EXPECT_EQ(page->Editor->font().pointSize(), 10);
    EXPECT_TRUE(Form->Settings.CompilerProgram.isEmpty());

    Errors.clear();
    // A text without digits, such as "groß", is accepted silently and leaves the size at 10.
    RunOptions([](TOptionsForm &form) { form.EditorFontSizeCombo->setCurrentText(QStringLiteral("groß")); });
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(Form->Settings.FontSize, 10) << "a size without digits keeps the previous one";
    EXPECT_EQ(page->Editor->font().pointSize(), 10);
}

} // namespace
