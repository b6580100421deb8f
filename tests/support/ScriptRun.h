#pragma once
// Running a shipped script in a controlled environment: its own PATH, no
// display unless a test gives one, and what it printed and recorded.

#include "AppPaths.h"
#include "TestFiles.h"

#include <QProcess>
#include <QStandardPaths>

struct TScriptRun {
    int Status = -1;
    QString Out; // standard output and error, merged
};

// The path of the shipped script NAME beside the test programs.
inline QString ShippedScript(const QString &name)
{
    return AppPaths::ProgramFolder() + QLatin1Char('/') + name;
}

// ENV with DISPLAY removed and PATH reduced to BIN and a folder TOOLS that
// holds the few system tools the scripts use, so that no terminal or
// compiler installed on this machine takes part.
inline QProcessEnvironment IsolatedEnvironment(const QString &bin, const QString &tools)
{
    QDir().mkpath(tools);
    for (const char *tool : {"readlink", "mktemp", "rm", "mkdir", "stty", "dd", "pwd"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(tool));
        if (!found.isEmpty())
            QFile::link(found, tools + QLatin1Char('/') + QLatin1String(tool));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + tools);
    return env;
}

// Runs SCRIPT with ARGS in FOLDER (the current one when empty), giving it
// INPUT and then the end of its input.
inline TScriptRun RunScript(const QString &script, const QStringList &args, const QProcessEnvironment &env,
                            const QString &folder = {}, const QByteArray &input = "\n")
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(script, args);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// The arguments a stand-in recorded at PATH, which it writes NUL-separated.
inline QStringList RecordedArguments(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<nothing recorded>")};
    QStringList args = QString::fromUtf8(file.readAll()).split(QChar(0));
    args.removeLast(); // after the last NUL
    return args;
}

// A stand-in program that records its arguments in "<itself>.args", then
// creates "<itself>.done" (so a caller that did not wait for it to end knows
// the record is whole), prints OUTPUT (when there is one) and exits with STATUS.
inline void WriteRecorder(const QString &path, int status = 0, const QByteArray &output = {})
{
    const QByteArray say = output.isEmpty() ? QByteArray() : "echo '" + output + "'\n";
    WriteScript(path, "#!/bin/sh\nprintf '%s\\000' \"$@\" >\"$0.args\"\n: >\"$0.done\"\n" + say + "exit "
                          + QByteArray::number(status) + "\n");
}
