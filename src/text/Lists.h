#pragma once
// A list of 32-bit integers, one per line of a document, kept in blocks so
// that inserting or removing N items anywhere costs O(N + blocks) and a
// read costs O(log blocks), O(1) when reads walk in order. Out-of-range
// indexes are ignored; reads give 0. A block takes two bytes an item while
// its items use bits 0-14 and 31 only, as line words do.

#include "PackedVector.h"

#include <vector>

class TIntegerList {
public:
    int GetValue(int Index) const
    {
        // Inline for the common case of a read in the block of the last one.
        const int hint = FHint;
        if (hint < int(FBlocks.size()) && Index >= FStarts[hint] && Index - FStarts[hint] < FBlocks[hint].Count())
            return FBlocks[hint][Index - FStarts[hint]];
        return ValueElsewhere(Index);
    }
    void SetValue(int Index, int Value);
    int Count() const { return FCount; }

    int Add(int Value);
    void Insert(int Index, int Value);
    void Delete(int Index);
    // Count zeros at Index (0..Count()); nothing otherwise.
    void InsertRange(int Index, int Count);
    // Up to Count items from Index, clamped to the list.
    void DeleteRange(int Index, int Count);
    void Clear();
    // Sets the count; items added at the end are 0.
    void AllocBy(int NewCount);
    // The blocks are of legal size and the count matches them; for tests.
    bool Check() const;

private:
    struct TWordCodec {
        using Value = int;
        static bool Fits(int V) { return (quint32(V) & 0x7FFF8000u) == 0; }
        static quint16 Pack(int V) { return quint16((quint32(V) & 0x7FFF) | ((quint32(V) >> 16) & 0x8000)); }
        static int Unpack(quint16 U) { return int((U & 0x7FFFu) | ((U & 0x8000u) ? 0x80000000u : 0u)); }
    };
    using TBlock = TPackedVector<TWordCodec>;
    struct TLocus {
        int Block;
        int Offset;
    };
    TLocus Locate(int Index) const;
    int ValueElsewhere(int Index) const;
    bool InRange(int Index) const { return Index >= 0 && Index < FCount; }
    // Splits oversized blocks from Block on, drops empty ones, and
    // recomputes the block starts from Block on.
    void Normalize(int Block);
    void AppendZeros(int Count);

    std::vector<TBlock> FBlocks;
    std::vector<int> FStarts; // index of the first item of every block
    int FCount = 0;
    mutable int FHint = 0; // the block of the last read, for reads in order
};
