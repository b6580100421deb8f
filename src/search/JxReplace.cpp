/*
 * Builds the replace dialog on top of TSearchDialog, adding a replacement combo with its own
 * history, a confirmation option and two radio groups for the range and the starting point. Three
 * buttons close it with Accepted, All or Rejected. ShowValues fills the controls from the shared
 * settings, and TakeValues adds the replacement text and ORs this dialog's bits into FindMask
 * after the base class has taken its values. The replacement text is read through FormManager when
 * the dialog is created and written back when it is destroyed.
 */
#include "JxReplace.h"

#include "DialogParts.h"
#include "FormManager.h"
#include "FormTable.h"
#include "SearchHistory.h"
#include "SearchSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TReplaceForm::TReplaceForm(TSearchSettings &Settings, TFormContext &Context, QWidget *Parent)
    : TSearchDialog(Settings, Context, QStringLiteral("ReplaceForm"), Parent), FReplaceHistory(ReplaceHistoryFile)
{
    setWindowTitle(QStringLiteral("Ersetzen"));
    Label2 = NamedControl<QLabel>(this, "Label2", "Ersetzen durch:");
    ComboBox2 = NewHistoryCombo(this, "ComboBox2");
    Label2->setBuddy(ComboBox2);
    CheckBox3 = NamedControl<QCheckBox>(GroupBox1, "CheckBox3", "Bestätigung");
    // The cast assumes GroupBox1 has a vertical box layout; index 3 places the confirmation check
    // box after the first three items in that layout.
    static_cast<QVBoxLayout *>(GroupBox1->layout())->insertWidget(3, CheckBox3);
    GroupBox3 = NamedControl<QGroupBox>(this, "GroupBox3", "Bereich");
    RadioButton3 = NamedControl<QRadioButton>(GroupBox3, "RadioButton3", "Ganzer Text");
    RadioButton4 = NamedControl<QRadioButton>(GroupBox3, "RadioButton4", "Markierter Text");
    GroupBox4 = NamedControl<QGroupBox>(this, "GroupBox4", "Beginn");
    RadioButton5 = NamedControl<QRadioButton>(GroupBox4, "RadioButton5", "Ab Cursor");
    RadioButton6 = NamedControl<QRadioButton>(GroupBox4, "RadioButton6", "Textanfang");
    StackChildren(GroupBox3);
    StackChildren(GroupBox4);

    // Row 1 of the base grid takes the replacement; the four groups share row 2 as a 2 by 2 grid
    // that spans both columns.
    Grid()->addWidget(Label2, 1, 0);
    Grid()->addWidget(ComboBox2, 1, 1);
    auto *groups = new QGridLayout;
    groups->addWidget(GroupBox1, 0, 0);
    groups->addWidget(GroupBox2, 0, 1);
    groups->addWidget(GroupBox3, 1, 0);
    groups->addWidget(GroupBox4, 1, 1);
    Grid()->addLayout(groups, 2, 0, 1, 2);
    Button1 = AddButton(QStringLiteral("Button1"), QStringLiteral("Ok"));
    Button2 = AddButton(QStringLiteral("Button2"), QStringLiteral("Alles Ersetzen"));
    Button3 = AddButton(QStringLiteral("Button3"), QStringLiteral("Abbruch"));
    Button1->setDefault(true);
    // Both buttons that start a replacement are tied to the search text, so neither works with an
    // empty search.
    NeedSearchText(Button1);
    NeedSearchText(Button2);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // done(All) closes the dialog with the result 12 without going through accept.
    connect(Button2, &QPushButton::clicked, this, [this] { done(All); });
    connect(Button3, &QPushButton::clicked, this, &QDialog::reject);

    // The stored replacement text is read before Finish, which is given the text table for the
    // controls.
    FSettings.ReplaceText = FormManager->ReadOption(QStringLiteral("ReplaceText"), FSettings.ReplaceText);
    FReplaceHistory.Load(*ComboBox2);
    Finish(TextEntries({{"ReplaceForm", 21350}, {"Label1", 21351}, {"Label2", 21352}, {"GroupBox1", 21353},
                        {"CheckBox1", 21354}, {"CheckBox2", 21404}, {"RegexCheckBox", 21422}, {"CheckBox3", 21355}, {"GroupBox2", 21358},
                        {"RadioButton1", 21359}, {"RadioButton2", 21361}, {"GroupBox3", 21365},
                        {"RadioButton3", 21366}, {"RadioButton4", 21367}, {"GroupBox4", 21370},
                        {"RadioButton5", 21371}, {"RadioButton6", 21372}, {"Button1", 1001}, {"Button2", 21375},
                        {"Button3", 1002}}));
}

TReplaceForm::~TReplaceForm()
{
    FReplaceHistory.Save(*ComboBox2);
    FormManager->WriteOption(QStringLiteral("ReplaceText"), FSettings.ReplaceText);
}

void TReplaceForm::ShowValues()
{
    TSearchDialog::ShowValues();
    ComboBox2->setEditText(FSettings.ReplaceText);
    ShowBit(CheckBox3, FSettings.FindMask, fmConfirm);
    // Each pair of radio buttons is driven by one bit: a set fmSelection checks "Markierter Text",
    // and a clear bit checks "Ganzer Text".
    RadioButton4->setChecked(FSettings.FindMask & fmSelection);
    RadioButton3->setChecked(!RadioButton4->isChecked());
    RadioButton5->setChecked(FSettings.FindMask & fmFromCursor);
    RadioButton6->setChecked(!RadioButton5->isChecked());
}

void TReplaceForm::TakeValues(int Result)
{
    TSearchDialog::TakeValues(Result);
    AddToHistory(*ComboBox2);
    FSettings.ReplaceText = ComboBox2->currentText();
    // |= keeps the bits the base TakeValues put into FindMask. Only a close with All adds
    // fmReplaceAll; the unchecked radio of each pair contributes no bit.
    FSettings.FindMask |= BitOf(CheckBox3, fmConfirm) | BitOf(RadioButton4, fmSelection) |
                          BitOf(RadioButton5, fmFromCursor) | (Result == All ? fmReplaceAll : 0);
}
