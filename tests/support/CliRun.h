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

// Runs the companion with ARGS, under LOCALE when one is given, and waits
// up to a minute for it. The test target defines TOLVANE_CLI as the
// companion's path.
inline TCliRun RunCli(const QStringList &args, const QString &locale = {})
{
    QProcess process;
    if (!locale.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), locale);
        process.setProcessEnvironment(environment);
    }
    process.start(QStringLiteral(TOLVANE_CLI), args);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
