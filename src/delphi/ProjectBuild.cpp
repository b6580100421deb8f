/*
 * Runs one compiler process per build and hands its output on as TBuildLine records. Each batch of
 * lines from the process is parsed, its message kinds are counted, and message files are resolved
 * against the project before the batch is emitted again. Start resets the counts and the start
 * time before launching. OutputIsFresh later compares the output's modification time with that
 * start time.
 */
#include "ProjectBuild.h"

#include "PathUtils.h"

#include <QFileInfo>

TProjectBuild::TProjectBuild(QObject *parent) : QObject(parent)
{
    connect(&FProcess, &TLineProcess::LinesRead, this, &TProjectBuild::ReadLines);
    connect(&FProcess, &TLineProcess::Finished, this, &TProjectBuild::Finished);
}

bool TProjectBuild::Start(const QString &compiler, const QString &projectFile, QString &error)
{
    if (FProcess.IsRunning()) {
        error = QStringLiteral("busy");
        return false;
    }
    // File systems that keep whole seconds would make an output written in
    // the build's first second look older than the build.
    FStarted = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    FCounts = {};
    // The path resolver is replaced on every start, even one that then fails to launch.
    FPaths.emplace(TMessagePaths::ForProject(projectFile));
    if (!FProcess.Start(compiler, {projectFile}, QFileInfo(projectFile).absolutePath(), error))
        return false;
    // The project file is recorded only once the process has started. If starting fails,
    // ProjectFile and OutputFile go on naming the previous build.
    FProjectFile = projectFile;
    return true;
}

QString TProjectBuild::OutputFile() const
{
    return StripExtension(FProjectFile);
}

bool TProjectBuild::OutputIsFresh() const
{
    const QFileInfo output(OutputFile());
    // The comparison is >= because FStarted was rounded down to a whole second. An output stamped
    // in that same second therefore still counts as fresh.
    return !FProcess.IsRunning() && FProcess.Succeeded() && output.isFile() && output.isExecutable() &&
           output.lastModified() >= FStarted;
}

void TProjectBuild::ReadLines(const QStringList &lines)
{
    QList<TBuildLine> read;
    read.reserve(lines.size());
    for (const QString &text : lines) {
        // Path stays empty for lines that hold no message.
        TBuildLine line{text, ParseCompilerLine(text), QString()};
        if (line.Message) {
            FCounts.Add(line.Message->Kind);
            line.Path = FPaths->Resolve(line.Message->File);
        }
        read << line;
    }
    emit LinesRead(read);
}
