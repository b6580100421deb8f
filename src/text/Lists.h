#pragma once
// A list of 32-bit integers, one per line of a document, kept in blocks so
// that inserting or removing N items anywhere costs O(N + blocks) and a
// read costs O(log blocks), O(1) when reads walk in order. Out-of-range
// indexes are ignored; reads give 0.

#include <vector>

class TIntegerList {
public:
    int GetValue(int Index) const;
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
    struct TLocus {
        int Block;
        int Offset;
    };
    TLocus Locate(int Index) const;
    bool InRange(int Index) const { return Index >= 0 && Index < FCount; }
    // Splits oversized blocks from Block on, drops empty ones, and
    // recomputes the block starts from Block on.
    void Normalize(int Block);

    std::vector<std::vector<int>> FBlocks;
    std::vector<int> FStarts; // index of the first item of every block
    int FCount = 0;
    mutable int FHint = 0; // the block of the last read, for reads in order
};
