#pragma once
// The edges a docking panel docks to: the sites, sets of them, the 50-pixel
// bands along the edges of the parent that take a dragged panel, and the
// cursors that show which edge a release would dock to.

#include <QCursor>
#include <QRect>

#include <initializer_list>
#include <optional>

enum TXDockSite { dsLeft, dsTop, dsRight, dsBottom };

// A set of sites: bit 0 left, bit 1 top, bit 2 right, bit 3 bottom.
class TXDockSites {
public:
    constexpr TXDockSites() = default;
    constexpr TXDockSites(std::initializer_list<TXDockSite> sites)
    {
        for (const TXDockSite site : sites)
            FBits |= 1u << site;
    }
    constexpr bool Contains(TXDockSite site) const { return (FBits >> site) & 1u; }
    constexpr unsigned Bits() const { return FBits; }
    constexpr bool operator==(const TXDockSites &) const = default;

private:
    unsigned FBits = 0;
};

// How far from an edge of the parent a release still docks to it.
inline constexpr int DockBand = 50;

// The edge whose band holds POS (in the parent's client coordinates), among
// SITES only, tried in the order left, top, right, bottom; none when POS lies
// in no band. CLIENT is the parent's client rectangle.
std::optional<TXDockSite> DockHitTest(TXDockSites sites, const QRect &client, const QPoint &pos);

// The cursor for a hit: an arrow pointing at the edge, or the default arrow
// when there is no hit.
QCursor DockCursor(std::optional<TXDockSite> hit);
