// Test entry: every test process runs on the offscreen platform with its own
// temporary settings, data and cache folders, so no test can read or write
// the settings of the person running it.
#include <QApplication>
#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

void pointXdgFoldersInto(const QTemporaryDir &root)
{
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QByteArray path = (root.path() + QLatin1Char('/') + QLatin1String(name)).toLocal8Bit();
        qputenv(name, path);
    }
    qputenv("XDG_CONFIG_DIRS", (root.path() + QStringLiteral("/etc-xdg")).toLocal8Bit());
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir root;
    if (!root.isValid())
        return EXIT_FAILURE;
    pointXdgFoldersInto(root);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
