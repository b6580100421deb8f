#pragma once
// The geometry of a row of overlapping tabs: where each tab from the first
// visible one starts, how many fit, and which first-visible index scrolls a
// given tab (or the last one) into view. Kept apart from the widget so the
// scroll rules can be checked without painting.

#include <QList>

class TTabLayout {
public:
    // WIDTHS: every tab's full width; OVERLAP: pixels shared by neighbours;
    // ROOM: the width available to tabs (the strip less its buttons).
    TTabLayout(QList<int> Widths, int Overlap, int Room);

    int Count() const { return int(FWidths.size()); }
    int Width(int Index) const { return FWidths[Index]; }

    // Left edge of tab INDEX when tab LEFTINDEX is the first visible one.
    int TabX(int LeftIndex, int Index) const;

    // Tabs shown from LEFTINDEX on: the first always counts, each further
    // one while its right end stays within the room.
    int VisibleTabCount(int LeftIndex) const;
    int LastVisible(int LeftIndex) const;

    // The smallest first-visible index from which the tabs up to LASTINDEX
    // fit; LASTINDEX itself when even it alone does not.
    int FitLeftIndex(int LastIndex) const;

    // The smallest first-visible index at which every tab to the last fits.
    int MaxLeftIndex() const;

    // The tab under X, or -1; where two overlap the left one wins.
    int TabAt(int LeftIndex, int X) const;

private:
    QList<int> FWidths;
    int FOverlap;
    int FRoom;
};
