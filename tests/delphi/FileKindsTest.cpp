/*
 * Checks that the extension alone, in any case, chooses a file's format type, its tab icon and
 * whether it is a form, and which icons unit and form nodes get in the tree.
 */
#include "FileKinds.h"

#include <gtest/gtest.h>

namespace {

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
    // A dot in a folder name, a trailing .bak or no extension at all gives plain text; .dproj
    // counts as web, and .inc is Pascal but gets the other tab icon.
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
    EXPECT_EQ(UnitNodeIcon(S("/p/Unit1.pas")), fiUnit);
    EXPECT_EQ(UnitNodeIcon(S("/p/notes.TXT")), fiText);
    // As a unit node an .inc shows the unit icon and a text file the text icon; as a form node a
    // text file gets the text-form icon.
    EXPECT_EQ(UnitNodeIcon(S("/p/other.inc")), fiUnit);
    EXPECT_EQ(FormNodeIcon(S("Unit1.pas")), fiForm);
    EXPECT_EQ(FormNodeIcon(S("notes.Txt")), fiTextForm);
}

} // namespace
