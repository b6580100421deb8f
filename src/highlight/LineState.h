#pragma once
// The highlighter's share of a line's bits: bit 31 says the line starts
// inside a construct an earlier line opened, bit 4 + k which kind k it is.
// Bits 0-3 belong to the editor and bits 8-30 stay untouched.

#include "LineBits.h"

#include <QtGlobal>

// A highlighter that knows one kind of construct only says so with bit 31
// alone and leaves the kind bits to others.
inline constexpr int NoKind = -1;

// The state at the end of a line: open or not, and the kind that is open.
struct TLineEnd {
    bool Open = false;
    int Kind = 0;
    friend bool operator==(const TLineEnd &, const TLineEnd &) = default;
};

inline bool StartsInside(qint32 bits)
{
    return GetBit(bits, LineBit::ContinuedBit);
}

inline bool HasKind(qint32 bits, int kind)
{
    return GetBit(bits, LineBit::StateShift + kind);
}

// Whether BITS already say a line starts in STATE.
inline bool BitsAgree(qint32 bits, const TLineEnd &state)
{
    return StartsInside(bits) == state.Open && (!state.Open || state.Kind == NoKind || HasKind(bits, state.Kind));
}

// BITS rewritten to say a line starts in STATE; KINDMASK holds the kind bits
// the highlighter clears first.
inline qint32 BitsFor(qint32 bits, const TLineEnd &state, qint32 kindMask)
{
    qint32 w = SetBit(bits & ~kindMask, LineBit::ContinuedBit, state.Open);
    return state.Open && state.Kind != NoKind ? SetBit(w, LineBit::StateShift + state.Kind, true) : w;
}
