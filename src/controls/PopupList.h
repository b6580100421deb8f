#pragma once
// TPopupList: the borderless, top-most list window that TPopupControl opens.
// As a Qt popup it holds the mouse while open and closes on a click outside;
// a click in the list or Return chooses the highlighted entry, Escape or a
// click outside closes it without a choice. The entry under the mouse is
// highlighted as the pointer moves; the arrow keys move the highlight.

#include <QAbstractScrollArea>
#include <QStringList>

#include <functional>

class TPopupList : public QAbstractScrollArea {
    Q_OBJECT
public:
    using TChangeEvent = std::function<void(TPopupList *Sender, bool Selected)>;
    using TDrawItemEvent = std::function<void(TPopupList *Sender, QPainter &Canvas, int Index, const QRect &Rect)>;
    using TClosedEvent = std::function<void(TPopupList *Sender)>;

    TPopupList();

    // The list closed after a click in it or Return; Selected tells whether
    // an entry was highlighted (ItemIndex then holds it).
    TChangeEvent OnChange;
    // Draws an entry instead of the plain text; the brush and pen are set
    // for a highlighted or a normal entry and the row is filled already.
    TDrawItemEvent OnDrawItem;
    // The window closed, for whatever reason.
    TClosedEvent OnClosed;

    QStringList Items() const { return FItems; }
    // Copies the entries; nothing is highlighted afterwards.
    void SetItems(const QStringList &Value);
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value);
    // The 3-D look: a sunken frame on the button colour instead of a plain
    // one-pixel border on the window colour.
    bool Ctrl3D() const { return FCtrl3D; }
    void SetCtrl3D(bool Value);
    QColor Color() const { return FColor; }
    void SetColor(const QColor &Value);

    int TopIndex() const { return FTopIndex; }
    int ShowItems() const { return FShowItems; }
    bool Showing() const { return FShowing; }
    // Width and height the frame adds to the entries' area.
    int FrameSize() const { return 2 * frameWidth(); }

    // The window width that leaves CLIENTWIDTH for the entries in a window
    // HEIGHT high: the frame and, when the entries need it, the scroll bar.
    int WindowWidthFor(int ClientWidth, int Height) const;
    // Opens the list with the window at BOUNDS (screen coordinates).
    void ShowPopup(const QRect &Bounds);
    // Closes the list; tells whether the pointer was over it.
    bool HidePopup();

    // Scrolls to the first visible entry TOP, kept within the entries.
    void ScrollTo(int Top);

protected:
    bool event(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseMoveEvent(QMouseEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;

private:
    int Count() const { return int(FItems.size()); }
    int MaxTop() const;
    void UpdateScrollBar();
    void Choose();
    void MoveHighlight(int Value);
    void PaintRow(QPainter &Painter, int Row);

    int FTopIndex = 0;
    int FItemIndex = -1;
    int FItemHeight = 17;
    int FShowItems = 0;
    QStringList FItems;
    bool FShowing = false;
    bool FCtrl3D = false;
    QColor FColor;
};
