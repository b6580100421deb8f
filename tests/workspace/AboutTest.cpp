// The about box names the language library in use, in that language.
#include "JxAbout.h"
#include "LanguageManager.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(About, NamesTheLibraryInUse)
{
    TLanguageManager::Select(laEnglish);
    TLanguageManager languages;
    struct Case {
        TLanguage Language;
        const char *Name;
        const char *Library;
    } cases[] = {
        {laGerman, "Deutsch:", "/libwordsde.so"},
        {laEnglish, "English:", "/libwordsen.so"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        languages.SetLanguage(c.Language);
        const QString text = AboutText();
        EXPECT_TRUE(text.contains(QLatin1String(c.Name) + QLatin1String("<br>") +
                                  QCoreApplication::applicationDirPath() + QLatin1String(c.Library)))
            << text.toStdString();
    }
}

} // namespace
