#pragma once
// The "Ok" and "Abbruch" buttons of a modal window, named as its Data table
// knows them and wired to accept and reject.

#include <QDialogButtonBox>

class QDialog;
class QPushButton;

struct TDialogButtons {
    QDialogButtonBox *Box = nullptr;
    QPushButton *Ok = nullptr;
    QPushButton *Cancel = nullptr;
};

TDialogButtons AddOkCancelButtons(QDialog *dialog, const char *okName, const char *cancelName);
