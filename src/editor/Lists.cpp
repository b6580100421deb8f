/*
 * Keeps FCount items at the front of a vector whose size is always a multiple of 50 and above the
 * count. Every change of count goes through Resize, which reallocates only when the step changes.
 * Slots past the count keep whatever they last held, so a later growth within the same step
 * exposes old values.
 */
#include "Lists.h"

#include <algorithm>
#include <utility>

namespace {

// The storage step: counts 0..49 take 50 entries, 50..99 take 100, and so on.
constexpr int kStep = 50;

// Always leaves room for at least one more item; for example, Count 73 gives 1 * 50 + 50 = 100
// entries.
int StorageFor(int Count)
{
    return (Count / kStep) * kStep + kStep;
}

} // namespace

TIntegerList::TIntegerList()
    : FIntegers(kStep, 0)
{
}

int TIntegerList::GetValue(int Index) const
{
    return InRange(Index) ? FIntegers[Index] : 0;
}

void TIntegerList::SetValue(int Index, int Value)
{
    if (InRange(Index))
        FIntegers[Index] = Value;
}

void TIntegerList::Resize(int NewCount)
{
    FCount = NewCount;
    const std::size_t storage = StorageFor(NewCount);
    if (storage != FIntegers.size())
        FIntegers.resize(storage, 0); // entries that survive keep their values
}

int TIntegerList::Add(int Value)
{
    Resize(FCount + 1);
    // Resize has already raised FCount, so the new item goes into the last slot.
    FIntegers[FCount - 1] = Value;
    return FCount - 1;
}

void TIntegerList::Insert(int Index, int Value)
{
    // An index equal to the count appends; InRange would reject it.
    if (Index == FCount) {
        Add(Value);
        return;
    }
    if (!InRange(Index))
        return;
    Resize(FCount + 1);
    // Shifts Index..old last one slot right, into the slot Resize just added to the count.
    std::move_backward(FIntegers.begin() + Index, FIntegers.begin() + FCount - 1, FIntegers.begin() + FCount);
    FIntegers[Index] = Value;
}

void TIntegerList::Delete(int Index)
{
    if (!InRange(Index))
        return;
    // The old last slot keeps its value after the shift and becomes a stale spare entry.
    std::move(FIntegers.begin() + Index + 1, FIntegers.begin() + FCount, FIntegers.begin() + Index);
    Resize(FCount - 1);
}

void TIntegerList::Move(int CurIndex, int NewIndex)
{
    if (!InRange(CurIndex) || !InRange(NewIndex) || CurIndex == NewIndex)
        return;
    auto first = FIntegers.begin();
    // Moving up shifts the items between the two indexes one place down; moving down shifts them
    // one place up.
    if (CurIndex < NewIndex)
        std::rotate(first + CurIndex, first + CurIndex + 1, first + NewIndex + 1);
    else
        std::rotate(first + NewIndex, first + CurIndex, first + CurIndex + 1);
}

void TIntegerList::Clear()
{
    // Like every other resize, entries that survive keep their values.
    Resize(0);
}

void TIntegerList::AllocBy(int NewCount)
{
    Resize(std::max(NewCount, 0));
}

int TIntegerList::IndexOf(int Value) const
{
    const auto end = FIntegers.begin() + FCount;
    const auto it = std::find(FIntegers.begin(), end, Value);
    // The search stops at the count, so stale spare entries never match.
    return it == end ? -1 : int(it - FIntegers.begin());
}

void TIntegerList::Sort()
{
    if (FCount > 1)
        QuickSort(0, FCount - 1);
}

void TIntegerList::QuickSort(int L, int R)
{
    // Recurses into the smaller part and loops over the larger, so the
    // stack stays logarithmic even on inputs that defeat the middle pivot.
    while (L < R) {
        int i = L, j = R;
        // Hoare partition around the middle element; i and j both stop on values equal to the
        // pivot, so runs of equal values still split.
        const int pivot = FIntegers[(L + R) / 2];
        while (i <= j) {
            while (FIntegers[i] < pivot)
                ++i;
            while (FIntegers[j] > pivot)
                --j;
            if (i <= j)
                std::swap(FIntegers[i++], FIntegers[j--]);
        }
        if (j - L < R - i) {
            QuickSort(L, j);
            L = i;
        } else {
            QuickSort(i, R);
            R = j;
        }
    }
}
