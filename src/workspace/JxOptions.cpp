/*
 * An options dialog with two tabs whose widgets start from a copy of TOptionsSettings kept in
 * FSettings. On OK, CheckChangedValues tests the scroll width, the font size and both program
 * paths, and on the first refusal switches to that control's tab, shows the text through ShowError
 * and keeps the dialog open. Otherwise ApplySettings writes every widget back into FSettings and
 * ApplyLanguage passes the chosen language to the form manager. ShowError and ChooseProgram are
 * function members set in the constructor, used by Refuse and by the "..." buttons.
 * OptionsSettingsOf copies the matching workspace fields into the struct the dialog takes.
 */
#include "JxOptions.h"

#include "DialogButtons.h"
#include "FormManager.h"
#include "FormTable.h"
#include "TabOrder.h"
#include "LangStr.h"
#include "TextEncoding.h"
#include "TextUtils.h"
#include "UpDownEdit.h"
#include "WorkspaceSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// The sizes the font-size box lists; the box is editable, so other sizes can be typed.
const QStringList FontSizes = {"8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30"};

// Handed to FormManager::SetStrings: each widget's object name paired with a text number.
const QStringList DataTable = TextEntries({
    {"OptionsForm", 21650}, {"GeneralSheet", 21651}, {"EditorSheet", 21652}, {"GeneralReadOnlyCheck", 21660},
    {"GeneralLanguageLabel", 21664}, {"GeneralLanguageCombo", 21665}, {"GeneralCompareLabel1", 21822},
    {"GeneralCompareEdit1", 0}, {"GeneralCompareSpeed1", 0}, {"GeneralCompilerLabel1", 21830},
    {"GeneralCompilerEdit1", 0}, {"GeneralCompilerSpeed1", 0}, {"GeneralCompilerCheck1", 21841},
    {"RunInTerminalCheck", 21868},
    {"GeneralLibraryLabel", 22805}, {"GeneralLibraryEdit", 0},
    {"EditorCharCountLabel", 21670}, {"EditorCharCountUpDown", 0}, {"EditorFontNameLabel", 21671},
    {"EditorFontNameCombo", 0}, {"EditorFontSizeLabel", 21672}, {"EditorFontSizeCombo", 0},
    {"EditorLineNumbersCheck", 20236}, {"EditorCodePageLabel", 21676}, {"EditorCodePageCombo", 0},
    {"Button1", 1001}, {"Button2", 1002}
});

// Creates a T as a child of PARENT and gives it NAME as object name, the name DataTable's entries
// use.
template <typename T>
T *Named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The buddy makes the label's accelerator move the focus to that control.
QLabel *Label(QWidget *parent, const char *name, const char *text, QWidget *buddy)
{
    auto *label = Named<QLabel>(parent, name);
    label->setText(QString::fromUtf8(text));
    label->setBuddy(buddy);
    return label;
}

// Lists folders and the files the user may run. (The permission flags of
// QDir filters would hide every readable file in a file dialog instead.)
class TProgramFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // Directories stay listed so the user can walk into them; of the files only executable ones
    // show. A source model that is not a QFileSystemModel is not filtered at all.
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || info.isExecutable();
    }
};

bool IsProgramFile(const QString &path)
{
    const QFileInfo info(path);
    // Only an absolute path to an existing executable file passes; a bare name such as "dcc" fails
    // even if it would be found on the search path.
    return info.isAbsolute() && info.isFile() && info.isExecutable();
}

// A chooser's title: the label's text without accelerator and colon.
QString TitleOf(const QLabel *label)
{
    // For example "&Schriftart:" becomes "Schriftart": the ampersand removed, spaces trimmed, then
    // one trailing colon chopped.
    QString title = label->text().remove(QLatin1Char('&')).trimmed();
    if (title.endsWith(QLatin1Char(':')))
        title.chop(1);
    return title;
}

} // namespace

TOptionsForm::TOptionsForm(const TOptionsSettings &settings, TFormContext &context, QWidget *parent)
    : QDialog(parent), FormManager(new TFormManager(this, context)), FSettings(settings)
{
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(QStringLiteral("Optionen"));
    // The sheets are created in order General then Editor, so they become the first and second
    // tab.
    OptionPages = Named<QTabWidget>(this, "PageControl1");
    CreateGeneralSheet();
    CreateEditorSheet();
    CreateButtons();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(OptionPages, 1);
    // The Ok button's parent is the button box AddOkCancelButtons made, placed below the tabs.
    layout->addWidget(Button1->parentWidget());
    SetTabOrderByLayout(this);

    // Both handlers are members, so they can be replaced; they are assigned before ShowSettings
    // and before any button can call them.
    ShowError = [this](const QString &text) {
        QMessageBox::information(this, QGuiApplication::applicationDisplayName(), text);
    };
    ChooseProgram = [this](const QString &title, const QString &current) {
        QFileDialog dialog(this, title);
        SetUpProgramDialog(dialog);
        // The dialog opens in the folder of the current path; with no path it keeps its default
        // folder.
        if (!current.isEmpty())
            dialog.setDirectory(QFileInfo(current).absolutePath());
        // Cancel yields an empty string, which ChooseProgramFor treats as no change.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };

    // The widgets are filled before SetStrings and Loaded, and the size is fixed last, once the
    // texts of the current language are in place.
    ShowSettings();
    FormManager->SetStrings(DataTable);
    FormManager->Loaded();
    // A fixed border, at least 425 x 291, wide enough for the texts of the
    // language in use.
    setFixedSize(sizeHint().expandedTo(QSize(425, 291)));
}

void TOptionsForm::CreateGeneralSheet()
{
    GeneralSheet = Named<QWidget>(OptionPages, "GeneralSheet");
    OptionPages->addTab(GeneralSheet, QStringLiteral("Allgemein"));
    GeneralReadOnlyCheck = Named<QCheckBox>(GeneralSheet, "GeneralReadOnlyCheck");
    GeneralReadOnlyCheck->setText(QStringLiteral("\"Nur Lesen\" beim Laden"));
    GeneralLanguageCombo = Named<QComboBox>(GeneralSheet, "GeneralLanguageCombo");
    // The entries must stay in the order of ShippedLanguages: ShowSettings and ApplyLanguage both
    // map a combo index straight to that array.
    GeneralLanguageCombo->addItems({QStringLiteral("Deutsch"), QStringLiteral("Englisch")});
    GeneralLanguageLabel = Label(GeneralSheet, "GeneralLanguageLabel", "Sprache:", GeneralLanguageCombo);
    GeneralCompareEdit1 = Named<QLineEdit>(GeneralSheet, "GeneralCompareEdit1");
    GeneralCompareSpeed1 = Named<QToolButton>(GeneralSheet, "GeneralCompareSpeed1");
    GeneralCompareLabel1 = Label(GeneralSheet, "GeneralCompareLabel1", "Dateivergleichsprogramm:", GeneralCompareEdit1);
    GeneralCompilerEdit1 = Named<QLineEdit>(GeneralSheet, "GeneralCompilerEdit1");
    GeneralCompilerSpeed1 = Named<QToolButton>(GeneralSheet, "GeneralCompilerSpeed1");
    GeneralCompilerLabel1 = Label(GeneralSheet, "GeneralCompilerLabel1", "DCC Kompiler:", GeneralCompilerEdit1);
    GeneralCompilerCheck1 = Named<QCheckBox>(GeneralSheet, "GeneralCompilerCheck1");
    GeneralCompilerCheck1->setText(QStringLiteral("CFG Datei vor Kompilieren bearbeiten"));
    RunInTerminalCheck = Named<QCheckBox>(GeneralSheet, "RunInTerminalCheck");
    RunInTerminalCheck->setText(QStringLiteral("Programm im Terminal starten"));
    GeneralLibraryEdit = Named<QPlainTextEdit>(GeneralSheet, "GeneralLibraryEdit");
    GeneralLibraryEdit->setTabChangesFocus(true);
    GeneralLibraryEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Four text lines high plus 8 pixels for the frame.
    GeneralLibraryEdit->setFixedHeight(GeneralLibraryEdit->fontMetrics().lineSpacing() * 4 + 8);
    GeneralLibraryLabel = Label(GeneralSheet, "GeneralLibraryLabel", "Bibliotheksordner", GeneralLibraryEdit);
    for (QToolButton *button : {GeneralCompareSpeed1, GeneralCompilerSpeed1})
        button->setText(QStringLiteral("..."));
    // Each "..." button opens the chooser with its own label as title and fills the edit beside
    // it.
    connect(GeneralCompareSpeed1, &QToolButton::clicked, this,
            [this] { ChooseProgramFor(GeneralCompareLabel1, GeneralCompareEdit1); });
    connect(GeneralCompilerSpeed1, &QToolButton::clicked, this,
            [this] { ChooseProgramFor(GeneralCompilerLabel1, GeneralCompilerEdit1); });

    // Labels span the width above their edits, each edit and its button share a row, row 10 takes
    // the spare height and column 1 the spare width.
    auto *grid = new QGridLayout(GeneralSheet);
    grid->addWidget(GeneralReadOnlyCheck, 0, 0, 1, 3);
    grid->addWidget(GeneralLanguageLabel, 1, 0);
    grid->addWidget(GeneralLanguageCombo, 1, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(GeneralCompareLabel1, 2, 0, 1, 3);
    grid->addWidget(GeneralCompareEdit1, 3, 0, 1, 2);
    grid->addWidget(GeneralCompareSpeed1, 3, 2);
    grid->addWidget(GeneralCompilerLabel1, 4, 0, 1, 3);
    grid->addWidget(GeneralCompilerEdit1, 5, 0, 1, 2);
    grid->addWidget(GeneralCompilerSpeed1, 5, 2);
    grid->addWidget(GeneralCompilerCheck1, 6, 0, 1, 3);
    grid->addWidget(RunInTerminalCheck, 7, 0, 1, 3);
    grid->addWidget(GeneralLibraryLabel, 8, 0, 1, 3);
    grid->addWidget(GeneralLibraryEdit, 9, 0, 1, 3);
    grid->setRowStretch(10, 1);
    grid->setColumnStretch(1, 1);
}

void TOptionsForm::CreateEditorSheet()
{
    EditorSheet = Named<QWidget>(OptionPages, "EditorSheet");
    OptionPages->addTab(EditorSheet, QStringLiteral("Editor"));
    EditorCharCountUpDown = Named<TUpDownEdit>(EditorSheet, "EditorCharCountUpDown");
    // The box's range is MinCharCount to MaxCharCount; a typed value outside it is caught in
    // CheckChangedValues.
    EditorCharCountUpDown->SetMin(MinCharCount);
    EditorCharCountUpDown->SetMax(MaxCharCount);
    EditorCharCountUpDown->SetStep(1);
    EditorCharCountLabel =
        Label(EditorSheet, "EditorCharCountLabel", "Scrollbare Zeichenanzahl horizontal:", EditorCharCountUpDown);
    EditorFontNameCombo = Named<QComboBox>(EditorSheet, "EditorFontNameCombo");
    EditorFontNameLabel = Label(EditorSheet, "EditorFontNameLabel", "Schriftart:", EditorFontNameCombo);
    EditorFontSizeCombo = Named<QComboBox>(EditorSheet, "EditorFontSizeCombo");
    // Typed sizes are not added to the list; the size is read from currentText when OK is pressed.
    EditorFontSizeCombo->setEditable(true);
    EditorFontSizeCombo->setInsertPolicy(QComboBox::NoInsert);
    EditorFontSizeCombo->addItems(FontSizes);
    EditorFontSizeLabel = Label(EditorSheet, "EditorFontSizeLabel", "Schriftgröße:", EditorFontSizeCombo);
    EditorLineNumbersCheck = Named<QCheckBox>(EditorSheet, "EditorLineNumbersCheck");
    EditorLineNumbersCheck->setText(QStringLiteral("Zeilennummern"));
    EditorCodePageCombo = Named<QComboBox>(EditorSheet, "EditorCodePageCombo");
    // Each item carries its code page's number as data, which ShowSettings finds with findData and
    // ApplySettings turns back with FromCodePage.
    for (const TTextEncoding page : TextEncoding::CodePages())
        EditorCodePageCombo->addItem(TextEncoding::Title(page), int(page));
    EditorCodePageLabel =
        Label(EditorSheet, "EditorCodePageLabel", "Codepage für Dateien ohne Kennung:", EditorCodePageCombo);

    auto *grid = new QGridLayout(EditorSheet);
    grid->addWidget(EditorCharCountLabel, 0, 0);
    grid->addWidget(EditorCharCountUpDown, 0, 1);
    grid->addWidget(EditorFontNameLabel, 1, 0);
    grid->addWidget(EditorFontNameCombo, 1, 1);
    grid->addWidget(EditorFontSizeLabel, 2, 0);
    grid->addWidget(EditorFontSizeCombo, 2, 1);
    grid->addWidget(EditorCodePageLabel, 3, 0);
    grid->addWidget(EditorCodePageCombo, 3, 1);
    grid->addWidget(EditorLineNumbersCheck, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    grid->setColumnStretch(1, 1);
}

void TOptionsForm::CreateButtons()
{
    const TDialogButtons buttons = AddOkCancelButtons(this, "Button1", "Button2");
    Button1 = buttons.Ok;
    Button1->setDefault(true);
    Button2 = buttons.Cancel;
}

// Collects installed fixed-pitch families once each, leaving out private families and names
// starting with '@'.
QStringList TOptionsForm::FixedPitchFamilies()
{
    QStringList names;
    for (const QString &family : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family) &&
            !family.startsWith(QLatin1Char('@')) && !names.contains(family))
            names << family;
    }
    return names;
}

void TOptionsForm::SetUpProgramDialog(QFileDialog &dialog)
{
    // Qt's own dialog, since only it takes a filter of its listing.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The name filter lets every name through; the proxy model below does the narrowing to
    // programs.
    dialog.setNameFilter(GetLangStr(20591, QStringLiteral("Programmdateien")) + QStringLiteral(" (*)"));
    // The proxy is a child of the dialog and goes away with it.
    dialog.setProxyModel(new TProgramFilter(&dialog));
}

void TOptionsForm::FillFontNames()
{
    EditorFontNameCombo->addItems(FixedPitchFamilies());
    // A stored name that is no installed family (an alias the font system
    // maps to another face) stays selectable, so OK keeps it.
    const QString &name = FSettings.FontName;
    if (!name.isEmpty() && EditorFontNameCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        EditorFontNameCombo->insertItem(0, name);
    // When no entry matches, the index is -1 and ApplySettings keeps the stored name.
    EditorFontNameCombo->setCurrentIndex(EditorFontNameCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void TOptionsForm::ShowSettings()
{
    GeneralReadOnlyCheck->setChecked(FSettings.ReadOnlyLoad);
    EditorCharCountUpDown->SetValue(FSettings.HorzCharCount);
    FillFontNames();
    // The stored size is shown as text, whether or not FontSizes lists it.
    EditorFontSizeCombo->setCurrentText(QString::number(FSettings.FontSize));
    EditorLineNumbersCheck->setChecked(FSettings.ShowLineNumbers);
    // A stored code page with no matching item leaves the combo without a selection.
    EditorCodePageCombo->setCurrentIndex(EditorCodePageCombo->findData(int(FSettings.CodePage)));
    const TLanguage language = FormManager->Language();
    // A language not in ShippedLanguages leaves the combo at -1, and ApplyLanguage then changes
    // nothing.
    const auto listed = std::find(std::begin(ShippedLanguages), std::end(ShippedLanguages), language);
    GeneralLanguageCombo->setCurrentIndex(listed == std::end(ShippedLanguages) ? -1
                                                                               : int(listed - std::begin(ShippedLanguages)));
    GeneralCompareEdit1->setText(FSettings.CompareProgram);
    GeneralCompilerEdit1->setText(FSettings.CompilerProgram);
    GeneralCompilerCheck1->setChecked(FSettings.CompilerConfig);
    RunInTerminalCheck->setChecked(FSettings.RunInTerminal);
    // One library folder per line, split again by ApplySettings.
    GeneralLibraryEdit->setPlainText(FSettings.LibraryFolders.join(QLatin1Char('\n')));
}

void TOptionsForm::ChooseProgramFor(QLabel *label, QLineEdit *edit)
{
    // The dialog opens at the edit's current path and is titled after the label.
    const QString path = ChooseProgram(TitleOf(label), edit->text());
    if (!path.isEmpty())
        edit->setText(path);
}

// A refused value keeps the dialog open with nothing applied; settings are written before the
// language is switched and the dialog closed.
void TOptionsForm::accept()
{
    if (!CheckChangedValues())
        return;
    ApplySettings();
    ApplyLanguage();
    QDialog::accept();
}

bool TOptionsForm::CheckChangedValues()
{
    // Writing Value back makes the box show the number it holds before the message explains the
    // range.
    if (EditorCharCountUpDown->TextClamped()) {
        EditorCharCountUpDown->SetValue(EditorCharCountUpDown->Value());
        Refuse(EditorCharCountUpDown,
               FormatLangStr(GetLangStr(21674, QStringLiteral("Die scrollbare Zeichenanzahl muss zwischen %d und %d liegen.")),
                             {QString::number(MinCharCount), QString::number(MaxCharCount)}));
        return false;
    }
    const std::optional<int32_t> size = DigitsValue(EditorFontSizeCombo->currentText());
    // Only a new size is range-checked: the stored size passes even if outside the range, and text
    // without a number passes too, since ApplySettings then keeps the stored size.
    if (size && *size != FSettings.FontSize && (*size < MinFontSize || *size > MaxFontSize)) {
        Refuse(EditorFontSizeCombo,
               FormatLangStr(GetLangStr(21673, QStringLiteral("Die Schriftgröße muss zwischen %d und %d liegen.")),
                             {QString::number(MinFontSize), QString::number(MaxFontSize)}));
        return false;
    }
    // The compare program is checked first; a refusal there stops before the compiler is checked.
    return CheckProgram(GeneralCompareEdit1, FSettings.CompareProgram) &&
           CheckProgram(GeneralCompilerEdit1, FSettings.CompilerProgram);
}

bool TOptionsForm::CheckProgram(QLineEdit *edit, const QString &previous)
{
    const QString path = edit->text();
    // An empty path, the path already stored, or an absolute path to an executable file is
    // accepted; a new relative name such as "dcc" is refused.
    if (path.isEmpty() || path == previous || IsProgramFile(path))
        return true;
    Refuse(edit, FormatLangStr(GetLangStr(21675, QStringLiteral("\"%s\" ist keine ausführbare Programmdatei.")), {path}));
    return false;
}

void TOptionsForm::Refuse(QWidget *control, const QString &text)
{
    // The control's parent is its sheet, so the tab holding it comes to the front before the
    // message, and it takes the focus after.
    OptionPages->setCurrentWidget(control->parentWidget());
    ShowError(text);
    control->setFocus();
}

void TOptionsForm::ApplySettings()
{
    FSettings.ReadOnlyLoad = GeneralReadOnlyCheck->isChecked();
    FSettings.HorzCharCount = EditorCharCountUpDown->Value();
    // With no font selected the stored name stays.
    if (EditorFontNameCombo->currentIndex() >= 0)
        FSettings.FontName = EditorFontNameCombo->currentText();
    // A size without any digit keeps the previous one.
    FSettings.FontSize = DigitsValue(EditorFontSizeCombo->currentText()).value_or(FSettings.FontSize);
    FSettings.ShowLineNumbers = EditorLineNumbersCheck->isChecked();
    // A code page FromCodePage does not recognise leaves the stored one.
    if (const auto page = TextEncoding::FromCodePage(EditorCodePageCombo->currentData().toInt()))
        FSettings.CodePage = *page;
    FSettings.CompareProgram = GeneralCompareEdit1->text();
    FSettings.CompilerProgram = GeneralCompilerEdit1->text();
    FSettings.CompilerConfig = GeneralCompilerCheck1->isChecked();
    FSettings.RunInTerminal = RunInTerminalCheck->isChecked();
    // Folders are rebuilt from the text: each line trimmed and blank ones dropped, so "  /lib
    // \n\n/src" gives "/lib" and "/src".
    FSettings.LibraryFolders.clear();
    for (const QString &line : GeneralLibraryEdit->toPlainText().split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            FSettings.LibraryFolders << line.trimmed();
    }
}

void TOptionsForm::ApplyLanguage()
{
    const int index = GeneralLanguageCombo->currentIndex();
    // With no language chosen (-1) or an index past ShippedLanguages, the language stays as it is.
    if (index >= 0 && index < int(std::size(ShippedLanguages)))
        FormManager->SetLanguage(ShippedLanguages[index]);
}

TOptionsSettings OptionsSettingsOf(TWorkspaceSettings &settings)
{
    // Copies the fields the dialog shows from the workspace settings into a new TOptionsSettings.
    return {.ReadOnlyLoad = settings.ReadOnlyLoad,
            .HorzCharCount = settings.HorzCharCount,
            .FontName = settings.FontName,
            .FontSize = settings.FontSize,
            .ShowLineNumbers = settings.ShowLineNumbers,
            .CompareProgram = settings.CompareProgram,
            .CompilerProgram = settings.CompilerProgram,
            .CompilerConfig = settings.CompilerConfig,
            .RunInTerminal = settings.RunInTerminal,
            .CodePage = settings.CodePage,
            .LibraryFolders = settings.LibraryFolders};
}
