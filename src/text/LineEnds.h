#pragma once
// The end offsets of a block's lines in its text buffer, ascending: two bytes
// each while the last end fits 16 bits, which it does for every block of
// ordinary lines, else four. The list switches width by itself, so callers
// never see it.

#include <QtGlobal>

#include <span>
#include <vector>

class TLineEnds {
public:
    int Count() const { return FIsWide ? int(FWide.size()) : int(FNarrow.size()); }
    bool IsEmpty() const { return Count() == 0; }
    quint32 operator[](int K) const { return FIsWide ? FWide[K] : FNarrow[K]; }
    quint32 Back() const { return (*this)[Count() - 1]; }

    void Reserve(int Count);
    void PushBack(quint32 End);
    // Replaces RemoveCount ends from K with Ends and adds Delta to the ends
    // after them; the result must stay ascending.
    void Replace(int K, int RemoveCount, std::span<const quint32> Ends, qint64 Delta);
    // Keeps the first K ends.
    void Truncate(int K);
    // The ends from K on, less Base, in a list of their own.
    TLineEnds Tail(int K, quint32 Base) const;
    // Appends the ends of Other plus Base.
    void Append(const TLineEnds &Other, quint32 Base);
    // Frees spare room, in two bytes per end again where the ends allow.
    void ShrinkToFit();
    // Ascending, and held in one width only; for tests.
    bool Check() const;

private:
    static constexpr quint32 kNarrowMax = 0xFFFF;
    void Widen();

    std::vector<quint16> FNarrow;
    std::vector<quint32> FWide;
    bool FIsWide = false;
};
