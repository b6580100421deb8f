#include "CompileRun.h"

#include "LangStr.h"
#include "PathUtils.h"

#include <QFileInfo>

namespace {

// The runner's own words are short; anything longer is cut to its end,
// where a status or a log's name would stand.
constexpr qsizetype MaxNoteLength = 2000;

} // namespace

TCompileRun::TCompileRun(QObject *parent) : QObject(parent)
{
}

TCompileRun::~TCompileRun()
{
    if (FProcess) {
        FProcess->disconnect(this);
        FProcess->kill();
        FProcess->waitForFinished(1000);
    }
}

bool TCompileRun::Start(const QString &runner, const QString &compiler, const QString &projectFile, QString &error)
{
    if (FProcess) {
        error = GetLangStr(20590, QStringLiteral("Es läuft bereits ein Kompiliervorgang."));
        return false;
    }
    auto *process = new QProcess(this);
    process->setProgram(runner);
    process->setArguments({compiler, projectFile});
    process->setWorkingDirectory(QFileInfo(projectFile).absolutePath());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::MergedChannels);
    // File systems that keep whole seconds would make an output written in
    // the build's first second look older than the build.
    FStarted = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    process->start();
    if (!process->waitForStarted()) {
        error = process->errorString();
        delete process;
        return false;
    }
    FProcess = process;
    FProjectFile = projectFile;
    FSucceeded = false;
    FNote.clear();
    // Read as it comes, so that a talkative runner never fills the pipe and stalls.
    connect(process, &QProcess::readyRead, this, &TCompileRun::ReadNote);
    connect(process, &QProcess::finished, this, &TCompileRun::ProcessFinished);
    return true;
}

QString TCompileRun::OutputFile() const
{
    return StripExtension(FProjectFile);
}

bool TCompileRun::OutputIsFresh() const
{
    const QFileInfo output(OutputFile());
    return FSucceeded && output.isFile() && output.isExecutable() && output.lastModified() >= FStarted;
}

void TCompileRun::ReadNote()
{
    FNote += FProcess->readAll();
    if (FNote.size() > MaxNoteLength)
        FNote = FNote.right(MaxNoteLength);
}

void TCompileRun::ProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    ReadNote();
    const QString note = QString::fromLocal8Bit(FNote).trimmed();
    FSucceeded = status == QProcess::NormalExit && exitCode == 0;
    FProcess->deleteLater();
    FProcess = nullptr;
    emit Finished(note);
}
