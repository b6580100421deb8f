#include "EditScrollBar.h"

#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

QRect ThumbRect(const QScrollBar &Bar, int Maximum, int Page, int Value)
{
    QStyleOptionSlider option;
    option.initFrom(&Bar);
    option.orientation = Bar.orientation();
    if (Bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = 0;
    option.maximum = Maximum;
    option.pageStep = Page;
    option.singleStep = 1;
    option.sliderPosition = Value;
    option.sliderValue = Value;
    option.upsideDown = Bar.invertedAppearance();
    return Bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &Bar);
}

} // namespace

TEditScrollBar::TEditScrollBar(Qt::Orientation Orientation, QWidget *Parent)
    : QScrollBar(Orientation, Parent)
{
}

bool TEditScrollBar::LooksTheSame(int Maximum, int Page, int Value) const
{
    // A style may draw an arrow differently once the value reaches an end.
    // The value must fit the new range, or setting the range would move it.
    return minimum() == 0 && value() <= Maximum && (maximum() > 0) == (Maximum > 0)
           && (value() == 0) == (Value == 0) && (value() == maximum()) == (Value == Maximum)
           && ThumbRect(*this, maximum(), pageStep(), value()) == ThumbRect(*this, Maximum, Page, Value);
}

void TEditScrollBar::Sync(int Maximum, int Page, int Value)
{
    if (minimum() == 0 && maximum() == Maximum && pageStep() == Page && singleStep() == 1 && value() == Value)
        return;
    FQuiet = LooksTheSame(Maximum, Page, Value);
    {
        const QSignalBlocker blocker(FQuiet ? this : nullptr);
        setRange(0, Maximum);
        setPageStep(Page);
        setSingleStep(1);
    }
    // Whoever follows the value hears of it, quiet or not.
    setValue(Value);
    FQuiet = false;
}

void TEditScrollBar::sliderChange(SliderChange Change)
{
    if (!FQuiet)
        QScrollBar::sliderChange(Change);
}
