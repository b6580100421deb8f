#pragma once
// The parts a selection cuts a painted line into, left to right: at most an
// unselected part, a selected part and an unselected part, in visible columns.

#include "FormatHighlighter.h"

#include <QVarLengthArray>

struct TSegment {
    int FromCol = 0; // first visible column of the part, from 0
    int ToCol = -1;  // first column after it; -1 runs to the right edge
    bool Selected = false;
};

using TSegments = QVarLengthArray<TSegment, 3>;

TSegments SelectionSegments(const TLineSelection &sel);

// The cells of ARGS' line from visible column FROMCOL to TOCOL (TOCOL < 0:
// to the right edge); empty when they hold no cell.
QRect PartRect(const TLinePaint &args, int fromCol, int toCol);
