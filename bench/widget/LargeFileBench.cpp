// A 100 MB Pascal file of real sources opened by whole processes on the
// offscreen platform: tolvane-cli showing line 1,300,000 (shot) and running
// a full line-state pass (states), beside the peer component's load and lex,
// turn by turn in the same run so that a busy machine slows all alike. Each
// process's wall time, processor time and peak memory come from the system;
// peaks count above the same program started on an empty file, and so does
// the memory the shown file holds as the process ends.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

constexpr qint64 kFileSize = 100'000'000;
constexpr int kShownLine = 1'300'000;

// The ASCII Pascal sources of Debian's fpc-source in path order, joined until
// 100 MB and cut at a line end; empty when the sources are missing.
const QString &LargeFile()
{
    static QTemporaryDir dir;
    static QString path;
    if (!path.isEmpty())
        return path;
    QStringList files;
    QDirIterator it(QStringLiteral("/usr/share/fpcsrc"), {"*.pas", "*.pp", "*.inc"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    QByteArray all;
    for (const QString &name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray bytes = file.readAll();
        if (std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; }))
            continue;
        if (!bytes.endsWith('\n'))
            bytes += '\n';
        all += bytes;
        if (all.size() >= kFileSize)
            break;
    }
    if (all.size() < kFileSize)
        return path;
    all.truncate(all.lastIndexOf('\n', kFileSize - 1) + 1);
    path = dir.filePath(QStringLiteral("large.pas"));
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(all);
    return path;
}

const QString &EmptyFile()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString name = dir.filePath(QStringLiteral("empty.pas"));
        QFile(name).open(QIODevice::WriteOnly);
        return name;
    }();
    return path;
}

struct TProcessRun {
    double Wall = 0; // seconds
    double Cpu = 0;  // user and system seconds
    double PeakMB = 0;
    double EndMB = 0; // resident memory as the process ends
    bool Ok = false;
};

// A value of /proc/PID/status in bytes ("VmHWM:" is the peak resident memory).
double StatusBytes(pid_t Pid, const QByteArray &Key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(Pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(Key))
            return line.mid(Key.size()).trimmed().split(' ').first().toDouble() * 1024;
    }
    return 0;
}

// Runs COMMAND with its output thrown away and waits for it. The peak memory
// is read from the process itself as it exits: the system's account of a
// child's peak starts from the parent's size at the spawn.
TProcessRun Run(const QStringList &Command)
{
    std::vector<QByteArray> args;
    for (const QString &arg : Command)
        args.push_back(QFile::encodeName(arg));
    std::vector<char *> argv;
    for (QByteArray &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    TProcessRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned)
        return run;
    const bool traced = ptrace(PTRACE_SEIZE, pid, nullptr, PTRACE_O_TRACEEXIT) == 0;
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) == pid) {
        if (WIFEXITED(status) || WIFSIGNALED(status))
            break;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            run.PeakMB = StatusBytes(pid, "VmHWM:") / 1e6;
            run.EndMB = StatusBytes(pid, "VmRSS:") / 1e6;
        }
        // Stops other than the exit hand their signal on.
        const int signal = WIFSTOPPED(status) && WSTOPSIG(status) != SIGTRAP ? WSTOPSIG(status) : 0;
        ptrace(PTRACE_CONT, pid, nullptr, signal);
    }
    run.Wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.Cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.Ok = traced && run.PeakMB > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double Median(std::vector<double> Values)
{
    std::sort(Values.begin(), Values.end());
    return Values.empty() ? 0 : Values[Values.size() / 2];
}

void BM_WholeProcessBesidePeer(benchmark::State &State)
{
    const QString file = LargeFile();
    if (file.isEmpty())
        return State.SkipWithError("fpc-source is missing (apt install fpc-source)");
    const QString bin = QCoreApplication::applicationDirPath();
    const QString cli = bin + QStringLiteral("/tolvane-cli"), peer = bin + QStringLiteral("/bench_large_file_peer");
    const QString png = QDir::temp().filePath(QStringLiteral("tolvane-large-file-bench.png"));
    const std::map<std::string, QStringList> commands = {
        {"empty", {cli, "shot", EmptyFile(), png}},
        {"show", {cli, "shot", file, png, "--line", QString::number(kShownLine)}},
        {"states", {cli, "states", file}},
        {"peer_empty", {peer}},
        {"peer", {peer, file}},
    };
    std::map<std::string, std::vector<TProcessRun>> runs;
    for (auto _ : State) {
        for (const auto &[name, command] : commands) {
            const TProcessRun run = Run(command);
            if (!run.Ok)
                return State.SkipWithError(("failed: " + name).c_str());
            runs[name].push_back(run);
        }
    }
    const auto median = [&](const std::string &Name, double TProcessRun::*Field) {
        std::vector<double> values;
        for (const TProcessRun &run : runs[Name])
            values.push_back(run.*Field);
        return Median(values);
    };
    const double fileMB = double(QFileInfo(file).size()) / 1e6;
    for (const char *name : {"show", "states", "peer"}) {
        State.counters[std::string(name) + "_s"] = median(name, &TProcessRun::Wall);
        State.counters[std::string(name) + "_cpu_s"] = median(name, &TProcessRun::Cpu);
    }
    for (const char *name : {"show", "states"}) {
        State.counters[std::string(name) + "_vs_peer"] = median(name, &TProcessRun::Wall) / median("peer", &TProcessRun::Wall);
        State.counters[std::string(name) + "_cpu_vs_peer"] =
            median(name, &TProcessRun::Cpu) / median("peer", &TProcessRun::Cpu);
    }
    State.counters["empty_peak_MB"] = median("empty", &TProcessRun::PeakMB);
    // What the shown file holds: the process's memory as it ends, above the empty program's.
    State.counters["show_held_per_file_byte"] =
        (median("show", &TProcessRun::EndMB) - median("empty", &TProcessRun::EndMB)) / fileMB;
    State.counters["show_peak_per_file_byte"] =
        (median("show", &TProcessRun::PeakMB) - median("empty", &TProcessRun::PeakMB)) / fileMB;
    State.counters["peer_peak_per_file_byte"] =
        (median("peer", &TProcessRun::PeakMB) - median("peer_empty", &TProcessRun::PeakMB)) / fileMB;
    State.counters["file_MB"] = fileMB;
}
BENCHMARK(BM_WholeProcessBesidePeer)->Unit(benchmark::kSecond)->Iterations(5);

} // namespace
