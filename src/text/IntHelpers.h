#pragma once
// Bits and bounds of integers.

#include <span>

// Bits outside 0..31 read as clear and are never set.
bool GetBit(int Value, int Bit);
int SetBit(int Value, int Bit, bool On);
int Min(int A, int B);
int Max(int A, int B);
// 0 for an empty array.
int MinOf(std::span<const int> Values);
int MaxOf(std::span<const int> Values);
