#pragma once
// TSearchDialog: what the find and the replace dialog share - the search
// text with its history, the case, whole-word and regular expression
// options and the direction, the shared values FindText and FindMask read
// when the dialog is created and written when it is destroyed, and the OK
// buttons that need a search text. A regular expression RE2 rejects is
// named and the dialog stays. Each dialog is created for one use.

#include "DialogParts.h"
#include "SearchHistory.h"

#include <QDialog>

#include <cstdint>

class QAbstractButton;
class QGridLayout;
class QPushButton;
class QRadioButton;
class TFormContext;
class TFormManager;
struct TSearchSettings;

class TSearchDialog : public QDialog, public TSearchTextControls {
    Q_OBJECT
public:
    ~TSearchDialog() override;

    TFormManager *FormManager = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;

protected:
    // NAME is the dialog's object name; the search history comes from
    // "jxfind.dat". The texts follow CONTEXT's language.
    TSearchDialog(TSearchSettings &Settings, TFormContext &Context, const QString &Name, QWidget *Parent);

    // The grid the dialog fills: row 0 holds the search text.
    QGridLayout *Grid() const { return FGrid; }
    QPushButton *AddButton(const QString &Name, const QString &Caption);
    // The buttons that need a search text.
    void NeedSearchText(QPushButton *Button);
    // Finishes the window once every control exists: tab order, texts.
    void Finish(const QStringList &TextEntries);

    // On show: the controls from the shared values.
    void showEvent(QShowEvent *Event) override;
    // On close with a result that acts: histories, then the shared values.
    virtual void ShowValues();
    virtual void TakeValues(int Result);
    virtual bool Acts(int Result) const = 0;
    void done(int Result) override;

    // Sets BUTTON from BIT of MASK / BIT of the mask from BUTTON.
    static void ShowBit(QAbstractButton *Button, int32_t Mask, int32_t Bit);
    static int32_t BitOf(const QAbstractButton *Button, int32_t Bit);

    TSearchSettings &FSettings;

private:
    void UpdateButtons();

    THistoryFile FHistory;
    QGridLayout *FGrid = nullptr;
    QList<QPushButton *> FNeedText;
    QWidget *FButtonRow = nullptr;
};
