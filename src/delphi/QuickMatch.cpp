/*
 * Ranks names against a short query. Assign builds, once, a packed lower-cased copy of every name,
 * a per-character word-start flag and a 64-bit letter mask per name. Rank first rejects names by
 * mask and length. For each name left, a small dynamic program finds the placement of the query
 * letters with the most word starts. The matches are then ordered by tier, word-start count, path
 * length, recency and finally path, keeping only the best LIMIT.
 */
#include "QuickMatch.h"

#include <QHash>

#include <algorithm>
#include <tuple>

namespace {

bool IsSeparator(char16_t c)
{
    return c == u'_' || c == u'.' || c == u'-' || c == u' ';
}

// Whether a word starts at character I of NAME (as written, not folded).
bool StartsWord(const QString &name, qsizetype i)
{
    // The first character always starts a word, even a separator.
    if (i == 0)
        return true;
    const QChar c = name[i], before = name[i - 1];
    if (IsSeparator(before.unicode()))
        return !IsSeparator(c.unicode());
    // A capital after a small letter or digit starts a word: "uMain" at 'M', "Form2Edit" at 'E'.
    if (c.isUpper() && (before.isLower() || before.isDigit()))
        return true;
    const bool next = i + 1 < name.size() && name[i + 1].isLower();
    // In a run of capitals, only the one followed by a small letter starts a word. In "XMLParser",
    // 'P' qualifies (after 'L', before 'a'); 'M' and 'L' do not.
    return c.isUpper() && before.isUpper() && next;
}

// Smaller compares better on every key. Starts is stored negated so that more word-start letters
// sort first.
struct TScore {
    int Tier;     // 0 the name, 1 a prefix, 2 letters in order
    int Starts;   // query letters on word starts, as a negative number
    qsizetype PathLength;
    int Recent;   // place in the recent list, past its end when not in it
    int Index;
    bool operator<(const TScore &other) const
    {
        // Index is left out of the comparison. Rank breaks the remaining ties by path.
        return std::tie(Tier, Starts, PathLength, Recent) < std::tie(other.Tier, other.Starts, other.PathLength, other.Recent);
    }
};

} // namespace

uint64_t QuickMaskBit(char16_t folded)
{
    // Letters take bits 0 to 25 and digits bits 26 to 35.
    if (folded >= u'a' && folded <= u'z')
        return uint64_t(1) << (folded - u'a');
    if (folded >= u'0' && folded <= u'9')
        return uint64_t(1) << (26 + folded - u'0');
    // Every other character shares one of bits 36 to 63 (36 + c % 28), so the mask test can only
    // reject a name, never prove a match. The dynamic program in Rank decides.
    return uint64_t(1) << (36 + folded % 28);
}

void TQuickMatcher::Assign(std::vector<TQuickItem> items)
{
    FItems = std::move(items);
    FPrepared.clear();
    FFolded.clear();
    FStarts.clear();
    FPrepared.reserve(FItems.size());
    for (const TQuickItem &item : FItems) {
        const QString folded = item.Name.toCaseFolded();
        // Folding keeps the length for the names of source trees; a name it
        // would change in length is matched as written, lower-cased.
        const QString &used = folded.size() == item.Name.size() ? folded : item.Name;
        // At is the name's offset in FFolded; BaseLength starts as the full length for names
        // without an extension.
        TPrepared prepared{uint32_t(FFolded.size()), uint32_t(used.size()), uint32_t(used.size()), 0};
        const qsizetype dot = item.Name.lastIndexOf(QLatin1Char('.'));
        // A dot at index 0, as in ".gitignore", leaves BaseLength at the full length, so such a
        // name is never treated as having an extension.
        if (dot > 0)
            prepared.BaseLength = uint32_t(dot);
        for (qsizetype i = 0; i < used.size(); ++i) {
            const char16_t c = used[i].toLower().unicode();
            FFolded.push_back(c);
            // Word starts come from the name as written, since folding erases case. The index fits
            // both strings because used has the name's length.
            FStarts.push_back(StartsWord(item.Name, i));
            prepared.Mask |= QuickMaskBit(c);
        }
        FPrepared.push_back(prepared);
    }
}

std::vector<int> TQuickMatcher::Rank(QStringView query, const QStringList &recent, int limit) const
{
    std::u16string wanted;
    uint64_t mask = 0;
    // The query is folded and lower-cased the same way as the names, with spaces dropped. For
    // example, "f m" becomes "fm".
    for (const QChar c : query.toString().toCaseFolded()) {
        if (c.isSpace())
            continue;
        wanted.push_back(c.toLower().unicode());
        mask |= QuickMaskBit(wanted.back());
    }
    if (wanted.empty() || limit <= 0)
        return {};
    QHash<QString, int> recentRank;
    // Filled from the end, so a path listed twice keeps its earliest, most recent place.
    for (int i = int(recent.size()) - 1; i >= 0; --i)
        recentRank.insert(recent[i], i);
    const std::size_t q = wanted.size();
    std::vector<int> best(q + 1);
    std::vector<TScore> scores;
    for (std::size_t index = 0; index < FPrepared.size(); ++index) {
        const TPrepared &item = FPrepared[index];
        // Rejects a name that lacks any of the query's mask bits, or that is shorter than the
        // query.
        if ((item.Mask & mask) != mask || item.Length < q)
            continue;
        const char16_t *name = FFolded.data() + item.At;
        // The most query letters on word starts over every way the letters
        // fall in order into the name; -1 marks "cannot fall so far".
        std::fill(best.begin(), best.end(), -1);
        best[0] = 0;
        for (uint32_t i = 0; i < item.Length; ++i) {
            const int start = FStarts[item.At + i] ? 1 : 0;
            // j runs downward so that one name character fills at most one query position per
            // step. Without that, "ll" would match the single 'l' in "tl". For "fm" in "formmain"
            // (starts at 0 and 4): f at 0 gives best[1]=1, m at 3 gives best[2]=1, m at 4 gives
            // best[2]=2.
            for (std::size_t j = std::min<std::size_t>(q, i + 1); j >= 1; --j) {
                if (name[i] == wanted[j - 1] && best[j - 1] >= 0)
                    best[j] = std::max(best[j], best[j - 1] + start);
            }
        }
        // best[q] < 0 means the query letters do not all fall in order into the name.
        if (best[q] < 0)
            continue;
        const std::u16string_view folded(name, item.Length);
        // A file also counts as the query when its name without extension is the query: "umain" is
        // exact for "uMain.pas".
        const bool exact = folded == wanted || std::u16string_view(name, item.BaseLength) == wanted;
        const int tier = exact ? 0 : folded.substr(0, q) == wanted ? 1 : 2;
        const QString &path = FItems[index].Path;
        // Paths not in the recent list get recent.size(), which sorts after every recent one.
        scores.push_back({tier, -best[q], path.size(), recentRank.value(path, int(recent.size())), int(index)});
    }
    const auto order = [this](const TScore &a, const TScore &b) {
        // The scores differ on some key, so the last tie-break on path is not needed.
        if (a < b || b < a)
            return a < b;
        return FItems[size_t(a.Index)].Path < FItems[size_t(b.Index)].Path;
    };
    const std::size_t count = std::min(scores.size(), std::size_t(limit));
    // Only the best LIMIT are put in order; the rest of scores stays unsorted.
    std::partial_sort(scores.begin(), scores.begin() + std::ptrdiff_t(count), scores.end(), order);
    std::vector<int> ranked;
    for (std::size_t i = 0; i < count; ++i)
        ranked.push_back(scores[i].Index);
    return ranked;
}
