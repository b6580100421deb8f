#pragma once
// The questions and file dialogs the main window's commands ask. Each is a
// replaceable function, so that tests answer them without a modal loop; the
// defaults show the real dialogs.

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QDialog;
class QPrinter;
class QWidget;
class TEditForm;
class TFormContext;
class TOptionsForm;
struct TDeclChoiceRow;

struct TSaveAsAnswer {
    QString FileName; // as typed or chosen
    int Filter = 0;   // the chosen filter's number in SaveAsFilters(), from 1
};

struct TMainDialogs {
    // Yes, No or Cancel (anything else counts as Cancel): the close question.
    std::function<QMessageBox::StandardButton(const QString &text)> AskYesNoCancel;
    // Yes or No.
    std::function<QMessageBox::StandardButton(const QString &text)> AskYesNo;
    std::function<void(const QString &text)> ShowError;
    // An information box with OK.
    std::function<void(const QString &text)> ShowInfo;
    // The chosen files, empty on Cancel; the dialog starts in FOLDER.
    std::function<QStringList(const QString &folder)> OpenFiles;
    // The chosen project file, empty on Cancel; the dialog starts in FOLDER.
    std::function<QString(const QString &folder)> OpenProject;
    // False on Cancel. START is the current name, FILTER the preset's number.
    std::function<bool(const QString &start, int filter, TSaveAsAnswer &answer)> SaveAs;
    // The chosen kind's index in NewItemKinds(), -1 on Cancel.
    std::function<int()> NewItem;
    // Sets up PRINTER; false on Cancel.
    std::function<bool(QPrinter &printer)> Print;
    // Shows the loaded configuration dialog FORM modally; true on Ok.
    std::function<bool(TEditForm &form)> EditConfig;
    // Shows the options dialog FORM; true when it was closed with OK.
    std::function<bool(TOptionsForm &form)> Options;
    // The line number chosen from 1 to COUNT, offered at CURRENT; 0 on Cancel.
    std::function<int(int current, int count)> AskLineNumber;
    // The row chosen among a name's declarations, -1 on Cancel.
    std::function<int(const std::vector<TDeclChoiceRow> &rows)> ChooseDeclaration;
    // Shows a search dialog or the dual view modally and returns its result.
    std::function<int(QDialog &dialog)> Exec;

    // The real dialogs, owned by PARENT; the program's own dialogs join
    // CONTEXT, which must outlive them.
    static TMainDialogs Standard(QWidget *parent, TFormContext &context);
};

// The name to save under, from DIALOGS.SaveAs started at START with the
// filter of KINDNAME's kind preset, or LASTFILTER when that names none; OK
// makes the chosen filter LASTFILTER. The answer is saved as typed when it
// has an extension, else with the chosen filter's; when that added
// extension names an existing file, DIALOGS.AskYesNo asks first, since the
// dialog asked about the typed name only. Empty when cancelled or declined.
QString AskSaveAsName(const TMainDialogs &dialogs, const QString &start, const QString &kindName, int &lastFilter);
