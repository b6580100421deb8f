// The vector scans against plain loops: every start, length and alignment
// of random bytes full of near misses, so that each width of vector and
// the bytes left over after the last one are all exercised.
#include "ByteScan.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Case folding here lifts only ASCII a to z by subtracting 32. So 0xE4 and 0xC4 stay apart, and so
// do '@' and '`', which differ from 'A' and 'a' only in that same bit.
bool SameByte(uchar text, uchar key, bool fold)
{
    const auto upper = [](uchar c) { return uchar(c >= 'a' && c <= 'z' ? c - 32 : c); };
    return fold ? upper(text) == upper(key) : text == key;
}

// Reference search: it tries each start while at least key.size() bytes remain, so no compare
// reads past END. It returns the first start where every key byte matches, else nullptr.
const uchar *PlainFind(const QByteArray &key, bool fold, const uchar *p, const uchar *end)
{
    for (; end - p >= key.size(); ++p) {
        qsizetype i = 0;
        while (i < key.size() && SameByte(p[i], uchar(key[i]), fold))
            ++i;
        if (i == key.size())
            return p;
    }
    return nullptr;
}

// Reference count: each LF counts, and a CR counts only when no LF follows it, so CR LF is one
// break. For a CR in the last byte, p[1] reads the byte just past END.
qsizetype PlainBreaks(const uchar *p, const uchar *end)
{
    qsizetype count = 0;
    for (; p < end; ++p)
        count += p[0] == '\n' || (p[0] == '\r' && p[1] != '\n');
    return count;
}

TEST(ByteScan, AgreesWithPlainLoops)
{
    // The alphabet is full of near misses: letters in both cases, CR and LF, the case-bit
    // neighbours '@' and '`', and two high bytes.
    const char alphabet[] = {'a', 'A', 'b', 'B', 'j', 'J', '\r', '\n', '@', '`', '\xe4', '\xc4', 'x'};
    const char *keys[] = {"a", "ab", "Ab@", "jAb", "\xe4" "b", "ba", "abjab", "`@", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxj"};
    // A fixed seed makes each failing round repeatable, and the failure message prints the round,
    // key, fold and the bytes in hex.
    std::mt19937 random(3);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        for (int n = int(random() % 300); n > 0; --n)
            bytes += alphabet[random() % std::size(alphabet)];
        const QByteArray key(keys[random() % std::size(keys)]);
        const bool fold = random() % 2;
        const TByteKey scanned(key, fold);
        const uchar *data = reinterpret_cast<const uchar *>(bytes.constData());
        // A random FROM starts the scan at every offset and alignment. Empty bytes give FROM 0 and
        // an empty range, where both searches must return nullptr.
        const qsizetype from = bytes.isEmpty() ? 0 : qsizetype(random() % bytes.size());
        const uchar *begin = data + from, *end = data + bytes.size();
        const uchar *expected = PlainFind(key, fold, begin, end);
        ASSERT_EQ(scanned.Find(begin, end), expected)
            << "round " << round << " key " << key.constData() << " fold " << fold << " bytes " << bytes.toHex().constData();
        // The terminator after the bytes is readable, as the count wants.
        ASSERT_EQ(CountLineBreaks(begin, end), PlainBreaks(begin, end)) << "round " << round;
    }
}

TEST(ByteScan, AKeyThatEndsTheBytesIsFoundAtEveryLength)
{
    // Each key sits at the very end, after 0 to 99 dashes. So the only hit has no bytes after it
    // and must be found at data + n.
    for (const char *key : {"xj", "jx", "a", "Tobject", "procedure"}) {
        for (const bool fold : {false, true}) {
            const TByteKey scanned(key, fold);
            for (int n = 0; n < 100; ++n) {
                const QByteArray bytes = QByteArray(n, '-') + key;
                const uchar *data = reinterpret_cast<const uchar *>(bytes.constData());
                ASSERT_EQ(scanned.Find(data, data + bytes.size()), data + n) << key << " after " << n;
            }
        }
    }
}

} // namespace
