/*
 * Builds the find-in-files dialog, loads its saved settings and three combo histories on
 * construction and writes them back on destruction. When shown, the controls are filled from
 * TFindInFilesSettings, and UpdateControls keeps OK and the folder controls enabled to match the
 * text and the chosen radio button. Closing with OK runs two checks in done, the pattern check and
 * then FolderReady. Only when both pass are the histories extended and every control copied back
 * into the shared settings; any other close leaves the settings as they were.
 */
#include "JxFindInFiles.h"

#include "ControlUtils.h"
#include "DialogParts.h"
#include "FormManager.h"
#include "FormTable.h"
#include "LangStr.h"
#include "SearchHistory.h"
#include "SearchSettings.h"
#include "TabOrder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

// FHistories is filled in the order search text, filter, folder, and indexes 0 to 2 are matched to
// ComboBox1 to ComboBox3 in the constructor and destructor.
TFindInFilesForm::TFindInFilesForm(TSearchSettings &Settings, TFormContext &Context, QWidget *Parent)
    : QDialog(Parent), FormManager(new TFormManager(this, Context)), FolderDialog1(this), FSettings(Settings),
      FHistories{THistoryFile(FindInFilesHistoryFile), THistoryFile(FilterHistoryFile),
                 THistoryFile(DirectoryHistoryFile)}
{
    setObjectName(QStringLiteral("FindInFilesForm"));
    setWindowTitle(QStringLiteral("In Dateien suchen"));
    BuildLayout();
    // Both signals recheck OK and the folder controls as the search text is typed and as the
    // search kind is switched.
    connect(ComboBox1, &QComboBox::editTextChanged, this, &TFindInFilesForm::UpdateControls);
    connect(RadioButton1, &QRadioButton::toggled, this, &TFindInFilesForm::UpdateControls);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFindInFilesForm::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    // Each object name is paired with a text number; the names must match the setObjectName calls
    // that BuildLayout makes through NamedControl.
    FormManager->SetStrings(TextEntries({{"FindInFilesForm", 21400}, {"Label1", 21401}, {"GroupBox1", 21402},
                                          {"CheckBox1", 21403}, {"CheckBox2", 21404}, {"RegexCheckBox", 21422},
                                          {"GroupBox2", 21406},
                                          {"RadioButton1", 21407}, {"RadioButton2", 21408}, {"GroupBox3", 21409},
                                          {"Label2", 21410}, {"Label3", 21411}, {"CheckBox3", 21412},
                                          {"Button1", 1001}, {"Button2", 1002}}));
    FormManager->Loaded();

    // Reading the settings and loading the histories need the combos, so they come after
    // BuildLayout; the values reach the controls only later, in showEvent.
    FSettings.FindInFiles.Read(*FormManager);
    FHistories[0].Load(*ComboBox1);
    FHistories[1].Load(*ComboBox2);
    FHistories[2].Load(*ComboBox3);
}

TFindInFilesForm::~TFindInFilesForm()
{
    // The histories are saved in the same index-to-combo order in which the constructor loaded
    // them.
    FHistories[0].Save(*ComboBox1);
    FHistories[1].Save(*ComboBox2);
    FHistories[2].Save(*ComboBox3);
    FSettings.FindInFiles.Write(*FormManager);
}

void TFindInFilesForm::BuildLayout()
{
    MakeSearchTextControls(this);
    GroupBox2 = NamedControl<QGroupBox>(this, "GroupBox2", "Bedingung");
    RadioButton1 = NamedControl<QRadioButton>(GroupBox2, "RadioButton1", "In allen Dateien des Projekts suchen");
    RadioButton2 = NamedControl<QRadioButton>(GroupBox2, "RadioButton2", "In Verzeichnissen suchen");
    GroupBox3 = NamedControl<QGroupBox>(this, "GroupBox3", "Optionen für Verzeichnissuche");
    Label2 = NamedControl<QLabel>(GroupBox3, "Label2", "Dateifilter:");
    ComboBox2 = NewHistoryCombo(GroupBox3, "ComboBox2");
    Label3 = NamedControl<QLabel>(GroupBox3, "Label3", "Verzeichnis:");
    ComboBox3 = NewHistoryCombo(GroupBox3, "ComboBox3");
    SpeedButton1 = new QToolButton(GroupBox3);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("..."));
    CheckBox3 = NamedControl<QCheckBox>(GroupBox3, "CheckBox3", "Unterverzeichnisse durchsuchen");
    Button1 = NamedControl<QPushButton>(this, "Button1", "&Ok");
    Button2 = NamedControl<QPushButton>(this, "Button2", "&Abbruch");
    Button1->setDefault(true);
    Label2->setBuddy(ComboBox2);
    Label3->setBuddy(ComboBox3);

    // GroupBox3 gets a three-column grid: the filter combo spans columns 1 and 2, while the folder
    // row puts the browse button in column 2, and only column 1 stretches.
    StackChildren(GroupBox2);
    auto *folder = new QGridLayout(GroupBox3);
    folder->addWidget(Label2, 0, 0);
    folder->addWidget(ComboBox2, 0, 1, 1, 2);
    folder->addWidget(Label3, 1, 0);
    folder->addWidget(ComboBox3, 1, 1);
    folder->addWidget(SpeedButton1, 1, 2);
    folder->addWidget(CheckBox3, 2, 0, 1, 3);
    folder->setColumnStretch(1, 1);
    auto *text = new QHBoxLayout;
    text->addWidget(Label1);
    text->addWidget(ComboBox1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(text);
    for (QGroupBox *group : {GroupBox1, GroupBox2, GroupBox3})
        layout->addWidget(group);
    layout->addLayout(buttons);
    // SetFixedSize keeps the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Tab order is set last, once every control sits in the layout.
    SetTabOrderByLayout(this);
}

void TFindInFilesForm::showEvent(QShowEvent *Event)
{
    const TFindInFilesSettings &s = FSettings.FindInFiles;
    ComboBox1->setEditText(s.Text);
    ComboBox1->lineEdit()->selectAll();
    CheckBox1->setChecked(s.LowerUpper);
    CheckBox2->setChecked(s.WholeWords);
    RegexCheckBox->setChecked(s.Regex);
    RadioButton1->setChecked(s.SearchInProject);
    // The folder radio is checked only when a project search is off; with both flags false neither
    // radio is checked, and UpdateControls then disables the folder controls.
    RadioButton2->setChecked(!s.SearchInProject && s.SearchInDirectory);
    ComboBox2->setEditText(s.FileFilters);
    ComboBox3->setEditText(s.Directory);
    CheckBox3->setChecked(s.SearchInSubDirectories);
    // Runs after all values are set, so the enabled states match the restored text and search
    // kind.
    UpdateControls();
    QDialog::showEvent(Event);
}

void TFindInFilesForm::UpdateControls()
{
    // OK stays disabled until some search text is typed; a text of only spaces still counts.
    Button1->setEnabled(!ComboBox1->currentText().isEmpty());
    const bool folders = RadioButton2->isChecked();
    for (QWidget *control : std::initializer_list<QWidget *>{ComboBox2, ComboBox3, SpeedButton1, CheckBox3})
        SetControlEnabled(control, folders);
}

// The folder dialog opens at the folder typed so far, and a chosen folder replaces the combo's
// text. Cancelling leaves the text unchanged.
void TFindInFilesForm::SpeedButton1Click()
{
    if (FolderDialog1.Execute(GetLangStr(21400, QStringLiteral("In Dateien suchen")),
                              GetLangStr(21413, QStringLiteral("Verzeichnis auswählen:")), ComboBox3->currentText()))
        ComboBox3->setEditText(FolderDialog1.Folder());
}

bool TFindInFilesForm::FolderReady()
{
    // A project search needs no folder, so this check passes.
    if (!RadioButton2->isChecked())
        return true;
    // An empty field would search the whole file system.
    if (ComboBox3->currentText().trimmed().isEmpty())
        SpeedButton1Click();
    // The text is read again because SpeedButton1Click may just have filled it. An empty result
    // means the user cancelled the browser.
    const QString folder = ComboBox3->currentText().trimmed();
    if (folder.isEmpty())
        return false;
    if (QFileInfo(folder).isDir())
        return true;
    // The error is shown only when a ShowError handler is set; either way false keeps the dialog
    // open.
    if (ShowError)
        ShowError(FormatLangStr(GetLangStr(21419, QStringLiteral("Das Verzeichnis \"%s\" existiert nicht.")), {folder}));
    return false;
}

void TFindInFilesForm::done(int Result)
{
    if (Result == Accepted) {
        // Returning without calling QDialog::done keeps the dialog open. The pattern is checked
        // first, so a rejected pattern never opens the folder browser.
        if (!PatternAccepted() || !FolderReady())
            return;
        // Histories grow only for a close that passed both checks.
        for (QComboBox *combo : {ComboBox1, ComboBox2, ComboBox3})
            AddToHistory(*combo);
        TFindInFilesSettings &s = FSettings.FindInFiles;
        s.Text = ComboBox1->currentText();
        s.LowerUpper = CheckBox1->isChecked();
        s.WholeWords = CheckBox2->isChecked();
        s.Regex = RegexCheckBox->isChecked();
        s.SearchInProject = RadioButton1->isChecked();
        s.SearchInDirectory = RadioButton2->isChecked();
        s.FileFilters = ComboBox2->currentText();
        // The folder is stored trimmed, the same text that FolderReady checked; the filters are
        // stored as typed.
        s.Directory = ComboBox3->currentText().trimmed();
        s.SearchInSubDirectories = CheckBox3->isChecked();
    }
    // Cancel and any other result skip the copying above and close the dialog at once.
    QDialog::done(Result);
}
