#pragma once
// TCompileRun: one build of the project. The console runner is started with
// the compiler and the project file as its two arguments and watched without
// blocking the window; Finished reports its end.

#include <QDateTime>
#include <QObject>
#include <QProcess>
#include <QString>

class TCompileRun : public QObject {
    Q_OBJECT
public:
    explicit TCompileRun(QObject *parent = nullptr);
    // A runner still going is stopped: nothing would be left to watch it.
    ~TCompileRun() override;

    // Starts RUNNER with COMPILER and PROJECTFILE (absolute paths) in the
    // project's folder, with no input. False with ERROR set when it cannot
    // start, or while a build runs.
    bool Start(const QString &runner, const QString &compiler, const QString &projectFile, QString &error);
    bool IsRunning() const { return FProcess != nullptr; }

    QString ProjectFile() const { return FProjectFile; }
    // The program the build makes: the project's path without its extension.
    QString OutputFile() const;
    // Whether the last build ended normally with status 0 and its output is
    // an executable file written since the build started. A failed build, or
    // one that wrote its output elsewhere, never passes off an old output as
    // its own.
    bool OutputIsFresh() const;
    // Whether the last build ended normally with status 0.
    bool Succeeded() const { return FSucceeded; }

signals:
    // The runner ended. NOTE is what it printed: it says where the output
    // went when no terminal showed it; usually empty.
    void Finished(const QString &note);

private:
    void ReadNote();
    void ProcessFinished(int exitCode, QProcess::ExitStatus status);

    QProcess *FProcess = nullptr;
    QString FProjectFile;
    QByteArray FNote;
    QDateTime FStarted;
    bool FSucceeded = false;
};
