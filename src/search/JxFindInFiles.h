#pragma once
// TFindInFilesForm: the "In Dateien suchen" dialog. It reads the nine
// find-in-files settings and the three histories when created and writes
// them when destroyed; closed with OK it takes every control's value. A
// regular expression RE2 rejects is named and the dialog stays. A folder
// search needs a folder: with the field empty, OK asks for one, and a
// folder that does not exist is named and the dialog stays.

#include "DialogParts.h"
#include "FolderDialog.h"
#include "SearchHistory.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class QToolButton;
class TFormContext;
class TFormManager;
struct TSearchSettings;

class TFindInFilesForm : public QDialog, public TSearchTextControls {
    Q_OBJECT
public:
    TFindInFilesForm(TSearchSettings &Settings, TFormContext &Context, QWidget *Parent = nullptr);
    ~TFindInFilesForm() override;

    TFormManager *FormManager = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QRadioButton *RadioButton1 = nullptr; // the project's files
    QRadioButton *RadioButton2 = nullptr; // folders
    QGroupBox *GroupBox3 = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *ComboBox2 = nullptr; // file filters
    QLabel *Label3 = nullptr;
    QComboBox *ComboBox3 = nullptr; // folder
    QToolButton *SpeedButton1 = nullptr;
    QCheckBox *CheckBox3 = nullptr; // subfolders
    QPushButton *Button1 = nullptr; // OK
    QPushButton *Button2 = nullptr; // cancel
    TFolderDialog FolderDialog1;

    void done(int Result) override;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void BuildLayout();
    void UpdateControls();
    void SpeedButton1Click();
    // False when the folder search has no usable folder yet.
    bool FolderReady();

    TSearchSettings &FSettings;
    // Search texts, filters and folders; each remembers its file's encoding.
    THistoryFile FHistories[3];
};
