// The form manager with real libraries: a window whose texts follow the
// language, the managers of one context, user levels and run-time entries.
#include "FormManager.h"
#include "LanguageManager.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Each widget is created with a parent, so the parent deletes it. Its object name is the key the
// manager's table is matched against.
template <typename T, typename P>
T *Named(P *parent, const char *name)
{
    T *object = new T(parent);
    object->setObjectName(QLatin1String(name));
    return object;
}

// A dialog as a window's code builds it: German texts, then the table.
struct FindWindow {
    // Members initialise in declaration order: the context first, the form before its children,
    // and the manager last, so every named control exists when Build runs Loaded.
    explicit FindWindow(TFormContext &context) : context(context) { Build(); }

    TFormContext &context;
    // Destroying the form destroys every widget created under it.
    std::unique_ptr<QDialog> form = std::make_unique<QDialog>();
    QLabel *label1 = Named<QLabel>(form.get(), "Label1");
    QLabel *label2 = Named<QLabel>(form.get(), "Label2");
    QLabel *label3 = Named<QLabel>(form.get(), "Label3");
    QPushButton *button2 = Named<QPushButton>(form.get(), "Button2");
    QGroupBox *groupBox1 = Named<QGroupBox>(form.get(), "GroupBox1");
    QRadioButton *radioButton1 = Named<QRadioButton>(groupBox1, "RadioButton1");
    QCheckBox *checkBox1 = Named<QCheckBox>(form.get(), "CheckBox1");
    QComboBox *comboBox1 = Named<QComboBox>(form.get(), "GeneralLanguageCombo");
    QListWidget *listBox1 = Named<QListWidget>(form.get(), "ListBox1");
    QAction *closePage = Named<QAction>(form.get(), "ClosePageAction1");
    QMenu *file1 = Named<QMenu>(form.get(), "File1");
    QToolButton *speedButton1 = Named<QToolButton>(form.get(), "SpeedButton1");
    QTabWidget *pages = Named<QTabWidget>(form.get(), "PageControl1");
    QWidget *generalSheet = Named<QWidget>(pages, "GeneralSheet");
    QTreeWidget *listView1 = Named<QTreeWidget>(form.get(), "ListView1");
    TFormManager *manager = new TFormManager(form.get(), context);

    void Build()
    {
        form->setObjectName(QStringLiteral("FindForm"));
        form->setWindowTitle(QStringLiteral("Suchen"));
        label1->setText(QStringLiteral("Suche nach:"));
        label2->setText(QStringLiteral("ohne Id"));
        label3->setText(QStringLiteral("Seiten"));
        button2->setText(QStringLiteral("&Abbruch"));
        groupBox1->setTitle(QStringLiteral("Optionen"));
        radioButton1->setText(QStringLiteral("Vorwärts"));
        checkBox1->setText(QStringLiteral("Groß-/Kleinschreibung"));
        comboBox1->addItems({"Deutsch", "Englisch", "Drittes"});
        // Index 1 is set here so the tests can check that retranslating the items keeps the
        // current selection.
        comboBox1->setCurrentIndex(1);
        listBox1->addItems({"eins", "zwei"});
        closePage->setText(QStringLiteral("Seite schließen"));
        file1->setTitle(QStringLiteral("&Datei"));
        speedButton1->setText(QStringLiteral("Nur Lesen"));
        pages->addTab(generalSheet, QStringLiteral("Allgemein"));
        listView1->setHeaderLabels({"Optionen", "Allgemein"});
        // Rows are name, tab, id, tab, level. Id 0 leaves Label2's own text in every language.
        // "broken line" is malformed, yet Strings() still returns it.
        manager->SetStrings({
            "FindForm\t21300\tSimpleUser", "Label1\t21301\tSimpleUser", "Label2\t0\tSimpleUser",
            "Label3\t21451\tSimpleUser", "Button2\t1002\tSimpleUser", "GroupBox1\t21302\tSimpleUser",
            "RadioButton1\t21306\tSimpleUser", "CheckBox1\t21303\tSimpleUser",
            "GeneralLanguageCombo\t21665\tSimpleUser", "ListBox1\t21304\tSimpleUser",
            "ClosePageAction1\t20015\tSimpleUser", "File1\t20000\tSimpleUser",
            "SpeedButton1\t20033\tSimpleUser", "GeneralSheet\t21651\tSimpleUser",
            "ListView1\t21650\tSimpleUser", "broken line",
        });
        // After Loaded the texts are already English, as the tests expect, so Loaded applies the
        // language the context currently holds.
        manager->Loaded();
    }

    // The order here matches EnglishTexts and GermanTexts. The QAction gives both its text and its
    // tooltip, and the tool button likewise.
    QStringList Texts() const
    {
        return {form->windowTitle(), label1->text(), label2->text(), label3->text(), button2->text(),
                groupBox1->title(), radioButton1->text(), checkBox1->text(),
                comboBox1->itemText(0), comboBox1->itemText(1), comboBox1->itemText(2),
                listBox1->item(0)->text(), closePage->text(), closePage->toolTip(), file1->title(),
                speedButton1->text(), speedButton1->toolTip(), pages->tabText(0),
                listView1->headerItem()->text(0), listView1->headerItem()->text(1)};
    }
};

// The third combo item becomes empty, and the QAction's tooltip equals its text in English but
// reads "Schließen" in German.
const QStringList EnglishTexts = {
    "Find", "Find text:", "ohne Id", "Seiten", "Cancel", "Options", "Forward", "Upper-/Lower",
    "German", "English", "", "eins", "Close page", "Close page", "&File", "Read only", "Read only",
    "General", "Options", "General"};
const QStringList GermanTexts = {
    "Suchen", "Suche nach:", "ohne Id", "Seiten", "Abbruch", "Optionen", "Vorwärts",
    "Groß-/Kleinschreibung", "Deutsch", "Englisch", "", "eins", "Seite schließen", "Schließen",
    "&Datei", "Nur Lesen", "Nur Lesen", "Allgemein", "Optionen", "Allgemein"};

// Each test gets a fresh language manager and context, so a language set in one test does not
// carry into the next.
class FormManagerTest : public ::testing::Test {
protected:
    TLanguageManager languages;
    TFormContext context{QString(), &languages};
};

// Switching away and back restores the exact English texts and keeps the combo selection.
// LanguageChange fires once per SetLanguage.
TEST_F(FormManagerTest, WindowTextsSwitchFromEnglishToGermanAndBack)
{
    FindWindow window(context);
    int changes = 0;
    QObject::connect(window.manager, &TFormManager::LanguageChange, [&changes] { ++changes; });
    EXPECT_EQ(window.Texts(), EnglishTexts);
    EXPECT_EQ(window.comboBox1->currentIndex(), 1);
    window.manager->SetLanguage(laGerman);
    EXPECT_EQ(window.Texts(), GermanTexts);
    window.manager->SetLanguage(laEnglish);
    EXPECT_EQ(window.Texts(), EnglishTexts);
    EXPECT_EQ(window.comboBox1->currentIndex(), 1);
    EXPECT_EQ(changes, 2);
}

// Setting the language already in force still overwrites text changed by hand, and still emits
// LanguageChange once.
TEST_F(FormManagerTest, SameLanguageStillReappliesAndNotifies)
{
    FindWindow window(context);
    int changes = 0;
    QObject::connect(window.manager, &TFormManager::LanguageChange, [&changes] { ++changes; });
    window.label1->setText(QStringLiteral("changed by hand"));
    window.manager->SetLanguage(laEnglish);
    EXPECT_EQ(window.label1->text(), QStringLiteral("Find text:"));
    EXPECT_EQ(changes, 1);
}

// A language without a library leaves open windows as they were. A window built afterwards keeps
// its built-in German texts, none taken from the table: "&Abbruch" keeps its ampersand and the
// tool button's tooltip stays empty.
TEST_F(FormManagerTest, MissingLibraryKeepsOpenWindowsAndLeavesNewOnesGerman)
{
    FindWindow before(context);
    before.manager->SetLanguage(laFrench); // no French library exists
    EXPECT_EQ(before.Texts(), EnglishTexts);
    FindWindow after(context);
    const QStringList builtIn = {
        "Suchen", "Suche nach:", "ohne Id", "Seiten", "&Abbruch", "Optionen", "Vorwärts",
        "Groß-/Kleinschreibung", "Deutsch", "Englisch", "Drittes", "eins", "Seite schließen",
        "Seite schließen", "&Datei", "Nur Lesen", "", "Allgemein", "Optionen", "Allgemein"};
    EXPECT_EQ(after.Texts(), builtIn);
}

// SetLanguage on one manager reaches every manager of the context in creation order. A manager
// whose window a handler deleted is skipped, and after first.reset() only third is notified.
TEST_F(FormManagerTest, ChangesReachTheManagersInCreationOrder)
{
    QStringList order;
    auto first = std::make_unique<FindWindow>(context);
    auto second = std::make_unique<FindWindow>(context);
    auto third = std::make_unique<FindWindow>(context);
    QPointer<QDialog> secondForm = second->form.get();
    QObject::connect(first->manager, &TFormManager::LanguageChange, [&] {
        order << "first";
        second.reset(); // a handler may close a later window
    });
    QObject::connect(third->manager, &TFormManager::LanguageChange, [&] { order << "third"; });
    third->manager->SetLanguage(laGerman);
    EXPECT_EQ(order, (QStringList{"first", "third"}));
    // The QPointer turning null shows the second window was really destroyed during the
    // notification.
    EXPECT_TRUE(secondForm.isNull());
    EXPECT_EQ(first->Texts(), GermanTexts);
    first.reset();
    third->manager->SetLanguage(laEnglish);
    EXPECT_EQ(order.last(), QStringLiteral("third"));
    EXPECT_EQ(third->Texts(), EnglishTexts);
}

TEST_F(FormManagerTest, UserLevelsEnableControls)
{
    FindWindow window(context);
    // CheckBox1 is already in the table, so this entry is ignored. DelCtrl matches without regard
    // to case and removes the table row, so the next AddCtrl takes effect.
    window.manager->AddCtrl(QStringLiteral("CheckBox1"), 21303, ulAdmin); // first entry wins
    window.manager->DelCtrl(QStringLiteral("checkbox1"));
    window.manager->AddCtrl(QStringLiteral("CheckBox1"), 21303, ulAdmin);
    window.manager->AddCtrl(QStringLiteral("File1"), 20000, ulAdmin);
    // CurrentUserLevel is the shared global level; as a simple user it fails any control needing
    // ulAdmin.
    EXPECT_EQ(CurrentUserLevel, ulSimpleUser) << "nobody is an administrator";
    EXPECT_FALSE(window.checkBox1->isEnabled());
    EXPECT_TRUE(window.label1->isEnabled());
    // File1 also needs ulAdmin, but menus are left enabled.
    EXPECT_TRUE(window.file1->isEnabled()) << "menus keep their state";
    EXPECT_FALSE(window.manager->IsCtrlEnabled(QStringLiteral("CheckBox1")));
    EXPECT_TRUE(window.manager->IsCtrlEnabled(QStringLiteral("Label1")));
    // A name with no table entry counts as not enabled.
    EXPECT_FALSE(window.manager->IsCtrlEnabled(QStringLiteral("Nothing")));

    window.checkBox1->setEnabled(true);
    QList<std::pair<QWidget *, bool>> reported;
    QObject::connect(window.manager, &TFormManager::LevelChange,
                     [&reported](QWidget *control, bool enabled) { reported.append({control, enabled}); });
    // With a LevelChange handler connected, SetCtrlLevels reports each control and its state to
    // the handler instead of enabling or disabling the control itself.
    window.manager->SetCtrlLevels();
    EXPECT_TRUE(window.checkBox1->isEnabled()) << "a connected LevelChange takes over";
    EXPECT_TRUE(reported.contains(std::make_pair<QWidget *, bool>(window.checkBox1, false)));
}

// AddCtrl at run time applies the text at once, and lookups ignore case. After DelCtrl the id
// reads -1 and the level ulAdmin.
TEST_F(FormManagerTest, RunTimeEntriesAndQueries)
{
    FindWindow window(context);
    auto *extra = Named<QLabel>(window.form.get(), "Extra1");
    window.manager->AddCtrl(QStringLiteral("Extra1"), 21310, ulSimpleUser);
    EXPECT_EQ(extra->text(), QStringLiteral("Find finished."));
    EXPECT_EQ(window.manager->GetCtrlResID(QStringLiteral("EXTRA1")), 21310);
    EXPECT_EQ(window.manager->GetCtrlUserLevel(QStringLiteral("Extra1")), ulSimpleUser);
    window.manager->DelCtrl(QStringLiteral("Extra1"));
    EXPECT_EQ(window.manager->GetCtrlResID(QStringLiteral("Extra1")), -1);
    EXPECT_EQ(window.manager->GetCtrlUserLevel(QStringLiteral("Extra1")), ulAdmin);
    EXPECT_TRUE(window.manager->Strings().contains(QStringLiteral("broken line")));
}

// The frame's own manager translates its Label1 through the shared context, while the window's
// manager leaves that nested Label1 alone.
TEST_F(FormManagerTest, EmbeddedFrameWithItsOwnManagerIsLeftToIt)
{
    FindWindow window(context);
    auto *frame = Named<QWidget>(window.form.get(), "Frame1");
    auto *frameLabel = Named<QLabel>(frame, "Label1");
    frameLabel->setText(QStringLiteral("Rahmen"));
    auto *frameManager = new TFormManager(frame, context);
    frameManager->SetStrings({"Label1\t21310\tSimpleUser"});
    frameManager->Loaded();
    window.manager->SetLanguage(laEnglish);
    EXPECT_EQ(frameLabel->text(), QStringLiteral("Find finished."));
    EXPECT_EQ(window.label1->text(), QStringLiteral("Find text:"));
    EXPECT_EQ(frame->windowTitle(), QString()) << "a frame has no caption to set";
}

} // namespace
