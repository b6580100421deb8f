#pragma once
// TFindForm: the "Suchen" dialog. Closed with OK it takes the search text
// and rebuilds FindMask from its own options, which clears the replace-only
// bits.

#include "SearchDialog.h"

class TFindForm : public TSearchDialog {
    Q_OBJECT
public:
    TFindForm(TSearchSettings &Settings, TFormContext &Context, QWidget *Parent = nullptr);

    QPushButton *Button1 = nullptr; // OK
    QPushButton *Button2 = nullptr; // cancel

protected:
    bool Acts(int Result) const override { return Result == Accepted; }
};
