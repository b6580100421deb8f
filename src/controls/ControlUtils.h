#pragma once
// Control helpers shared by the windows: a widget's rectangle on the desktop,
// visibility through the parents, the mouse and key state as the window
// system reports them, whether it lets windows be placed, and enabling a
// control together with its colours.

#include <QRect>
#include <Qt>

class QWidget;

// WIDGET's rectangle in global coordinates.
QRect GlobalRect(const QWidget &widget);

// Whether WIDGET and every widget it sits in are visible (shown, not hidden).
bool IsShowing(const QWidget *widget);

// Whether the window system puts a program's windows where it asks and tells
// where they are on the desktop (X11 does; Wayland does neither).
bool CanPlaceWindows();

// Enables or disables WIDGET and recolours it: a label's text becomes the
// window-text or the grey-text colour; an edit field, text box, combo box,
// list or spin box gets the base colour with text colour when enabled and
// the button colour with grey text when disabled (a combo box also loses its
// text selection). Other widgets are only enabled or disabled.
void SetControlEnabled(QWidget *widget, bool enabled);
