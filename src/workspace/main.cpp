/*
 * Creates the application, sets the organisation and application names that Qt's settings and
 * standard paths are keyed by, sets the window icon from the resources, then returns
 * Startup::RunProgram's result as the exit code.
 */
#include "AppPaths.h"
#include "Startup.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QLatin1String(AppPaths::OrganizationName));
    QApplication::setApplicationName(QLatin1String(AppPaths::ApplicationName));
    // Lets the desktop match the windows to the installed "tolvane.desktop".
    QApplication::setDesktopFileName(QStringLiteral("tolvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/tolvane.svg")));
    return Startup::RunProgram(application);
}
