#pragma once
// TLineProcess: a program run without a terminal and without input, in a
// process group of its own, its output (standard output and error merged)
// handed on in whole lines as it arrives. Stop ends the whole group, so
// that a compiler's helpers or a program's children end with it.

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

class TLineProcess : public QObject {
    Q_OBJECT
public:
    enum TEnd { Exited, Crashed, Stopped };

    explicit TLineProcess(QObject *parent = nullptr);
    // A group still running is killed: nothing would be left to watch it.
    ~TLineProcess() override;

    // Starts PROGRAM with ARGUMENTS in FOLDER. False with ERROR set when it
    // cannot start, or while a run is going.
    bool Start(const QString &program, const QStringList &arguments, const QString &folder, QString &error);
    bool IsRunning() const { return FProcess != nullptr; }
    // Asks the group to end, and kills it when it is still there after a
    // grace of two seconds. Nothing happens when no run is going.
    void Stop();

    // Seconds since the start; after the end, the run's length.
    double Seconds() const;
    // How the last run ended, and its exit status when it exited.
    TEnd End() const { return FEnd; }
    int ExitCode() const { return FExitCode; }
    // Whether the last run exited with status 0.
    bool Succeeded() const { return FEnd == Exited && FExitCode == 0; }
    // The last run's status as a summary shows it: the exit status, else
    // CRASHED or STOPPED.
    QString EndText(const QString &crashed, const QString &stopped) const;

signals:
    // Lines without their line break, in order; a last line without a break
    // comes with the end.
    void LinesRead(const QStringList &lines);
    // After the last lines.
    void Finished();

private:
    void ReadOutput();
    void ProcessFinished(int exitCode, QProcess::ExitStatus status);
    void SignalGroup(int signal) const;

    QProcess *FProcess = nullptr;
    qint64 FGroup = 0;
    QStringDecoder FDecoder;
    QString FPartial;
    QElapsedTimer FTimer;
    qint64 FElapsed = 0;
    bool FStopping = false;
    TEnd FEnd = Exited;
    int FExitCode = 0;
};
