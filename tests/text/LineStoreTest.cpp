#include "LineStore.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Random replacements of line ranges checked against a plain list, with
// lines long enough and wide enough to force block splits, merges and the
// switch from Latin-1 to UTF-16 storage.
TEST(LineStore, RandomReplacementsMatchAPlainList)
{
    const QString samples[] = {"", "ascii", QString(40000, u'L'), QString("caf") + QChar(0xE9),
                               QString("arrow") + QChar(0x2192), QString(70000, QChar(0x3042))};
    QRandomGenerator random(99);
    TLineStore store;
    QStringList model;
    for (int step = 0; step < 4000; ++step) {
        const int first = random.bounded(model.size() + 1);
        // Now and then a removal that spans whole blocks.
        const int remove = random.bounded(qMin(int(model.size()) - first, step % 40 == 1 ? 600 : 4) + 1);
        QStringList lines;
        for (int n = random.bounded(step % 50 == 0 ? 300 : 4); n > 0; --n)
            lines << samples[random.bounded(step % 7 == 0 ? 6 : 5)];
        const std::vector<TLineBreak> breaks(lines.size(), TLineBreak::Lf);
        const std::vector<QStringView> views(lines.begin(), lines.end());
        store.Replace(first, remove, views, breaks);
        model.remove(first, remove);
        for (int i = 0; i < lines.size(); ++i)
            model.insert(first + i, lines[i]);
        ASSERT_EQ(store.Count(), model.size());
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
                ASSERT_EQ(store.PositionOfLine(i), pos);
                pos += model[i].size() + 2;
            }
            ASSERT_EQ(store.TextLength(), pos);
        }
    }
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
