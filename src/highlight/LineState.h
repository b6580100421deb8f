#pragma once
// The highlighter's share of the per-line word: bit 31 says the line starts
// inside a construct an earlier line opened, bit 4 + k which kind k it is.
// Bits 0-3 belong to the editor and bits 8-30 stay untouched.

#include "IntHelpers.h"
#include "LineWord.h"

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

// Inline bit tests: the line-state pass asks them of every line.
inline bool StartsInside(qint32 word)
{
    return (quint32(word) >> LineWord::ContinuedBit) & 1;
}

inline bool HasKind(qint32 word, int kind)
{
    return (quint32(word) >> (LineWord::StateShift + kind)) & 1;
}

// Whether WORD already says a line starts in STATE.
inline bool WordAgrees(qint32 word, const TLineEnd &state)
{
    return StartsInside(word) == state.Open && (!state.Open || state.Kind == NoKind || HasKind(word, state.Kind));
}

// WORD rewritten to say a line starts in STATE; KINDMASK holds the kind bits
// the highlighter clears first.
inline qint32 WordFor(qint32 word, const TLineEnd &state, qint32 kindMask)
{
    constexpr quint32 continued = 1u << LineWord::ContinuedBit;
    quint32 w = (quint32(word) & ~quint32(kindMask) & ~continued) | (state.Open ? continued : 0u);
    if (state.Open && state.Kind != NoKind)
        w |= 1u << (LineWord::StateShift + state.Kind);
    return qint32(w);
}
