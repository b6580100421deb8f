// The search dialogs: their options and FindMask, the values and histories
// they keep between uses, the folder they need, and the wait window.
#include "AppPaths.h"
#include "FormContext.h"
#include "JxFind.h"
#include "JxFindInFiles.h"
#include "JxReplace.h"
#include "JxWait.h"
#include "SearchHistory.h"
#include "SearchSettings.h"
#include "TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace {

// Every test starts without stored settings and histories.
class SearchDialogs : public ::testing::Test {
protected:
    // Settings and histories live outside the test process, so each test wipes both first;
    // otherwise values saved by one test would appear in the next.
    void SetUp() override
    {
        QSettings(QLatin1String(AppPaths::OrganizationName), QLatin1String(AppPaths::ApplicationName)).clear();
        QDir(AppPaths::UserDataFolder()).removeRecursively();
    }
    TFormContext context;
};

// Reads a file from the user data folder. A file that cannot be opened reads as <missing>, so a
// failed check shows that instead of an empty value.
QByteArray ReadData(const QString &name)
{
    QFile file(AppPaths::UserDataFolder() + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST_F(SearchDialogs, FindDialogShowsAndRebuildsItsMaskBits)
{
    TSearchSettings settings;
    settings.FindMask = 0x3F3;
    {
        TFindForm form(settings, context);
        form.show();
        EXPECT_TRUE(form.CheckBox1->isChecked() && form.CheckBox2->isChecked());
        EXPECT_TRUE(form.RadioButton1->isChecked());
        form.accept();
    }
    EXPECT_EQ(settings.FindMask, fmMatchCase | fmWholeWords | fmForward) << "OK clears the replace-only bits";

    // The form is built before the mask changes and still shows the new mask, so its controls are
    // filled when it is shown, not when it is built.
    TFindForm form(settings, context);
    settings.FindMask = fmMatchCase; // a hand-edited mask without a direction
    form.show();
    EXPECT_FALSE(form.RadioButton1->isChecked() || form.RadioButton2->isChecked());
    // With neither radio checked no direction bit comes back; OK adds no fmForward of its own.
    form.accept();
    EXPECT_EQ(settings.FindMask, fmMatchCase);
}

// Each option of both dialogs shows its bit of FindMask alone and gives
// back that bit alone; the range and start radios show a clear bit as
// "Ganzer Text" and "Textanfang".
TEST_F(SearchDialogs, EveryOptionShowsAndGivesBackItsOwnMaskBit)
{
    struct TCase {
        int32_t Bit;
        const char *Control;
        bool ReplaceOnly;
    } const cases[] = {{fmMatchCase, "CheckBox1", false},    {fmWholeWords, "CheckBox2", false},
                       {fmRegex, "RegexCheckBox", false},     {fmForward, "RadioButton1", false},
                       {fmBackward, "RadioButton2", false},   {fmConfirm, "CheckBox3", true},
                       {fmSelection, "RadioButton4", true},   {fmFromCursor, "RadioButton5", true}};
    // Sets the mask to one bit and shows the form. Only that bit's control may be checked, besides
    // RadioButton3 and RadioButton6, which stand checked whenever the bit they oppose is clear. OK
    // must then give back the bit alone.
    const auto check = [](TSearchDialog &form, TSearchSettings &settings, const TCase &c) {
        SCOPED_TRACE(c.Control);
        settings.FindMask = c.Bit;
        form.show();
        for (const QAbstractButton *option : form.findChildren<QAbstractButton *>()) {
            // Push buttons show no bit, so only checkable buttons are compared.
            if (!option->isCheckable())
                continue;
            const QString name = option->objectName();
            const bool shown = name == QLatin1String(c.Control)
                            || (name == QLatin1String("RadioButton3") && c.Bit != fmSelection)
                            || (name == QLatin1String("RadioButton6") && c.Bit != fmFromCursor);
            EXPECT_EQ(option->isChecked(), shown) << name.toStdString();
        }
        form.accept();
        EXPECT_EQ(settings.FindMask, c.Bit);
    };
    for (const TCase &c : cases) {
        // Replace-only bits have no control in the find dialog, so those cases run on the replace
        // dialog only. Each run gets its own settings.
        if (!c.ReplaceOnly) {
            TSearchSettings settings;
            TFindForm find(settings, context);
            check(find, settings, c);
        }
        TSearchSettings settings;
        TReplaceForm replace(settings, context);
        check(replace, settings, c);
    }
}

TEST_F(SearchDialogs, ReplaceDialogAfterFindStartsAtTheTextStartWithoutConfirmation)
{
    TSearchSettings settings;
    settings.FindMask = fmForward | fmFromCursor | fmConfirm;
    {
        TFindForm find(settings, context);
        find.show();
        find.ComboBox1->setEditText(QStringLiteral("x"));
        // OK on the find dialog drops fmFromCursor and fmConfirm from the mask, as the replace
        // dialog then shows. The text x it takes is shown again, which is what enables the replace
        // buttons.
        find.accept();
    }
    TReplaceForm form(settings, context);
    form.show();
    EXPECT_TRUE(form.RadioButton6->isChecked());
    EXPECT_FALSE(form.CheckBox3->isChecked());
    EXPECT_TRUE(form.RadioButton3->isChecked());
    form.ComboBox2->setEditText(QStringLiteral("y"));
    form.RadioButton5->setChecked(true);
    // Button2 replaces all: the result is All and the mask gains fmReplaceAll, while fmConfirm
    // stays clear because CheckBox3 was left unchecked.
    form.Button2->click();
    EXPECT_EQ(form.result(), TReplaceForm::All);
    EXPECT_EQ(settings.FindMask, fmForward | fmFromCursor | fmReplaceAll);
    EXPECT_EQ(settings.ReplaceText, QStringLiteral("y"));
}

TEST_F(SearchDialogs, OkNeedsASearchText)
{
    TSearchSettings settings;
    TReplaceForm form(settings, context);
    form.show();
    // With an empty search text both buttons stay disabled. Typing enables them with no further
    // event.
    EXPECT_FALSE(form.Button1->isEnabled());
    EXPECT_FALSE(form.Button2->isEnabled());
    form.ComboBox1->setEditText(QStringLiteral("a"));
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_TRUE(form.Button2->isEnabled());
}

TEST_F(SearchDialogs, ValuesAndHistoriesOutliveTheDialog)
{
    TSearchSettings first;
    {
        TReplaceForm form(first, context);
        form.show();
        form.ComboBox1->setEditText(QStringLiteral("Beta"));
        form.ComboBox2->setEditText(QStringLiteral("Gamma"));
        form.CheckBox2->setChecked(true);
        form.accept();
    }
    TSearchSettings fresh;
    TReplaceForm form(fresh, context);
    // Building the form loads the stored values into FRESH before it is even shown.
    EXPECT_EQ(fresh.FindText, QStringLiteral("Beta"));
    EXPECT_EQ(fresh.ReplaceText, QStringLiteral("Gamma"));
    EXPECT_TRUE(fresh.FindMask & fmWholeWords);
    EXPECT_EQ(form.ComboBox1->itemText(0), QStringLiteral("Beta"));
    // The replace history file holds one line per entry, each ending in CR LF.
    EXPECT_EQ(ReadData(ReplaceHistoryFile), QByteArray("Gamma\r\n"));
}

TEST_F(SearchDialogs, HistoryKeepsTwentyNewestFirstAndReusedEntriesInPlace)
{
    QComboBox combo;
    combo.setEditable(true);
    // 21 entries go into a 20-place history, so e1, the oldest, falls off the end.
    for (int i = 1; i <= 21; ++i) {
        combo.setEditText(QStringLiteral("e%1").arg(i));
        AddToHistory(combo);
    }
    EXPECT_EQ(combo.count(), 20);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("e21"));
    EXPECT_EQ(combo.itemText(19), QStringLiteral("e2")) << "the oldest went";
    combo.setEditText(QStringLiteral("E5"));
    // Matching ignores case: E5 finds e5 and leaves the list, its order and its count unchanged.
    AddToHistory(combo);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("e21")) << "an entry in another case keeps its place";
    EXPECT_EQ(combo.count(), 20);
    combo.setEditText(QString());
    // An empty text is not added.
    AddToHistory(combo);
    EXPECT_EQ(combo.count(), 20);
}

TEST_F(SearchDialogs, HistoryFilesKeepTheirEncoding)
{
    const QString path = AppPaths::WritableDataFile(QStringLiteral("history-test.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file starts with two bytes that mark its encoding; the explicit length keeps the NUL
    // bytes.
    file.write(QByteArray("\xff\xfe" "a\0\r\0\n\0", 8));
    file.close();
    THistoryFile history(QStringLiteral("history-test.dat"));
    QComboBox combo;
    combo.setEditable(true);
    history.Load(combo);
    ASSERT_EQ(combo.count(), 1);
    combo.setEditText(QString::fromUtf8("\xc3\xa4"));
    AddToHistory(combo);
    history.Save(combo);
    // Save keeps that encoding and its leading bytes, writes the new entry first and ends every
    // entry with the same break.
    EXPECT_EQ(ReadData(QStringLiteral("history-test.dat")), QByteArray("\xff\xfe\xe4\0\r\0\n\0a\0\r\0\n\0", 14));
}

TEST_F(SearchDialogs, FindInFilesKeepsItsNineSettings)
{
    TSearchSettings settings;
    {
        TFindInFilesForm form(settings, context);
        form.show();
        // By default the project is searched, so the folder box is disabled and subfolders are on.
        EXPECT_TRUE(form.RadioButton1->isChecked()) << "project search by default";
        EXPECT_FALSE(form.ComboBox3->isEnabled());
        EXPECT_TRUE(form.CheckBox3->isChecked());
        form.ComboBox1->setEditText(QStringLiteral("needle"));
        form.CheckBox1->setChecked(true);
        form.CheckBox2->setChecked(true);
        form.RegexCheckBox->setChecked(true);
        form.RadioButton2->setChecked(true);
        // Checking the folder radio at once enables the folder box and its browse button.
        EXPECT_TRUE(form.ComboBox3->isEnabled() && form.SpeedButton1->isEnabled());
        form.ComboBox2->setEditText(QStringLiteral("*.pas"));
        form.ComboBox3->setEditText(QDir::tempPath());
        form.CheckBox3->setChecked(false);
        form.accept();
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    TSearchSettings fresh;
    // Building the form again reads every value back from storage into FRESH.
    TFindInFilesForm form(fresh, context);
    const TFindInFilesSettings &s = fresh.FindInFiles;
    EXPECT_EQ(s.Text, QStringLiteral("needle"));
    EXPECT_TRUE(s.LowerUpper && s.WholeWords && s.Regex && s.SearchInDirectory);
    EXPECT_FALSE(s.SearchInProject || s.SearchInSubDirectories);
    EXPECT_EQ(s.FileFilters, QStringLiteral("*.pas"));
    EXPECT_EQ(s.Directory, QDir::tempPath());
    EXPECT_EQ(form.ComboBox2->itemText(0), QStringLiteral("*.pas"));
    // The folder used goes into its history file.
    EXPECT_EQ(ReadData(DirectoryHistoryFile), QDir::tempPath().toUtf8() + "\r\n");
}

// In each dialog a regular expression RE2 rejects is named with RE2's
// reason and position, the dialog stays and keeps the values it had; the
// same text as plain text, or a valid expression, closes it.
TEST_F(SearchDialogs, ARejectedRegularExpressionKeepsEachDialogOpen)
{
    // The dialog is passed once as a QDialog and once as its search controls. ShowError is
    // replaced so messages are collected instead of shown, and TAKEN reads the value the dialog
    // stores on a successful OK.
    const auto check = [](QDialog &form, TSearchTextControls &controls, const std::function<QString()> &taken) {
        QStringList errors;
        controls.ShowError = [&](const QString &text) { errors << text; };
        form.show();
        const QString before = taken();
        controls.ComboBox1->setEditText(QStringLiteral("ab[c-"));
        controls.CheckBox2->setChecked(true);
        controls.RegexCheckBox->setChecked(true);
        form.accept();
        EXPECT_EQ(errors, QStringList(QString::fromUtf8("Der regul\xc3\xa4re Ausdruck ist ung\xc3\xbcltig: "
                                                        "missing ]: [c- (Position 3).")));
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(taken(), before) << "nothing taken, so nothing is searched";
        controls.ComboBox1->setEditText(QStringLiteral("ab[c-]"));
        form.accept();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(taken(), QStringLiteral("ab[c-]"));
        // The valid expression brought no second message.
        EXPECT_EQ(errors.size(), 1);
    };
    {
        TSearchSettings settings;
        TFindForm find(settings, context);
        check(find, find, [&] { return settings.FindText; });
        // The find mask holds fmWholeWords and fmRegex from the two boxes, besides the default
        // direction.
        EXPECT_EQ(settings.FindMask, fmForward | fmWholeWords | fmRegex);
    }
    {
        TSearchSettings settings;
        TReplaceForm replace(settings, context);
        check(replace, replace, [&] { return settings.FindText; });
    }
    {
        TSearchSettings settings;
        TFindInFilesForm files(settings, context);
        check(files, files, [&] { return settings.FindInFiles.Text; });
        EXPECT_TRUE(settings.FindInFiles.Regex);
    }
    TSearchSettings settings;
    TFindForm plain(settings, context);
    plain.show();
    // The same text that failed above, now with the regex box cleared.
    plain.ComboBox1->setEditText(QStringLiteral("ab[c-"));
    plain.RegexCheckBox->setChecked(false);
    plain.accept();
    EXPECT_EQ(plain.result(), QDialog::Accepted) << "a plain text is never rejected";
}

TEST_F(SearchDialogs, AFolderSearchNeedsAnExistingFolder)
{
    TSearchSettings settings;
    TFindInFilesForm form(settings, context);
    QStringList asked, errors;
    QString answer;
    // Chooser replaces the folder dialog. It records the caption and start folder and returns
    // ANSWER, where an empty answer means nothing was chosen.
    form.FolderDialog1.Chooser = [&](QWidget *, const QString &caption, const QString &folder) {
        asked << caption + u'|' + folder;
        return answer;
    };
    form.ShowError = [&](const QString &text) { errors << text; };
    form.show();
    form.ComboBox1->setEditText(QStringLiteral("x"));
    form.RadioButton2->setChecked(true);
    form.ComboBox3->setEditText(QString());
    // With the folder radio on and an empty folder box, OK opens the chooser at an empty folder;
    // the empty answer leaves the dialog open.
    form.accept();
    EXPECT_EQ(asked, QStringList(QStringLiteral("In Dateien suchen|")));
    EXPECT_EQ(form.result(), QDialog::Rejected) << "no folder chosen: the dialog stays";
    EXPECT_TRUE(form.isVisible());

    form.ComboBox3->setEditText(QStringLiteral("/no/such/folder"));
    // A folder that does not exist is refused with a message, and the dialog stays open.
    form.accept();
    EXPECT_EQ(errors, QStringList(QStringLiteral("Das Verzeichnis \"/no/such/folder\" existiert nicht.")));
    EXPECT_TRUE(form.isVisible());

    answer = QDir::tempPath();
    // The browse button opens the chooser at the typed folder and puts the answer into the folder
    // box.
    form.SpeedButton1->click();
    EXPECT_EQ(asked.last(), QStringLiteral("In Dateien suchen|/no/such/folder")) << "starts at the folder";
    EXPECT_EQ(form.ComboBox3->currentText(), QDir::tempPath());
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(SearchDialogs, ShortenPathTurnsFoldersIntoDotsFromTheLeft)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Liberation Sans"), 10));
    const QString path = QStringLiteral("/home/user/projects/tolvane/src/Unit1.pas");
    // A width of 10000 leaves the path whole; a trailing slash is removed.
    EXPECT_EQ(ShortenPath(path, 10000, metrics), path);
    EXPECT_EQ(ShortenPath(path + u'/', 10000, metrics), path);
    const int width = metrics.horizontalAdvance(QStringLiteral("/../../projects/tolvane/src/Unit1.pas"));
    // At exactly this width, home and user become two .. entries from the left and the rest stays.
    EXPECT_EQ(ShortenPath(path, width, metrics), QStringLiteral("/../../projects/tolvane/src/Unit1.pas"));
    // At width 1 all five folders become .. while the file name is kept.
    EXPECT_EQ(ShortenPath(path, 1, metrics), QStringLiteral("/../../../../../Unit1.pas")) << "the name stays";
    // A bare name has no folder to replace.
    EXPECT_EQ(ShortenPath(QStringLiteral("Unit1.pas"), 1, metrics), QStringLiteral("Unit1.pas"));
}

TEST_F(SearchDialogs, WaitWindowRunsTheSearchAndCountsInItsCaption)
{
    QTemporaryDir dir;
    // a.pas has three hits (two on its first line, one on its second), b.pas has none, and c.pas
    // cannot be read.
    WriteFile(dir.filePath(QStringLiteral("a.pas")), "x x\nx\n");
    WriteFile(dir.filePath(QStringLiteral("b.pas")), "y\n");
    ASSERT_EQ(symlink("/proc/self/mem", dir.filePath(QStringLiteral("c.pas")).toLocal8Bit().constData()), 0);
    TWaitJob job;
    job.Options.Text = QStringLiteral("x");
    job.Directory = dir.path();
    QStringList list;
    // The callback receives result lines in pieces; LIST gathers them all.
    TWaitForm wait(job, [&](const QStringList &lines) { list += lines; }, context);
    EXPECT_EQ(wait.exec(), QDialog::Accepted);
    EXPECT_TRUE(wait.FindDone());
    EXPECT_EQ(list.size(), 3);
    // The caption counts 1 file with hits out of 2 searched, not counting the skipped c.pas, and 3
    // entries.
    EXPECT_EQ(wait.windowTitle(), QStringLiteral("Gefunden in 1 Dateien von 2 (3 Einträge)"));
    EXPECT_EQ(wait.Label2->text(), QStringLiteral("1 Dateien übersprungen"));
    // Label1 shows c.pas, the last file in the order, shortened to a width of 471.
    EXPECT_EQ(wait.Label1->text(), ShortenPath(dir.filePath(QStringLiteral("c.pas")), 471, wait.Label1->fontMetrics()));
    ASSERT_EQ(wait.SkippedFiles().size(), 1);
    // The skipped entry begins with the file's path.
    EXPECT_TRUE(wait.SkippedFiles().first().startsWith(dir.filePath(QStringLiteral("c.pas"))));
}

TEST_F(SearchDialogs, ClosingTheWaitWindowStopsTheSearchAndKeepsItsLines)
{
    QTemporaryDir dir;
    // Enough files that the search cannot end before the window's first
    // event closes it, however fast the scan.
    constexpr int files = 3000;
    for (int i = 0; i < files; ++i)
        WriteFile(dir.filePath(QStringLiteral("f%1.pas").arg(i, 4, 10, QLatin1Char('0'))), QByteArray(4000, 'x') + "\nhit\n");
    TWaitJob job;
    job.Options.Text = QStringLiteral("hit");
    job.Directory = dir.path();
    // A single worker is used.
    job.Options.Threads = 1;
    QStringList list;
    TWaitForm wait(job, [&](const QStringList &lines) { list += lines; }, context);
    // Closing on the first event after exec starts asks the running search to stop.
    QTimer::singleShot(0, &wait, [&] { wait.close(); });
    EXPECT_EQ(wait.exec(), QDialog::Accepted) << "the window waits for the search to end";
    EXPECT_TRUE(wait.FindDone());
    // Fewer lines than files show that the search was cut short.
    EXPECT_LT(list.size(), files);
    EXPECT_EQ(list.size(), wait.EntryCount());
    // Each file has one hit, so line i must come from file i; the kept lines form an ordered
    // prefix. Four-digit padding makes the names sort in creation order.
    for (int i = 0; i < list.size(); ++i)
        EXPECT_TRUE(list[i].startsWith(dir.filePath(QStringLiteral("f%1.pas").arg(i, 4, 10, QLatin1Char('0')))));
}

} // namespace
