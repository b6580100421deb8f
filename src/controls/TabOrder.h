#pragma once
// The order Tab visits a window's controls in: the order its layouts show
// them, top to bottom and left to right, the controls of a group box or a
// tab page together where the group stands. Without it Tab follows the
// order the controls were made in, which a dialog that adds a row later
// (a second text field under the first) breaks.

class QWidget;

// Sets the tab order of every control WINDOW's layouts hold. Controls that
// take no keyboard focus (labels, frames) are passed over; a control that
// lies in no layout keeps its place in the chain.
void SetTabOrderByLayout(QWidget *Window);
