#pragma once
// TReplaceForm: the "Ersetzen" dialog. Any close but Cancel takes the texts
// and rebuilds FindMask from its options; "Alles Ersetzen" closes it with
// the result All and adds fmReplaceAll.

#include "SearchDialog.h"

class TReplaceForm : public TSearchDialog {
    Q_OBJECT
public:
    // The result of "Alles Ersetzen".
    static constexpr int All = 12;

    TReplaceForm(TSearchSettings &Settings, TFormContext &Context, QWidget *Parent = nullptr);
    ~TReplaceForm() override;

    QLabel *Label2 = nullptr;
    QComboBox *ComboBox2 = nullptr; // the replacement, with its history
    QCheckBox *CheckBox3 = nullptr; // confirmation
    QGroupBox *GroupBox3 = nullptr;
    QRadioButton *RadioButton3 = nullptr; // whole text
    QRadioButton *RadioButton4 = nullptr; // selected text
    QGroupBox *GroupBox4 = nullptr;
    QRadioButton *RadioButton5 = nullptr; // from the cursor
    QRadioButton *RadioButton6 = nullptr; // from the start
    QPushButton *Button1 = nullptr;       // OK
    QPushButton *Button2 = nullptr;       // replace all
    QPushButton *Button3 = nullptr;       // cancel

protected:
    bool Acts(int Result) const override { return Result != Rejected; }
    void ShowValues() override;
    void TakeValues(int Result) override;

private:
    THistoryFile FReplaceHistory;
};
