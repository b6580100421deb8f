/*
 * Maps a line's selection state to column parts for DrawSelText. PartRect turns a part into
 * pixels, counting columns of fixed character width from the rectangle's left edge.
 */
#include "SelectionSegments.h"

#include <algorithm>

TSegments SelectionSegments(const TLineSelection &sel)
{
    const int f = std::max(sel.SelFromX, 0);
    const int t = std::max(sel.SelToX, 0);
    TSegments parts;
    // A block selection is cut like a selection inside one line.
    switch (sel.SelBlock ? selWithin : sel.SelFlags) {
    case selWithin:
        // Example: SelFromX 3 and SelToX 7 give 0-3 unselected, 3-7 selected, and 7 to the edge
        // unselected. An empty leading part is left out.
        if (sel.SelFromX > 0)
            parts.append({0, f, false});
        if (sel.SelToX > 0)
            parts.append({f, t, true});
        parts.append({t, -1, false});
        break;
    case selFirst:
        if (sel.SelFromX > 0)
            parts.append({0, f, false});
        parts.append({f, -1, true});
        break;
    case selMiddle:
        parts.append({0, -1, true});
        break;
    case selLast:
        if (sel.SelToX > 0)
            parts.append({0, t, true});
        parts.append({t, -1, false});
        break;
    default: // not a selected line after all
        parts.append({0, -1, false});
        break;
    }
    return parts;
}

QRect PartRect(const TLinePaint &args, int fromCol, int toCol)
{
    const int left = args.Rect.left();
    const int x1 = left + fromCol * args.CharWidth;
    const int x2 = toCol < 0 ? args.Rect.x() + args.Rect.width() : left + toCol * args.CharWidth;
    // A part that starts at or past its end, such as one right of the rectangle, yields an empty
    // rectangle that callers skip.
    return x2 > x1 ? QRect(x1, args.Rect.top(), x2 - x1, args.Rect.height()) : QRect();
}
