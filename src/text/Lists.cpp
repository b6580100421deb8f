/*
 * Stores ints in blocks of at most kMaxBlock, with FStarts giving each block's first index for
 * binary search and FHint caching the last block found. Each insert or delete edits block vectors
 * and then calls Normalize. Normalize drops empty blocks, splits an oversized one and recomputes
 * the starts from the edited block on.
 */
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
    if (hint < int(FBlocks.size()) && FStarts[hint] <= Index && Index < FStarts[hint] + int(FBlocks[hint].size()))
        return {hint, Index - FStarts[hint]};
    // An index at the next block's start, as in a forward scan, moves the hint without a search.
    if (hint + 1 < int(FBlocks.size()) && Index == FStarts[hint + 1]) {
        FHint = hint + 1;
        return {hint + 1, 0};
    }
    // upper_bound finds the first block starting past Index, and the block before it holds Index.
    // With starts 0, 512 and 1024 and Index 600, that is block 1, offset 88.
    const int block = int(std::upper_bound(FStarts.begin(), FStarts.end(), Index) - FStarts.begin()) - 1;
    FHint = block;
    return {block, Index - FStarts[block]};
}

int TIntegerList::GetValue(int Index) const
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
    FBlocks[at.Block][at.Offset] = Value;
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
    if (FBlocks.empty()) {
        FBlocks.emplace_back();
        FStarts.push_back(0);
    }
    // An index at a block's end goes into that block rather than the next.
    TLocus at = Index == FCount ? TLocus{int(FBlocks.size()) - 1, int(FBlocks.back().size())} : Locate(Index);
    auto &block = FBlocks[at.Block];
    // Count zeros go in, and Normalize splits the block if it now exceeds kMaxBlock.
    block.insert(block.begin() + at.Offset, std::size_t(Count), 0);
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
    // The removal runs on through the following blocks, each from its start, and may leave some of
    // them empty.
    while (left > 0) {
        auto &items = FBlocks[block];
        const int n = std::min(left, int(items.size()) - offset);
        items.erase(items.begin() + offset, items.begin() + offset + n);
        left -= n;
        ++block;
        offset = 0;
    }
    FCount -= Count;
    // A block left small joins its successor, so that deletes in one place
    // do not leave a trail of tiny blocks.
    const int first = at.Block;
    // Normalize erases the emptied first block, so the merged block moves to index first, where
    // Normalize splits it if it passed kMaxBlock: 100 items joining 1000 give pieces of 512, 512
    // and 76.
    if (first + 1 < int(FBlocks.size()) && int(FBlocks[first].size()) < kMinBlock) {
        auto &next = FBlocks[first + 1];
        next.insert(next.begin(), FBlocks[first].begin(), FBlocks[first].end());
        FBlocks[first].clear();
    }
    Normalize(first);
}

void TIntegerList::Normalize(int Block)
{
    Block = std::clamp(Block, 0, int(FBlocks.size()));
    // A delete may have emptied several blocks; only an insert grows one,
    // and it is cut into pieces of half the maximum.
    FBlocks.erase(std::remove_if(FBlocks.begin() + Block, FBlocks.end(), [](const auto &b) { return b.empty(); }),
                  FBlocks.end());
    // For example, 1500 items are cut into pieces of 512, 512 and 476.
    if (Block < int(FBlocks.size()) && int(FBlocks[Block].size()) > kMaxBlock) {
        std::vector<int> big = std::move(FBlocks[Block]);
        std::vector<std::vector<int>> pieces;
        for (std::size_t at = 0; at < big.size(); at += kMaxBlock / 2)
            pieces.emplace_back(big.begin() + at, big.begin() + std::min(big.size(), at + kMaxBlock / 2));
        FBlocks.erase(FBlocks.begin() + Block);
        FBlocks.insert(FBlocks.begin() + Block, std::make_move_iterator(pieces.begin()),
                       std::make_move_iterator(pieces.end()));
    }
    // Starts before Block are unchanged; each later start is its predecessor's start plus that
    // block's size.
    FStarts.resize(FBlocks.size());
    for (std::size_t k = Block; k < FBlocks.size(); ++k)
        FStarts[k] = k == 0 ? 0 : FStarts[k - 1] + int(FBlocks[k - 1].size());
    // Block indices may have shifted, so the hint goes back to 0, which Locate checks against the
    // block count.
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
    // Growth adds zeros at the end, shrinking deletes from NewCount on, and equal counts delete
    // nothing.
    if (NewCount > FCount)
        InsertRange(FCount, NewCount - FCount);
    else
        DeleteRange(NewCount, FCount - NewCount);
}

bool TIntegerList::Check() const
{
    int start = 0;
    for (std::size_t b = 0; b < FBlocks.size(); ++b) {
        if (FBlocks[b].empty() || int(FBlocks[b].size()) > kMaxBlock || FStarts[b] != start)
            return false;
        start += int(FBlocks[b].size());
    }
    return start == FCount && FStarts.size() == FBlocks.size();
}
