// The search text of the editor drivers against the plain form of the
// replace-all loop, which searches the whole text again after each
// replacement: same hits, same text, both ways, with and without case and
// whole words, and with replacements that form new hits with the text
// around them.
#include "SearchMatch.h"
#include "SearchSettings.h"
#include "SearchText.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The loop on a plain string, replaced in place.
class TPlainText {
public:
    TPlainText(const QString &Text, const QString &Key, int32_t Mask)
        : FText(Text), FKey(Key), FMask(Mask)
    {
    }
    const QString &Text() const { return FText; }
    int Find(int P) const
    {
        const bool matchCase = FMask & fmMatchCase;
        const QString text = matchCase ? FText : AsciiUpper(FText);
        const QString key = matchCase ? FKey : AsciiUpper(FKey);
        if (key.isEmpty() || P < 1 || text.isEmpty())
            return 0;
        const bool forward = FMask & fmForward;
        qsizetype q = forward ? text.indexOf(key, P - 1) : text.lastIndexOf(key, std::min(P - 1, int(text.size()) - 1));
        while (q >= 0) {
            if (!(FMask & fmWholeWords) || IsWholeWord(text, q + 1, key.size()))
                return int(q) + 1;
            q = forward ? text.indexOf(key, q + 1) : (q > 0 ? text.lastIndexOf(key, q - 1) : -1);
        }
        return 0;
    }
    void Replace(int P, const QString &Replacement) { FText.replace(P - 1, FKey.size(), Replacement); }

private:
    QString FText;
    QString FKey;
    int32_t FMask;
};

// Runs the loop and returns the hits, each as the text stood then.
template <typename T>
std::vector<int> ReplaceAll(T &Text, int Length, const QString &Replacement, bool Forward)
{
    std::vector<int> hits;
    for (int from = Forward ? 1 : Length, hit; (hit = Text.Find(from)) > 0;) {
        hits.push_back(hit);
        Text.Replace(hit, Replacement);
        from = Forward ? hit + int(Replacement.size()) : hit - 1;
    }
    return hits;
}

QString Applied(const QString &Text, const std::vector<TTextEdit> &Edits)
{
    QString out;
    int at = 0;
    for (const TTextEdit &edit : Edits) {
        EXPECT_LE(at, edit.Start);
        EXPECT_LE(edit.Start, edit.End);
        out += Text.mid(at, edit.Start - at) + edit.Text;
        at = edit.End;
    }
    return out + Text.mid(at);
}

QString RandomString(std::mt19937 &Random, int MaxLength, bool Breaks)
{
    static const char16_t letters[] = u"aAb-";
    QString s;
    for (int n = int(Random() % unsigned(MaxLength + 1)); n > 0; --n) {
        if (Breaks && Random() % 8 == 0)
            s += QStringLiteral("\r\n");
        else
            s += QChar(letters[Random() % 4]);
    }
    return s;
}

TEST(SearchText, ReplaceAllAgreesWithSearchingTheWholeTextAgain)
{
    std::mt19937 random(11);
    for (int step = 0; step < 4000; ++step) {
        const QString text = RandomString(random, 14, true);
        QString key = RandomString(random, 3, false);
        if (key.isEmpty())
            key = QStringLiteral("a");
        const QString replacement = RandomString(random, 4, step % 5 == 0);
        const int32_t mask = (step & 1 ? fmForward : 0) | (step & 2 ? fmMatchCase : 0) | (step & 4 ? fmWholeWords : 0);
        TPlainText plain(text, key, mask);
        TSearchText searched(text, key, mask);
        const bool forward = mask & fmForward;
        const std::vector<int> expected = ReplaceAll(plain, int(text.size()), replacement, forward);
        const std::vector<int> hits = ReplaceAll(searched, int(text.size()), replacement, forward);
        const std::string what = "step " + std::to_string(step) + ": '" + text.toStdString() + "' '"
                               + key.toStdString() + "' -> '" + replacement.toStdString() + "'";
        ASSERT_EQ(hits, expected) << what;
        ASSERT_EQ(Applied(text, searched.Edits()), plain.Text()) << what;
        ASSERT_EQ(searched.Length(), plain.Text().size()) << what;
    }
}

} // namespace
