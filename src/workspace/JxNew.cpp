/*
 * A dialog that shows each kind from NewItemKinds as a 32-pixel icon in a fixed grid, with Ok and
 * Cancel buttons; the caller runs it and reads SelectedKind afterwards. Ok is enabled only while a
 * kind is selected: the selection handler sets it directly, and the LevelChange handler adds the
 * same condition to what the user level allows. A double-click accepts at once.
 */
#include "JxNew.h"

#include "DialogButtons.h"
#include "FileIcons.h"
#include "NewPageKinds.h"
#include "FormManager.h"
#include "FormTable.h"
#include "TabOrder.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TNewForm::TNewForm(TFormContext &context, QWidget *parent)
    : QDialog(parent), ListView1(new QListWidget(this)), FormManager(new TFormManager(this, context))
{
    setObjectName(QStringLiteral("NewForm"));
    setWindowTitle(QStringLiteral("Neu"));
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setIconSize(QSize(32, 32));
    ListView1->setGridSize(QSize(96, 72));
    ListView1->setMovement(QListView::Static);
    ListView1->setWordWrap(true);
    // Items are added in NewItemKinds order, so an item's row is also its kind's index, which
    // SelectedKind returns.
    for (const TNewItemKind &kind : NewItemKinds())
        new QListWidgetItem(NewItemPicture(kind.picture), NewItemCaption(kind), ListView1);
    // No row is current or selected, so SelectedKind starts at -1.
    ListView1->setCurrentRow(-1);
    ListView1->clearSelection();

    const TDialogButtons buttons = AddOkCancelButtons(this, "OkButton", "CancelButton");
    OkButton = buttons.Ok;
    CancelButton = buttons.Cancel;
    connect(ListView1, &QListWidget::itemSelectionChanged, this, &TNewForm::ListView1SelectionChange);
    // A double-click accepts straight away, without looking at whether Ok is enabled.
    connect(ListView1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ListView1);
    layout->addWidget(buttons.Box);
    SetTabOrderByLayout(this);
    resize(420, 200);

    // The user levels would enable Ok for every user; it also waits for a
    // chosen kind.
    connect(FormManager, &TFormManager::LevelChange, this, [this](QWidget *control, bool enabled) {
        control->setEnabled(enabled && (control != OkButton || SelectedKind() >= 0));
    });
    FormManager->SetStrings(TextEntries({{"NewForm", 21600}, {"OkButton", 1001}, {"CancelButton", 1002}}));
    FormManager->Loaded();
}

int TNewForm::SelectedKind() const
{
    const QList<QListWidgetItem *> selected = ListView1->selectedItems();
    return selected.isEmpty() ? -1 : ListView1->row(selected.first());
}

void TNewForm::ListView1SelectionChange()
{
    OkButton->setEnabled(SelectedKind() >= 0);
}
