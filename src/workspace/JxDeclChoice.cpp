/*
 * Lists the declaration candidates in a three-column tree widget with no header and no root
 * decoration, and reports which row was chosen once the dialog is accepted.
 */
#include "JxDeclChoice.h"

#include "LangStr.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

TDeclChoiceForm::TDeclChoiceForm(const std::vector<TDeclChoiceRow> &rows, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DeclChoiceForm"));
    setWindowTitle(GetLangStr(22804, QStringLiteral("Deklaration wählen")));
    ChoiceList = new QTreeWidget(this);
    ChoiceList->setObjectName(QStringLiteral("ChoiceList"));
    ChoiceList->setRootIsDecorated(false);
    ChoiceList->setHeaderHidden(true);
    ChoiceList->setColumnCount(3);
    for (const TDeclChoiceRow &row : rows) {
        // The line text is trimmed, and the full file name also shows as the row's tooltip.
        auto *item = new QTreeWidgetItem(ChoiceList, {row.File, QString::number(row.Line), row.Text.trimmed()});
        item->setToolTip(0, row.File);
    }
    ChoiceList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ChoiceList->setCurrentItem(ChoiceList->topLevelItem(0));
    // Activating a row, by Enter or a double-click, accepts the dialog.
    connect(ChoiceList, &QTreeWidget::itemActivated, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(ChoiceList);
    // The height grows by 22 pixels per row from 40, up to 400: 3 rows give 106, and 20 rows give
    // 400.
    resize(640, std::min(400, 40 + 22 * int(rows.size())));
}

int TDeclChoiceForm::Chosen() const
{
    // A rejected dialog gives -1 whatever row is current.
    return result() == QDialog::Accepted ? ChoiceList->indexOfTopLevelItem(ChoiceList->currentItem()) : -1;
}
