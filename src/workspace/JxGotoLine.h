#pragma once
// TGotoLineForm: the "Gehe zu Zeile" dialog, asking for a line number of a
// page from 1 to its line count.

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;
class TFormContext;
class TFormManager;

class TGotoLineForm : public QDialog {
    Q_OBJECT
public:
    // Offers 1 to COUNT (at least 1), starting at CURRENT, selected so that
    // typing replaces it. The texts follow CONTEXT's language.
    TGotoLineForm(int Current, int Count, TFormContext &Context, QWidget *Parent = nullptr);

    // The chosen line number, from 1.
    int LineNumber() const;

    QLabel *Label1 = nullptr;
    QSpinBox *LineEdit1 = nullptr;
    QPushButton *OkButton = nullptr;
    QPushButton *CancelButton = nullptr;
    TFormManager *FormManager = nullptr;
};
