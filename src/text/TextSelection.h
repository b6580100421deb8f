#pragma once
// The caret and the selection of a document. From is where the selection
// was started, To where it ends; the caret is usually at To. A block
// selection is the rectangle with From and To at opposite corners.

#include "TextPosition.h"

struct TSelection {
    TPoint Caret;
    TPoint From;
    TPoint To;
    bool Selected = false;
    bool Block = false;

    // The ends in text order, or the top-left and bottom-right corners of a
    // block; false, leaving both alone, without a selection.
    bool Bounds(TPoint &Start, TPoint &Stop) const
    {
        if (!Selected)
            return false;
        Start = Block ? TopLeftPoint(From, To) : FirstPoint(From, To);
        Stop = Block ? BottomRightPoint(From, To) : LastPoint(From, To);
        return true;
    }
    // No selection, From and To at the caret.
    void Clear()
    {
        From = To = Caret;
        Selected = Block = false;
    }
    friend bool operator==(const TSelection &, const TSelection &) = default;
};
