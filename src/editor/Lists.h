#pragma once
// A growable list of 32-bit integers whose storage grows and shrinks in
// steps of 50 entries. Out-of-range indexes are ignored; reads give 0.

#include <vector>

class TIntegerList {
public:
    TIntegerList();

    int GetValue(int Index) const;
    void SetValue(int Index, int Value);
    int Count() const { return FCount; }
    // The storage, FCount items followed by spare entries.
    const std::vector<int> &Integers() const { return FIntegers; }

    int Add(int Value);
    void Insert(int Index, int Value);
    void Delete(int Index);
    void Move(int CurIndex, int NewIndex);
    void Clear();
    // Sets the count; items between the old and the new count are 0 where
    // their storage is new, else keep what the slot last held.
    void AllocBy(int NewCount);
    int IndexOf(int Value) const;
    void Sort();

private:
    void Resize(int NewCount);
    void QuickSort(int L, int R);
    bool InRange(int Index) const { return Index >= 0 && Index < FCount; }

    int FCount = 0;
    std::vector<int> FIntegers;
};
