#pragma once
// A run of a line's characters drawn opaquely over whole cells in one pair of
// colours, with no colouring by tokens: plain text, and the selected part of
// a markup line.

#include "FormatHighlighter.h"

// The text of ARGS from its first visible column on.
QStringView VisibleText(const TLinePaint &args);

// Draws the characters of the visible text V for the visible columns
// FROM..TO (TO < 0: to the right edge) opaquely over their cells. The cells
// are measured, not the text: columns past the end of V get the background.
void DrawCellRun(const TLinePaint &args, QStringView v, int from, int to, TColor back, TColor fore);
