/*
 * Drives TLineEnds, a list of cumulative line end offsets, with random pushes, range replacements
 * that shift every later end, splits and rejoins, spare-capacity shrinks and truncations. A
 * std::vector model gets the same edits, and Check() and the full contents are compared after
 * every step.
 */
#include "LineEnds.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Copies the ends out through operator[] so that they can be compared with the model.
std::vector<quint32> Items(const TLineEnds &Ends)
{
    std::vector<quint32> items;
    for (int i = 0; i < Ends.Count(); ++i)
        items.push_back(Ends[i]);
    return items;
}

// Random edits checked against a plain vector; line lengths now and then
// above 65535 push the ends past two bytes and back.
TEST(LineEnds, RandomEditsMatchAPlainVector)
{
    QRandomGenerator random(31);
    TLineEnds ends;
    std::vector<quint32> model;
    const auto length = [&] { return quint32(random.bounded(20) == 0 ? 70000 : random.bounded(80)); };
    for (int step = 0; step < 3000; ++step) {
        // k may equal the model size, which lets a replacement or a split happen at the end.
        const int k = random.bounded(int(model.size()) + 1);
        switch (random.bounded(5)) {
        case 0: {
            model.push_back((model.empty() ? 0 : model.back()) + length());
            ends.PushBack(model.back());
            break;
        }
        case 1: {
            // Replace lines from k: new ends from the start of line k, the rest shifted.
            const int remove = random.bounded(std::min(int(model.size()) - k, 5) + 1);
            const quint32 from = k == 0 ? 0 : model[k - 1];
            const quint32 to = k + remove == 0 ? 0 : model[k + remove - 1];
            std::vector<quint32> fresh;
            quint32 end = from;
            for (int n = random.bounded(4); n > 0; --n)
                fresh.push_back(end += length());
            const qint64 delta = qint64(end) - (remove == 0 ? qint64(from) : qint64(to));
            ends.Replace(k, remove, fresh, delta);
            for (int i = k + remove; i < int(model.size()); ++i)
                model[i] = quint32(qint64(model[i]) + delta);
            model.erase(model.begin() + k, model.begin() + k + remove);
            model.insert(model.begin() + k, fresh.begin(), fresh.end());
            break;
        }
        case 2: {
            // Split at k and join again.
            const quint32 base = k == 0 ? 0 : model[k - 1];
            // The end of line k-1 is passed to both Tail and Append. The model is not touched,
            // because the split and join must give back the same ends.
            const TLineEnds tail = ends.Tail(k, base);
            ASSERT_TRUE(tail.Check());
            ends.Truncate(k);
            ends.Append(tail, base);
            break;
        }
        case 3:
            ends.ShrinkToFit();
            break;
        default:
            // Truncation runs on only about one step in ten of this branch, so the list keeps
            // growing over the run.
            if (!model.empty() && random.bounded(10) == 0) {
                ends.Truncate(k);
                model.resize(k);
            }
        }
        ASSERT_TRUE(ends.Check()) << step;
        ASSERT_EQ(Items(ends), model) << step;
    }
}

} // namespace
