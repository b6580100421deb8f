#pragma once
// Runs the command-line companion as a script would: the test target defines
// TOLVANE_CLI as the program's path.

#include <QProcess>
#include <QString>
#include <QStringList>

struct TCliRun {
    int status = -1;
    QString out;
    QString err;
};

inline TCliRun RunCli(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(TOLVANE_CLI), args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
