#pragma once
// TDualForm: the dual view, a window of its own that shows two files side by
// side, each in its own editor with its own menu, find and read-only switch,
// and that can keep their vertical scroll positions in step ("Synch").

#include "ViewHost.h"

#include <QDialog>

class QAction;
class QLabel;
class QStatusBar;
class TFormManager;
class TFormatEdit;
class TViewSide;

class TDualForm : public QDialog {
    Q_OBJECT
public:
    explicit TDualForm(const TViewHost &Host, QWidget *Parent = nullptr);

    TFormManager *FormManager = nullptr;
    // Left and right.
    TViewSide *Side1 = nullptr;
    TViewSide *Side2 = nullptr;
    TFormatEdit *LeftEditor = nullptr;
    TFormatEdit *RightEditor = nullptr;
    // One switch, offered in both menus.
    QAction *Synch1 = nullptr;
    QAction *Synch2 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    // The questions and dialogs; tests replace them.
    TViewDialogs Dialogs;

    // Loads FN into the side of MO when FN exists; asks nothing and leaves
    // the scroll positions as they are.
    void OpenEditorFile(TFormatEdit *Mo, const QString &Fn);
    // The text of status panel INDEX (0 to 6).
    QString PanelText(int Index) const;
    bool Synchronised() const { return FSynch; }

    // The menu commands of SIDE.
    void OpenClick(TViewSide *Side);
    void SynchClick();

    // Closing asks first when a text was changed.
    void reject() override;
    void done(int Result) override;

protected:
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;

private:
    void CreateSides();
    void CreateStatusBar();
    QAction *NewSynchItem(const QString &Name);
    void ConnectScrolling(TViewSide *From, TViewSide *To);
    void EditorScrolled(const TFormatEdit &From, TFormatEdit &To);
    // Both editors to their top-left position.
    void ResetScrollPositions();
    void UpdatePanels();
    // The side whose editor holds POS (window coordinates), or none.
    TViewSide *SideAt(const QPoint &Pos) const;
    // "Left file was changed! ..." or the right one's question.
    QString ChangedQuestion(const TViewSide *Side) const;

    const TViewHost FHost;
    QLabel *FPanels[7] = {};
    // While false, a scroll of one editor does not move the other.
    bool CanScroll = true;
    bool FSynch = false;
};
