#pragma once
// What the editing speed benchmarks of this editor and of its peer share:
// the file, the operations, the places and the names of the cases.

#include <QApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace EditSpeed {

enum class TOp { Type, Enter, Backspace, Paste10, Paste1000, Delete100k };
enum class TWhere { Top, Middle, End };
constexpr int DeletedLines = 100000;

inline const char *Name(TOp Op)
{
    switch (Op) {
    case TOp::Type: return "type";
    case TOp::Enter: return "enter";
    case TOp::Backspace: return "backspace";
    case TOp::Paste10: return "paste10";
    case TOp::Paste1000: return "paste1000";
    case TOp::Delete100k: return "delete100k";
    }
    return "";
}

inline const char *Name(TWhere Where)
{
    return Where == TWhere::Top ? "top" : Where == TWhere::Middle ? "middle" : "end";
}

// The line an operation starts on; a deletion ends DeletedLines below it.
inline int LineAt(TWhere Where, int Count)
{
    switch (Where) {
    case TWhere::Top: return 100;
    case TWhere::Middle: return Count / 2;
    case TWhere::End: return Count - DeletedLines - 100;
    }
    return 0;
}

// About 100 MB in 3 million lines of varied Pascal, comments spanning lines included.
inline QString LargeFile()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.pas"));
    if (QFile::exists(path))
        return path;
    static const char *const body[] = {
        "  { a comment that spans\r\n", "    two lines }\r\n", "procedure TForm1.Button1Click(Sender: TObject);\r\n",
        "var\r\n", "  I: Integer; S: string;\r\n", "begin\r\n", "  for I := 0 to 99 do S := S + 'x''y' + #13#10;\r\n",
        "  (* star comment *) if Assigned(Sender) then Caption := IntToStr(I);\r\n", "end;\r\n",
        "// line comment with some words in it to make the line long enough\r\n",
    };
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray chunk;
    for (int i = 0; i < 3000; ++i)
        for (const char *line : body)
            chunk += line;
    for (int i = 0; i < 100; ++i)
        file.write(chunk);
    return path;
}

inline QString PastedLines(int Count)
{
    QString text;
    for (int i = 0; i < Count; ++i)
        text += QStringLiteral("  Caption := IntToStr(%1); // pasted\n").arg(i);
    return text;
}

// Phase 0 is the operation, 1 its Undo, 2 its Redo.
inline const char *PhaseName(int Phase)
{
    return Phase == 0 ? "do" : Phase == 1 ? "undo" : "redo";
}

template <typename F>
void ForEachCase(F &&Fn)
{
    for (TOp op : {TOp::Type, TOp::Enter, TOp::Backspace, TOp::Paste10, TOp::Paste1000, TOp::Delete100k})
        for (TWhere where : {TWhere::Top, TWhere::Middle, TWhere::End})
            for (int phase = 0; phase < 3; ++phase)
                Fn(op, where, phase);
}

inline std::string CaseName(TOp Op, TWhere Where, int Phase)
{
    return std::string(Name(Op)) + "/" + Name(Where) + "/" + PhaseName(Phase);
}

// Seconds from the call of Fn to the repainted view.
inline double Timed(const std::function<void()> &Fn)
{
    const auto start = std::chrono::steady_clock::now();
    Fn();
    QApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What a case does to one editor.
struct TEditorCalls {
    std::function<void(TOp, TWhere)> Prepare;
    std::function<void(TOp)> Act;
    std::function<void()> Undo;
    std::function<void()> Redo;
};

// Times the operation (phase 0), its Undo (1) or its Redo (2); the text is
// the same after every iteration.
inline void RunCase(benchmark::State &State, const TEditorCalls &Calls, TOp Op, TWhere Where, int Phase)
{
    const auto act = [&] { Calls.Act(Op); };
    std::vector<double> times;
    for (auto _ : State) {
        Calls.Prepare(Op, Where);
        QApplication::processEvents();
        double time = 0;
        if (Phase == 0) {
            time = Timed(act);
            Timed(Calls.Undo);
        } else {
            Timed(act);
            time = Timed(Calls.Undo);
            if (Phase == 2) {
                time = Timed(Calls.Redo);
                Timed(Calls.Undo);
            }
        }
        State.SetIterationTime(time);
        times.push_back(time);
    }
    std::sort(times.begin(), times.end());
    State.counters["median_ms"] = times.empty() ? 0 : 1000 * times[times.size() / 2];
}

// Registers every case as PREFIX/op/where/phase.
inline bool RegisterCases(const std::string &Prefix, TEditorCalls (*Calls)())
{
    ForEachCase([&](TOp Op, TWhere Where, int Phase) {
        benchmark::RegisterBenchmark((Prefix + "/" + CaseName(Op, Where, Phase)).c_str(),
                                     [Calls, Op, Where, Phase](benchmark::State &State) {
                                         RunCase(State, Calls(), Op, Where, Phase);
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(Op == TOp::Delete100k ? 5 : 15);
    });
    return true;
}

} // namespace EditSpeed
