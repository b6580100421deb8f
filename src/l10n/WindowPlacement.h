#pragma once
// A window's placement as the settings store keeps it: ten values (flags,
// show state, minimised and maximised positions, normal rectangle), and how
// they map onto a Qt window.

#include <QRect>

#include <cstdint>

class QWidget;
class TRegistryKey;

struct TWindowPlacement {
    int32_t Flags = 2;
    int32_t ShowCmd = 5;
    int32_t MinPosX = -1;
    int32_t MinPosY = -1;
    int32_t MaxPosX = -1;
    int32_t MaxPosY = -1;
    int32_t NormLeft = 5;
    int32_t NormTop = 5;
    int32_t NormRight = 645;
    int32_t NormBottom = 485;

    bool operator==(const TWindowPlacement &) const = default;
};

// Show commands and flags of the placement record that matter here.
inline constexpr int32_t SW_SHOWNORMAL = 1;
inline constexpr int32_t SW_SHOWMINIMIZED = 2;
inline constexpr int32_t SW_SHOWMAXIMIZED = 3;
inline constexpr int32_t SW_MINIMIZE = 6;
inline constexpr int32_t SW_SHOWMINNOACTIVE = 7;
inline constexpr int32_t SW_FORCEMINIMIZE = 11;
inline constexpr int32_t WPF_RESTORETOMAXIMIZED = 2;

namespace WindowPlacement {

// Reads the ten values; each missing or damaged value keeps the field's
// current content (the defaults above for a fresh record).
TWindowPlacement Read(const TRegistryKey &key, TWindowPlacement placement = {});
void Write(TRegistryKey &key, const TWindowPlacement &placement);

// The placement of a window as it stands.
TWindowPlacement Take(const QWidget &window);

// A window rectangle stored as its four sides (right and bottom just
// outside it): at least 1 x 1 and LEAST in size, and moved onto the primary
// screen when it meets no screen.
QRect ScreenRect(int32_t left, int32_t top, int32_t right, int32_t bottom, QSize least = {});

// Gives the placement to a window. A minimized window comes back in normal
// state (or maximized when it was minimized from there), and a normal
// rectangle that lies off every screen is moved onto the primary screen.
void Apply(QWidget &window, const TWindowPlacement &placement);

} // namespace WindowPlacement
