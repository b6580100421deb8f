/*
 * Stores a block of lines as one contiguous buffer, with FEnds holding each line's end offset. The
 * buffer uses one byte per character while every character fits Latin-1, and two bytes once one
 * does not. All lines share the single break FBreak until some line differs; FBreaks then holds
 * one break per line. Replace, the Append functions, SplitOff and Absorb keep text, ends and
 * breaks in step, and Check tests that they agree.
 */
#include "LineBlock.h"

#include <algorithm>
#include <cstring>

namespace {

bool FitsLatin1(QStringView S)
{
    // No early exit: the loop runs over whole vectors of characters.
    char16_t bits = 0;
    for (QChar c : S)
        bits |= c.unicode();
    // The OR of all units stays within 0xFF exactly when every unit does.
    return bits <= 0xFF;
}

// Copies SIZE bytes with fixed-size moves that may overlap, so that a short
// line costs no call of memcpy.
void CopyLine(char *Out, const char *In, qsizetype Size)
{
    // From 16 bytes up, whole 16-byte chunks are copied while more than 16 bytes remain, and a
    // final chunk ending at Size covers the rest. For example, Size 20 copies bytes 0..15 and then
    // 4..19.
    if (Size >= 16) {
        for (qsizetype at = 0; at + 16 < Size; at += 16)
            std::memcpy(Out + at, In + at, 16);
        std::memcpy(Out + Size - 16, In + Size - 16, 16);
    } else if (Size >= 8) {
        // For sizes 8 to 15, two copies taken from both ends overlap and together cover every
        // byte. The 4-byte branch below works the same way.
        std::memcpy(Out, In, 8);
        std::memcpy(Out + Size - 8, In + Size - 8, 8);
    } else if (Size >= 4) {
        std::memcpy(Out, In, 4);
        std::memcpy(Out + Size - 4, In + Size - 4, 4);
    } else {
        for (qsizetype i = 0; i < Size; ++i)
            Out[i] = In[i];
    }
}

// Bytes are Latin-1 characters: each widens to the unit of its unsigned value.
void AppendWidened(std::u16string &Out, const char *Data, qsizetype Size)
{
    const qsizetype at = Out.size();
    Out.resize(at + Size);
    for (qsizetype i = 0; i < Size; ++i)
        Out[at + i] = char16_t(uchar(Data[i]));
}

} // namespace

int TLineBlock::LineAtOffset(qint64 Offset) const
{
    // The first line whose offset lies beyond Offset, minus one.
    int lo = 0, hi = Count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (OffsetOfLine(mid) <= Offset)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo - 1;
}

void TLineBlock::SetBreak(int K, TLineBreak Break)
{
    // Without a per-line vector all lines share FBreak. An equal break needs nothing, and a
    // one-line block just changes the shared value; any other case expands the vector first.
    if (FBreaks.empty()) {
        if (Break == FBreak)
            return;
        if (Count() == 1) {
            FBreak = Break;
            return;
        }
        FBreaks.assign(size_t(Count()), FBreak);
    }
    FBreaks[K] = Break;
}

void TLineBlock::SpliceBreaks(int K, int RemoveCount, std::span<const TLineBreak> Breaks)
{
    if (FBreaks.empty()) {
        // When every line is replaced, the first new break becomes the shared one, so the block
        // stays compact if the new breaks are uniform.
        if (Count() == RemoveCount && !Breaks.empty())
            FBreak = Breaks.front();
        // New breaks that all equal the shared one need no vector. An empty Breaks, as in a pure
        // removal, also returns here.
        if (std::all_of(Breaks.begin(), Breaks.end(), [this](TLineBreak b) { return b == FBreak; }))
            return;
        // Count() must still be the count before the splice, which is why callers splice breaks
        // before they change FEnds.
        FBreaks.assign(size_t(Count()), FBreak);
    }
    FBreaks.erase(FBreaks.begin() + K, FBreaks.begin() + K + RemoveCount);
    FBreaks.insert(FBreaks.begin() + K, Breaks.begin(), Breaks.end());
}

void TLineBlock::Replace(int K, int RemoveCount, std::span<const QStringView> Lines, std::span<const TLineBreak> Breaks)
{
    // One non-Latin-1 character in any new line widens the whole block before anything is written.
    if (!FIsWide && !std::all_of(Lines.begin(), Lines.end(), FitsLatin1))
        Widen();
    // from and to bound the removed characters, and ends count on from from. For example, from 10
    // with lines of 3 and 0 characters gives ends 13 and 13.
    const qint64 from = Start(K), to = Start(K + RemoveCount);
    std::vector<quint32> ends;
    ends.reserve(Lines.size());
    qint64 end = from;
    for (QStringView s : Lines)
        ends.push_back(quint32(end += s.size()));
    if (FIsWide) {
        std::u16string text;
        text.reserve(end - from);
        for (QStringView s : Lines)
            text.append(reinterpret_cast<const char16_t *>(s.data()), s.size());
        FWide.replace(from, to - from, text);
    } else {
        // Every character fits a byte here: the new lines are narrowed
        // straight into their place in the buffer.
        FNarrow.replace(from, to - from, end - from, '\0');
        char *out = FNarrow.data() + from;
        for (QStringView s : Lines)
            out = std::transform(s.begin(), s.end(), out, [](QChar c) { return char(c.unicode()); });
    }
    SpliceBreaks(K, RemoveCount, Breaks);
    // The last argument is the new length minus the removed length.
    FEnds.Replace(K, RemoveCount, ends, (end - from) - (to - from));
}

void TLineBlock::AppendEnd(qsizetype Size, TLineBreak Break)
{
    // The break is spliced in while Count() is still the old count. The new end is the old
    // character total plus Size.
    SpliceBreaks(Count(), 0, {&Break, 1});
    FEnds.PushBack(quint32(Chars() + Size));
}

void TLineBlock::AppendLatin1(const char *Data, qsizetype Size, TLineBreak Break)
{
    if (FIsWide)
        AppendWidened(FWide, Data, Size);
    else
        FNarrow.append(Data, Size);
    AppendEnd(Size, Break);
}

void TLineBlock::AppendUtf16(QStringView Line, TLineBreak Break)
{
    if (!FIsWide && !FitsLatin1(Line))
        Widen();
    if (FIsWide) {
        FWide.append(reinterpret_cast<const char16_t *>(Line.data()), Line.size());
    } else {
        const size_t at = FNarrow.size();
        FNarrow.resize(at + Line.size());
        std::transform(Line.begin(), Line.end(), FNarrow.begin() + at, [](QChar c) { return char(c.unicode()); });
    }
    AppendEnd(Line.size(), Break);
}

void TLineBlock::AppendLatin1Lines(const char *Base, std::span<const TLineSpan> Lines)
{
    if (Lines.empty())
        return;
    // An empty block with no vector takes the first new line's break as its shared break.
    if (Count() == 0 && FBreaks.empty())
        FBreak = Lines.front().Break;
    // Per-line breaks are needed once any new break differs, or when the block already has them.
    const bool oneBreak = FBreaks.empty()
                       && std::all_of(Lines.begin(), Lines.end(), [&](const TLineSpan &l) { return l.Break == FBreak; });
    if (!oneBreak) {
        if (FBreaks.empty())
            FBreaks.assign(size_t(Count()), FBreak);
        for (const TLineSpan &line : Lines)
            FBreaks.push_back(line.Break);
    }
    qsizetype total = 0;
    for (const TLineSpan &line : Lines)
        total += line.Size;
    // The text grows once, to the total, and the lines are copied into place instead of being
    // appended one by one.
    FEnds.Reserve(Count() + int(Lines.size()));
    qint64 end = Chars();
    if (FIsWide) {
        FWide.reserve(FWide.size() + total);
        for (const TLineSpan &line : Lines)
            AppendWidened(FWide, Base + line.Start, line.Size);
    } else {
        FNarrow.resize(FNarrow.size() + total);
        // end is read before the copies, so it is the first new line's start offset, and the ends
        // pushed below count on from it.
        char *out = FNarrow.data() + end;
        for (const TLineSpan &line : Lines) {
            CopyLine(out, Base + line.Start, line.Size);
            out += line.Size;
        }
    }
    for (const TLineSpan &line : Lines)
        FEnds.PushBack(quint32(end += line.Size));
}

std::unique_ptr<TLineBlock> TLineBlock::SplitOff(int K)
{
    auto tail = std::make_unique<TLineBlock>();
    const qint64 from = Start(K);
    tail->FIsWide = FIsWide;
    if (FIsWide) {
        tail->FWide.assign(FWide, from);
        FWide.resize(from);
    } else {
        tail->FNarrow.assign(FNarrow, from);
        FNarrow.resize(from);
    }
    // FEnds.Tail is given from, the offset at which the tail's text starts in this block.
    tail->FEnds = FEnds.Tail(K, quint32(from));
    FEnds.Truncate(K);
    // The tail gets the shared break too. A per-line vector is split at K like the text.
    tail->FBreak = FBreak;
    if (!FBreaks.empty()) {
        tail->FBreaks.assign(FBreaks.begin() + K, FBreaks.end());
        FBreaks.resize(K);
    }
    return tail;
}

void TLineBlock::Absorb(const TLineBlock &Next)
{
    // A wide neighbour widens this block. A narrow neighbour joining a wide block has its bytes
    // widened as they are appended.
    if (Next.FIsWide)
        Widen();
    const qint64 base = Chars();
    if (FIsWide && Next.FIsWide)
        FWide.append(Next.FWide);
    else if (FIsWide)
        AppendWidened(FWide, Next.FNarrow.data(), Next.FNarrow.size());
    else
        FNarrow.append(Next.FNarrow);
    // A neighbour with one shared break is expanded to one break per line, so that SpliceBreaks
    // can merge it with this block's breaks.
    if (Next.FBreaks.empty())
        SpliceBreaks(Count(), 0, std::vector<TLineBreak>(size_t(Next.Count()), Next.FBreak));
    else
        SpliceBreaks(Count(), 0, Next.FBreaks);
    // Next's ends are offset by base, which is this block's character count before the append.
    FEnds.Append(Next.FEnds, quint32(base));
}

void TLineBlock::ReleaseSpare()
{
    FNarrow.shrink_to_fit();
    FWide.shrink_to_fit();
    FEnds.ShrinkToFit();
    // Per-line breaks that all agree collapse back into the shared value, and swapping with an
    // empty vector frees their memory.
    if (!FBreaks.empty() && std::all_of(FBreaks.begin(), FBreaks.end(), [&](TLineBreak b) { return b == FBreaks[0]; })) {
        FBreak = FBreaks[0];
        std::vector<TLineBreak>().swap(FBreaks);
    }
    FBreaks.shrink_to_fit();
}

bool TLineBlock::Check() const
{
    const qint64 size = FIsWide ? qint64(FWide.size()) : qint64(FNarrow.size());
    // The block is consistent when the ends match the buffer size, only the active buffer holds
    // text, and any per-line vector has one break per line.
    return FEnds.Check() && Chars() == size && (FIsWide ? FNarrow.empty() : FWide.empty())
        && (FBreaks.empty() || int(FBreaks.size()) == Count());
}

void TLineBlock::Widen()
{
    if (FIsWide)
        return;
    FWide.clear();
    AppendWidened(FWide, FNarrow.data(), FNarrow.size());
    // Swapping with an empty string releases the narrow buffer's memory, which clearing alone
    // would keep.
    std::string().swap(FNarrow);
    FIsWide = true;
}
