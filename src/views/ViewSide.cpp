/*
 * Builds one view side: an editor set up from the host's settings and a context menu with open,
 * save, read-only, select-all and find, plus an optional shared Synch action. Loads and saves go
 * through ReadEditorFile and WriteEditorFile with the side's TViewDialogs. Each one that succeeds
 * records FFileName, clears the modified flag and calls OnStateChange, as editor changes also do.
 * F3 and the Find dialog search with the host's shared search settings.
 */
#include "ViewSide.h"

#include "EditorFile.h"
#include "EditorSearch.h"
#include "FileKinds.h"
#include "FormatEdit.h"
#include "JxFind.h"
#include "SearchSettings.h"
#include "ViewHost.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

TViewSide::TViewSide(const TViewHost &Host, const TViewDialogs &Dialogs, const QString &Suffix, QWidget *Parent,
                     QAction *Synch)
    : QObject(Parent), Editor(new TFormatEdit(Parent)), Menu(new QMenu(Parent)), FHost(Host), FDialogs(Dialogs)
{
    Editor->setObjectName(QStringLiteral("Memo") + Suffix);
    Editor->SetFormatType(ftTxt);
    Editor->SetCanMark(false);
    Editor->SetShowLineNumbers(false);
    Editor->SetEditChars(120);
    Editor->SetReadOnly(Host.Editor.ReadOnly);
    Editor->SetCharCount(Host.Editor.CharCount);
    Editor->setFont(Host.Editor.Font());
    Editor->SetTokenStyles(Host.TokenStyles);
    Editor->OnChange = [this](TFormatEdit *, const TEditChange &) { StateChanged(); };
    // F3 without modifiers repeats the search; every other key, F3 with modifiers included, goes
    // to the host's KeyDown when one is set.
    Editor->OnKeyDown = [this](TFormatEdit *Sender, int Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_F3 && Shift == Qt::NoModifier)
            FindNext();
        else if (FHost.KeyDown)
            FHost.KeyDown(*Sender, Key, Shift);
    };

    Menu->setObjectName(QStringLiteral("PopupMenu") + Suffix);
    Open = AddItem(QStringLiteral("Open") + Suffix, "Öffnen...");
    Save = AddItem(QStringLiteral("Save") + Suffix, "Speichern...");
    Menu->addSeparator();
    if (Synch) {
        Menu->addAction(Synch);
        Menu->addSeparator();
    }
    Readonly = AddItem(QStringLiteral("Readonly") + Suffix, "Nur Lesen");
    Readonly->setCheckable(true);
    Menu->addSeparator();
    Markall = AddItem(QStringLiteral("Markall") + Suffix, "Alles markieren");
    Find = AddItem(QStringLiteral("Find") + Suffix, "Suchen...");
    // The check is read from the editor each time the menu opens, rather than kept in step.
    connect(Menu, &QMenu::aboutToShow, this, [this] { Readonly->setChecked(Editor->ReadOnly()); });
    connect(Save, &QAction::triggered, this, &TViewSide::SaveWithDialog);
    connect(Readonly, &QAction::triggered, this, &TViewSide::ToggleReadOnly);
    connect(Markall, &QAction::triggered, this, [this] { Editor->SelectAll(); });
    connect(Find, &QAction::triggered, this, [this, Parent] { FindWithDialog(Parent->window()); });
    // CustomContextMenu puts this menu in place of the editor's own, shown at the click in screen
    // coordinates.
    Editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Editor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &Pos) { Menu->popup(Editor->mapToGlobal(Pos)); });
}

QAction *TViewSide::AddItem(const QString &Name, const char *Text)
{
    QAction *item = Menu->addAction(QString::fromUtf8(Text));
    item->setObjectName(Name);
    return item;
}

bool TViewSide::Holds(const QWidget &Window, QPoint Pos) const
{
    // POS is in WINDOW's coordinates; it is mapped into the editor's and tested against its
    // rectangle.
    return Editor->rect().contains(Editor->mapFrom(&Window, Pos));
}

bool TViewSide::Changed() const
{
    return Editor->Document().Modified();
}

void TViewSide::StateChanged()
{
    if (OnStateChange)
        OnStateChange();
}

bool TViewSide::Load(const QString &Path)
{
    // A missing path or a folder returns false without a message; only a failed read shows an
    // error.
    if (!QFileInfo(Path).isFile())
        return false;
    QString error;
    if (!ReadEditorFile(*Editor, Path, error)) {
        FDialogs.ShowError(error);
        return false;
    }
    FFileName = Path;
    Editor->Document().SetModified(false);
    StateChanged();
    return true;
}

bool TViewSide::MayReplace(const QString &Question) const
{
    return !Changed() || FDialogs.AskYesNo(Question) == QMessageBox::Yes;
}

bool TViewSide::OpenWithDialog()
{
    // The dialog starts in the current file's folder, or with an empty folder before any file was
    // loaded or saved.
    const QString folder = FFileName.isEmpty() ? QString() : QFileInfo(FFileName).absolutePath();
    const QString path = FDialogs.OpenFile(folder);
    return !path.isEmpty() && Load(path);
}

bool TViewSide::SaveWithDialog()
{
    const QString path = FDialogs.SaveAs(FFileName);
    return !path.isEmpty() && SaveTo(path);
}

bool TViewSide::SaveTo(const QString &Path)
{
    if (!WriteEditorFile(*Editor, Path, {FDialogs.AskYesNo, FDialogs.ShowError, FDialogs.ShowInfo}))
        return false;
    FFileName = Path;
    // After a successful write the format type follows the new name's extension; a failed write
    // leaves the name, type and modified flag unchanged.
    Editor->SetFormatType(FormatTypeOf(Path));
    Editor->Document().SetModified(false);
    StateChanged();
    return true;
}

bool TViewSide::SaveFile()
{
    return FFileName.isEmpty() ? SaveWithDialog() : SaveTo(FFileName);
}

void TViewSide::ToggleReadOnly()
{
    Editor->SetReadOnly(!Editor->ReadOnly());
    StateChanged();
}

void TViewSide::FindWithDialog(QWidget *Window)
{
    TFindForm form(*FHost.Search, *FHost.Context, Window);
    form.ShowError = FDialogs.ShowError;
    // A selection replaces the shared find text, which the main window's searches use too.
    if (Editor->Selected())
        FHost.Search->FindText = Editor->SelText();
    form.adjustSize();
    // Centres the dialog on the editor: with an 800x600 editor and a 300x200 dialog, its top-left
    // goes to editor point (250, 200), in screen coordinates.
    const QSize room = Editor->size() - form.size();
    form.move(Editor->mapToGlobal(QPoint(room.width() / 2, room.height() / 2)));
    if (FDialogs.Exec(form) == QDialog::Accepted)
        FindNext();
}

void TViewSide::FindNext()
{
    // An empty find text searches nothing and leaves the focus where it is.
    if (FHost.Search->FindText.isEmpty())
        return;
    // Messages go to ShowInfo and the second callback stays empty; the focus then returns to the
    // editor.
    FindInEditor(*Editor, FHost.Search->FindText, FHost.Search->FindMask, {FDialogs.ShowInfo, {}});
    Editor->setFocus();
}
