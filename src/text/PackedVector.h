#pragma once
// A vector of integers held in two bytes each while every value has a short
// form, and in the full type once one has not: per-line data of a large file
// (line ends, line-state words) then costs two bytes a line. The change of
// form happens by itself; callers only see values.
//
// A codec says which values have a short form: Fits(v), Pack(v) and
// Unpack(u), with Unpack(Pack(v)) == v for every v that fits.

#include <QtGlobal>

#include <algorithm>
#include <span>
#include <vector>

template <typename Codec>
class TPackedVector {
public:
    using Value = typename Codec::Value;

    int Count() const { return FIsWide ? int(FWide.size()) : int(FNarrow.size()); }
    bool IsEmpty() const { return Count() == 0; }
    Value operator[](int I) const { return FIsWide ? FWide[I] : Codec::Unpack(FNarrow[I]); }
    Value Back() const { return (*this)[Count() - 1]; }

    void Set(int I, Value V)
    {
        if (!FIsWide && !Codec::Fits(V))
            Widen();
        if (FIsWide)
            FWide[I] = V;
        else
            FNarrow[I] = Codec::Pack(V);
    }

    void PushBack(Value V)
    {
        if (!FIsWide && !Codec::Fits(V))
            Widen();
        if (FIsWide)
            FWide.push_back(V);
        else
            FNarrow.push_back(Codec::Pack(V));
    }

    void Reserve(int N)
    {
        if (FIsWide)
            FWide.reserve(size_t(N));
        else
            FNarrow.reserve(size_t(N));
    }

    // Replaces REMOVE values from AT with VALUES.
    void Replace(int At, int Remove, std::span<const Value> Values)
    {
        if (!FIsWide && !std::all_of(Values.begin(), Values.end(), Codec::Fits))
            Widen();
        const auto splice = [&](auto &items, auto convert) {
            items.erase(items.begin() + At, items.begin() + At + Remove);
            items.insert(items.begin() + At, Values.size(), {});
            std::transform(Values.begin(), Values.end(), items.begin() + At, convert);
        };
        if (FIsWide)
            splice(FWide, [](Value v) { return v; });
        else
            splice(FNarrow, Codec::Pack);
    }

    // Inserts N copies of V at AT.
    void Insert(int At, int N, Value V)
    {
        if (!FIsWide && !Codec::Fits(V))
            Widen();
        if (FIsWide)
            FWide.insert(FWide.begin() + At, size_t(N), V);
        else
            FNarrow.insert(FNarrow.begin() + At, size_t(N), Codec::Pack(V));
    }

    void Erase(int At, int N) { Replace(At, N, {}); }

    // Keeps the first N values.
    void Truncate(int N)
    {
        if (FIsWide)
            FWide.resize(size_t(N));
        else
            FNarrow.resize(size_t(N));
    }

    // The values from FROM up to TO in a vector of their own.
    TPackedVector Slice(int From, int To) const
    {
        TPackedVector slice;
        slice.FIsWide = FIsWide;
        if (FIsWide)
            slice.FWide.assign(FWide.begin() + From, FWide.begin() + To);
        else
            slice.FNarrow.assign(FNarrow.begin() + From, FNarrow.begin() + To);
        return slice;
    }

    // Appends the values of OTHER, each plus BASE.
    void Append(const TPackedVector &Other, Value Base = 0)
    {
        Reserve(Count() + Other.Count());
        for (int i = 0; i < Other.Count(); ++i)
            PushBack(Value(Other[i] + Base));
    }

    // Frees spare room, two bytes a value again where all values allow it.
    void ShrinkToFit()
    {
        if (FIsWide && std::all_of(FWide.begin(), FWide.end(), Codec::Fits)) {
            FNarrow.resize(FWide.size());
            std::transform(FWide.begin(), FWide.end(), FNarrow.begin(), Codec::Pack);
            std::vector<Value>().swap(FWide);
            FIsWide = false;
        }
        FNarrow.shrink_to_fit();
        FWide.shrink_to_fit();
    }

    // Held in one form only; for tests.
    bool Check() const { return FIsWide ? FNarrow.empty() : FWide.empty(); }

private:
    void Widen()
    {
        FWide.resize(FNarrow.size());
        std::transform(FNarrow.begin(), FNarrow.end(), FWide.begin(), Codec::Unpack);
        std::vector<quint16>().swap(FNarrow);
        FIsWide = true;
    }

    std::vector<quint16> FNarrow;
    std::vector<Value> FWide;
    bool FIsWide = false;
};
