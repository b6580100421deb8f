// The about box names the language library in use, in that language.
#include "FormContext.h"
#include "JxAbout.h"
#include "LanguageManager.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// For each language the about text must contain that language's label, then "<br>", then the
// application directory joined with that language's library name.
TEST(About, NamesTheLibraryInUse)
{
    TLanguageManager languages;
    TFormContext context(QString(), &languages);
    struct Case {
        TLanguage Language;
        const char *Name;
        const char *Library;
    } cases[] = {
        {laGerman, "Deutsch:", "/libwordsde.so"},
        {laEnglish, "English:", "/libwordsen.so"},
    };
    for (const Case &c : cases) {
        // Labels any failure with the case's name, and the full text is printed beside it.
        SCOPED_TRACE(c.Name);
        context.SetLanguage(c.Language);
        const QString text = AboutText(context);
        EXPECT_TRUE(text.contains(QLatin1String(c.Name) + QLatin1String("<br>") +
                                  QCoreApplication::applicationDirPath() + QLatin1String(c.Library)))
            << text.toStdString();
    }
}

} // namespace
