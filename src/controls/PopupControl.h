#pragma once
// TPopupControl: shows a list of strings in a top-most pop-up window at a
// screen position, lets the user pick one and reports the choice. The main
// window uses it as the page list of its tab strip.

#include "PopupList.h"

#include <QFont>
#include <QObject>

#include <functional>
#include <memory>

class TPopupControl : public QObject {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TPopupControl *Sender)>;

    explicit TPopupControl(QObject *parent = nullptr);
    ~TPopupControl() override;

    // An entry was chosen; ItemIndex holds it.
    TNotifyEvent OnChange;
    TPopupList::TDrawItemEvent OnDrawItem;
    // Before the list opens, and before (or as) it closes for any reason.
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

    QStringList Items() const { return FItems; }
    void SetItems(const QStringList &Value);
    QFont Font() const { return FFont; }
    // The list's font; the entries become one text line plus 4 pixels high.
    void SetFont(const QFont &Value);
    bool OwnerDraw() const { return FOwnerDraw; }
    void SetOwnerDraw(bool Value) { FOwnerDraw = Value; }
    bool Ctrl3D() const { return FPopupList->Ctrl3D(); }
    void SetCtrl3D(bool Value) { FPopupList->SetCtrl3D(Value); }
    int ItemIndex() const { return FPopupList->ItemIndex(); }
    void SetItemIndex(int Value) { FPopupList->SetItemIndex(Value); }
    int ItemHeight() const { return FPopupList->ItemHeight(); }
    void SetItemHeight(int Value) { FPopupList->SetItemHeight(Value); }
    bool Showing() const { return FShowing; }
    TPopupList *PopupList() const { return FPopupList.get(); }

    // Opens the list at (LEFT, TOP) on the screen, WIDTH wide (with
    // AUTOWIDTH at least as wide as the widest entry plus EXTRAWIDTH + 8)
    // and as many entries high as fit in MAXHEIGHT, at least one. It is
    // kept inside CLIPWINDOW when given, else inside the screen.
    void Show(int Left, int Top, int ExtraWidth, bool AutoWidth, QWidget *ClipWindow, int MaxHeight, int Width);
    void Hide();

private:
    QRect PopupBounds(int Left, int Top, int ExtraWidth, bool AutoWidth, QWidget *ClipWindow, int MaxHeight,
                      int Width) const;
    void ListChanged(bool Selected);
    void ListClosed();

    std::unique_ptr<TPopupList> FPopupList;
    QStringList FItems;
    QFont FFont;
    bool FShowing = false;
    bool FOwnerDraw = false;
};
