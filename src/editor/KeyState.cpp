/*
 * Answers whether a modifier key is held by asking the platform for the modifier state at the
 * moment of the call.
 */
#include "KeyState.h"

#include <QGuiApplication>

bool KeyIsDown(int Key)
{
    // Without a QGuiApplication there is nothing to ask, so every key reads as released.
    if (!qGuiApp)
        return false;
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    switch (Key) {
    case Qt::Key_Shift: return held.testFlag(Qt::ShiftModifier);
    case Qt::Key_Control: return held.testFlag(Qt::ControlModifier);
    case Qt::Key_Alt: return held.testFlag(Qt::AltModifier);
    case Qt::Key_Meta: return held.testFlag(Qt::MetaModifier);
    default: return false;
    }
}
