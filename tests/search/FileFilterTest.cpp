// The folder search's file filter compares whole extensions.
#include "FileFilter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, ComparesWholeExtensions)
{
    struct TCase {
        const char *filters;
        const char *name;
        bool passes;
    } const cases[] = {
        {"*.pas;*.dfm", "Unit1.pas", true},
        {"*.pas;*.dfm", "Unit1.DFM", true},
        {"*.pas;*.dfm", "x.as", false},     // "as" is the tail of "pas" only
        {"*.pas;*.dfm", "x.pa", false},
        {"*.pas;*.dfm", "x.pas.bak", false},
        {"*.pas;*.dfm", "Makefile", false}, // no extension passes no list
        {".pas;.dfm", "a.pas", true},
        {"  *.pas ; *.inc  ", "a.inc", true},
        {"*.pas", "a.pas~", false},
        {"*.*;*.pas", "Makefile", true},    // "*.*" anywhere passes everything
        {"*.pas;*.*", "x.as", true},
        {"*", "Makefile", true},
        {"", "anything.bin", true},
        {"   ", "Makefile", true},
        {"*.pas", ".pas", true},           // a hidden file named like the extension
    };
    for (const TCase &c : cases)
        EXPECT_EQ(TFileFilter(QString::fromUtf8(c.filters)).Passes(QString::fromUtf8(c.name)), c.passes)
            << '"' << c.filters << "\" with " << c.name;
}

} // namespace
