// The search path stored beside a project, from each kind of file.
#include "ScopedEnv.h"
#include "SearchPaths.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One kind of project file. Read parses the file's text, not a path, and Expected lists the
// entries in the order they appear.
struct TPathCase {
    const char *Kind;
    QStringList (*Read)(const QString &);
    const char *Text;
    QStringList Expected;
};

TEST(SearchPaths, EntriesOfEachKindOfFile)
{
    // In cfg text only -U, -Fu, -Fi and -I carry folders; quotes are removed and values split at
    // ';', while -$A8, -Ur and -O add nothing. In dof text every SearchPath key counts, whatever
    // its case. In dproj text the $(DCC_UnitSearchPath) self-reference is dropped and the include
    // path of a conditional group is kept. Text that is not well-formed XML yields no entries.
    const TPathCase cases[] = {
        {"cfg", &SearchPathFromCfg,
         "-$A8\r\n-U\"..\\Lib;..\\Common\"\r\n  -Fu/usr/units;sub\n-Fi../inc\n-I\"inc2\"\n-Ur\n-O\"obj\"\n",
         {"..\\Lib", "..\\Common", "/usr/units", "sub", "../inc", "inc2"}},
        {"dof", &SearchPathFromDof,
         "[Directories]\r\nOutputDir=out\r\nSearchPath=$(DELPHI)\\Lib;..\\Shared\r\nsearchpath=Extra\r\n",
         {"$(DELPHI)\\Lib", "..\\Shared", "Extra"}},
        {"dproj", &SearchPathFromDproj,
         "<Project><PropertyGroup><DCC_UnitSearchPath>..\\Lib;$(BDS)\\source;$(DCC_UnitSearchPath)</DCC_UnitSearchPath>"
         "</PropertyGroup><PropertyGroup Condition=\"'$(Cfg_1)'!=''\"><DCC_IncludePath>inc</DCC_IncludePath>"
         "</PropertyGroup></Project>",
         {"..\\Lib", "$(BDS)\\source", "inc"}},
        {"broken dproj", &SearchPathFromDproj, "<Project><DCC_UnitSearchPath>a;b", {}},
    };
    for (const TPathCase &pathCase : cases)
        EXPECT_EQ(pathCase.Read(QString::fromUtf8(pathCase.Text)), pathCase.Expected) << pathCase.Kind;
}

TEST(SearchPaths, ResolvedBesideTheProjectAndUnresolvedNamed)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // Only folders that exist resolve; "Missing" is created nowhere and so ends up unresolved.
    for (const char *folder : {"P/Lib", "Shared", "Env/Units"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(folder));
    WriteFile(root + QStringLiteral("/P/P.dpr"), "program P; begin end.");
    WriteFile(root + QStringLiteral("/P/P.DOF"), "[Directories]\nSearchPath=lib;..\\SHARED;C:\\Delphi\\Lib;$(NOPE)\\x;Missing\n");
    WriteFile(root + QStringLiteral("/P/P.dproj"),
              "<Project><DCC_UnitSearchPath>$(TOLVANE_TEST_LIBS)\\Units;lib</DCC_UnitSearchPath></Project>");
    const TScopedEnv env("TOLVANE_TEST_LIBS", (root + QStringLiteral("/Env")).toLocal8Bit());
    // Serves one case-insensitive lookup: the reader asks for P.dof, and only this finder maps it
    // to the P.DOF on disk.
    const auto finder = [&root](const QString &path) {
        return path == root + QStringLiteral("/P/P.dof") ? root + QStringLiteral("/P/P.DOF") : QString();
    };
    const TProjectSearchPath path = ReadProjectSearchPath(root + QStringLiteral("/P/P.dpr"), finder);
    // The .dof entries come before the .dproj ones, "lib" from both files appears once, and
    // $(TOLVANE_TEST_LIBS) is expanded from the environment set above. A drive path, an unset
    // variable and a missing folder stay unresolved, exactly as written.
    EXPECT_EQ(path.Folders, QStringList({root + "/P/Lib", root + "/Shared", root + "/Env/Units"}));
    EXPECT_EQ(path.Unresolved, QStringList({"C:\\Delphi\\Lib", "$(NOPE)\\x", "Missing"}));
}

} // namespace
