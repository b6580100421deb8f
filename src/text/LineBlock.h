#pragma once
// A run of consecutive lines stored in one buffer: Latin-1 bytes while every
// character fits, else UTF-16. One offset and one break byte per line keep a
// line's cost near its text, so large files stay small in memory, and an
// edit moves only the characters of its own block.

#include "TextCodec.h"

#include <QString>

#include <memory>
#include <span>
#include <string>
#include <vector>

class TLineBlock {
public:
    int Count() const { return int(FEnds.size()); }
    qint64 Chars() const { return FEnds.empty() ? 0 : FEnds.back(); }
    int Length(int K) const { return int(FEnds[K] - Start(K)); }
    TLineView View(int K) const;
    TLineBreak Break(int K) const { return FBreaks[K]; }
    void SetBreak(int K, TLineBreak Break) { FBreaks[K] = Break; }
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
    // Moves lines K.. into a new block.
    std::unique_ptr<TLineBlock> SplitOff(int K);
    // Appends every line of Next.
    void Absorb(const TLineBlock &Next);
    void ReleaseSpare();

private:
    void Widen();
    void AppendEnd(qsizetype Size, TLineBreak Break);

    std::string FNarrow;
    std::u16string FWide;
    bool FIsWide = false;
    std::vector<quint32> FEnds; // end offset of every line in the buffer
    std::vector<TLineBreak> FBreaks;
};
