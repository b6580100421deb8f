#pragma once
// The geometry of a row of overlapping tabs: where each tab from the first
// visible one starts, how many fit, and which first-visible index scrolls a
// given tab (or the last one) into view. Kept apart from the widget so the
// scroll rules can be checked without painting. Widths are measured only
// when asked for and then kept, so a question about the visible tabs costs
// no more than those tabs, however many there are.

#include <QList>

#include <functional>

class TTabLayout {
public:
    using TMeasure = std::function<int(int Index)>;

    // COUNT tabs whose full widths MEASURE gives; OVERLAP: pixels shared by
    // neighbours; ROOM: the width available to tabs (the strip less its
    // buttons).
    TTabLayout(int Count, TMeasure Measure, int Overlap, int Room);
    TTabLayout(const QList<int> &Widths, int Overlap, int Room);

    int Count() const { return FCount; }
    int Width(int Index) const;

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
    int FCount;
    TMeasure FMeasure;
    mutable QList<int> FWidths;
    int FOverlap;
    int FRoom;
};
