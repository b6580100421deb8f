#pragma once
// The grip strip of a docked panel: where its close button and grip bars
// lie for a given panel size, and how they are drawn, raised or flat. A
// panel docked at the top or bottom has the strip along its left edge, one
// docked at the left or right along its top edge; the strip is 12 pixels
// thick and the children get the rest.

#include <QMargins>
#include <QRect>

class QPainter;
class QPalette;

enum TXDockOrientation { doHorz, doVert };
enum TXDockStyle { dsSingle, dsDouble };

struct TXDockGrip {
    // Empty when the panel shows no close button.
    QRect CloseButton;
    // A press here starts dragging the panel.
    QRect Area;
    QRect Bars[2];
    int BarCount = 1;
    // The room the strip takes from the panel.
    QMargins Strip;
};

inline constexpr int DockStripThickness = 12;

TXDockGrip DockGrip(TXDockOrientation orientation, TXDockStyle style, bool closeButton, QSize size);

// Draws close button and grip bars; the caller has filled the background.
void PaintDockGrip(QPainter &painter, const TXDockGrip &grip, bool flat, const QPalette &palette);
