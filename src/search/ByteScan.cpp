/*
 * Finds a byte key in a buffer and counts line breaks, with AVX2 when the processor reports it,
 * then SSE2, then a plain byte loop for what is left. Each wider stage moves the shared pointer P
 * on to where it stopped, and the next stage continues from there. For each key byte, TByteKey
 * keeps an OR mask and an expected value, so ASCII letters fold by setting bit 0x20. It picks two
 * rare bytes as probes and tests them across a whole vector. Each candidate is then checked in
 * full by MatchesAt.
 */
#include "ByteScan.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
// Thirty-two bytes at a time where the processor can.
#define TOLVANE_WIDE __attribute__((target("avx2")))
#endif

namespace {

#if defined(__x86_64__)
bool HasWideVectors()
{
    // Asked once; the static keeps the answer for every later call.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

// The breaks CountLineBreaks counts, from P as far as whole vectors reach;
// P moves on to where it stopped.
TOLVANE_WIDE qsizetype CountBreaksWide(const uchar *&P, const uchar *End)
{
    qsizetype count = 0;
    const __m256i lf = _mm256_set1_epi8('\n'), cr = _mm256_set1_epi8('\r');
    while (End - P >= 32) {
        __m256i lanes = _mm256_setzero_si256();
        // At most 255 rounds, since each byte lane can count up to 255 breaks before it would
        // wrap.
        for (int round = 0; round < 255 && End - P >= 32; ++round, P += 32) {
            const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(P));
            // Reads one byte past the vector; P[32] is inside the range or END[0], which the
            // caller must keep readable.
            const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(P + 1));
            // A CR counts only when the next byte is not LF, so CR LF counts once, by its LF.
            const __m256i loneCr = _mm256_andnot_si256(_mm256_cmpeq_epi8(next, lf), _mm256_cmpeq_epi8(here, cr));
            // A matching compare gives -1 in each lane, so subtracting it adds one per break.
            lanes = _mm256_sub_epi8(lanes, _mm256_or_si256(_mm256_cmpeq_epi8(here, lf), loneCr));
        }
        const __m256i sums = _mm256_sad_epu8(lanes, _mm256_setzero_si256());
        count += _mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) + _mm256_extract_epi64(sums, 2)
                 + _mm256_extract_epi64(sums, 3);
    }
    return count;
}
#endif

bool IsLetter(uchar C)
{
    // Folds to lower case with bit 0x20 and checks the range; 'G' (0x47) gives 0x67 - 'a' = 6,
    // under 26, while bytes below 'a' wrap to large values.
    return uchar((C | 0x20) - 'a') < 26;
}

// How often a byte turns up in source text, higher for more often: the
// letters by their frequency in English text, blanks and breaks above
// all, bytes above 127 below all.
int Commonness(uchar C)
{
    static constexpr char kLetters[] = "zqjxkvbpygfwmucldrhsnioate";
    if (IsLetter(C))
        return 100 + int(std::strchr(kLetters, C | 0x20) - kLetters);
    if (C == ' ' || C == '\t' || C == '\r' || C == '\n')
        return 200;
    return C < 0x80 ? 110 : 50;
}

} // namespace

TByteKey::TByteKey(QByteArrayView Key, bool Fold)
    : FSize(Key.size()), FOr(Key.size(), '\0'), FIs(Key.size(), '\0')
{
    for (qsizetype i = 0; i < FSize; ++i) {
        const uchar c = uchar(Key[i]);
        const bool folds = Fold && IsLetter(c);
        // Example with FOLD: key byte 'A' gives FOr 0x20 and FIs 'a', so both 'a' and 'A' OR to
        // 'a'.
        FOr[i] = char(folds ? 0x20 : 0);
        FIs[i] = char(folds ? (c | 0x20) : c);
    }
    // The two rarest bytes at different places; a one-byte key probes twice.
    for (qsizetype i = 1; i < FSize; ++i) {
        if (Commonness(uchar(Key[i])) < Commonness(uchar(Key[FProbe1])))
            FProbe1 = i;
    }
    // Starts at a place other than FProbe1 so that the two probes differ; with FSize 1 both stay
    // 0.
    FProbe2 = FSize > 1 && FProbe1 == 0 ? 1 : 0;
    for (qsizetype i = 0; i < FSize; ++i) {
        if (i != FProbe1 && Commonness(uchar(Key[i])) < Commonness(uchar(Key[FProbe2])))
            FProbe2 = i;
    }
}

bool TByteKey::MatchesAt(const uchar *P) const
{
    for (qsizetype i = 0; i < FSize; ++i) {
        if (uchar(P[i] | uchar(FOr[i])) != uchar(FIs[i]))
            return false;
    }
    return true;
}

#if defined(__x86_64__)
TOLVANE_WIDE const uchar *TByteKey::FindWide(const uchar *&P, const uchar *End) const
{
    const uchar *last = End - FSize;
    // Both loads must stay in range: the further probe plus 32 bytes.
    const qsizetype reach = std::max(FProbe1, FProbe2) + 32;
    const __m256i or1 = _mm256_set1_epi8(FOr[FProbe1]), is1 = _mm256_set1_epi8(FIs[FProbe1]);
    const __m256i or2 = _mm256_set1_epi8(FOr[FProbe2]), is2 = _mm256_set1_epi8(FIs[FProbe2]);
    for (; End - P >= reach; P += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(P + FProbe1));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(P + FProbe2));
        unsigned mask = unsigned(_mm256_movemask_epi8(_mm256_and_si256(
            _mm256_cmpeq_epi8(_mm256_or_si256(a, or1), is1), _mm256_cmpeq_epi8(_mm256_or_si256(b, or2), is2))));
        for (; mask != 0; mask &= mask - 1) {
            const uchar *at = P + __builtin_ctz(mask);
            // A candidate past LAST would run beyond END, so it is skipped.
            if (at <= last && MatchesAt(at))
                return at;
        }
    }
    return nullptr;
}
#endif

const uchar *TByteKey::Find(const uchar *P, const uchar *End) const
{
    if (FSize == 0 || End - P < FSize)
        return nullptr;
    const uchar *last = End - FSize; // the last place a hit can begin
#if defined(__x86_64__)
    if (HasWideVectors()) {
        // Without a hit, the AVX2 stage has still moved P, so the narrower stages search only the
        // rest.
        if (const uchar *found = FindWide(P, End))
            return found;
    }
#endif
#if defined(__SSE2__)
    const qsizetype reach = std::max(FProbe1, FProbe2) + 16;
    const __m128i or1 = _mm_set1_epi8(FOr[FProbe1]), is1 = _mm_set1_epi8(FIs[FProbe1]);
    const __m128i or2 = _mm_set1_epi8(FOr[FProbe2]), is2 = _mm_set1_epi8(FIs[FProbe2]);
    for (; End - P >= reach; P += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(P + FProbe1));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(P + FProbe2));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(a, or1), is1),
                                                                 _mm_cmpeq_epi8(_mm_or_si128(b, or2), is2))));
        for (; mask != 0; mask &= mask - 1) {
            const uchar *at = P + __builtin_ctz(mask);
            if (at <= last && MatchesAt(at))
                return at;
        }
    }
#endif
    // The byte loop covers the tail that no whole vector reached.
    for (; P <= last; ++P) {
        if (MatchesAt(P))
            return P;
    }
    return nullptr;
}

qsizetype CountLineBreaks(const uchar *P, const uchar *End)
{
    qsizetype count = 0;
#if defined(__x86_64__)
    if (HasWideVectors())
        count += CountBreaksWide(P, End);
#endif
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    while (End - P >= 16) {
        // Each lane counts down by one per break; summed before it can wrap.
        __m128i lanes = _mm_setzero_si128();
        for (int round = 0; round < 255 && End - P >= 16; ++round, P += 16) {
            const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(P));
            // P[16] is readable: inside the range or END[0].
            const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(P + 1));
            const __m128i loneCr = _mm_andnot_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(here, cr));
            lanes = _mm_sub_epi8(lanes, _mm_or_si128(_mm_cmpeq_epi8(here, lf), loneCr));
        }
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        // The low and high 64-bit halves each hold the sum of eight lanes.
        count += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
    }
#endif
    for (; P < End; ++P)
        count += (P[0] == '\n') | ((P[0] == '\r') & (P[1] != '\n'));
    return count;
}
