#pragma once
// Sets or removes an environment variable for the lifetime of the object and
// restores its former state afterwards, so that one test's PATH or DISPLAY
// never leaks into the next.

#include <QByteArray>
#include <QtGlobal>

class TScopedEnv {
public:
    // Removes NAME.
    explicit TScopedEnv(const char *name) : FName(name), FHad(qEnvironmentVariableIsSet(name)), FOld(qgetenv(name))
    {
        qunsetenv(name);
    }
    TScopedEnv(const char *name, const QByteArray &value) : TScopedEnv(name) { qputenv(name, value); }
    ~TScopedEnv()
    {
        if (FHad)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }
    TScopedEnv(const TScopedEnv &) = delete;
    TScopedEnv &operator=(const TScopedEnv &) = delete;

private:
    const char *FName;
    bool FHad;
    QByteArray FOld;
};
