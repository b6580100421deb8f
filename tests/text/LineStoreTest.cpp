#include "LineStore.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Random replacements of line ranges checked against a plain list, with
// lines long enough and wide enough to force block splits, merges and the
// switch from Latin-1 to UTF-16 storage, and now and then a line break
// unlike the others.
TEST(LineStore, RandomReplacementsMatchAPlainList)
{
    const QString samples[] = {"", "ascii", QString(40000, u'L'), QString("caf") + QChar(0xE9),
                               QString("arrow") + QChar(0x2192), QString(70000, QChar(0x3042))};
    QRandomGenerator random(99);
    TLineStore store;
    QStringList model;
    QList<TLineBreak> modelBreaks;
    for (int step = 0; step < 4000; ++step) {
        const int first = random.bounded(model.size() + 1);
        // Now and then a removal that spans whole blocks.
        const int remove = random.bounded(qMin(int(model.size()) - first, step % 40 == 1 ? 600 : 4) + 1);
        QStringList lines;
        for (int n = random.bounded(step % 50 == 0 ? 300 : 4); n > 0; --n)
            lines << samples[random.bounded(step % 7 == 0 ? 6 : 5)];
        std::vector<TLineBreak> breaks(lines.size(), TLineBreak::Lf);
        if (!breaks.empty() && step % 9 == 0)
            breaks[random.bounded(int(breaks.size()))] = step % 2 ? TLineBreak::Cr : TLineBreak::CrLf;
        const std::vector<QStringView> views(lines.begin(), lines.end());
        store.Replace(first, remove, views, breaks);
        model.remove(first, remove);
        modelBreaks.remove(first, remove);
        for (int i = 0; i < lines.size(); ++i) {
            model.insert(first + i, lines[i]);
            modelBreaks.insert(first + i, breaks[i]);
        }
        ASSERT_EQ(store.Count(), model.size());
        ASSERT_TRUE(store.Check()) << step;
        // Reads out of order right after a change: the block a read
        // remembers must not outlive the change.
        for (int n = 0; n < 3 && !model.isEmpty(); ++n) {
            const int i = random.bounded(int(model.size()));
            ASSERT_EQ(store.Length(i), model[i].size()) << step << ' ' << i;
        }
        if (step % 100 == 0 || store.Count() < 20) {
            qint64 pos = 0;
            for (int i = 0; i < model.size(); ++i) {
                ASSERT_EQ(store.Line(i), model[i]) << step << ' ' << i;
                ASSERT_EQ(store.Break(i), modelBreaks[i]) << step << ' ' << i;
                ASSERT_EQ(store.PositionOfLine(i), pos);
                pos += model[i].size() + 2;
            }
            ASSERT_EQ(store.TextLength(), pos);
        }
    }
}

// Lines appended in batches land in the same lines and breaks as one by one,
// and stay editable; each block's lines share one break until one differs.
TEST(LineStore, BatchAppendsMatchSingleAppends)
{
    QByteArray text;
    std::vector<TLineSpan> spans;
    for (int i = 0; i < 5000; ++i) {
        const QByteArray line = QByteArray(i % 97, char('a' + i % 26));
        spans.push_back({text.size(), line.size(), i == 3000 ? TLineBreak::Cr : TLineBreak::CrLf});
        text += line;
    }
    TLineStore batched, single;
    for (size_t at = 0; at < spans.size(); at += 700)
        batched.AddLatin1Lines(text.constData(), std::span(spans).subspan(at, std::min<size_t>(700, spans.size() - at)));
    for (const TLineSpan &span : spans)
        single.AddLatin1(text.constData() + span.Start, span.Size, span.Break);
    batched.ReleaseSpare();
    ASSERT_TRUE(batched.Check());
    ASSERT_EQ(batched.Count(), single.Count());
    for (int i = 0; i < single.Count(); ++i) {
        ASSERT_EQ(batched.Line(i), single.Line(i)) << i;
        ASSERT_EQ(batched.Break(i), single.Break(i)) << i;
    }
    EXPECT_EQ(batched.TextLength(), single.TextLength());
    batched.SetBreak(10, TLineBreak::Lf);
    batched.Replace(2999, 3, {}, {});
    EXPECT_TRUE(batched.Check());
    EXPECT_EQ(batched.Break(10), TLineBreak::Lf);
    EXPECT_EQ(batched.Break(11), TLineBreak::CrLf);
    EXPECT_EQ(batched.Break(2999), TLineBreak::CrLf);
}

TEST(LineStore, OutOfRangeReadsAreEmpty)
{
    TLineStore store;
    EXPECT_EQ(store.Line(0), QString());
    EXPECT_EQ(store.Length(-1), 0);
    EXPECT_EQ(store.LineAtPosition(0), 0);
    store.AddLatin1("ab", 2, TLineBreak::Cr);
    EXPECT_EQ(store.Break(0), TLineBreak::Cr);
    EXPECT_EQ(store.Break(1), TLineBreak::CrLf);
    EXPECT_EQ(store.Line(5), QString());
    EXPECT_EQ(store.PositionOfLine(9), 4);
}

} // namespace
