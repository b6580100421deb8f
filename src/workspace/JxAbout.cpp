/*
 * Builds the about box's rich text from the application title, the version, the current language's
 * name and the path of the loaded language library.
 */
#include "JxAbout.h"

#include "WorkspaceSettings.h"
#include "LangStr.h"
#include "FormContext.h"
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

QString AboutText(const TFormContext &context)
{
    QString library = QStringLiteral("-");
    // When there is no language manager or no library is loaded, "-" is shown.
    if (const TLanguageManager *languages = context.Languages()) {
        const TLibraryManager &libraries = languages->ResourceManager().LibraryManager();
        if (libraries.IsLoaded())
            library = libraries.LoadedPath();
    }
    // The language name and the path are HTML-escaped because QMessageBox::about shows rich text;
    // ApplicationTitle goes in as it is.
    return QStringLiteral("<b>%1</b><br>Version %2<br><br>%3:<br>%4")
        .arg(ApplicationTitle, QStringLiteral(TOLVANE_VERSION), LanguageName(context.Language()).toHtmlEscaped(),
             library.toHtmlEscaped());
}

void ShowAboutBox(QWidget *parent, const TFormContext &context)
{
    QMessageBox::about(parent, ApplicationTitle, AboutText(context));
}
