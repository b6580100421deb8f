#pragma once
// TAlignLayout: lays its widgets out against the edges of their parent, the
// way docked panels expect. The top widgets are stacked down from the top
// edge, then the bottom ones up from the bottom edge, then the left and the
// right ones in the height that is left; the client widgets share what
// remains. On each edge the widgets are stacked from the outside in, in the
// layout's order. An edge widget keeps its own thickness (the height of a
// top or bottom widget, the width of a left or right one), cut to the room
// that is left; hidden widgets take no room. A cut lasts only while the room
// is short: the widget gets its own thickness back when the parent grows
// again. Resizing a widget from outside sets a new thickness and lays the
// parent out again.

#include <QLayout>
#include <QList>

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TAlignLayout : public QLayout {
    Q_OBJECT
public:
    explicit TAlignLayout(QWidget *parent);
    ~TAlignLayout() override;

    // Appends WIDGET (a child of the parent) with ALIGN.
    void AddWidget(QWidget *widget, TAlign align);
    // alNone for a widget the layout does not hold.
    TAlign Align(const QWidget *widget) const;
    // Gives WIDGET a new alignment in its place; appends it when the layout
    // does not hold it yet.
    void SetAlign(QWidget *widget, TAlign align);
    // Moves WIDGET right behind ANCHOR in the order, so that on a common
    // edge it lies just inside ANCHOR. Nothing happens unless both are held.
    void PlaceAfter(QWidget *widget, const QWidget *anchor);

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override { return int(FItems.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TItem {
        QLayoutItem *Item;
        TAlign Align;
        // The thickness the widget asks for, and what the layout last gave
        // it; a thickness other than the one given was set from outside.
        int Wanted = 0;
        int Given = -1;
    };
    // The thickness ITEM asks for at its edge.
    static int Thickness(TItem &item);
    int IndexOf(const QWidget *widget) const;

    QList<TItem> FItems;
    // Set while the layout itself moves its widgets.
    bool FArranging = false;
};

// The align layout of WIDGET's parent, or none.
TAlignLayout *ParentAlignLayout(const QWidget *widget);
// Aligns WIDGET in its parent's align layout, when the parent has one.
void AlignInParent(QWidget *widget, TAlign align);
