// Tab in the program's dialogs: it visits the controls in the order the
// dialog shows them, top to bottom and left to right, and what is typed
// after a Tab lands in the field that follows on screen.
#include "JxEdit.h"
#include "FormContext.h"
#include "JxFind.h"
#include "JxFindInFiles.h"
#include "JxGotoLine.h"
#include "JxNew.h"
#include "JxOptions.h"
#include "WorkspaceSettings.h"
#include "JxReplace.h"
#include "SearchSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The named control FOCUS belongs to: itself, or the control it is part of
// (the edit field of a spin box, the bar of a tab widget). A radio button
// stands for its group: Tab visits one button of a group, the arrow keys
// the others.
QString ControlName(const QWidget *focus)
{
    if (qobject_cast<const QRadioButton *>(focus))
        focus = focus->parentWidget();
    for (const QWidget *w = focus; w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    }
    return QStringLiteral("<none>");
}

// Shows DIALOG active with the focus on the control named FIRST, then
// presses Tab as often as EXPECTED has names and gives the control that
// has the focus after each press.
QStringList TabChain(QDialog &dialog, const QString &first, qsizetype presses)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto *start = dialog.findChild<QWidget *>(first);
    EXPECT_NE(start, nullptr) << first.toStdString();
    if (!start)
        return {};
    start->setFocus(Qt::TabFocusReason);
    QStringList chain;
    for (qsizetype i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        chain << ControlName(QApplication::focusWidget());
    }
    return chain;
}

struct TDialogCase {
    const char *what;
    std::function<std::unique_ptr<QDialog>()> make;
    const char *first;
    QStringList chain; // after each Tab, back round to FIRST
};

class DialogTabOrderTest : public ::testing::Test {
protected:
    TFormContext Context;
    TSearchSettings Search;
    TWorkspaceSettings Settings = [] {
        TWorkspaceSettings settings;
        settings.HorzCharCount = 1024;
        settings.FontName = QStringLiteral("Liberation Mono");
        return settings;
    }();

    std::unique_ptr<TOptionsForm> Options(int page)
    {
        auto form = std::make_unique<TOptionsForm>(OptionsSettingsOf(Settings), Context);
        form->OptionPages->setCurrentIndex(page);
        return form;
    }
};

TEST_F(DialogTabOrderTest, TabFollowsTheVisualOrder)
{
    // A search text, so that the buttons that need one take part.
    Search.FindText = QStringLiteral("x");
    Search.FindMask = fmForward;
    const TDialogCase cases[] = {
        {"find", [&] { return std::make_unique<TFindForm>(Search, Context); }, "ComboBox1",
         {"CheckBox1", "CheckBox2", "RegexCheckBox", "GroupBox2", "Button1", "Button2", "ComboBox1"}},
        {"replace: the replacement follows the search text",
         [&] { return std::make_unique<TReplaceForm>(Search, Context); }, "ComboBox1",
         {"ComboBox2", "CheckBox1", "CheckBox2", "RegexCheckBox", "CheckBox3", "GroupBox2", "GroupBox3", "GroupBox4",
          "Button1", "Button2", "Button3", "ComboBox1"}},
        {"find in files",
         [&] {
             auto form = std::make_unique<TFindInFilesForm>(Search, Context);
             // A folder search, so that its controls take part.
             Search.FindInFiles.Text = QStringLiteral("x");
             Search.FindInFiles.SearchInProject = false;
             Search.FindInFiles.SearchInDirectory = true;
             return form;
         },
         "ComboBox1",
         {"CheckBox1", "CheckBox2", "RegexCheckBox", "GroupBox2", "ComboBox2", "ComboBox3", "SpeedButton1",
          "CheckBox3", "Button1", "Button2", "ComboBox1"}},
        {"options, first page", [&] { return Options(0); }, "PageControl1",
         {"GeneralReadOnlyCheck", "GeneralLanguageCombo", "GeneralCompareEdit1", "GeneralCompareSpeed1",
          "GeneralCompilerEdit1", "GeneralCompilerSpeed1", "GeneralCompilerCheck1", "RunInTerminalCheck", "GeneralLibraryEdit", "Button1", "Button2",
          "PageControl1"}},
        {"options, editor page", [&] { return Options(1); }, "PageControl1",
         {"EditorCharCountUpDown", "EditorFontNameCombo", "EditorFontSizeCombo", "EditorCodePageCombo", "EditorLineNumbersCheck", "Button1",
          "Button2", "PageControl1"}},
        {"new",
         [&] {
             auto form = std::make_unique<TNewForm>(Context);
             form->ListView1->setCurrentRow(0);
             return form;
         },
         "ListView1", {"OkButton", "CancelButton", "ListView1"}},
        // Tab in the text field types a tab, as in any text editor.
        {"configuration file", [&] { return std::make_unique<TEditForm>(Context); }, "OkButton",
         {"CancelButton", "Memo1", "Memo1"}},
        {"go to line", [&] { return std::make_unique<TGotoLineForm>(3, 10, Context); }, "LineEdit1",
         {"OkButton", "CancelButton", "LineEdit1"}},
    };
    for (const TDialogCase &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<QDialog> dialog = c.make();
        EXPECT_EQ(TabChain(*dialog, QLatin1String(c.first), c.chain.size()).join(u' ').toStdString(),
                  c.chain.join(u' ').toStdString());
    }
}

// What the user types after one Tab from the search text is the
// replacement, so "Alles Ersetzen" replaces rather than deletes.
TEST_F(DialogTabOrderTest, TextTypedAfterTabIsTheReplacement)
{
    Search.FindMask = fmForward;
    TReplaceForm form(Search, Context);
    TabChain(form, QStringLiteral("ComboBox1"), 0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("old"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("new"));
    form.Button2->click();
    EXPECT_EQ(Search.FindText, QStringLiteral("old"));
    EXPECT_EQ(Search.ReplaceText, QStringLiteral("new"));
    EXPECT_TRUE(Search.FindMask & fmReplaceAll);
}

} // namespace
