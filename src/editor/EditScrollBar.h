#pragma once
// The editor's scroll bars. Every Enter in a long document changes the
// vertical range by one line, and often the value too, which rarely moves
// the thumb by a pixel; painting the bar again each time would cost more
// than the edit. A change that leaves the bar looking as it did is made
// without a repaint, and without the range signal, so that the scroll area
// does not lay out its bars and viewport again for nothing; a new value is
// still signalled.

#include <QScrollBar>

class TEditScrollBar : public QScrollBar {
public:
    explicit TEditScrollBar(Qt::Orientation Orientation, QWidget *Parent = nullptr);

    // Range 0..Maximum, page step Page, single step 1 and Value.
    void Sync(int Maximum, int Page, int Value);

protected:
    void sliderChange(SliderChange Change) override;

private:
    // Same thumb rectangle, same value, and the same ends reached.
    bool LooksTheSame(int Maximum, int Page, int Value) const;

    bool FQuiet = false;
};
