#include "JxAbout.h"

#include "JxVariables.h"
#include "LangStr.h"
#include "LanguageManager.h"

#include <QMessageBox>

QString AboutText()
{
    QString library = QStringLiteral("-");
    if (const TLanguageManager *manager = TLanguageManager::Instance()) {
        const TLibraryManager &libraries = manager->ResourceManager().LibraryManager();
        if (libraries.IsLoaded())
            library = libraries.LoadedPath();
    }
    return QStringLiteral("<b>%1</b><br>Version %2<br><br>%3:<br>%4")
        .arg(ApplicationTitle, QStringLiteral(TOLVANE_VERSION), GetLangStr(20510, QStringLiteral("Englisch")),
             library.toHtmlEscaped());
}

void ShowAboutBox(QWidget *parent)
{
    QMessageBox::about(parent, ApplicationTitle, AboutText());
}
