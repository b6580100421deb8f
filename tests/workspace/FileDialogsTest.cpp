#include "FileDialogs.h"

#include <gtest/gtest.h>

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(FileDialogs, TitlesAndFiltersFromTheGermanDefaults)
{
    EXPECT_EQ(OpenFileTitle(), S("Datei öffnen"));
    EXPECT_EQ(OpenProjectTitle(), S("Projekt öffnen"));
    EXPECT_EQ(SaveAsTitle(), S("Datei speichern unter"));
    EXPECT_EQ(JoinFilters(OpenFileFilters()),
              S("Delphi Dateien (*.pas *.dfm *.fmx);;Textdateien (*.txt);;Alle Dateien (*)"));
    EXPECT_EQ(JoinFilters(OpenProjectFilters()), S("Delphi-Projekt (*.dpr *.dpk)"));
    EXPECT_EQ(JoinFilters(SaveAsFilters()),
              S("Dpr Dateien (*.dpr);;Dpk Dateien (*.dpk);;Pas Dateien (*.pas);;Dfm Dateien (*.dfm);;"
                "Fmx Dateien (*.fmx);;Textdateien (*.txt)"));
}

TEST(FileDialogs, SaveAsFilterNumbersAndTheirExtensions)
{
    const char *extensions[] = {".dpr", ".dpk", ".pas", ".dfm", ".fmx", ".txt"};
    const QStringList filters = SaveAsFilters();
    for (int number = 1; number <= 6; ++number) {
        EXPECT_EQ(SaveAsFilterExtension(number), S(extensions[number - 1]));
        EXPECT_EQ(SaveAsFilterNumber(filters.at(number - 1)), number);
    }
    EXPECT_EQ(SaveAsFilterExtension(0), QString());
    EXPECT_EQ(SaveAsFilterExtension(7), QString());
    EXPECT_EQ(SaveAsFilterNumber(S("Alle Dateien (*)")), 0);
}

TEST(FileDialogs, SaveAsFilterPresetFromTheCaption)
{
    struct Case {
        const char *caption;
        int number;
    };
    for (const Case &c : {Case{"Proj.DPR", 1}, Case{"pkg.dpk", 2}, Case{"Unit1.pas", 3}, Case{"Form1.Dfm", 4},
                          Case{"Main.fmx", 5}, Case{"Unbenannt1.txt", 6}, Case{"index.html", 0},
                          Case{"Makefile", 0}})
        EXPECT_EQ(SaveAsFilterFor(S(c.caption)), c.number) << c.caption;
}

} // namespace
