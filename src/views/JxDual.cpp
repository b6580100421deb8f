/*
 * Builds the dual view: two TViewSide objects, each owning an editor and its context menu, side by
 * side above a seven-panel status bar. State changes of either side and language changes refresh
 * the panels. While the shared Synch switch is on, scrolling either editor moves the other to its
 * top line, and CanScroll blocks the echo of that move and of resets. Opening, dropping and
 * closing ask through Dialogs before a changed text is replaced or lost.
 */
#include "JxDual.h"

#include "EditorStatus.h"
#include "FileDrops.h"
#include "FormManager.h"
#include "FormTable.h"
#include "FormatEdit.h"
#include "LangStr.h"
#include "ViewSide.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// The room between the two editors, in pixels.
constexpr int EditorGap = 3;
// The width of the caret and mode panels; CreateStatusBar centres the text of every panel with
// this width.
constexpr int PanelWidth = 120;

} // namespace

TDualForm::TDualForm(const TViewHost &Host, QWidget *Parent)
    : QDialog(Parent), FormManager(new TFormManager(this, *Host.Context)), FHost(Host)
{
    setObjectName(QStringLiteral("DualForm"));
    setWindowTitle(QStringLiteral("Dual-Anzeige"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(true);
    setAcceptDrops(true);
    if (FHost.Dialogs)
        Dialogs = FHost.Dialogs(this);
    // CreateSides must run first: it sets LeftEditor and RightEditor, which the layout adds, and
    // UpdatePanels reads both the sides and the panels.
    CreateSides();
    CreateStatusBar();
    auto *editors = new QHBoxLayout;
    editors->setSpacing(EditorGap);
    editors->addWidget(LeftEditor, 1);
    editors->addWidget(RightEditor, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(editors, 1);
    layout->addWidget(StatusBar1);
    resize(831, 543);
    // Before the window shows, so that it appears where it was last closed.
    FormManager->ReadPlacementEx(QStringLiteral("DualForm"), this);

    // Both sides' items share the same text numbers; the suffix only keeps their object names
    // apart.
    FormManager->SetStrings(TextEntries({{"DualForm", 21800}, {"Open1", 21810}, {"Save1", 21811}, {"Synch1", 21812},
                                          {"Readonly1", 21813}, {"Markall1", 21814}, {"Find1", 21815},
                                          {"Open2", 21810}, {"Save2", 21811}, {"Synch2", 21812},
                                          {"Readonly2", 21813}, {"Markall2", 21814}, {"Find2", 21815}}));
    FormManager->Loaded();
    connect(FormManager, &TFormManager::LanguageChange, this, &TDualForm::UpdatePanels);
    UpdatePanels();
}

void TDualForm::CreateSides()
{
    // The two items show one state: each triggers SynchClick, which sets both checks from FSynch.
    Synch1 = NewSynchItem(QStringLiteral("Synch1"));
    Synch2 = NewSynchItem(QStringLiteral("Synch2"));
    Side1 = new TViewSide(FHost, Dialogs, QStringLiteral("1"), this, Synch1);
    Side2 = new TViewSide(FHost, Dialogs, QStringLiteral("2"), this, Synch2);
    LeftEditor = Side1->Editor;
    RightEditor = Side2->Editor;
    // Each side reports its changes to the panels, and its Open item goes through OpenClick so the
    // change question comes first.
    for (TViewSide *side : {Side1, Side2}) {
        side->OnStateChange = [this] { UpdatePanels(); };
        connect(side->Open, &QAction::triggered, this, [this, side] { OpenClick(side); });
    }
    // Both directions are connected, and CanScroll stops the follow-up scroll from bouncing back.
    ConnectScrolling(Side1, Side2);
    ConnectScrolling(Side2, Side1);
}

void TDualForm::CreateStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // The path panels (0 and 6) share the room the others leave, so that
    // each spans its editor less the two panels beside it; the gap (3)
    // spans the room between the editors and the panels' margins.
    const int widths[7] = {0, PanelWidth, PanelWidth, EditorGap + 30, PanelWidth, PanelWidth, 0};
    for (int i = 0; i < 7; ++i) {
        // Panels 1, 2, 4 and 5 centre their text; panels 0, 3 and 6 align it left.
        FPanels[i] = AddStatusPanel(*StatusBar1, QStringLiteral("Panel%1").arg(i), widths[i],
                                    widths[i] == PanelWidth ? Qt::AlignHCenter : Qt::AlignLeft);
    }
}

QAction *TDualForm::NewSynchItem(const QString &Name)
{
    auto *item = new QAction(QStringLiteral("Synchron"), this);
    item->setObjectName(Name);
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, &TDualForm::SynchClick);
    return item;
}

// --- Files ---------------------------------------------------------------------

void TDualForm::OpenEditorFile(TFormatEdit *Mo, const QString &Fn)
{
    if (Mo == LeftEditor)
        Side1->Load(Fn);
    else if (Mo == RightEditor)
        Side2->Load(Fn);
}

QString TDualForm::ChangedQuestion(const TViewSide *Side) const
{
    return Side == Side1 ? GetLangStr(21805, QStringLiteral("Linke Datei wurde geändert! Neue Datei öffnen?"))
                         : GetLangStr(21806, QStringLiteral("Rechte Datei wurde geändert! Neue Datei öffnen?"));
}

void TDualForm::OpenClick(TViewSide *Side)
{
    if (!Side->MayReplace(ChangedQuestion(Side)))
        return;
    Side->OpenWithDialog();
    // Runs even after a cancelled dialog or a failed load, because OpenWithDialog's result is not
    // checked.
    ResetScrollPositions();
}

TViewSide *TDualForm::SideAt(const QPoint &Pos) const
{
    for (TViewSide *side : {Side1, Side2}) {
        if (side->Holds(*this, Pos))
            return side;
    }
    return nullptr;
}

void TDualForm::dragEnterEvent(QDragEnterEvent *Event)
{
    if (!DraggedFiles(*Event->mimeData()).isEmpty())
        Event->acceptProposedAction();
}

void TDualForm::dropEvent(QDropEvent *Event)
{
    // Null when the drop lands outside both editors, on the status bar for example.
    TViewSide *side = SideAt(Event->position().toPoint());
    for (const QString &file : DraggedFiles(*Event->mimeData())) {
        // Each file asks and loads in turn into the same side, so the last one loaded stays. A
        // drop outside the editors loads nothing but still resets the scrolling.
        if (side && !side->MayReplace(ChangedQuestion(side)))
            continue;
        if (side)
            side->Load(file);
        ResetScrollPositions();
    }
    Event->acceptProposedAction();
}

// --- Scrolling -------------------------------------------------------------------

void TDualForm::ConnectScrolling(TViewSide *From, TViewSide *To)
{
    // Any scroll of one editor, sideways too, takes the other to its line.
    const auto follow = [this, From, To] { EditorScrolled(*From->Editor, *To->Editor); };
    connect(From->Editor->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(From->Editor->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
}

void TDualForm::EditorScrolled(const TFormatEdit &From, TFormatEdit &To)
{
    // Nothing moves unless Synch is on and no reset or follow-up scroll is under way.
    if (!CanScroll || !FSynch)
        return;
    // The other editor's own scroll must not come back here.
    CanScroll = false;
    To.verticalScrollBar()->setValue(From.TopIndex());
    CanScroll = true;
}

void TDualForm::ResetScrollPositions()
{
    // The four setValue calls would otherwise each start a following scroll.
    CanScroll = false;
    for (TFormatEdit *memo : {LeftEditor, RightEditor}) {
        memo->horizontalScrollBar()->setValue(0);
        memo->verticalScrollBar()->setValue(0);
    }
    CanScroll = true;
}

void TDualForm::SynchClick()
{
    // Toggles FSynch rather than reading the triggered item's check, then sets both items so the
    // two menus agree. The reset starts both files from the top.
    FSynch = !FSynch;
    Synch1->setChecked(FSynch);
    Synch2->setChecked(FSynch);
    ResetScrollPositions();
}

// --- Status bar ---------------------------------------------------------------------

QString TDualForm::PanelText(int Index) const
{
    // An index outside 0 to 6 gives an empty string instead of reading past FPanels.
    return Index >= 0 && Index < 7 ? FPanels[Index]->text() : QString();
}

void TDualForm::UpdatePanels()
{
    const auto path = [](const TViewSide *side) {
        return side->FileName() + (side->Changed() ? QStringLiteral("*") : QString());
    };
    // Panel 3 is the gap and never gets text; a path gets "*" while its side's document is marked
    // modified.
    FPanels[0]->setText(path(Side1));
    FPanels[1]->setText(CaretText(*LeftEditor));
    FPanels[2]->setText(ModeText(*LeftEditor));
    FPanels[4]->setText(ModeText(*RightEditor));
    FPanels[5]->setText(CaretText(*RightEditor));
    FPanels[6]->setText(path(Side2));
}

// --- Closing ---------------------------------------------------------------------------

void TDualForm::reject()
{
    // One question covers both sides; any answer but Yes keeps the window open.
    if ((Side1->Changed() || Side2->Changed())
        && Dialogs.AskYesNo(GetLangStr(21807, QStringLiteral("Mindestens eine Datei wurde geändert! Wirklich schließen?")))
               != QMessageBox::Yes)
        return;
    QDialog::reject();
}

void TDualForm::done(int Result)
{
    // Accept and reject both end in done, so the placement is saved whichever way the dialog
    // closes.
    FormManager->WritePlacementEx(QStringLiteral("DualForm"), this);
    QDialog::done(Result);
}
