#pragma once
// The held state of keys, read at the moment of the call.

// True while the key (a Qt::Key value) is held. The platform reports the held
// state of the modifier keys only (Shift, Control, Alt, Meta); others give false.
bool KeyIsDown(int Key);
