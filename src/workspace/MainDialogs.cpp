/*
 * Builds the default answer for each question and dialog that the main window's commands ask, and
 * turns a Save As answer into the name to write. Standard fills each function field with a lambda.
 * Each lambda captures PARENT by value and CONTEXT by reference, so the returned set must not be
 * called once either is gone. AskSaveAsName reaches the dialogs only through the set it is given,
 * so a set with its own SaveAs and AskYesNo drives it without a window.
 */
#include "MainDialogs.h"

#include "FileDialogs.h"
#include "JxDeclChoice.h"
#include "JxEdit.h"
#include "JxGotoLine.h"
#include "JxNew.h"
#include "JxOptions.h"
#include "MessageBoxes.h"
#include "LangStr.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

TMainDialogs TMainDialogs::Standard(QWidget *parent, TFormContext &context)
{
    TMainDialogs dialogs;
    dialogs.AskYesNoCancel = [](const QString &text) {
        return QuestionBox(text, GetLangStr(1053, QStringLiteral("Bestätigung")));
    };
    dialogs.AskYesNo = [parent](const QString &text) { return YesNoBox(parent, text); };
    dialogs.ShowError = [](const QString &text) { ErrorBox(text); };
    dialogs.ShowInfo = [](const QString &text) { InfoBox(text); };
    dialogs.OpenFiles = [parent](const QString &folder) {
        return QFileDialog::getOpenFileNames(parent, OpenFileTitle(), folder, JoinFilters(OpenFileFilters()));
    };
    dialogs.OpenProject = [parent](const QString &folder) {
        return QFileDialog::getOpenFileName(parent, OpenProjectTitle(), folder, JoinFilters(OpenProjectFilters()));
    };
    dialogs.SaveAs = [parent](const QString &start, int filter, TSaveAsAnswer &answer) {
        const QStringList filters = SaveAsFilters();
        // The preset number counts from 1, so 1 selects the first filter. A number outside the
        // list, such as 0, gives an empty selection.
        QString selected = filters.value(filter - 1);
        answer.FileName = QFileDialog::getSaveFileName(parent, SaveAsTitle(), start, JoinFilters(filters), &selected);
        // The filter left selected may differ from the preset, so it is turned back into its
        // number for the caller.
        answer.Filter = SaveAsFilterNumber(selected);
        return !answer.FileName.isEmpty();
    };
    dialogs.NewItem = [parent, &context] {
        TNewForm form(context, parent);
        return form.exec() == QDialog::Accepted ? form.SelectedKind() : -1;
    };
    dialogs.Print = [parent](QPrinter &printer) {
        // Without a printer the dialog offers printing to a PDF file.
        if (QPrinterInfo::availablePrinters().isEmpty())
            printer.setOutputFormat(QPrinter::PdfFormat);
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    dialogs.EditConfig = [](TEditForm &form) { return form.exec() == QDialog::Accepted; };
    dialogs.Options = [](TOptionsForm &form) { return form.exec() == QDialog::Accepted; };
    dialogs.AskLineNumber = [parent, &context](int current, int count) {
        TGotoLineForm form(current, count, context, parent);
        return form.exec() == QDialog::Accepted ? form.LineNumber() : 0;
    };
    dialogs.ChooseDeclaration = [parent](const std::vector<TDeclChoiceRow> &rows) {
        TDeclChoiceForm form(rows, parent);
        // The result of exec is not used; Chosen() alone carries the answer.
        form.exec();
        return form.Chosen();
    };
    dialogs.Exec = [](QDialog &dialog) { return dialog.exec(); };
    return dialogs;
}

QString AskSaveAsName(const TMainDialogs &dialogs, const QString &start, const QString &kindName, int &lastFilter)
{
    TSaveAsAnswer answer;
    if (!dialogs.SaveAs(start, SaveAsPreset(kindName, lastFilter), answer))
        return {};
    // Only an accepted dialog changes LASTFILTER, so a cancel keeps the old preset for next time.
    lastFilter = answer.Filter;
    const QString fileName = SaveAsFileName(answer.FileName, answer.Filter);
    // Example: "Unit1" typed under a filter whose extension is .pas becomes "Unit1.pas". Only
    // then, and only if that file exists, is the extra question asked.
    if (fileName != answer.FileName && QFileInfo::exists(fileName)) {
        const QString question = GetLangStr(20541, QStringLiteral("\"%s\" existiert bereits. Ersetzen?"));
        // Any answer but Yes declines.
        if (dialogs.AskYesNo(FormatLangStr(question, {fileName})) != QMessageBox::Yes)
            return {};
    }
    return fileName;
}
