#pragma once
// A run of consecutive lines stored in one buffer: Latin-1 bytes while every
// character fits, else UTF-16. Each line costs its text, a two-byte end
// offset, and a break byte only where the block's lines end differently, so
// large files stay small in memory; an edit moves only the characters of
// its own block.

#include "LineEnds.h"
#include "TextCodec.h"

#include <QString>

#include <memory>
#include <span>
#include <string>
#include <vector>

class TLineBlock {
public:
    int Count() const { return FEnds.Count(); }
    qint64 Chars() const { return FEnds.IsEmpty() ? 0 : FEnds.Back(); }
    int Length(int K) const { return int(FEnds[K] - Start(K)); }
    TLineView View(int K) const
    {
        const qint64 start = Start(K);
        TLineView view;
        view.Size = FEnds[K] - start;
        if (FIsWide)
            view.Wide = FWide.data() + start;
        else
            view.Narrow = FNarrow.data() + start;
        return view;
    }
    TLineBreak Break(int K) const { return FBreaks.empty() ? FBreak : FBreaks[K]; }
    void SetBreak(int K, TLineBreak Break);
    // The line whose range (text plus CR LF) holds Offset, counted from the
    // block's first character with two units per line break.
    int LineAtOffset(qint64 Offset) const;
    // Offset of line K's first character, with two units per line break above it.
    qint64 OffsetOfLine(int K) const { return Start(K) + 2 * qint64(K); }
    // Number of characters in the lines before K.
    qint64 Start(int K) const { return K == 0 ? 0 : FEnds[K - 1]; }

    // Replaces RemoveCount lines from K with Lines and their Breaks.
    void Replace(int K, int RemoveCount, std::span<const QStringView> Lines, std::span<const TLineBreak> Breaks);
    void AppendLatin1(const char *Data, qsizetype Size, TLineBreak Break);
    void AppendUtf16(QStringView Line, TLineBreak Break);
    // Appends Lines of Latin-1 bytes at Base + each Start, with room for
    // them made once.
    void AppendLatin1Lines(const char *Base, std::span<const TLineSpan> Lines);
    // Moves lines K.. into a new block.
    std::unique_ptr<TLineBlock> SplitOff(int K);
    // Appends every line of Next.
    void Absorb(const TLineBlock &Next);
    void ReleaseSpare();
    // The ends ascend and agree with the buffer, the breaks with the count; for tests.
    bool Check() const;

private:
    void Widen();
    void AppendEnd(qsizetype Size, TLineBreak Break);
    // Replaces RemoveCount breaks from K with Breaks, keeping one break for
    // the block while all its lines share it.
    void SpliceBreaks(int K, int RemoveCount, std::span<const TLineBreak> Breaks);

    std::string FNarrow;
    std::u16string FWide;
    bool FIsWide = false;
    TLineBreak FBreak = TLineBreak::CrLf; // every line's while FBreaks is empty
    TLineEnds FEnds;                      // end offset of every line in the buffer
    std::vector<TLineBreak> FBreaks;      // each line's break, once they differ
};
