/*
 * Maps the ten stored placement values between a settings key and a Qt window. Read and Write walk
 * one table of value names and member pointers, so both use the same names in the same order. Take
 * turns a window's state and normal rectangle into a record. Apply gives a record back: first the
 * rectangle, kept on a screen, then the state.
 */
#include "WindowPlacement.h"

#include "SettingsStore.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using Field = int32_t TWindowPlacement::*;

// Value names in the order they are read and written.
const std::array<std::pair<const char *, Field>, 10> Fields{{
    {"WinFlags", &TWindowPlacement::Flags},
    {"WinShowCmd", &TWindowPlacement::ShowCmd},
    {"WinMinPosX", &TWindowPlacement::MinPosX},
    {"WinMinPosY", &TWindowPlacement::MinPosY},
    {"WinMaxPosX", &TWindowPlacement::MaxPosX},
    {"WinMaxPosY", &TWindowPlacement::MaxPosY},
    {"WinNormPosLeft", &TWindowPlacement::NormLeft},
    {"WinNormPosTop", &TWindowPlacement::NormTop},
    {"WinNormPosRight", &TWindowPlacement::NormRight},
    {"WinNormPosBottom", &TWindowPlacement::NormBottom},
}};

bool IsMinimizedCommand(int32_t showCmd)
{
    // Every minimizing show command counts alike; Apply then looks only at the restore flag.
    return showCmd == SW_SHOWMINIMIZED || showCmd == SW_MINIMIZE || showCmd == SW_SHOWMINNOACTIVE
           || showCmd == SW_FORCEMINIMIZE;
}

// Keeps a window reachable: a rectangle that meets no screen moves to the
// primary screen's top-left corner, shrunk to fit it.
QRect OntoScreen(const QRect &rect)
{
    // Any overlap with any screen's available area, however small, leaves the rectangle as it is.
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(rect))
            return rect;
    }
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return rect;
    const QRect area = primary->availableGeometry();
    // Example: a 1200 x 900 rectangle on a 1024 x 768 area becomes 1024 x 768 at the area's
    // top-left corner.
    QRect moved(area.topLeft(), rect.size().boundedTo(area.size()));
    return moved;
}

} // namespace

namespace WindowPlacement {

QRect ScreenRect(int32_t left, int32_t top, int32_t right, int32_t bottom, QSize least)
{
    // Widened to 64 bits so that right - left cannot overflow; left 5 and right 645 give width
    // 640, and a right at or before left gives 1.
    const int width = static_cast<int>(std::clamp<int64_t>(int64_t(right) - left, 1, QWIDGETSIZE_MAX));
    const int height = static_cast<int>(std::clamp<int64_t>(int64_t(bottom) - top, 1, QWIDGETSIZE_MAX));
    return OntoScreen(QRect(QPoint(left, top), QSize(width, height).expandedTo(least)));
}

TWindowPlacement Read(const TRegistryKey &key, TWindowPlacement placement)
{
    for (const auto &[name, field] : Fields) {
        if (const auto value = key.ReadInteger(QLatin1String(name)))
            placement.*field = *value;
    }
    return placement;
}

void Write(TRegistryKey &key, const TWindowPlacement &placement)
{
    for (const auto &[name, field] : Fields)
        key.WriteInteger(QLatin1String(name), placement.*field);
}

TWindowPlacement Take(const QWidget &window)
{
    TWindowPlacement placement;
    const Qt::WindowStates state = window.windowState();
    const QRect normal = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    // The restore flag is set only when the window is both minimized and maximized, so it comes
    // back maximized.
    placement.Flags = (state & Qt::WindowMinimized) && (state & Qt::WindowMaximized) ? WPF_RESTORETOMAXIMIZED : 0;
    if (state & Qt::WindowMinimized)
        placement.ShowCmd = SW_SHOWMINIMIZED;
    else if (state & Qt::WindowMaximized)
        placement.ShowCmd = SW_SHOWMAXIMIZED;
    else
        placement.ShowCmd = SW_SHOWNORMAL;
    placement.NormLeft = normal.left();
    placement.NormTop = normal.top();
    // Right and bottom lie just outside the rectangle: left 5 with width 640 gives right 645.
    placement.NormRight = normal.left() + normal.width();
    placement.NormBottom = normal.top() + normal.height();
    return placement;
}

void Apply(QWidget &window, const TWindowPlacement &placement)
{
    window.setGeometry(ScreenRect(placement.NormLeft, placement.NormTop, placement.NormRight, placement.NormBottom,
                                  window.minimumSize()));

    // A minimized record never comes back minimized: maximized when its restore flag is set,
    // otherwise normal.
    const bool maximized = placement.ShowCmd == SW_SHOWMAXIMIZED
                           || (IsMinimizedCommand(placement.ShowCmd) && (placement.Flags & WPF_RESTORETOMAXIMIZED));
    window.setWindowState(maximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

} // namespace WindowPlacement
