#pragma once
// TNewForm: the "Neu" dialog, listing the kinds of new pages as large icons.

#include <QDialog>

class QListWidget;
class QPushButton;
class TFormContext;
class TFormManager;

class TNewForm : public QDialog {
    Q_OBJECT
public:
    // The texts follow CONTEXT's language.
    explicit TNewForm(TFormContext &context, QWidget *parent = nullptr);

    // The chosen kind's index in NewItemKinds(), -1 when none is selected.
    int SelectedKind() const;

    QListWidget *ListView1 = nullptr;
    QPushButton *OkButton = nullptr;
    QPushButton *CancelButton = nullptr;
    TFormManager *FormManager = nullptr;

private:
    void ListView1SelectionChange();
};
