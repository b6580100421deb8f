#include "AppPaths.h"
#include "JxStartup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QLatin1String(AppPaths::OrganizationName));
    QApplication::setApplicationName(QLatin1String(AppPaths::ApplicationName));
    return JxStartup::RunProgram(application);
}
