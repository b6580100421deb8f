#pragma once
// The end offsets of a block's lines in its text buffer, ascending: two bytes
// each while the last end fits 16 bits, which it does for every block of
// ordinary lines, else four.

#include "PackedVector.h"

#include <span>

class TLineEnds {
public:
    int Count() const { return FEnds.Count(); }
    bool IsEmpty() const { return FEnds.IsEmpty(); }
    quint32 operator[](int K) const { return FEnds[K]; }
    quint32 Back() const { return FEnds.Back(); }

    void Reserve(int Count) { FEnds.Reserve(Count); }
    void PushBack(quint32 End) { FEnds.PushBack(End); }
    // Replaces RemoveCount ends from K with Ends and adds Delta to the ends
    // after them; the result must stay ascending.
    void Replace(int K, int RemoveCount, std::span<const quint32> Ends, qint64 Delta);
    // Keeps the first K ends.
    void Truncate(int K) { FEnds.Truncate(K); }
    // The ends from K on, less Base, in a list of their own.
    TLineEnds Tail(int K, quint32 Base) const;
    // Appends the ends of Other plus Base.
    void Append(const TLineEnds &Other, quint32 Base) { FEnds.Append(Other.FEnds, Base); }
    // Frees spare room, in two bytes per end again where the ends allow.
    void ShrinkToFit() { FEnds.ShrinkToFit(); }
    // Ascending, and held in one width only; for tests.
    bool Check() const;

private:
    struct TCodec {
        using Value = quint32;
        static bool Fits(quint32 V) { return V <= 0xFFFF; }
        static quint16 Pack(quint32 V) { return quint16(V); }
        static quint32 Unpack(quint16 U) { return U; }
    };
    TPackedVector<TCodec> FEnds;
};
