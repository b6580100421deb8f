#pragma once
// The lines of a document in blocks of about a hundred lines, with prefix
// sums over the blocks so that a line's text position and the line at a text
// position are found in O(log n), and an edit costs the size of its block.
// Reads of lines in order cost O(1) each: the block of the last read is kept.
// Text positions count every line as its length plus 2 (CR LF).

#include "LineBlock.h"
#include "PrefixSums.h"

#include <memory>
#include <span>
#include <vector>

class TLineStore : public TLineSink {
public:
    TLineStore() = default;
    TLineStore(const TLineStore &Other);
    TLineStore &operator=(const TLineStore &Other);
    TLineStore(TLineStore &&) = default;
    TLineStore &operator=(TLineStore &&) = default;

    int Count() const { return FCount; }
    int Length(int Line) const
    {
        if (Line < 0 || Line >= FCount)
            return 0;
        const TLocus at = Locate(Line);
        return FBlocks[at.Block]->Length(at.Line);
    }
    QString Line(int Line) const;
    TLineView View(int Line) const
    {
        if (Line < 0 || Line >= FCount)
            return {};
        const TLocus at = Locate(Line);
        return FBlocks[at.Block]->View(at.Line);
    }
    TLineBreak Break(int Line) const;
    void SetBreak(int Line, TLineBreak Break);

    qint64 TextLength() const;
    // Text position of the first character of Line (TextLength() for Count()).
    qint64 PositionOfLine(int Line) const;
    // The line whose text and CR LF hold Pos; Count() when Pos >= TextLength().
    int LineAtPosition(qint64 Pos) const;

    // Replaces RemoveCount lines from First with Lines; both are clamped.
    // Calls Fn(view, break) for every line in order.
    template <typename F>
    void ForEach(F &&Fn) const
    {
        for (const auto &block : FBlocks) {
            for (int k = 0; k < block->Count(); ++k)
                Fn(block->View(k), block->Break(k));
        }
    }

    void Replace(int First, int RemoveCount, std::span<const QStringView> Lines, std::span<const TLineBreak> Breaks);
    void Clear();

    // Bulk appending for loading; ReleaseSpare trims the buffers afterwards.
    void AddLatin1(const char *Data, qsizetype Size, TLineBreak Break) override;
    void AddUtf16(QStringView Line, TLineBreak Break) override;
    void AddLatin1Lines(const char *Base, std::span<const TLineSpan> Lines) override;
    void ReleaseSpare();
    // No block is empty and every block keeps its invariants; for tests.
    bool Check() const;

private:
    struct TLocus {
        int Block;
        int Line;
    };
    // Inline for the common case of a read in the block of the last one.
    TLocus Locate(int Line) const
    {
        if (FHintBlock >= 0 && Line >= FHintFirst && Line - FHintFirst < FBlocks[FHintBlock]->Count())
            return {FHintBlock, Line - FHintFirst};
        return LocateElsewhere(Line);
    }
    TLocus LocateElsewhere(int Line) const;
    TLineBlock &BlockForAppend();
    void AfterAppend();
    // Removes Count lines from the start of Block on.
    void RemoveFrom(int Block, int Count);
    void Rebalance(int Block);
    void SplitLarge(int Block);
    void Invalidate()
    {
        FSumsValid = false;
        FHintBlock = -1;
    }
    void EnsureSums() const;
    void AddToSums(int Block, qint64 Lines, qint64 Positions);

    std::vector<std::unique_ptr<TLineBlock>> FBlocks;
    int FCount = 0;
    mutable TPrefixSums FLineSums, FPosSums;
    mutable bool FSumsValid = true;
    // The block of the last read and its first line; -1 after a change.
    mutable int FHintBlock = -1;
    mutable int FHintFirst = 0;
};
