// The options dialog on its own: what it shows, what OK writes back, and
// how it answers bad values.
#include "JxOptions.h"
#include "LanguageManager.h"
#include "FormManager.h"
#include "UpDownEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPlainTextEdit>
#include <QAbstractProxyModel>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The dialog is built over the fixture's own members. After OK the tests read those members to see
// what the dialog wrote back, and after Cancel they read them to see that nothing was.
class OptionsFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
    }

    // A dialog on the settings below; its messages land in Messages.
    std::unique_ptr<TOptionsForm> Open()
    {
        // Each call builds a new dialog from the members' current values, so a member changed
        // before Open is what the dialog shows.
        auto form = std::make_unique<TOptionsForm>(TOptionsSettings{ReadOnlyLoad, HorzCharCount, FontName, FontSize,
                                                                    ShowLineNumbers, CompareProgram,
                                                                    CompilerProgram, CompilerConfig, RunInTerminal, CodePage, LibraryFolders},
                                                   Context);
        form->ShowError = [this](const QString &text) { Messages << text; };
        return form;
    }

    // An executable (or, with EXECUTABLE false, a plain) file in the folder.
    QString Program(const char *name, bool executable = true)
    {
        // Both kinds of file hold the same script line, and only the owner's execute flag differs.
        QFile file(Dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        return file.fileName();
    }

    // Types like a user: it selects the whole text, erases it with Backspace and sends TEXT key by
    // key. For a combo box the keys go to its line edit, so FIELD must be a QLineEdit or an
    // editable QComboBox.
    static void TypeInto(QWidget *field, const QString &text)
    {
        auto *edit = qobject_cast<QLineEdit *>(field);
        if (auto *combo = qobject_cast<QComboBox *>(field))
            edit = combo->lineEdit();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    TLanguageManager Languages;
    // Languages is declared first, so it is constructed before the context that receives its
    // address.
    TFormContext Context{QString(), &Languages};
    QTemporaryDir Dir;
    QStringList Messages;
    // These are the values of a first start: read-only loading, 1024 scrollable characters,
    // Courier New at size 10 and Windows-1252.
    bool ReadOnlyLoad = true;
    int32_t HorzCharCount = 1024;
    QString FontName = QStringLiteral("Courier New");
    int32_t FontSize = 10;
    bool ShowLineNumbers = false;
    QString CompareProgram;
    QString CompilerProgram;
    bool CompilerConfig = false;
    bool RunInTerminal = false;
    TTextEncoding CodePage = TTextEncoding::Windows1252;
    QStringList LibraryFolders;
};

TEST_F(OptionsFormTest, FontListOffersOnlyFixedPitchFamilies)
{
    const QStringList families = TOptionsForm::FixedPitchFamilies();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_TRUE(families.contains(QStringLiteral("Liberation Mono")));
    EXPECT_FALSE(families.contains(QStringLiteral("Liberation Sans")));
    EXPECT_FALSE(families.contains(QStringLiteral("Liberation Serif")));
    for (const QString &family : families)
        EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();
    // removeDuplicates returns how many entries it removed, so 0 means each family is listed once.
    EXPECT_EQ(QStringList(families).removeDuplicates(), 0);
}

// Every field is shown from the settings, and OK with nothing edited writes the same values back.
// The compare path points to a file that doesn't exist, yet it is accepted because it wasn't
// edited.
TEST_F(OptionsFormTest, ShowsTheSettingsAndOkKeepsThemWhenNothingChanged)
{
    ReadOnlyLoad = false;
    HorzCharCount = 4000;
    FontSize = 12;
    ShowLineNumbers = true;
    CompareProgram = QStringLiteral("/gone/compare");
    CompilerConfig = true;
    auto form = Open();
    EXPECT_FALSE(form->GeneralReadOnlyCheck->isChecked());
    EXPECT_EQ(form->EditorCharCountUpDown->Value(), 4000);
    // The stored name is shown even when fontconfig only substitutes another face for it.
    EXPECT_EQ(form->EditorFontNameCombo->currentText(), QStringLiteral("Courier New"))
        << "a name fontconfig only maps to another face stays shown";
    EXPECT_EQ(form->EditorFontSizeCombo->currentText(), QStringLiteral("12"));
    // The context starts in English, so item 1 is selected.
    EXPECT_EQ(form->GeneralLanguageCombo->currentIndex(), 1) << "English is the second item";
    EXPECT_TRUE(form->EditorLineNumbersCheck->isChecked());
    EXPECT_EQ(form->GeneralCompareEdit1->text(), QStringLiteral("/gone/compare"));
    EXPECT_TRUE(form->GeneralCompilerCheck1->isChecked());

    form->Button1->click();
    EXPECT_EQ(form->result(), QDialog::Accepted) << "an unchanged path is not questioned";
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_FALSE(ReadOnlyLoad);
    EXPECT_EQ(HorzCharCount, 4000);
    EXPECT_EQ(FontName, QStringLiteral("Courier New"));
    EXPECT_EQ(FontSize, 12);
    EXPECT_TRUE(ShowLineNumbers);
    EXPECT_EQ(CompareProgram, QStringLiteral("/gone/compare"));
    EXPECT_TRUE(CompilerConfig);
}

// Folders are shown one per line. On OK each line is trimmed and empty or whitespace-only lines
// are dropped, so "  /lib/c \n\n\t\n/lib/d" becomes the two folders /lib/c and /lib/d.
TEST_F(OptionsFormTest, LibraryFoldersAreOneALineWithoutBlankLines)
{
    LibraryFolders = {QStringLiteral("/lib/a"), QStringLiteral("/lib/b")};
    auto form = Open();
    EXPECT_EQ(form->GeneralLibraryEdit->toPlainText(), QStringLiteral("/lib/a\n/lib/b"));
    form->GeneralLibraryEdit->setPlainText(QStringLiteral("  /lib/c \n\n\t\n/lib/d"));
    form->Button1->click();
    EXPECT_EQ(LibraryFolders, QStringList({QStringLiteral("/lib/c"), QStringLiteral("/lib/d")}));
}

TEST_F(OptionsFormTest, PickingAnotherFontReplacesTheStoredName)
{
    auto form = Open();
    form->EditorFontNameCombo->setCurrentText(QStringLiteral("Liberation Mono"));
    form->Button1->click();
    EXPECT_EQ(FontName, QStringLiteral("Liberation Mono"));

    // With an empty stored name no item is selected (index -1), and OK keeps the name empty.
    FontName.clear();
    form = Open();
    EXPECT_EQ(form->EditorFontNameCombo->currentIndex(), -1);
    form->Button1->click();
    EXPECT_TRUE(FontName.isEmpty()) << "no name is invented either";
}

// Each text goes into a fresh dialog over size 10. "12pt" gives 12 and " 16 " gives 16. "abc" and
// the empty text keep 10 without a message. 0, -3, 501 and a number too long for an int32_t are
// refused with a message, and the dialog stays open.
TEST_F(OptionsFormTest, FontSizeTextsAndWhatTheyStore)
{
    struct Case {
        const char *typed;
        int32_t stored;   // the size after OK (10 before)
        bool refused;     // a message, the dialog stays open
    };
    const Case cases[] = {
        {"12pt", 12, false}, {" 16 ", 16, false}, {"abc", 10, false}, {"", 10, false},
        {"500", 500, false}, {"0", 10, true},     {"-3", 10, true},   {"501", 10, true},
        {"99999999999999", 10, true},
    };
    for (const Case &c : cases) {
        FontSize = 10;
        Messages.clear();
        auto form = Open();
        TypeInto(form->EditorFontSizeCombo, QString::fromLatin1(c.typed));
        form->Button1->click();
        EXPECT_EQ(FontSize, c.stored) << c.typed;
        EXPECT_EQ(form->result() != QDialog::Accepted, c.refused) << c.typed;
        EXPECT_EQ(Messages.size(), c.refused ? 1 : 0) << c.typed;
        if (c.refused) {
            EXPECT_EQ(Messages.value(0), QStringLiteral("The font size must lie between 1 and 500."));
            // A refused size turns the dialog to the editor sheet, where the size field sits.
            EXPECT_EQ(form->OptionPages->currentWidget(), form->EditorSheet);
        }
    }
}

// The range is 1024 to 30720. A stored 50000 is shown as 30720 and OK stores that without a
// message. A typed 99999 is refused once and the field is reset to 30720, which a second OK then
// accepts.
TEST_F(OptionsFormTest, CharCountComesBackClampedAndATypedOverflowIsReported)
{
    HorzCharCount = 50000;
    auto form = Open();
    EXPECT_EQ(form->EditorCharCountUpDown->text(), QStringLiteral("30720"));
    form->Button1->click();
    EXPECT_EQ(HorzCharCount, 30720) << "a stored count outside the range comes back clamped";
    EXPECT_TRUE(Messages.isEmpty());

    HorzCharCount = 2048;
    form = Open();
    TypeInto(form->EditorCharCountUpDown, QStringLiteral("99999"));
    form->Button1->click();
    EXPECT_NE(form->result(), QDialog::Accepted);
    EXPECT_EQ(HorzCharCount, 2048) << "nothing is applied while a value is refused";
    EXPECT_EQ(Messages, QStringList{"The horizontal scrollable char count must lie between 1024 and 30720."});
    EXPECT_EQ(form->EditorCharCountUpDown->text(), QStringLiteral("30720")) << "the field shows what OK takes";
    form->Button1->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(HorzCharCount, 30720);
}

// The speed button passes the compare title to the chooser hook and puts the returned path in the
// field.
TEST_F(OptionsFormTest, ProgramsComeFromTheChooserOrAreCheckedWhenTyped)
{
    const QString compare = Program("compare");
    const QString plain = Program("notes.txt", false);
    auto form = Open();
    QStringList titles;
    form->ChooseProgram = [&](const QString &title, const QString &) {
        titles << title;
        return compare;
    };
    form->GeneralCompareSpeed1->click();
    EXPECT_EQ(form->GeneralCompareEdit1->text(), compare);
    EXPECT_EQ(titles, QStringList{"File compare program"});

    struct Case {
        QString typed;
        bool refused;
    };
    const Case cases[] = {{plain, true}, {Dir.filePath("missing"), true}, {Dir.path(), true},
                          {QStringLiteral("compare"), true}, {compare, false}, {QString(), false}};
    for (const Case &c : cases) {
        Messages.clear();
        CompilerProgram = QStringLiteral("/old/dcc");
        form = Open();
        form->GeneralCompilerEdit1->setText(c.typed);
        form->Button1->click();
        EXPECT_EQ(form->result() != QDialog::Accepted, c.refused) << c.typed.toStdString();
        EXPECT_EQ(CompilerProgram, c.refused ? QStringLiteral("/old/dcc") : c.typed) << c.typed.toStdString();
        if (c.refused) {
            EXPECT_EQ(Messages, QStringList{QStringLiteral("\"%1\" is not an executable program file.").arg(c.typed)});
            // A refused path turns the dialog to the general sheet that holds the program fields.
            EXPECT_EQ(form->OptionPages->currentWidget(), form->GeneralSheet);
        }
    }
}

// The dialog's proxy model lists only the executable file and the subfolder, and hides the plain
// notes.txt.
TEST_F(OptionsFormTest, ProgramChooserListsFoldersAndExecutableFilesOnly)
{
    Program("compare");
    Program("notes.txt", false);
    QDir(Dir.path()).mkdir(QStringLiteral("tools"));
    QFileDialog dialog;
    TOptionsForm::SetUpProgramDialog(dialog);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("Program files (*)")});
    dialog.setDirectory(Dir.path());

    QAbstractProxyModel *listing = dialog.proxyModel();
    ASSERT_NE(listing, nullptr);
    auto *files = qobject_cast<QFileSystemModel *>(listing->sourceModel());
    ASSERT_NE(files, nullptr);
    // The folder's index is mapped into the proxy, because rows must be counted on the filtered
    // view.
    const QModelIndex folder = listing->mapFromSource(files->index(Dir.path()));
    // The folder is read on a thread of the file system model.
    for (int wait = 0; wait < 100 && listing->rowCount(folder) < 2; ++wait)
        QTest::qWait(50);
    QStringList names;
    // Sorted because the model's row order isn't fixed.
    for (int row = 0; row < listing->rowCount(folder); ++row)
        names << listing->index(row, 0, folder).data().toString();
    names.sort();
    EXPECT_EQ(names, (QStringList{"compare", "tools"}));
}

// German is item 0 and English item 1. Cancel leaves the context's language alone, while OK
// switches it and re-texts the dialog at once. The item names themselves are translated, so item 1
// then reads "Englisch".
TEST_F(OptionsFormTest, LanguageItemsAndTheSwitch)
{
    auto form = Open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(form->GeneralLanguageCombo->itemText(0), QStringLiteral("German"));
    EXPECT_EQ(form->GeneralLanguageCombo->itemText(1), QStringLiteral("English"));
    form->GeneralLanguageCombo->setCurrentIndex(0);
    form->reject();
    EXPECT_EQ(Context.Language(), laEnglish) << "Cancel changes nothing";

    form = Open();
    form->GeneralLanguageCombo->setCurrentIndex(0);
    form->Button1->click();
    EXPECT_EQ(Context.Language(), laGerman);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Optionen")) << "the dialog follows at once";
    EXPECT_EQ(form->EditorCharCountLabel->text(), QStringLiteral("Scrollbare Zeichenanzahl horizontal:"));
    EXPECT_EQ(form->Button2->text(), QStringLiteral("Abbruch"));

    form = Open();
    EXPECT_EQ(form->GeneralLanguageCombo->currentIndex(), 0);
    EXPECT_EQ(form->GeneralLanguageCombo->itemText(1), QStringLiteral("Englisch"));
}

TEST_F(OptionsFormTest, CodePageForOtherFilesOffersTheWindowsPagesAndOkStoresTheChoice)
{
    CodePage = TTextEncoding::Windows1251;
    auto form = Open();
    QComboBox *combo = form->EditorCodePageCombo;
    QStringList numbers;
    for (int i = 0; i < combo->count(); ++i)
        numbers << combo->itemData(i).toString();
    // The item data hold the Windows code page numbers. For example, item 10 is shown as
    // "Shift_JIS (932)", and 936 selects the Gbk encoding below.
    EXPECT_EQ(numbers.join(' '), "1250 1251 1252 1253 1254 1255 1256 1257 1258 874 932 936 949 950");
    EXPECT_EQ(combo->currentText(), "Windows-1251");
    EXPECT_EQ(combo->itemText(10), "Shift_JIS (932)");
    // With the combo as the label's buddy, the label's shortcut focuses the combo.
    EXPECT_EQ(form->EditorCodePageLabel->buddy(), combo);

    combo->setCurrentIndex(combo->findData(936));
    form->Button1->click();
    EXPECT_EQ(CodePage, TTextEncoding::Gbk);

    // A second dialog opens on Gbk. Picking item 0 and then pressing Cancel leaves it unchanged.
    auto cancelled = Open();
    cancelled->EditorCodePageCombo->setCurrentIndex(0);
    cancelled->Button2->click();
    EXPECT_EQ(CodePage, TTextEncoding::Gbk) << "Cancel keeps the page";
}

// One field of each kind is changed, including a size typed key by key. After Cancel every member
// keeps its first-start value.
TEST_F(OptionsFormTest, CancelChangesNothing)
{
    auto form = Open();
    form->GeneralReadOnlyCheck->setChecked(false);
    form->EditorCharCountUpDown->SetValue(9000);
    TypeInto(form->EditorFontSizeCombo, QStringLiteral("20"));
    form->EditorLineNumbersCheck->setChecked(true);
    form->GeneralCompilerCheck1->setChecked(true);
    form->Button2->click();
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_TRUE(ReadOnlyLoad);
    EXPECT_EQ(HorzCharCount, 1024);
    EXPECT_EQ(FontSize, 10);
    EXPECT_FALSE(ShowLineNumbers);
    EXPECT_FALSE(CompilerConfig);
}

} // namespace
