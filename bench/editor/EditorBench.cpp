// Speed and memory of the editor core on generated Pascal text: loading and
// saving a 100 MB file of 3 million lines, single edits (undo record
// included) and position look-ups in a 1-million-line document, and the
// undo of one group of 10,000 stream records.
#include "EditDocument.h"
#include "EditList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

const char *const kPascal[] = {
    "unit Generated;",
    "",
    "interface",
    "  TItem = class(TObject)",
    "  private",
    "    FValue: Integer;",
    "    procedure SetValue(const AValue: Integer);",
    "  end;",
    "begin",
    "  if FValue > 10 then Inc(Count); // clamp",
    "    Result := Format('%d items', [Count]);",
    "  for I := 0 to List.Count - 1 do",
    "    Total := Total + TItem(List[I]).Value;",
    "end;",
    "{ generated block comment line }",
};

QString PascalText(int Lines)
{
    QString text;
    for (int i = 0; i < Lines; ++i) {
        text += QLatin1StringView(kPascal[i % std::size(kPascal)]);
        text += QLatin1StringView("\r\n");
    }
    return text;
}

// About 100 MB in 3 million lines, written once per run.
QString LargeFile()
{
    static QTemporaryDir dir;
    static QString path;
    if (!path.isEmpty())
        return path;
    path = dir.filePath("large.pas");
    std::ofstream out(path.toStdString(), std::ios::binary);
    std::string block;
    for (int i = 0; i < 3000; ++i) {
        block += kPascal[i % std::size(kPascal)];
        block += " // ";
        block += std::to_string(i * 7919);
        block += "\r\n";
    }
    for (int i = 0; i < 1000; ++i)
        out << block;
    return path;
}

// A value of /proc/self/status in KiB: "VmRSS:" now, "VmHWM:" the peak so far.
long StatusKiB(const QByteArray &Key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(Key))
            return line.mid(Key.size()).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Resident memory is measured on the first load of the process only: later
// loads reuse the memory the allocator kept from the earlier ones.
void BM_Load100MB(benchmark::State &State)
{
    const QString path = LargeFile();
    const double size = QFileInfo(path).size();
    static double ratio = 0, peak = 0;
    for (auto _ : State) {
        const long before = StatusKiB("VmRSS:");
        TEditList lines;
        lines.LoadFromFile(path);
        if (ratio == 0) {
            ratio = (StatusKiB("VmRSS:") - before) * 1024.0 / size;
            peak = (StatusKiB("VmHWM:") - before) * 1024.0 / size; // the mapped file included
        }
        benchmark::DoNotOptimize(lines.Count());
        State.counters["lines"] = lines.Count();
    }
    State.counters["MB"] = size / 1e6;
    State.counters["first_load_rss_per_file_byte"] = ratio;
    State.counters["first_load_peak_per_file_byte"] = peak;
}
BENCHMARK(BM_Load100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_Save100MB(benchmark::State &State)
{
    TEditList lines;
    lines.LoadFromFile(LargeFile());
    static QTemporaryDir dir;
    const QString out = dir.filePath("saved.pas");
    for (auto _ : State)
        benchmark::DoNotOptimize(lines.SaveToFile(out));
}
BENCHMARK(BM_Save100MB)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

TEditDocument &MillionLines()
{
    static TEditDocument doc;
    static bool filled = false;
    if (!filled) {
        doc.Lines().SetText(PascalText(1000000));
        filled = true;
    }
    return doc;
}

// A typed key or Enter, as the editor runs it.
void Type(TEditDocument &Doc, const QString &S, TPoint P)
{
    Doc.SetCaret(P);
    Doc.BreakTypingRun();
    if (S == QLatin1String("\r\n"))
        Doc.BreakLine();
    else
        Doc.TypeChar(S[0], 1024);
}

// Walks down the lines so that no line grows without bound.
void BM_TypeCharacterMid1M(benchmark::State &State)
{
    TEditDocument &doc = MillionLines();
    int step = 0;
    for (auto _ : State)
        Type(doc, QStringLiteral("x"), {4, 500000 + step++ % 100000});
}
BENCHMARK(BM_TypeCharacterMid1M)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LineBreakMid1M(benchmark::State &State)
{
    TEditDocument &doc = MillionLines();
    for (auto _ : State)
        Type(doc, QStringLiteral("\r\n"), {4, 500000});
}
BENCHMARK(BM_LineBreakMid1M)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LineJoinMid1M(benchmark::State &State)
{
    TEditDocument &doc = MillionLines();
    for (auto _ : State) {
        const int y = 500000;
        doc.DeleteText({doc.Lines().LineLength(y), y}, {0, y + 1}, false);
    }
}
BENCHMARK(BM_LineJoinMid1M)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PointToTextPosNearEnd1M(benchmark::State &State)
{
    TEditDocument &doc = MillionLines();
    int y = doc.Lines().Count() - 100;
    for (auto _ : State) {
        benchmark::DoNotOptimize(PointToTextPos(doc.Lines(), {3, y}));
        y = y == doc.Lines().Count() - 1 ? doc.Lines().Count() - 100 : y + 1;
    }
}
BENCHMARK(BM_PointToTextPosNearEnd1M)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_UndoGroupOf10000StreamRecords(benchmark::State &State)
{
    TEditDocument &doc = MillionLines();
    for (auto _ : State) {
        State.PauseTiming();
        doc.BeginGroup();
        for (int i = 0; i < 10000; ++i)
            doc.InsertText(i % 10 == 0 ? QStringLiteral("\r\n") : QStringLiteral("y"), {i % 7, 300000 + i * 50}, false);
        doc.EndGroup();
        State.ResumeTiming();
        doc.Undo();
    }
}
BENCHMARK(BM_UndoGroupOf10000StreamRecords)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
