#include "Lists.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kMaxBlock = 1024;
constexpr int kMinBlock = kMaxBlock / 8;

} // namespace

TIntegerList::TLocus TIntegerList::Locate(int Index) const
{
    const int hint = FHint;
    if (hint < int(FBlocks.size()) && FStarts[hint] <= Index && Index < FStarts[hint] + FBlocks[hint].Count())
        return {hint, Index - FStarts[hint]};
    if (hint + 1 < int(FBlocks.size()) && Index == FStarts[hint + 1]) {
        FHint = hint + 1;
        return {hint + 1, 0};
    }
    const int block = int(std::upper_bound(FStarts.begin(), FStarts.end(), Index) - FStarts.begin()) - 1;
    FHint = block;
    return {block, Index - FStarts[block]};
}

int TIntegerList::ValueElsewhere(int Index) const
{
    if (!InRange(Index))
        return 0;
    const TLocus at = Locate(Index);
    return FBlocks[at.Block][at.Offset];
}

void TIntegerList::SetValue(int Index, int Value)
{
    if (!InRange(Index))
        return;
    const TLocus at = Locate(Index);
    FBlocks[at.Block].Set(at.Offset, Value);
}

int TIntegerList::Add(int Value)
{
    Insert(FCount, Value);
    return FCount - 1;
}

void TIntegerList::Insert(int Index, int Value)
{
    if (Index < 0 || Index > FCount)
        return;
    InsertRange(Index, 1);
    SetValue(Index, Value);
}

void TIntegerList::Delete(int Index)
{
    if (InRange(Index))
        DeleteRange(Index, 1);
}

void TIntegerList::InsertRange(int Index, int Count)
{
    if (Index < 0 || Index > FCount || Count <= 0)
        return;
    if (Index == FCount) {
        AppendZeros(Count);
        return;
    }
    const TLocus at = Locate(Index);
    FBlocks[at.Block].Insert(at.Offset, Count, 0);
    FCount += Count;
    Normalize(at.Block);
}

void TIntegerList::DeleteRange(int Index, int Count)
{
    Count = std::min(Count, FCount - Index);
    if (!InRange(Index) || Count <= 0)
        return;
    const TLocus at = Locate(Index);
    int block = at.Block;
    int offset = at.Offset;
    int left = Count;
    while (left > 0) {
        TBlock &items = FBlocks[block];
        const int n = std::min(left, items.Count() - offset);
        items.Erase(offset, n);
        left -= n;
        ++block;
        offset = 0;
    }
    FCount -= Count;
    // A block left small joins its successor, so that deletes in one place
    // do not leave a trail of tiny blocks.
    const int first = at.Block;
    if (first + 1 < int(FBlocks.size()) && FBlocks[first].Count() < kMinBlock) {
        TBlock joined = FBlocks[first];
        joined.Append(FBlocks[first + 1]);
        FBlocks[first + 1] = std::move(joined);
        FBlocks[first] = TBlock();
    }
    Normalize(first);
}

void TIntegerList::Normalize(int Block)
{
    Block = std::clamp(Block, 0, int(FBlocks.size()));
    // A delete may have emptied several blocks; only an insert grows one,
    // and it is cut into pieces of half the maximum.
    FBlocks.erase(std::remove_if(FBlocks.begin() + Block, FBlocks.end(), [](const TBlock &b) { return b.IsEmpty(); }),
                  FBlocks.end());
    if (Block < int(FBlocks.size()) && FBlocks[Block].Count() > kMaxBlock) {
        const TBlock big = std::move(FBlocks[Block]);
        std::vector<TBlock> pieces;
        for (int at = 0; at < big.Count(); at += kMaxBlock / 2)
            pieces.push_back(big.Slice(at, std::min(big.Count(), at + kMaxBlock / 2)));
        FBlocks.erase(FBlocks.begin() + Block);
        FBlocks.insert(FBlocks.begin() + Block, std::make_move_iterator(pieces.begin()),
                       std::make_move_iterator(pieces.end()));
    }
    FStarts.resize(FBlocks.size());
    for (std::size_t k = Block; k < FBlocks.size(); ++k)
        FStarts[k] = k == 0 ? 0 : FStarts[k - 1] + FBlocks[k - 1].Count();
    FHint = 0;
}

void TIntegerList::AppendZeros(int Count)
{
    // Blocks of half the maximum are made one by one, so that a long
    // document's words never pass through one large block.
    FCount += Count;
    while (Count > 0) {
        if (FBlocks.empty() || FBlocks.back().Count() >= kMaxBlock / 2) {
            FStarts.push_back(FBlocks.empty() ? 0 : FStarts.back() + FBlocks.back().Count());
            FBlocks.emplace_back();
        }
        TBlock &last = FBlocks.back();
        const int n = std::min(Count, kMaxBlock / 2 - last.Count());
        last.Insert(last.Count(), n, 0);
        Count -= n;
    }
    FHint = 0;
}

void TIntegerList::Clear()
{
    FBlocks.clear();
    FStarts.clear();
    FCount = 0;
    FHint = 0;
}

void TIntegerList::AllocBy(int NewCount)
{
    NewCount = std::max(NewCount, 0);
    if (NewCount > FCount)
        InsertRange(FCount, NewCount - FCount);
    else
        DeleteRange(NewCount, FCount - NewCount);
}

bool TIntegerList::Check() const
{
    int start = 0;
    for (std::size_t b = 0; b < FBlocks.size(); ++b) {
        if (FBlocks[b].IsEmpty() || FBlocks[b].Count() > kMaxBlock || FStarts[b] != start || !FBlocks[b].Check())
            return false;
        start += FBlocks[b].Count();
    }
    return start == FCount && FStarts.size() == FBlocks.size();
}
