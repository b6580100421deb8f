#pragma once
// TProjectBuild: one build of a project. The compiler is started with the
// project file as its one argument, in the project's folder, without a
// terminal; each line it prints is handed on as it arrives, with the
// message it holds and that message's file found on disk. The window and
// the companion program both build through it.

#include "CompilerMessages.h"
#include "LineProcess.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <optional>

struct TBuildLine {
    QString Text; // as printed, without its line break
    std::optional<TCompilerMessage> Message;
    QString Path; // the message's file on disk; empty when none was found
};

class TProjectBuild : public QObject {
    Q_OBJECT
public:
    explicit TProjectBuild(QObject *parent = nullptr);

    // Starts COMPILER on PROJECTFILE (absolute paths). False with ERROR set
    // when it cannot start, or while a build runs.
    bool Start(const QString &compiler, const QString &projectFile, QString &error);
    bool IsRunning() const { return FProcess.IsRunning(); }
    // Ends the compiler with its whole process group.
    void Stop() { FProcess.Stop(); }

    QString ProjectFile() const { return FProjectFile; }
    // The program the build makes: the project's path without its extension.
    QString OutputFile() const;
    // Whether the last build exited with status 0 and its output is an
    // executable file written since the build started. A failed build, or
    // one that wrote its output elsewhere, never passes off an old output
    // as its own.
    bool OutputIsFresh() const;
    // The run's end, length and status.
    const TLineProcess &Process() const { return FProcess; }
    // The messages of the last build so far.
    TMessageCounts Counts() const { return FCounts; }

signals:
    void LinesRead(const QList<TBuildLine> &lines);
    void Finished();

private:
    void ReadLines(const QStringList &lines);

    TLineProcess FProcess;
    QString FProjectFile;
    QDateTime FStarted;
    std::optional<TMessagePaths> FPaths;
    TMessageCounts FCounts;
};
