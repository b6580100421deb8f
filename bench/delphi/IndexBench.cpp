// The index of the whole fpc-source tree on two workers, the re-index of an
// open 10,000-line unit after an edit, and go to declaration on a warm
// index, as a window runs them.
#include "DeclResolver.h"
#include "FpcSource.h"
#include "SymbolIndex.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

constexpr int EditedLines = 10000;

// A real unit of the tree grown to EDITEDLINES lines with comment lines.
QString TenThousandLines(const QString &folder)
{
    QFile file(folder + QStringLiteral("/packages/fpmkunit/src/fpmkunit.pp"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    for (qsizetype lines = text.count(QLatin1Char('\n')); lines < EditedLines; ++lines)
        text += QStringLiteral("// padding\n");
    return text;
}

void BM_IndexFpcSource(benchmark::State &state)
{
    const QString folder = FpcSourceFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("fpc-source is not installed");
        return;
    }
    std::size_t declarations = 0;
    for (auto _ : state) {
        TSymbolIndex index;
        index.SetSources({{}, {{folder, true}}});
        index.ScanAll(2);
        declarations = index.Snapshot()->DeclarationCount();
    }
    state.counters["declarations"] = double(declarations);
}
BENCHMARK(BM_IndexFpcSource)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

void BM_ReindexEditedUnit(benchmark::State &state)
{
    const QString folder = FpcSourceFolder();
    const QString text = TenThousandLines(folder);
    if (text.isEmpty()) {
        state.SkipWithError("fpc-source is not installed");
        return;
    }
    const QString path = folder + QStringLiteral("/packages/fpmkunit/src/fpmkunit.pp");
    TSymbolIndex index;
    index.SetSources({{path}, {}});
    // Each round types one character into the middle of the unit.
    const qsizetype middle = text.size() / 2;
    QString edited = text;
    int round = 0;
    for (auto _ : state) {
        edited[middle] = QChar(u'a' + round++ % 26);
        index.SetText(path, edited);
    }
}
BENCHMARK(BM_ReindexEditedUnit)->Unit(benchmark::kMillisecond);

void BM_DeclWarmIndex(benchmark::State &state)
{
    const QString folder = FpcSourceFolder();
    const QString path = folder + QStringLiteral("/packages/fpmkunit/src/fpmkunit.pp");
    QFile file(path);
    if (folder.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("fpc-source is not installed");
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    TSymbolIndex index;
    index.SetSources({{}, {{folder, true}}});
    index.ScanAll(2);
    TDeclResolver resolver(index);
    // Names of the RTL, of the unit itself and members through a type.
    std::vector<std::pair<int, int>> places;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const char *needle : {"FileExists(", "TStringList.Create", "Format(", "AddUnit(", "FreeAndNil("}) {
        for (int line = lines.size() / 2; line < lines.size(); ++line) {
            const qsizetype column = lines[line].indexOf(QLatin1String(needle));
            if (column >= 0) {
                places.push_back({line, int(column) + 1});
                break;
            }
        }
    }
    std::size_t found = 0;
    for (auto _ : state) {
        for (const auto &[line, column] : places)
            found += resolver.Resolve(path, text, line, column).Targets.size();
    }
    state.counters["places"] = double(places.size());
    state.counters["s-per-decl"] = benchmark::Counter(
        double(places.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["found"] = benchmark::Counter(double(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DeclWarmIndex)->Unit(benchmark::kMillisecond);

} // namespace
