/*
 * Keeps the lines in owned blocks, with prefix sums over the blocks of line counts and of position
 * weights that EnsureSums builds lazily. Replace edits the block of its first line and sends
 * removals that run past it to RemoveFrom. It then updates the sums in place through AddToSums and
 * lets Rebalance drop, split or merge blocks. Changes to the block list end in Invalidate, which
 * drops the sums and the read hint together. Loading fills the last block up to the targets.
 */
#include "LineStore.h"

#include <algorithm>

namespace {

// Blocks hold about kTargetLines lines; an edit that grows one beyond
// kMaxLines (or kMaxChars) splits it, one that shrinks it below kMinLines
// merges it with a neighbour. Below kMaxChars a block's line ends take two
// bytes each; blocks of many lines keep the cost of each block small.
constexpr int kTargetLines = 512;
constexpr int kMaxLines = 2 * kTargetLines;
constexpr int kMinLines = kTargetLines / 4;
constexpr qint64 kTargetChars = 1 << 15;
// 2 * 32768 - 1 = 65535, the largest end that the TLineEnds codec keeps in 16 bits.
constexpr qint64 kMaxChars = 2 * kTargetChars - 1;

// The text positions a block spans are each line's characters plus 2 for its CR LF, so 3 lines of
// 10 characters weigh 36.
qint64 PositionWeight(const TLineBlock &Block)
{
    return Block.Chars() + 2 * qint64(Block.Count());
}

bool IsOversized(const TLineBlock &Block)
{
    // A block of a single line over kMaxChars is not oversized, since no cut could shrink it.
    return Block.Count() > kMaxLines || (Block.Chars() > kMaxChars && Block.Count() > 1);
}

// Where to cut a block so that the tail holds at most the target lines and
// characters, and at least one line.
int TailStart(const TLineBlock &Block)
{
    // k walks down while the tail holds fewer than kTargetLines lines and adding line k - 1 keeps
    // it within kTargetChars. For 1025 lines of 10 characters it stops at k = 513, which gives a
    // 512-line tail.
    int k = Block.Count() - 1;
    while (k > 0 && Block.Count() - k < kTargetLines && Block.Chars() - Block.Start(k - 1) <= kTargetChars)
        --k;
    return k;
}

} // namespace

TLineStore::TLineStore(const TLineStore &Other)
{
    *this = Other;
}

TLineStore &TLineStore::operator=(const TLineStore &Other)
{
    // Without this check, clearing FBlocks would destroy the blocks about to be copied.
    if (this == &Other)
        return *this;
    FBlocks.clear();
    for (const auto &block : Other.FBlocks)
        FBlocks.push_back(std::make_unique<TLineBlock>(*block));
    FCount = Other.FCount;
    Invalidate();
    return *this;
}

QString TLineStore::Line(int Line) const
{
    return View(Line).ToString();
}

TLineBreak TLineStore::Break(int Line) const
{
    if (Line < 0 || Line >= FCount)
        return TLineBreak::CrLf;
    const TLocus at = Locate(Line);
    return FBlocks[at.Block]->Break(at.Line);
}

void TLineStore::SetBreak(int Line, TLineBreak Break)
{
    if (Line < 0 || Line >= FCount)
        return;
    const TLocus at = Locate(Line);
    FBlocks[at.Block]->SetBreak(at.Line, Break);
}

qint64 TLineStore::TextLength() const
{
    EnsureSums();
    return FPosSums.Total();
}

qint64 TLineStore::PositionOfLine(int Line) const
{
    if (Line <= 0)
        return 0;
    if (Line >= FCount)
        return TextLength();
    // Locate leaves the sums valid: only LocateElsewhere sets a hint, after EnsureSums, and every
    // invalidation clears it.
    const TLocus at = Locate(Line);
    return FPosSums.Prefix(at.Block) + FBlocks[at.Block]->OffsetOfLine(at.Line);
}

int TLineStore::LineAtPosition(qint64 Pos) const
{
    if (Pos >= TextLength())
        return FCount;
    if (Pos <= 0)
        return 0;
    const int block = FPosSums.Find(Pos);
    const qint64 local = Pos - FPosSums.Prefix(block);
    return int(FLineSums.Prefix(block)) + FBlocks[block]->LineAtOffset(local);
}

void TLineStore::Replace(int First, int RemoveCount, std::span<const QStringView> Lines,
                         std::span<const TLineBreak> Breaks)
{
    First = std::clamp(First, 0, FCount);
    RemoveCount = std::clamp(RemoveCount, 0, FCount - First);
    if (RemoveCount == 0 && Lines.empty())
        return;
    if (FBlocks.empty()) {
        FBlocks.push_back(std::make_unique<TLineBlock>());
        Invalidate();
    }
    TLocus at = Locate(First);
    // A locus past every block, as for First equal to FCount, becomes the end of the last block,
    // so appended lines join it.
    if (at.Block == int(FBlocks.size()))
        at = {at.Block - 1, FBlocks.back()->Count()};
    TLineBlock &block = *FBlocks[at.Block];
    // Lines past this block's end start at the next block and go through RemoveFrom.
    const int inBlock = std::min(RemoveCount, block.Count() - at.Line);
    if (RemoveCount > inBlock)
        RemoveFrom(at.Block + 1, RemoveCount - inBlock);
    const qint64 lines = block.Count(), positions = PositionWeight(block);
    block.Replace(at.Line, inBlock, Lines, Breaks);
    AddToSums(at.Block, block.Count() - lines, PositionWeight(block) - positions);
    FCount += int(Lines.size()) - RemoveCount;
    // The next block is rebalanced first because it may have lost lines to RemoveFrom, and
    // rebalancing at.Block can erase a block and shift the next one's index.
    if (at.Block + 1 < int(FBlocks.size()))
        Rebalance(at.Block + 1);
    Rebalance(at.Block);
}

void TLineStore::RemoveFrom(int Block, int Count)
{
    // Whole blocks go in one erase, so that removing many lines stays linear.
    int end = Block;
    while (end < int(FBlocks.size()) && Count >= FBlocks[end]->Count())
        Count -= FBlocks[end++]->Count();
    if (end > Block) {
        FBlocks.erase(FBlocks.begin() + Block, FBlocks.begin() + end);
        Invalidate();
    }
    if (Count == 0 || Block >= int(FBlocks.size()))
        return;
    // The loop stopped at a block holding more than Count lines, so trimming its front leaves it
    // non-empty.
    TLineBlock &block = *FBlocks[Block];
    const qint64 positions = PositionWeight(block);
    block.Replace(0, Count, {}, {});
    AddToSums(Block, -Count, PositionWeight(block) - positions);
}

void TLineStore::Rebalance(int Block)
{
    TLineBlock &block = *FBlocks[Block];
    if (block.Count() == 0) {
        FBlocks.erase(FBlocks.begin() + Block);
        Invalidate();
    } else if (IsOversized(block)) {
        SplitLarge(Block);
    } else if (block.Count() < kMinLines && Block + 1 < int(FBlocks.size())) {
        const TLineBlock &next = *FBlocks[Block + 1];
        // A merge happens only when the result stays within kMaxLines and kMaxChars, so it never
        // needs a split.
        if (block.Count() + next.Count() <= kMaxLines && block.Chars() + next.Chars() <= kMaxChars) {
            block.Absorb(next);
            FBlocks.erase(FBlocks.begin() + Block + 1);
            Invalidate();
        }
    }
}

void TLineStore::SplitLarge(int Block)
{
    TLineBlock &block = *FBlocks[Block];
    std::vector<std::unique_ptr<TLineBlock>> tails;
    // Tails come off the end, each within the targets, until the head is no longer oversized; they
    // arrive last first, hence the reverse.
    while (IsOversized(block))
        tails.push_back(block.SplitOff(TailStart(block)));
    std::reverse(tails.begin(), tails.end());
    FBlocks.insert(FBlocks.begin() + Block + 1, std::make_move_iterator(tails.begin()),
                   std::make_move_iterator(tails.end()));
    Invalidate();
}

void TLineStore::Clear()
{
    FBlocks.clear();
    FCount = 0;
    Invalidate();
}

TLineBlock &TLineStore::BlockForAppend()
{
    if (FBlocks.empty() || FBlocks.back()->Count() >= kTargetLines || FBlocks.back()->Chars() >= kTargetChars) {
        // The finished block drops its spare room before a new one starts.
        if (!FBlocks.empty())
            FBlocks.back()->ReleaseSpare();
        FBlocks.push_back(std::make_unique<TLineBlock>());
    }
    return *FBlocks.back();
}

void TLineStore::AfterAppend()
{
    ++FCount;
    Invalidate();
}

void TLineStore::AddLatin1(const char *Data, qsizetype Size, TLineBreak Break)
{
    BlockForAppend().AppendLatin1(Data, Size, Break);
    AfterAppend();
}

void TLineStore::AddUtf16(QStringView Line, TLineBreak Break)
{
    BlockForAppend().AppendUtf16(Line, Break);
    AfterAppend();
}

void TLineStore::AddLatin1Lines(const char *Base, std::span<const TLineSpan> Lines)
{
    while (!Lines.empty()) {
        TLineBlock &block = BlockForAppend();
        // As many lines as the block takes before it reaches its targets.
        size_t n = 0;
        // The test comes before each addition, so the last line taken may pass kTargetChars (32700
        // + 100 = 32800). The block BlockForAppend returns is under both targets, so n is at least
        // 1 and the loop advances.
        qint64 chars = block.Chars();
        while (n < Lines.size() && block.Count() + int(n) < kTargetLines && chars < kTargetChars)
            chars += Lines[n++].Size;
        block.AppendLatin1Lines(Base, Lines.first(n));
        FCount += int(n);
        Invalidate();
        Lines = Lines.subspan(n);
    }
}

bool TLineStore::Check() const
{
    int count = 0;
    for (const auto &block : FBlocks) {
        if (block->Count() == 0 || !block->Check())
            return false;
        count += block->Count();
    }
    return count == FCount;
}

void TLineStore::ReleaseSpare()
{
    if (!FBlocks.empty())
        FBlocks.back()->ReleaseSpare();
}

TLineStore::TLocus TLineStore::LocateElsewhere(int Line) const
{
    EnsureSums();
    // A read just past the hint block moves the hint to the next block without a search.
    if (FHintBlock >= 0 && Line >= FHintFirst) {
        const int count = FBlocks[FHintBlock]->Count();
        if (FHintBlock + 1 < int(FBlocks.size()) && Line < FHintFirst + count + FBlocks[FHintBlock + 1]->Count()) {
            ++FHintBlock;
            FHintFirst += count;
            return {FHintBlock, Line - FHintFirst};
        }
    }
    const int block = FLineSums.Find(Line);
    if (block >= int(FBlocks.size()))
        return {int(FBlocks.size()), 0};
    FHintBlock = block;
    FHintFirst = int(FLineSums.Prefix(block));
    return {block, Line - FHintFirst};
}

void TLineStore::EnsureSums() const
{
    if (FSumsValid)
        return;
    std::vector<qint64> lines, positions;
    lines.reserve(FBlocks.size());
    positions.reserve(FBlocks.size());
    for (const auto &block : FBlocks) {
        lines.push_back(block->Count());
        positions.push_back(PositionWeight(*block));
    }
    FLineSums.Assign(lines);
    FPosSums.Assign(positions);
    FSumsValid = true;
}

void TLineStore::AddToSums(int Block, qint64 Lines, qint64 Positions)
{
    // Line counts changed, so the hint's first line may be stale even while the sums stay valid.
    FHintBlock = -1;
    if (!FSumsValid)
        return;
    FLineSums.Add(Block, Lines);
    FPosSums.Add(Block, Positions);
}
