/*
 * Checks how a file name maps to its format type, tab icon, form flag and project tree icons, and
 * checks the fixed list of new-item kinds. Only the extension of the file's own name counts,
 * compared without regard to case; a name with no known extension is plain text. New page captions
 * take the smallest number that no existing caption with the same extension already uses, again
 * regardless of case.
 */
#include "FileKinds.h"

#include <gtest/gtest.h>

namespace {

// Turns UTF-8 literals into QString for the comparisons.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(FileKinds, FormatTypeTabIconAndFormByExtension)
{
    struct Case {
        const char *name;
        TFormatType type;
        TFileIcon tab;
        bool form;
    };
    // Some cases need care: .inc is Pascal but has no unit tab icon, .dproj counts as web, and a
    // ".pas" in a folder name (/p.pas/name) or before another suffix (a.pas.bak) does not make the
    // file Pascal.
    const Case cases[] = {
        {"/p/UNIT1.Pas", ftPas, fiUnit, false},   {"unit1.PAS", ftPas, fiUnit, false},
        {"Unit1.pas", ftPas, fiUnit, false},      {"/p/Form.dfm", ftPas, fiForm, true},
        {"Main.FMX", ftPas, fiForm, true},        {"Proj.dpr", ftPas, fiProject, false},
        {"Pkg.dpk", ftPas, fiProject, false},     {"a.htm", ftWeb, fiOther, false},
        {"a.html", ftWeb, fiOther, false},        {"s.css", ftWeb, fiOther, false},
        {"i.php", ftWeb, fiOther, false},         {"Proj.dproj", ftWeb, fiOther, false},
        {"read.txt", ftTxt, fiOther, false},      {"/p/Makefile", ftTxt, fiOther, false},
        {"/p.pas/name", ftTxt, fiOther, false},   {"a.pas.bak", ftTxt, fiOther, false},
        {"", ftTxt, fiOther, false},              {"Unbenannt1.pas", ftPas, fiUnit, false},
        {"/p/Defines.inc", ftPas, fiOther, false}, {"jedi.INC", ftPas, fiOther, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FormatTypeOf(S(c.name)), c.type) << c.name;
        EXPECT_EQ(TabIconOf(S(c.name)), c.tab) << c.name;
        EXPECT_EQ(IsFormFile(S(c.name)), c.form) << c.name;
    }
}

TEST(FileKinds, TreeIcons)
{
    // In the tree, text files get their own icons; every other name shown, .inc included, gets the
    // unit and form icons.
    EXPECT_EQ(UnitNodeIcon(S("/p/Unit1.pas")), fiUnit);
    EXPECT_EQ(UnitNodeIcon(S("/p/notes.TXT")), fiText);
    EXPECT_EQ(UnitNodeIcon(S("/p/other.inc")), fiUnit);
    EXPECT_EQ(FormNodeIcon(S("Unit1.pas")), fiForm);
    EXPECT_EQ(FormNodeIcon(S("notes.Txt")), fiTextForm);
}

TEST(FileKinds, NewItemKindsInListOrder)
{
    const auto &kinds = NewItemKinds();
    ASSERT_EQ(kinds.size(), 4u);
    const char *words[] = {"Pas", "Dfm", "Fmx", "Txt"};
    // Picture indexes go into NewItemPicture, which gives a picture for 0 to 2 and none for 3.
    const int pictures[] = {0, 1, 1, 2};
    const char *extensions[] = {".pas", ".dfm", ".fmx", ".txt"};
    const TFormatType types[] = {ftPas, ftPas, ftPas, ftTxt};
    for (size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_STREQ(kinds[i].word, words[i]);
        EXPECT_EQ(kinds[i].picture, pictures[i]);
        EXPECT_STREQ(kinds[i].extension, extensions[i]);
        EXPECT_EQ(kinds[i].formatType, types[i]);
    }
    EXPECT_EQ(NewItemCaption(kinds[0]), S("Pas-Datei"));
}

TEST(FileKinds, NewPageCaptionTakesTheSmallestFreeNumber)
{
    struct Case {
        QStringList captions;
        const char *extension, *expected;
    };
    const Case cases[] = {
        {{}, ".pas", "Unbenannt1.pas"},
        {{S("Unbenannt1.pas"), S("Unbenannt3.pas")}, ".pas", "Unbenannt2.pas"},
        {{S("Unbenannt1.pas"), S("Unbenannt3.pas")}, ".txt", "Unbenannt1.txt"},
        {{S("UNBENANNT1.PAS"), S("unbenannt2.pas")}, ".pas", "Unbenannt3.pas"},
        {{S("Unbenannt1.pas"), S("Unit1.pas")}, ".dfm", "Unbenannt1.dfm"},
    };
    // The free number is counted per extension: Unbenannt1.pas and Unbenannt3.pas leave 2 for .pas
    // and 1 for .txt, captions in other case still count as taken, and unrelated names such as
    // Unit1.pas are ignored.
    for (const Case &c : cases)
        EXPECT_EQ(NewPageCaption(c.captions, S(c.extension)), S(c.expected)) << c.expected;
}

} // namespace
