#pragma once
// The per-line word: one signed 32-bit integer per line, kept with its line.

namespace LineWord {
inline constexpr int MarkBit = 0;        // a marker is drawn in the gutter
inline constexpr int MarkLineBit = 1;    // the line is painted with the marked-line colour
inline constexpr int StateShift = 4;     // bits 4..7: the highlighter's open-construct kind
inline constexpr int StateMask = 0xF0;
inline constexpr int ContinuedBit = 31;  // the line starts inside a construct opened earlier
} // namespace LineWord
