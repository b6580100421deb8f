/*
 * Integer helpers: bit reads and writes done on the unsigned value so that bit 31 causes no signed
 * shift, plus the minimum and maximum of pairs and spans.
 */
#include "IntHelpers.h"

#include <QtGlobal>

#include <algorithm>

bool GetBit(int Value, int Bit)
{
    return Bit >= 0 && Bit < 32 && ((quint32(Value) >> Bit) & 1U) != 0;
}

int SetBit(int Value, int Bit, bool On)
{
    if (Bit < 0 || Bit >= 32)
        return Value;
    const quint32 mask = 1U << Bit;
    return int(On ? (quint32(Value) | mask) : (quint32(Value) & ~mask));
}

int Min(int A, int B)
{
    return A < B ? A : B;
}

int Max(int A, int B)
{
    return A > B ? A : B;
}

int MinOf(std::span<const int> Values)
{
    // An empty span gives 0 rather than dereferencing its end.
    return Values.empty() ? 0 : *std::min_element(Values.begin(), Values.end());
}

int MaxOf(std::span<const int> Values)
{
    return Values.empty() ? 0 : *std::max_element(Values.begin(), Values.end());
}
