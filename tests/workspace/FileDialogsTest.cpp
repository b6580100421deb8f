/*
 * Checks the free functions behind the open and save dialogs: their German titles, their filter
 * lists joined into one string, and the save-as filters, which are numbered from 1. It checks the
 * two-way mapping between a filter number or filter text and its extension, with numbers out of
 * range giving nothing. It checks how the preset filter follows from a file's extension, or else
 * from the last filter used. It also checks when a typed name keeps its own extension and when it
 * takes the extension of the chosen filter.
 */
#include "FileDialogs.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// Turns UTF-8 literals into QString, so that umlauts in the expected titles compare correctly.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(FileDialogs, TitlesAndFiltersFromTheGermanDefaults)
{
    EXPECT_EQ(OpenFileTitle(), S("Datei öffnen"));
    EXPECT_EQ(OpenProjectTitle(), S("Projekt öffnen"));
    EXPECT_EQ(SaveAsTitle(), S("Datei speichern unter"));
    // Filters are joined with ";;", the separator Qt dialogs use between filters.
    EXPECT_EQ(JoinFilters(OpenFileFilters()),
              S("Delphi Dateien (*.pas *.dfm *.fmx);;Textdateien (*.txt);;Alle Dateien (*)"));
    EXPECT_EQ(JoinFilters(OpenProjectFilters()), S("Delphi-Projekt (*.dpr *.dpk)"));
    EXPECT_EQ(JoinFilters(SaveAsFilters()),
              S("Pascal-Units (*.pas);;Delphi-Projekte (*.dpr);;Delphi-Packages (*.dpk);;Formulare (*.dfm *.fmx);;"
                "Include-Dateien (*.inc);;HTML-Dateien (*.html *.htm);;CSS-Dateien (*.css);;PHP-Dateien (*.php);;"
                "JavaScript-Dateien (*.js);;Textdateien (*.txt);;Alle Dateien (*)"));
}

TEST(FileDialogs, SaveAsFilterNumbersAndTheirExtensions)
{
    // One extension per save-as filter, in filter order; the form filter gives only its first,
    // ".dfm", and the last filter, for all files, gives none.
    const char *extensions[] = {".pas", ".dpr", ".dpk", ".dfm", ".inc", ".html", ".css", ".php", ".js", ".txt", ""};
    const QStringList filters = SaveAsFilters();
    ASSERT_EQ(filters.size(), int(std::size(extensions)));
    // Filter numbers start at 1, so number n pairs with extensions[n - 1] and filters[n - 1].
    for (int number = 1; number <= filters.size(); ++number) {
        EXPECT_EQ(SaveAsFilterExtension(number), S(extensions[number - 1])) << number;
        EXPECT_EQ(SaveAsFilterNumber(filters.at(number - 1)), number);
    }
    // The all-files filter is the last one, number 11.
    EXPECT_EQ(SaveAsAllFilesFilter(), filters.size());
    // Numbers outside 1 to 11, such as 0 and 12, give an empty extension.
    EXPECT_EQ(SaveAsFilterExtension(0), QString());
    EXPECT_EQ(SaveAsFilterExtension(12), QString());
    // A text that is not exactly one of the filters maps to 0.
    EXPECT_EQ(SaveAsFilterNumber(S("Dpr Dateien (*.dpr)")), 0);
}

TEST(FileDialogs, SaveAsPresetsThePageKindElseTheLastFilter)
{
    struct Case {
        const char *name;
        int last;
        int preset;
    };
    // A known extension decides regardless of case and of last (x.pas after 99 gives 1); otherwise
    // a valid last is kept (README after 6 gives 6), and 0 or 99 fall back to 11. Only the final
    // suffix counts: a.pas.bak and Proj.dproj are unknown.
    for (const Case &c : {Case{"Unit1.pas", 10, 1}, Case{"Proj.DPR", 0, 2}, Case{"pkg.dpk", 0, 3},
                          Case{"Form1.Dfm", 0, 4}, Case{"Main.fmx", 0, 4}, Case{"/p/Defs.inc", 0, 5},
                          Case{"index.html", 1, 6}, Case{"old.HTM", 0, 6}, Case{"site.css", 0, 7},
                          Case{"page.php", 0, 8}, Case{"app.js", 0, 9}, Case{"Unbenannt1.txt", 1, 10},
                          Case{"README", 0, 11}, Case{"README", 6, 6}, Case{"a.pas.bak", 3, 3},
                          Case{"Proj.dproj", 0, 11}, Case{"", 0, 11}, Case{"x.pas", 99, 1}, Case{"x", 99, 11}})
        EXPECT_EQ(SaveAsPreset(S(c.name), c.last), c.preset) << c.name << " after " << c.last;
}

TEST(FileDialogs, ATypedExtensionStaysAndOnlyABareNameTakesTheFilters)
{
    struct Case {
        const char *typed;
        int filter;
        const char *saved;
    };
    // A name that already has an extension keeps it, even when it differs from the filter
    // (copy.html with 1); a bare name takes the filter's extension (Form2 with 4 gives .dfm);
    // filters 0 and 11 add nothing; and a dot in a folder name, as in /d.v2, is no extension.
    for (const Case &c : {Case{"/d/copy.html", 1, "/d/copy.html"}, Case{"/d/page2.html", 2, "/d/page2.html"},
                          Case{"/d/notes.inc", 10, "/d/notes.inc"}, Case{"/d/README", 11, "/d/README"},
                          Case{"/d/README", 1, "/d/README.pas"}, Case{"/d/Form2", 4, "/d/Form2.dfm"},
                          Case{"/d/site", 6, "/d/site.html"}, Case{"/d/x.TXT", 1, "/d/x.TXT"},
                          Case{"/d.v2/name", 5, "/d.v2/name.inc"}, Case{"/d/name", 0, "/d/name"},
                          Case{"/d/a.b.c", 3, "/d/a.b.c"}})
        EXPECT_EQ(SaveAsFileName(S(c.typed), c.filter), S(c.saved)) << c.typed << " with " << c.filter;
}

} // namespace
