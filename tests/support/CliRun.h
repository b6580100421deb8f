#pragma once
// Running tolvane-cli as scripts run it: its status and both outputs.

#include <QProcess>
#include <QString>
#include <QStringList>

struct TCliRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs the companion with ARGS and waits up to a minute for it. The test
// target defines TOLVANE_CLI as the companion's path.
inline TCliRun RunCli(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(TOLVANE_CLI), args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
