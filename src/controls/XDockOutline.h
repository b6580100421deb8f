#pragma once
// The outline that follows a dragged panel or floating window. Where the
// window system places windows where a program says, it is a rubber band on
// the desktop; elsewhere it stays inside the window the drag started in,
// since a band of its own could not be put at a point of the desktop.

#include <QRect>
#include <QRubberBand>

#include <memory>

class TXDockOutline {
public:
    TXDockOutline(QWidget *window, bool onDesktop);

    // Shows the outline at RECT (screen coordinates).
    void Show(const QRect &rect);
    QRect Rect() const { return FRect; }

private:
    QWidget *FWindow;
    std::unique_ptr<QRubberBand> FBand;
    QRect FRect;
};
