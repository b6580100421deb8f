#pragma once
// TOptionsForm: the "Optionen" dialog. It shows the program-wide settings it
// is handed and, on OK, writes them back and sets the language; it keeps no
// settings of its own. Values the user changed are checked first: a bad one
// gets a message and the dialog stays open with nothing applied, except a
// font size without any digit, which keeps the previous size.

#include "TextFormat.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TFormContext;
class TFormManager;
class TUpDownEdit;
struct TWorkspaceSettings;

// The settings the dialog edits, by reference: OK writes straight into them.
struct TOptionsSettings {
    bool &ReadOnlyLoad;
    int32_t &HorzCharCount;
    QString &FontName;
    int32_t &FontSize;
    bool &ShowLineNumbers;
    QString &CompareProgram;
    QString &CompilerProgram;
    bool &CompilerConfig;
    bool &RunInTerminal;
    TTextEncoding &CodePage;
    // Folders the symbol index searches with their subfolders.
    QStringList &LibraryFolders;
};

// The fields of SETTINGS the dialog edits.
TOptionsSettings OptionsSettingsOf(TWorkspaceSettings &settings);

class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t MinFontSize = 1;
    static constexpr int32_t MaxFontSize = 500;
    // The scroll width in characters; a stored value outside it is damaged.
    static constexpr int32_t MinCharCount = 1024;
    static constexpr int32_t MaxCharCount = 30720;

    // The dialog's texts follow CONTEXT's language, and OK sets it.
    TOptionsForm(const TOptionsSettings &settings, TFormContext &context, QWidget *parent = nullptr);

    // Shows TEXT about a bad value; an information box unless replaced.
    std::function<void(const QString &text)> ShowError;
    // Lets the user pick a program file, starting beside CURRENT; the chosen
    // path, empty on Cancel. Shows the program chooser unless replaced.
    std::function<QString(const QString &title, const QString &current)> ChooseProgram;

    // The fixed-pitch font families installed, vertical variants left out.
    static QStringList FixedPitchFamilies();
    // Sets DIALOG up to pick one existing program file.
    static void SetUpProgramDialog(QFileDialog &dialog);

    // Checks the changed values, then applies everything (OK).
    void accept() override;

    QTabWidget *OptionPages = nullptr;
    QWidget *GeneralSheet = nullptr;
    QCheckBox *GeneralReadOnlyCheck = nullptr;
    QLabel *GeneralLanguageLabel = nullptr;
    QComboBox *GeneralLanguageCombo = nullptr;
    QLabel *GeneralCompareLabel1 = nullptr;
    QLineEdit *GeneralCompareEdit1 = nullptr;
    QToolButton *GeneralCompareSpeed1 = nullptr;
    QLabel *GeneralCompilerLabel1 = nullptr;
    QLineEdit *GeneralCompilerEdit1 = nullptr;
    QToolButton *GeneralCompilerSpeed1 = nullptr;
    QCheckBox *GeneralCompilerCheck1 = nullptr;
    QCheckBox *RunInTerminalCheck = nullptr;
    // One folder a line.
    QLabel *GeneralLibraryLabel = nullptr;
    QPlainTextEdit *GeneralLibraryEdit = nullptr;
    QWidget *EditorSheet = nullptr;
    QLabel *EditorCharCountLabel = nullptr;
    TUpDownEdit *EditorCharCountUpDown = nullptr;
    QLabel *EditorFontNameLabel = nullptr;
    QComboBox *EditorFontNameCombo = nullptr;
    QLabel *EditorFontSizeLabel = nullptr;
    QComboBox *EditorFontSizeCombo = nullptr;
    QCheckBox *EditorLineNumbersCheck = nullptr;
    QLabel *EditorCodePageLabel = nullptr;
    // The code page of files without a mark that are not valid UTF-8; each
    // entry's data is its code page number.
    QComboBox *EditorCodePageCombo = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    TFormManager *FormManager = nullptr;

private:
    void CreateGeneralSheet();
    void CreateEditorSheet();
    void CreateButtons();
    void ShowSettings();
    void FillFontNames();
    void ChooseProgramFor(QLabel *label, QLineEdit *edit);
    // False after showing the message of the first bad changed value.
    bool CheckChangedValues();
    bool CheckProgram(QLineEdit *edit, const QString &previous);
    void Refuse(QWidget *control, const QString &text);
    void ApplySettings();
    void ApplyLanguage();

    TOptionsSettings FSettings;
};
