#include "LineBlock.h"

#include <algorithm>

namespace {

bool FitsLatin1(QStringView S)
{
    // No early exit: the loop runs over whole vectors of characters.
    char16_t bits = 0;
    for (QChar c : S)
        bits |= c.unicode();
    return bits <= 0xFF;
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

TLineView TLineBlock::View(int K) const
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

void TLineBlock::Replace(int K, int RemoveCount, std::span<const QStringView> Lines, std::span<const TLineBreak> Breaks)
{
    if (!FIsWide && !std::all_of(Lines.begin(), Lines.end(), FitsLatin1))
        Widen();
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
    const qint64 delta = (end - from) - (to - from);
    for (auto it = FEnds.begin() + K + RemoveCount; it != FEnds.end(); ++it)
        *it = quint32(*it + delta);
    FEnds.erase(FEnds.begin() + K, FEnds.begin() + K + RemoveCount);
    FEnds.insert(FEnds.begin() + K, ends.begin(), ends.end());
    FBreaks.erase(FBreaks.begin() + K, FBreaks.begin() + K + RemoveCount);
    FBreaks.insert(FBreaks.begin() + K, Breaks.begin(), Breaks.end());
}

void TLineBlock::AppendEnd(qsizetype Size, TLineBreak Break)
{
    FEnds.push_back(quint32(Chars() + Size));
    FBreaks.push_back(Break);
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
    if (FIsWide)
        FWide.append(reinterpret_cast<const char16_t *>(Line.data()), Line.size());
    else
        FNarrow.append(Line.toLatin1().constData(), Line.size());
    AppendEnd(Line.size(), Break);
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
    for (int i = K; i < Count(); ++i)
        tail->FEnds.push_back(quint32(FEnds[i] - from));
    tail->FBreaks.assign(FBreaks.begin() + K, FBreaks.end());
    FEnds.resize(K);
    FBreaks.resize(K);
    return tail;
}

void TLineBlock::Absorb(const TLineBlock &Next)
{
    if (Next.FIsWide)
        Widen();
    const qint64 base = Chars();
    if (FIsWide && Next.FIsWide)
        FWide.append(Next.FWide);
    else if (FIsWide)
        AppendWidened(FWide, Next.FNarrow.data(), Next.FNarrow.size());
    else
        FNarrow.append(Next.FNarrow);
    for (quint32 e : Next.FEnds)
        FEnds.push_back(quint32(base + e));
    FBreaks.insert(FBreaks.end(), Next.FBreaks.begin(), Next.FBreaks.end());
}

void TLineBlock::ReleaseSpare()
{
    FNarrow.shrink_to_fit();
    FWide.shrink_to_fit();
    FEnds.shrink_to_fit();
    FBreaks.shrink_to_fit();
}

void TLineBlock::Widen()
{
    if (FIsWide)
        return;
    FWide.clear();
    AppendWidened(FWide, FNarrow.data(), FNarrow.size());
    std::string().swap(FNarrow);
    FIsWide = true;
}
