#pragma once
// The bits kept with every line: one signed 32-bit integer per line that
// holds the line's marks and the highlighter's state at its start. They move
// with their line on every edit (see TEditList::LineBits).

namespace LineBit {
inline constexpr int MarkBit = 0;       // a marker is drawn in the gutter
inline constexpr int MarkLineBit = 1;   // the line is painted with the marked-line colour
inline constexpr int MaxMarkBit = 3;    // bits 0..3 belong to the editor's marks
inline constexpr int StateShift = 4;    // bits 4..7: the highlighter's open-construct kind
inline constexpr int StateMask = 0xF0;
inline constexpr int ContinuedBit = 31; // the line starts inside a construct opened earlier
} // namespace LineBit

// Bits outside 0..31 read as clear and are never set.
constexpr bool GetBit(int Value, int Bit)
{
    return Bit >= 0 && Bit < 32 && ((unsigned(Value) >> Bit) & 1U) != 0;
}

constexpr int SetBit(int Value, int Bit, bool On)
{
    if (Bit < 0 || Bit >= 32)
        return Value;
    const unsigned mask = 1U << Bit;
    return int(On ? (unsigned(Value) | mask) : (unsigned(Value) & ~mask));
}
