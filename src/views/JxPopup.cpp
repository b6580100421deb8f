/*
 * Builds the popup view: one TViewSide's editor above a three-panel status bar, in a tool window
 * that stays on top and is deleted when it closes. State changes of the side and language changes
 * refresh the panels and the title. Opening and dropping ask before a changed text is replaced.
 * Closing asks as well unless CloseUnasked set FUnasked, and only a close that goes through writes
 * the placement.
 */
#include "JxPopup.h"

#include "EditorStatus.h"
#include "FileDrops.h"
#include "FormManager.h"
#include "FormTable.h"
#include "FormatEdit.h"
#include "LangStr.h"
#include "ViewSide.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

TPopupForm::TPopupForm(const TViewHost &Host, QWidget *Parent)
    : QWidget(Parent, Qt::Tool | Qt::WindowStaysOnTopHint), FormManager(new TFormManager(this, *Host.Context)), FHost(Host)
{
    setObjectName(QStringLiteral("PopupForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    if (FHost.Dialogs)
        Dialogs = FHost.Dialogs(this);
    // No Synch action is passed, so this side's menu has no synchronise item.
    Side1 = new TViewSide(FHost, Dialogs, QStringLiteral("1"), this);
    Editor = Side1->Editor;
    Side1->OnStateChange = [this] { UpdateState(); };
    connect(Side1->Open, &QAction::triggered, this, &TPopupForm::OpenClick);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // Caret and mode panels are fixed at 50 and 120 pixels; the path panel has width 0, so it
    // takes the rest and shortens in the middle.
    FPanels[0] = AddStatusPanel(*StatusBar1, QStringLiteral("Panel0"), 50, Qt::AlignHCenter);
    FPanels[1] = AddStatusPanel(*StatusBar1, QStringLiteral("Panel1"), 120, Qt::AlignHCenter);
    FPanels[2] = AddStatusPanel(*StatusBar1, QStringLiteral("Panel2"), 0, Qt::AlignLeft);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Editor, 1);
    layout->addWidget(StatusBar1);
    resize(831, 543);
    // Before the window shows, so that it appears where it was last closed.
    FormManager->ReadPlacementEx(QStringLiteral("PopupForm"), this);

    FormManager->SetStrings(TextEntries({{"Open1", 21810}, {"Save1", 21811}, {"Readonly1", 21813},
                                          {"Markall1", 21814}, {"Find1", 21815}}));
    FormManager->Loaded();
    connect(FormManager, &TFormManager::LanguageChange, this, &TPopupForm::UpdateState);
    UpdateState();
}

QString TPopupForm::FileName() const
{
    return Side1->FileName();
}

bool TPopupForm::Changed() const
{
    return Side1->Changed();
}

void TPopupForm::OpenEditorFile(TFormatEdit *Mo, const QString &Fn)
{
    if (Mo == Editor)
        Side1->Load(Fn);
}

QString TPopupForm::ChangedQuestion() const
{
    return GetLangStr(21850, QStringLiteral("Datei wurde geändert! Neue Datei öffnen?"));
}

void TPopupForm::OpenClick()
{
    if (Side1->MayReplace(ChangedQuestion()))
        Side1->OpenWithDialog();
}

void TPopupForm::dragEnterEvent(QDragEnterEvent *Event)
{
    if (!DraggedFiles(*Event->mimeData()).isEmpty())
        Event->acceptProposedAction();
}

void TPopupForm::dropEvent(QDropEvent *Event)
{
    // A drop outside the editor loads nothing. Otherwise each file asks and loads in turn, so the
    // last one accepted stays.
    if (Side1->Holds(*this, Event->position().toPoint())) {
        for (const QString &file : DraggedFiles(*Event->mimeData())) {
            if (Side1->MayReplace(ChangedQuestion()))
                Side1->Load(file);
        }
    }
    Event->acceptProposedAction();
}

QString TPopupForm::PanelText(int Index) const
{
    // An index outside 0 to 2 gives an empty string.
    return Index >= 0 && Index < 3 ? FPanels[Index]->text() : QString();
}

void TPopupForm::UpdateState()
{
    FPanels[0]->setText(CaretText(*Editor));
    FPanels[1]->setText(ModeText(*Editor));
    FPanels[2]->setText(FileName());
    // The title shows only the file-name part of the path, with "*" while the text is changed.
    setWindowTitle(GetLangStr(21852, QStringLiteral("Popup-Anzeige")) + QStringLiteral(" - ")
                   + QFileInfo(FileName()).fileName() + (Changed() ? QStringLiteral("*") : QString()));
}

void TPopupForm::CloseUnasked()
{
    // Set before close() so that closeEvent skips the question.
    FUnasked = true;
    close();
}

void TPopupForm::closeEvent(QCloseEvent *Event)
{
    // An ignored close keeps the window and, despite WA_DeleteOnClose, the object.
    if (!FUnasked && Changed()
        && Dialogs.AskYesNo(GetLangStr(21851, QStringLiteral("Datei wurde geändert! Wirklich schließen?")))
               != QMessageBox::Yes) {
        Event->ignore();
        return;
    }
    FormManager->WritePlacementEx(QStringLiteral("PopupForm"), this);
    Event->accept();
}
