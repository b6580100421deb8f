// The main window's view windows: the dual view, the popup views, and what
// each gets from the main window.
#include "JxMain.h"

#include "FileDialogs.h"
#include "FormManager.h"
#include "JxDual.h"
#include "JxFrame.h"
#include "JxPopup.h"
#include "WorkspaceSettings.h"
#include "LangStr.h"
#include "RoutineJump.h"
#include "ViewHost.h"
#include "ViewSide.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// SAVEASFILTER is the main window's memory of the save-as filter chosen last.
TViewDialogs ViewDialogs(QWidget *owner, TFormContext &context, int &saveAsFilter)
{
    // Owned by the view, so that the dialogs stay above a popup view.
    const TMainDialogs standard = TMainDialogs::Standard(owner, context);
    // Questions, errors, info and Exec come from the standard dialogs owned by the view. Only
    // opening and saving are built here.
    TViewDialogs dialogs;
    dialogs.AskYesNo = standard.AskYesNo;
    dialogs.ShowError = standard.ShowError;
    dialogs.ShowInfo = standard.ShowInfo;
    dialogs.Exec = standard.Exec;
    // Starts in the given folder and offers the view's open filters.
    dialogs.OpenFile = [owner](const QString &folder) {
        return QFileDialog::getOpenFileName(owner, OpenFileTitle(), folder, JoinFilters(ViewOpenFilters()));
    };
    // saveAsFilter is held by reference, so a choice made in a view updates the main form's
    // remembered filter. That field must outlive the returned dialogs.
    dialogs.SaveAs = [standard, &saveAsFilter](const QString &start) {
        return AskSaveAsName(standard, start, start, saveAsFilter);
    };
    return dialogs;
}

} // namespace

void TMainForm::ConnectViews()
{
    ConnectHandlers({
        {"DualViewAction1", &TMainForm::DualViewActionExecute},
        {"LeftDualFileAction1", &TMainForm::LeftDualFileActionExecute},
        {"RightDualFileAction1", &TMainForm::RightDualFileActionExecute},
        {"PopupFileAction1", &TMainForm::PopupFileActionExecute},
    });
}

// Snapshot of the main form's context, editor settings and token styles for a view. Editor
// settings are copied at call time, so later option changes don't reach an already open view.
TViewHost TMainForm::ViewHost()
{
    TViewHost host;
    host.Context = &FormManager->Context();
    host.Editor = Settings.EditorSettings();
    host.TokenStyles = FTokenStyles;
    host.Search = &SearchSettings;
    host.Dialogs = [this](QWidget *owner) { return ViewDialogs(owner, FormManager->Context(), FSaveAsFilter); };
    host.KeyDown = [](TFormatEdit &editor, int key, Qt::KeyboardModifiers shift) {
        RoutineJumpKeyDown(editor, key, shift);
    };
    return host;
}

// --- Dual view ------------------------------------------------------------------

void TMainForm::ShowDualForm(const QString &left, const QString &right)
{
    // The dual form is shown modally through Dialogs.Exec and lives only for this call.
    TDualForm form(ViewHost(), this);
    form.OpenEditorFile(form.LeftEditor, left);
    form.OpenEditorFile(form.RightEditor, right);
    Dialogs.Exec(form);
}

void TMainForm::DualViewActionExecute()
{
    // Both sides are given empty names.
    ShowDualForm(QString(), QString());
}

void TMainForm::LeftDualFileActionExecute()
{
    if (CurrentFrame)
        LeftDualFileName = CurrentFrame->FileName;
}

void TMainForm::RightDualFileActionExecute()
{
    RightDualFileName = CurrentFrame ? CurrentFrame->FileName : QString();
    // The form opens only when both remembered names are regular files; the right name is stored
    // either way.
    if (QFileInfo(LeftDualFileName).isFile() && QFileInfo(RightDualFileName).isFile())
        ShowDualForm(LeftDualFileName, RightDualFileName);
}

// --- Popup views ------------------------------------------------------------------

void TMainForm::PopupFileActionExecute()
{
    if (!CurrentFrame || !QFileInfo(CurrentFrame->FileName).isFile())
        return;
    // Popups are non-modal and can be several. PopupForms tracks them until each is destroyed.
    auto *popup = new TPopupForm(ViewHost(), this);
    PopupForms.append(popup);
    connect(popup, &QObject::destroyed, this, [this, popup] { PopupForms.removeOne(popup); });
    popup->OpenEditorFile(popup->Editor, CurrentFrame->FileName);
    popup->show();
}

bool TMainForm::QuerySavePopups()
{
    const QString question = GetLangStr(20500, QStringLiteral("\"%s\" wurde geändert. Speichern?"));
    for (TPopupForm *popup : std::as_const(PopupForms)) {
        if (!popup->Changed())
            continue;
        // Yes saves through Side1 and stops everything if saving fails. No skips the view. Cancel,
        // or any other answer, stops. True means every changed popup was saved or declined.
        switch (Dialogs.AskYesNoCancel(FormatLangStr(question, {DisplayNameOf(popup->FileName())}))) {
        case QMessageBox::Yes:
            if (!popup->Side1->SaveFile())
                return false;
            break;
        case QMessageBox::No:
            break;
        default:
            return false;
        }
    }
    return true;
}

void TMainForm::ClosePopupForms()
{
    // The close question above stands for each view's own.
    const QList<TPopupForm *> popups = PopupForms;
    // Iterates a copy because the destroyed handler removes entries from PopupForms.
    for (TPopupForm *popup : popups)
        popup->CloseUnasked();
}
