#pragma once
// TPopupForm: a small stay-on-top window that keeps one file in sight in an
// editor of its own while the user works in the main window. Any number may
// be open; each frees itself when it closes.

#include "ViewHost.h"

#include <QWidget>

class QLabel;
class QStatusBar;
class TFormManager;
class TFormatEdit;
class TViewSide;

class TPopupForm : public QWidget {
    Q_OBJECT
public:
    // A tool window above PARENT (the main window), freed when closed.
    explicit TPopupForm(const TViewHost &Host, QWidget *Parent = nullptr);

    TFormManager *FormManager = nullptr;
    TViewSide *Side1 = nullptr;
    TFormatEdit *Editor = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    // The questions and dialogs; tests replace them.
    TViewDialogs Dialogs;

    QString FileName() const;
    bool Changed() const;
    // Loads FN when MO is the editor and FN exists.
    void OpenEditorFile(TFormatEdit *Mo, const QString &Fn);
    // The text of status panel INDEX (0 to 2).
    QString PanelText(int Index) const;
    // Closes without the view's own question, which the main window has
    // asked in its stead.
    void CloseUnasked();

    // The menu's "Open...".
    void OpenClick();

protected:
    void closeEvent(QCloseEvent *Event) override;
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;

private:
    void UpdateState();
    QString ChangedQuestion() const;

    const TViewHost FHost;
    QLabel *FPanels[3] = {};
    bool FUnasked = false;
};
