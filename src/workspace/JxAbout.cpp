#include "JxAbout.h"

#include "JxVariables.h"
#include "LangStr.h"
#include "LanguageManager.h"

#include <QMessageBox>

namespace {

// The name of LANGUAGE, for the two languages that have one in the string
// tables; the library's file name for the others.
QString LanguageName(TLanguage language)
{
    switch (language) {
    case laEnglish:
        return GetLangStr(20510, QStringLiteral("Englisch"));
    case laGerman:
        return GetLangStr(20511, QStringLiteral("Deutsch"));
    default:
        return TLanguageManager::LibraryName(language);
    }
}

} // namespace

QString AboutText()
{
    QString library = QStringLiteral("-");
    if (const TLanguageManager *manager = TLanguageManager::Instance()) {
        const TLibraryManager &libraries = manager->ResourceManager().LibraryManager();
        if (libraries.IsLoaded())
            library = libraries.LoadedPath();
    }
    return QStringLiteral("<b>%1</b><br>Version %2<br><br>%3:<br>%4")
        .arg(ApplicationTitle, QStringLiteral(TOLVANE_VERSION),
             LanguageName(TLanguageManager::Language()).toHtmlEscaped(), library.toHtmlEscaped());
}

void ShowAboutBox(QWidget *parent)
{
    QMessageBox::about(parent, ApplicationTitle, AboutText());
}
