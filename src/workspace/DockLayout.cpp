/*
 * Restores and stores a docking panel's layout as option values named after the panel.
 * ReadDockLayout opens the current user's options key and applies each value on its own, skipping
 * any that is missing or out of range. WriteDockLayout writes every value through the form
 * manager. The floating rectangle is kept as left, top, right and bottom, with right and bottom
 * one past the last pixel, and StoredRect turns them back into a rectangle through
 * WindowPlacement::ScreenRect.
 */
#include "DockLayout.h"

#include "FormManager.h"
#include "SettingsStore.h"
#include "WindowPlacement.h"
#include "XDockForm.h"
#include "XDockPanel.h"

namespace {

// The panel's object name with SUFFIX appended: "XDockPanel1" and "DockStatus" give
// "XDockPanel1DockStatus".
QString ValueName(const TXDockPanel &panel, const char *suffix)
{
    return panel.objectName() + QLatin1String(suffix);
}

// The floating window's rectangle, when all four sides are stored and
// enclose something.
std::optional<QRect> StoredRect(const TRegistryKey &key, const TXDockPanel &panel)
{
    const auto left = key.ReadInteger(ValueName(panel, "DockLeft"));
    const auto top = key.ReadInteger(ValueName(panel, "DockTop"));
    const auto right = key.ReadInteger(ValueName(panel, "DockRight"));
    const auto bottom = key.ReadInteger(ValueName(panel, "DockBottom"));
    // Equal sides count as empty: a stored left of 100 and right of 100 is rejected here.
    if (!left || !top || !right || !bottom || *left >= *right || *top >= *bottom)
        return std::nullopt;
    // The floating form's minimum size goes to ScreenRect with the four sides; a panel with no
    // form passes an empty size.
    const QSize least = panel.DockForm() ? panel.DockForm()->minimumSize() : QSize();
    return WindowPlacement::ScreenRect(*left, *top, *right, *bottom, least);
}

} // namespace

void ReadDockLayout(const TFormManager &manager, TXDockPanel &panel)
{
    const TRegistryKey key(TRegistryRoot::CurrentUser, manager.Context().OptionsKey());
    if (!key.Exists())
        return;
    // The status is applied before the rectangle so that a stored floating status lets its
    // rectangle be used; 0 docks and any other value floats.
    if (const auto status = key.ReadInteger(ValueName(panel, "DockStatus")))
        panel.SetDockStatus(*status != 0 ? dtFlying : dtDocking);
    // Tests the status now in force, so a panel already floating takes a stored rectangle even
    // when no status was stored.
    if (panel.DockStatus() == dtFlying) {
        if (const auto rect = StoredRect(key, panel))
            panel.SetDockRect(*rect);
    }
    if (const auto site = key.ReadInteger(ValueName(panel, "DockSite")); site && *site >= dsLeft && *site <= dsBottom)
        panel.SetDockSite(TXDockSite(*site));
    // A panel of no width or height would show as nothing at all.
    if (const auto width = key.ReadInteger(ValueName(panel, "DockWidth")); width && *width > 0)
        panel.resize(*width, panel.height());
    if (const auto height = key.ReadInteger(ValueName(panel, "DockHeight")); height && *height > 0)
        panel.resize(panel.width(), *height);
    if (const auto showing = key.ReadBool(ValueName(panel, "DockShowing")))
        panel.SetDockShowing(*showing);
}

void WriteDockLayout(const TFormManager &manager, const TXDockPanel &panel)
{
    const QRect rect = panel.DockRect();
    // Right and bottom are stored one past the last pixel: left 100 and width 300 give right 400,
    // which StoredRect accepts because 100 < 400.
    const std::pair<const char *, int32_t> values[] = {
        {"DockStatus", panel.DockStatus() == dtFlying ? 1 : 0},
        {"DockLeft", rect.left()},
        {"DockTop", rect.top()},
        {"DockRight", rect.left() + rect.width()},
        {"DockBottom", rect.top() + rect.height()},
        {"DockSite", panel.DockSite()},
        {"DockWidth", panel.width()},
        {"DockHeight", panel.height()},
    };
    for (const auto &[suffix, value] : values)
        manager.WriteOption(ValueName(panel, suffix), value);
    manager.WriteOption(ValueName(panel, "DockShowing"), panel.DockShowing());
}
