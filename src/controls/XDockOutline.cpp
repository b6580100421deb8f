/*
 * Records each rectangle it shows and places the rubber band there, either on the desktop or
 * converted into the drag window's coordinates.
 */
#include "XDockOutline.h"

TXDockOutline::TXDockOutline(QWidget *window, bool onDesktop)
    : FWindow(onDesktop ? nullptr : window),
      FBand(std::make_unique<QRubberBand>(QRubberBand::Rectangle, FWindow))
{
}

void TXDockOutline::Show(const QRect &rect)
{
    FRect = rect;
    FBand->setGeometry(FWindow ? QRect(FWindow->mapFromGlobal(rect.topLeft()), rect.size()) : rect);
    FBand->show();
}
