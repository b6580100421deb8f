/*
 * Runs one program at a time with standard output and standard error merged, and emits that output
 * as whole lines. Start launches the program as leader of its own process group and connects
 * readyRead to ReadOutput. ReadOutput decodes with the system codec, splits at LF, drops a
 * trailing CR and keeps the unfinished rest in FPartial. Stop sends SIGTERM to the group and
 * SIGKILL after a grace period. ProcessFinished flushes the rest, records the time and how the run
 * ended, emits Finished and clears FProcess so that Start can run again.
 */
#include "LineProcess.h"

#include <QPointer>
#include <QTimer>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

// A line this long without a break is handed on as it is, so that endless
// output without breaks never grows without bound.
constexpr qsizetype MaxLineLength = 64 * 1024;
// Milliseconds between the SIGTERM Stop sends and the SIGKILL that follows.
constexpr int StopGraceMs = 2000;

} // namespace

TLineProcess::TLineProcess(QObject *parent) : QObject(parent)
{
}

// Disconnects first so that no LinesRead or Finished comes from an object being destroyed, then
// kills the whole group and waits up to one second.
TLineProcess::~TLineProcess()
{
    if (FProcess) {
        FProcess->disconnect(this);
        SignalGroup(SIGKILL);
        FProcess->waitForFinished(1000);
    }
}

bool TLineProcess::Start(const QString &program, const QStringList &arguments, const QString &folder, QString &error)
{
    // Only one run at a time: a second Start fails with the text "busy".
    if (FProcess) {
        error = QStringLiteral("busy");
        return false;
    }
    auto *process = new QProcess(this);
    process->setProgram(program);
    process->setArguments(arguments);
    process->setWorkingDirectory(folder);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::MergedChannels);
    // A group of its own, led by the program, that Stop can end as a whole.
    process->setChildProcessModifier([] { ::setpgid(0, 0); });
    FTimer.start();
    process->start();
    // On failure the process is deleted and FProcess stays null, so another Start may follow.
    if (!process->waitForStarted()) {
        error = process->errorString();
        delete process;
        return false;
    }
    FProcess = process;
    // The program leads its own group, so its process id is also the group id that SignalGroup
    // negates.
    FGroup = process->processId();
    FDecoder = QStringDecoder(QStringDecoder::System);
    FPartial.clear();
    FStopping = false;
    FEnd = Exited;
    FExitCode = 0;
    connect(process, &QProcess::readyRead, this, &TLineProcess::ReadOutput);
    connect(process, &QProcess::finished, this, &TLineProcess::ProcessFinished);
    return true;
}

void TLineProcess::Stop()
{
    if (!FProcess || FStopping)
        return;
    FStopping = true;
    SignalGroup(SIGTERM);
    QPointer<QProcess> process = FProcess;
    // Comparing with FProcess keeps the SIGKILL from reaching a later run when this one ends and
    // another starts within the grace period.
    QTimer::singleShot(StopGraceMs, this, [this, process] {
        if (process && process == FProcess)
            SignalGroup(SIGKILL);
    });
}

double TLineProcess::Seconds() const
{
    // While running, the time since Start; afterwards, the duration saved when the run finished.
    return double(FProcess ? FTimer.elapsed() : FElapsed) / 1000.0;
}

QString TLineProcess::EndText(const QString &crashed, const QString &stopped) const
{
    switch (FEnd) {
    case Exited: return QString::number(FExitCode);
    case Crashed: return crashed;
    case Stopped: return stopped;
    }
    return {};
}

void TLineProcess::SignalGroup(int signal) const
{
    // A negative process id sends the signal to the whole group. FGroup is 0 when nothing runs, so
    // then nothing is sent.
    if (FGroup > 0)
        ::kill(pid_t(-FGroup), signal);
}

void TLineProcess::ReadOutput()
{
    FPartial += FDecoder.decode(FProcess->readAll());
    QStringList lines;
    qsizetype from = 0;
    // For example, "a\r\nb" gives the line "a" and leaves "b" in FPartial until more output or the
    // end arrives.
    for (qsizetype at = FPartial.indexOf(QLatin1Char('\n')); at >= 0; at = FPartial.indexOf(QLatin1Char('\n'), from)) {
        QString line = FPartial.mid(from, at - from);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines << line;
        from = at + 1;
    }
    FPartial.remove(0, from);
    if (FPartial.size() >= MaxLineLength) {
        lines << FPartial;
        FPartial.clear();
    }
    if (!lines.isEmpty())
        emit LinesRead(lines);
}

void TLineProcess::ProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    ReadOutput();
    if (!FPartial.isEmpty()) {
        emit LinesRead({FPartial});
        FPartial.clear();
    }
    // Helpers the program left behind in its group go when it was stopped.
    if (FStopping)
        SignalGroup(SIGKILL);
    FElapsed = FTimer.elapsed();
    // A stopped run counts as Stopped even when it exited normally; the exit code is kept only for
    // a normal exit and is 0 otherwise.
    FEnd = FStopping ? Stopped : status == QProcess::NormalExit ? Exited : Crashed;
    FExitCode = status == QProcess::NormalExit ? exitCode : 0;
    FGroup = 0;
    // deleteLater is used because this runs inside a signal of that process.
    FProcess->deleteLater();
    FProcess = nullptr;
    emit Finished();
}
