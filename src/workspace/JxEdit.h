#pragma once
// TEditForm: the dialog that edits a project's compiler configuration file
// before a build.

#include "TextFormat.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TFormContext;
class TFormManager;

class TEditForm : public QDialog {
    Q_OBJECT
public:
    // The texts follow CONTEXT's language.
    explicit TEditForm(TFormContext &context, QWidget *parent = nullptr);

    // Shows CONFIGFILE in the label and loads its lines into the text field;
    // when it does not exist, the lines of TEMPLATEFILE (if that exists), so
    // that saving turns the template into the project's file; else the field
    // stays empty. False with ERROR set when an existing file cannot be read.
    bool LoadConfig(const QString &configFile, const QString &templateFile, QString &error);

    // Writes the text field's lines to the configuration file, creating or
    // replacing it, in the encoding and line breaks of the file that was
    // loaded. False with ERROR set when it cannot be written.
    bool SaveConfig(QString &error);

    QLabel *Label1 = nullptr;
    QPlainTextEdit *TextBox = nullptr;
    QPushButton *OkButton = nullptr;
    QPushButton *CancelButton = nullptr;
    TFormManager *FormManager = nullptr;

private:
    QString FConfigFile;
    TTextFileFormat FFormat;
};
