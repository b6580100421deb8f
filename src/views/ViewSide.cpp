#include "ViewSide.h"

#include "EditorSearch.h"
#include "FormatEdit.h"
#include "JxFind.h"
#include "SearchSettings.h"
#include "ViewHost.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

TViewSide::TViewSide(const TViewHost &Host, const TViewDialogs &Dialogs, const QString &Suffix, QWidget *Parent,
                     QAction *Synch)
    : QObject(Parent), Memo(new TFormatEdit(Parent)), Menu(new QMenu(Parent)), FHost(Host), FDialogs(Dialogs)
{
    Memo->setObjectName(QStringLiteral("Memo") + Suffix);
    Memo->SetFormatType(ftTxt);
    Memo->SetCanMark(false);
    Memo->SetShowLineNumbers(false);
    Memo->SetEditChars(120);
    Memo->SetReadOnly(Host.Editor.ReadOnly);
    Memo->SetCharCount(Host.Editor.CharCount);
    Memo->setFont(Host.Editor.Font());
    Memo->OnChange = [this](TFormatEdit *) { StateChanged(); };
    Memo->OnCaret = [this](TFormatEdit *, int, int) { StateChanged(); };
    Memo->OnKeyDown = [this](TFormatEdit *Sender, int Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_F3 && Shift == Qt::NoModifier)
            FindNext();
        else if (FHost.KeyDown)
            FHost.KeyDown(*Sender, Key, Shift);
    };
    SetSavePoint();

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
    connect(Menu, &QMenu::aboutToShow, this, [this] { Readonly->setChecked(Memo->ReadOnly()); });
    connect(Save, &QAction::triggered, this, &TViewSide::SaveWithDialog);
    connect(Readonly, &QAction::triggered, this, &TViewSide::ToggleReadOnly);
    connect(Markall, &QAction::triggered, this, [this] { Memo->SelectAll(); });
    connect(Find, &QAction::triggered, this, [this, Parent] { FindWithDialog(Parent->window()); });
    Memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &Pos) { Menu->popup(Memo->mapToGlobal(Pos)); });
}

QAction *TViewSide::AddItem(const QString &Name, const char *Text)
{
    QAction *item = Menu->addAction(QString::fromUtf8(Text));
    item->setObjectName(Name);
    return item;
}

bool TViewSide::Holds(const QWidget &Window, QPoint Pos) const
{
    return Memo->rect().contains(Memo->mapFrom(&Window, Pos));
}

bool TViewSide::Changed() const
{
    return Memo->UndoList().StateId() != FSavePoint;
}

void TViewSide::SetSavePoint()
{
    FSavePoint = Memo->UndoList().StateId();
}

void TViewSide::StateChanged()
{
    if (OnStateChange)
        OnStateChange();
}

bool TViewSide::Load(const QString &Path)
{
    if (!QFileInfo(Path).isFile())
        return false;
    QString error;
    if (!FHost.ReadFile(*Memo, Path, error)) {
        FDialogs.ShowError(error);
        return false;
    }
    FFileName = Path;
    SetSavePoint();
    StateChanged();
    return true;
}

bool TViewSide::MayReplace(const QString &Question) const
{
    return !Changed() || FDialogs.AskYesNo(Question) == QMessageBox::Yes;
}

bool TViewSide::OpenWithDialog()
{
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
    if (!FHost.WriteFile(*Memo, Path, FDialogs))
        return false;
    FFileName = Path;
    Memo->SetFormatType(FHost.FormatTypeOf(Path));
    SetSavePoint();
    StateChanged();
    return true;
}

bool TViewSide::SaveFile()
{
    return FFileName.isEmpty() ? SaveWithDialog() : SaveTo(FFileName);
}

void TViewSide::ToggleReadOnly()
{
    Memo->SetReadOnly(!Memo->ReadOnly());
    StateChanged();
}

void TViewSide::FindWithDialog(QWidget *Window)
{
    TFindForm form(*FHost.Search, Window);
    form.ShowError = FDialogs.ShowError;
    if (Memo->Selected())
        FHost.Search->FindText = Memo->SelText();
    form.adjustSize();
    const QSize room = Memo->size() - form.size();
    form.move(Memo->mapToGlobal(QPoint(room.width() / 2, room.height() / 2)));
    if (FDialogs.Exec(form) == QDialog::Accepted)
        FindNext();
}

void TViewSide::FindNext()
{
    if (FHost.Search->FindText.isEmpty())
        return;
    FindInEditor(*Memo, FHost.Search->FindText, FHost.Search->FindMask, {FDialogs.ShowInfo, {}});
    Memo->setFocus();
}
