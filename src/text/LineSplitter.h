#pragma once
// Finds the lines of a block of bytes: each ends at CR LF, LF or a lone CR,
// and a line holding a byte from 0x80 on is noted, since only such a line
// needs decoding. The bytes are looked at 64 at a time.

#include "TextCodec.h"

#include <vector>

// Appends every line of [P, P + N) that ends with a break to LINES (starts
// from P) and the index in LINES of each such line holding a byte from 0x80
// on to HIGHLINES. Returns the number of bytes these lines and their breaks
// take; what follows is the start of a line whose break has not arrived, or
// a CR that an LF may still follow.
qsizetype SplitCompleteLines(const char *P, qsizetype N, std::vector<TLineSpan> &Lines,
                             std::vector<qsizetype> &HighLines);
