/*
 * The part the find and replace dialogs share: a search combo and a direction group, plus a grid
 * and a button row that subclasses fill through Grid and AddButton before calling Finish. FindText
 * and FindMask are read from the form options on construction and written back, with the combo's
 * history, on destruction. Each show copies them into the controls. A close that Acts accepts
 * passes PatternAccepted before TakeValues packs the check boxes and radio buttons into one mask.
 */
#include "SearchDialog.h"

#include "DialogParts.h"
#include "FormManager.h"
#include "SearchHistory.h"
#include "SearchSettings.h"
#include "TabOrder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TSearchDialog::TSearchDialog(TSearchSettings &Settings, TFormContext &Context, const QString &Name,
                             QWidget *Parent)
    : QDialog(Parent), FormManager(new TFormManager(this, Context)), FSettings(Settings), FHistory(FindHistoryFile)
{
    setObjectName(Name);
    MakeSearchTextControls(this);
    GroupBox2 = NamedControl<QGroupBox>(this, "GroupBox2", "Richtung");
    RadioButton1 = NamedControl<QRadioButton>(GroupBox2, "RadioButton1", "Vorwärts");
    RadioButton2 = NamedControl<QRadioButton>(GroupBox2, "RadioButton2", "Rückwärts");
    StackChildren(GroupBox2);

    // Row 0 holds the label and the search combo. Subclasses add rows through Grid, and their
    // buttons go right of the stretch in FButtonRow.
    FGrid = new QGridLayout;
    FGrid->addWidget(Label1, 0, 0);
    FGrid->addWidget(ComboBox1, 0, 1);
    FButtonRow = new QWidget(this);
    auto *buttons = new QHBoxLayout(FButtonRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(FGrid);
    layout->addWidget(FButtonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ComboBox1, &QComboBox::editTextChanged, this, &TSearchDialog::UpdateButtons);

    // These are read before the first show, since showEvent copies them into the controls.
    FSettings.FindText = FormManager->ReadOption(QStringLiteral("FindText"), FSettings.FindText);
    FSettings.FindMask = FormManager->ReadOption(QStringLiteral("FindMask"), FSettings.FindMask);
    FHistory.Load(*ComboBox1);
}

TSearchDialog::~TSearchDialog()
{
    FHistory.Save(*ComboBox1);
    FormManager->WriteOption(QStringLiteral("FindText"), FSettings.FindText);
    FormManager->WriteOption(QStringLiteral("FindMask"), FSettings.FindMask);
}

QPushButton *TSearchDialog::AddButton(const QString &Name, const QString &Caption)
{
    auto *button = new QPushButton(Caption, FButtonRow);
    button->setObjectName(Name);
    FButtonRow->layout()->addWidget(button);
    return button;
}

void TSearchDialog::NeedSearchText(QPushButton *Button)
{
    FNeedText.append(Button);
}

void TSearchDialog::Finish(const QStringList &TextEntries)
{
    // Runs once subclasses have added every control, so the tab order follows the finished layout.
    SetTabOrderByLayout(this);
    FormManager->SetStrings(TextEntries);
    FormManager->Loaded();
}

void TSearchDialog::showEvent(QShowEvent *Event)
{
    ShowValues();
    QDialog::showEvent(Event);
}

void TSearchDialog::ShowValues()
{
    ComboBox1->setEditText(FSettings.FindText);
    ComboBox1->lineEdit()->selectAll();
    ShowBit(CheckBox1, FSettings.FindMask, fmMatchCase);
    ShowBit(CheckBox2, FSettings.FindMask, fmWholeWords);
    ShowBit(RegexCheckBox, FSettings.FindMask, fmRegex);
    // A hand-edited mask may hold neither direction: then neither shows.
    RadioButton1->setAutoExclusive(false);
    RadioButton2->setAutoExclusive(false);
    ShowBit(RadioButton1, FSettings.FindMask, fmForward);
    // Backward shows only when forward does not, so a mask holding both bits shows forward.
    // Exclusivity comes back afterwards so the user still picks one.
    RadioButton2->setChecked(!RadioButton1->isChecked() && (FSettings.FindMask & fmBackward));
    RadioButton1->setAutoExclusive(true);
    RadioButton2->setAutoExclusive(true);
    UpdateButtons();
}

void TSearchDialog::TakeValues(int)
{
    // The history is updated first. AddToHistory may make item 0 current, and that item holds the
    // same text.
    AddToHistory(*ComboBox1);
    FSettings.FindText = ComboBox1->currentText();
    FSettings.FindMask = BitOf(CheckBox1, fmMatchCase) | BitOf(CheckBox2, fmWholeWords) |
                         BitOf(RegexCheckBox, fmRegex) | BitOf(RadioButton1, fmForward) |
                         BitOf(RadioButton2, fmBackward);
}

void TSearchDialog::done(int Result)
{
    if (Acts(Result)) {
        // Returning without QDialog::done keeps the dialog open and leaves the shared values
        // untouched.
        if (!PatternAccepted())
            return;
        TakeValues(Result);
    }
    QDialog::done(Result);
}

void TSearchDialog::ShowBit(QAbstractButton *Button, int32_t Mask, int32_t Bit)
{
    // The Bit != 0 test stops a zero bit from reading as set, because Mask & 0 always equals 0.
    Button->setChecked(Bit != 0 && (Mask & Bit) == Bit);
}

int32_t TSearchDialog::BitOf(const QAbstractButton *Button, int32_t Bit)
{
    return Button->isChecked() ? Bit : 0;
}

void TSearchDialog::UpdateButtons()
{
    // Runs on every edit of the combo text and from ShowValues, so the registered buttons are off
    // while the text is empty.
    for (QPushButton *button : std::as_const(FNeedText))
        button->setEnabled(!ComboBox1->currentText().isEmpty());
}
