#include "LineSplitter.h"

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

struct TFound {
    TLineBreak Break;
    qsizetype Next; // where the next line starts
};

// The break at B (a CR or an LF); false for a CR at the very end.
bool BreakAt(const char *P, qsizetype N, qsizetype B, TFound &Found)
{
    if (P[B] == '\n')
        Found = {TLineBreak::Lf, B + 1};
    else if (B + 1 == N)
        return false;
    else if (P[B + 1] == '\n')
        Found = {TLineBreak::CrLf, B + 2};
    else
        Found = {TLineBreak::Cr, B + 1};
    return true;
}

} // namespace

#ifdef __SSE2__

namespace {

// Bit k of BREAKS is set when byte k of the 64 at P is a CR or an LF, of
// HIGHS when it is from 0x80 on.
void Masks(const char *P, quint64 &Breaks, quint64 &Highs)
{
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    Breaks = 0;
    Highs = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(P + 16 * k));
        Breaks |= quint64(unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)))))
               << (16 * k);
        Highs |= quint64(unsigned(_mm_movemask_epi8(v))) << (16 * k);
    }
}

} // namespace

qsizetype SplitCompleteLines(const char *P, qsizetype N, std::vector<TLineSpan> &Lines,
                             std::vector<qsizetype> &HighLines)
{
    qsizetype start = 0; // the current line's first byte
    bool high = false;   // the current line holds a byte from 0x80 on
    alignas(16) char pad[64];
    for (qsizetype at = 0; at < N; at += 64) {
        const char *window = P + at;
        if (N - at < 64) {
            // The last bytes, padded with zeros: neither breaks nor high bytes.
            std::memset(pad, 0, sizeof pad);
            std::memcpy(pad, window, size_t(N - at));
            window = pad;
        }
        quint64 breaks = 0, highs = 0;
        Masks(window, breaks, highs);
        if (start > at) {
            // The LF of a CR LF that ended the last window.
            breaks &= ~quint64(1);
            highs &= ~quint64(1);
        }
        while (breaks != 0) {
            const int i = __builtin_ctzll(breaks);
            TFound found;
            if (!BreakAt(P, N, at + i, found))
                return start;
            if (high || (highs & ((quint64(1) << i) - 1)) != 0)
                HighLines.push_back(qsizetype(Lines.size()));
            Lines.push_back({start, at + i - start, found.Break});
            start = found.Next;
            high = false;
            const qsizetype done = start - at; // the bits below the next line's start
            const quint64 keep = done >= 64 ? 0 : ~((quint64(1) << done) - 1);
            breaks &= keep;
            highs &= keep;
        }
        high = high || highs != 0;
    }
    return start;
}

#else

qsizetype SplitCompleteLines(const char *P, qsizetype N, std::vector<TLineSpan> &Lines,
                             std::vector<qsizetype> &HighLines)
{
    qsizetype start = 0;
    for (qsizetype b = 0; b < N; ++b) {
        TFound found;
        if (P[b] != '\n' && P[b] != '\r')
            continue;
        if (!BreakAt(P, N, b, found))
            break;
        if (!TextCodec::IsAscii(QByteArrayView(P + start, b - start)))
            HighLines.push_back(qsizetype(Lines.size()));
        Lines.push_back({start, b - start, found.Break});
        start = found.Next;
        b = start - 1;
    }
    return start;
}

#endif
