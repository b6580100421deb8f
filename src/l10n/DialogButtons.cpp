/*
 * Builds a button box owned by DIALOG with one accept and one reject button, each named by the
 * caller. The box's accepted and rejected signals close the dialog through accept and reject.
 */
#include "DialogButtons.h"

#include <QDialog>
#include <QPushButton>

TDialogButtons AddOkCancelButtons(QDialog *dialog, const char *okName, const char *cancelName)
{
    TDialogButtons buttons;
    // The box is parented to DIALOG, and the buttons added to it belong to the box, so nothing
    // here needs freeing.
    buttons.Box = new QDialogButtonBox(dialog);
    buttons.Ok = buttons.Box->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    buttons.Ok->setObjectName(QLatin1String(okName));
    buttons.Cancel = buttons.Box->addButton(QStringLiteral("Abbruch"), QDialogButtonBox::RejectRole);
    buttons.Cancel->setObjectName(QLatin1String(cancelName));
    QObject::connect(buttons.Box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons.Box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
