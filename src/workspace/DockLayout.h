#pragma once
// The stored layout of a docking panel: docked or floating, the floating
// window's rectangle, the edge, the size and whether it shows, as option
// values named after the panel ("XDockPanel1DockStatus", ...).

class TFormManager;
class TXDockPanel;

// Applies what is stored, value by value; a missing options key or value
// leaves that part as it is. A stored edge outside 0 to 3 is ignored, so are
// a width or height below 1, and so is a rectangle that is not whole (a side missing, or no width or height):
// the floating window then stays where the panel floated it. A rectangle
// that meets no screen comes back onto the primary one.
void ReadDockLayout(const TFormManager &manager, TXDockPanel &panel);
// Writes every value.
void WriteDockLayout(const TFormManager &manager, const TXDockPanel &panel);
