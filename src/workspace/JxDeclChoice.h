#pragma once
// TDeclChoiceForm: the small list a go-to-declaration shows when a name has
// several declarations: each row names the file, the line (from 1) and that
// line's text; Enter or a double-click chooses the row, Escape cancels.

#include <QDialog>
#include <QString>

#include <vector>

class QTreeWidget;

struct TDeclChoiceRow {
    QString File;
    int Line = 0; // from 1
    QString Text;
};

class TDeclChoiceForm : public QDialog {
    Q_OBJECT
public:
    // The first row starts selected.
    explicit TDeclChoiceForm(const std::vector<TDeclChoiceRow> &rows, QWidget *parent = nullptr);
    // The chosen row's index, -1 before a choice.
    int Chosen() const;

    QTreeWidget *ChoiceList = nullptr;
};
