#pragma once
// A stored line's characters, whether the line store keeps them as Latin-1
// bytes or as UTF-16 units, so that line-state passes read either without
// converting. The texts searched for are short ASCII delimiters.

#include "AsciiSet.h"
#include "TextCodec.h"

#include <QStringView>

#include <cstring>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

inline char16_t CodeAt(const char *p, qsizetype i)
{
    return char16_t(uchar(p[i]));
}

inline char16_t CodeAt(const char16_t *p, qsizetype i)
{
    return p[i];
}

// Whether TEXT occurs in the N characters at P at position POS.
template <typename Ch>
bool OccursAt(const Ch *p, qsizetype n, qsizetype pos, std::u16string_view text)
{
    const auto size = qsizetype(text.size());
    if (pos < 0 || n - pos < size)
        return false;
    for (qsizetype k = 0; k < size; ++k) {
        if (CodeAt(p, pos + k) != text[k])
            return false;
    }
    return true;
}

#ifdef __SSE2__
// The first position from FROM where HITS, given sixteen bytes of the line,
// sets a bit (bit k for byte k); N when there is none. The last bytes are
// looked at in the window that ends with the line when the line is long
// enough, else in a copy padded with zeros, and bits outside are dropped: a
// line is never read beyond its end.
template <typename F>
qsizetype FindBytes(const char *p, qsizetype n, qsizetype from, F &&Hits)
{
    for (; n - from >= 32; from += 32) {
        const unsigned hits = Hits(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + from)))
                            | Hits(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + from + 16))) << 16;
        if (hits)
            return from + __builtin_ctz(hits);
    }
    if (n - from >= 16) {
        if (const unsigned hits = Hits(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + from))))
            return from + __builtin_ctz(hits);
        from += 16;
    }
    if (from >= n)
        return n;
    unsigned hits = 0;
    if (n >= 16) {
        hits = Hits(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + n - 16))) >> (from - (n - 16));
    } else {
        alignas(16) char tail[16] = {};
        std::memcpy(tail, p + from, size_t(n - from));
        hits = Hits(_mm_load_si128(reinterpret_cast<const __m128i *>(tail))) & ((1u << (n - from)) - 1);
    }
    return hits ? from + __builtin_ctz(hits) : n;
}
#endif

// The next position at or after FROM holding character C, or -1.
inline qsizetype FindChar(const char *p, qsizetype n, qsizetype from, char16_t c)
{
    if (from >= n || c > 0xFF)
        return -1;
    const void *hit = std::memchr(p + from, int(c), size_t(n - from));
    return hit ? static_cast<const char *>(hit) - p : -1;
}

inline qsizetype FindChar(const char16_t *p, qsizetype n, qsizetype from, char16_t c)
{
    return from >= n ? -1 : QStringView(p, n).indexOf(QChar(c), from);
}

// The last position holding character C, or -1.
template <typename Ch>
qsizetype FindLastChar(const Ch *p, qsizetype n, char16_t c)
{
    for (qsizetype i = n - 1; i >= 0; --i) {
        if (CodeAt(p, i) == c)
            return i;
    }
    return -1;
}

// The first position at or after FROM where TEXT occurs, or -1.
template <typename Ch>
qsizetype FindText(const Ch *p, qsizetype n, qsizetype from, std::u16string_view text)
{
    for (qsizetype i = FindChar(p, n, from, text.front()); i >= 0; i = FindChar(p, n, i + 1, text.front())) {
        if (OccursAt(p, n, i, text))
            return i;
    }
    return -1;
}

// FN(p, n) over the characters of LINE in the form they are stored.
template <typename Fn>
auto WithChars(const TLineView &line, Fn &&fn)
{
    return line.Narrow ? fn(line.Narrow, line.Size) : fn(line.Wide, line.Size);
}

// Finds the next character of a small ASCII set in a line: Latin-1 lines are
// looked at in windows of sixteen bytes where the processor allows, since the
// line-state pass looks through every character of a file this way.
class TSetFinder {
public:
    // LIST holds the members of SET (worked out once, ahead of the lines).
    TSetFinder(const TAsciiSet &Set, const TAsciiList &List)
        : FSet(Set)
    {
#ifdef __SSE2__
        FCount = List.Count;
        for (int k = 0; k < FCount; ++k)
            FChars[k] = _mm_set1_epi8(List.Chars[k]);
#else
        Q_UNUSED(List);
#endif
    }

    // The first position from FROM holding a member, or N.
    template <typename Ch>
    qsizetype Next(const Ch *p, qsizetype n, qsizetype from) const
    {
#ifdef __SSE2__
        if constexpr (sizeof(Ch) == 1) {
            if (FCount > 0 && from < n)
                return NextLatin1(reinterpret_cast<const char *>(p), n, from);
        }
#endif
        while (from < n && !FSet.Has(CodeAt(p, from)))
            ++from;
        return from;
    }

private:
#ifdef __SSE2__
    // Bit k set when byte k of V is a member.
    unsigned Hits(__m128i V) const
    {
        __m128i hits = _mm_cmpeq_epi8(V, FChars[0]);
        for (int k = 1; k < FCount; ++k)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(V, FChars[k]));
        return unsigned(_mm_movemask_epi8(hits));
    }

    qsizetype NextLatin1(const char *p, qsizetype n, qsizetype from) const
    {
        return FindBytes(p, n, from, [this](__m128i v) { return Hits(v); });
    }
#endif

    TAsciiSet FSet;
#ifdef __SSE2__
    int FCount = 0;
    __m128i FChars[8];
#endif
};
