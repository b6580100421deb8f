// Go to declaration on a small project: one row per scope rule (ScopeCases.h),
// each asked through the resolver a window uses and through "tolvane-cli decl".
#include "CliRun.h"
#include "DeclResolver.h"
#include "ScopeCases.h"
#include "TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ScopeFixture::ScopeCases;
using ScopeFixture::TScopeCase;

// The suite runs once for each row of ScopeCases; gtest's suite hooks are static, so the marked
// files live behind static pointers, are written once before the first row and are shared by both
// tests.
class DeclScope : public ::testing::TestWithParam<TScopeCase> {
protected:
    static void SetUpTestSuite()
    {
        // The files are written into the temporary folder, which must exist first, and teardown
        // deletes them in the reverse order.
        FDir = new QTemporaryDir;
        FFiles = new TMarkedFiles(FDir->path());
        ScopeFixture::AddFiles(*FFiles);
    }
    static void TearDownTestSuite()
    {
        delete FFiles;
        delete FDir;
    }

    static QStringList Expected(const TScopeCase &scopeCase) { return ScopeFixture::ExpectedPlaces(*FFiles, scopeCase); }

    static QTemporaryDir *FDir;
    static TMarkedFiles *FFiles;
};

QTemporaryDir *DeclScope::FDir = nullptr;
TMarkedFiles *DeclScope::FFiles = nullptr;

TEST_P(DeclScope, ResolverFindsTheDeclaration)
{
    const TScopeCase &scopeCase = GetParam();
    // Caret looks up the marker text; positions are 0-based, and a negative line means the marker
    // was not found.
    const TMarkedPlace caret = FFiles->Caret(QString::fromUtf8(scopeCase.Caret));
    ASSERT_GE(caret.Line, 0) << scopeCase.Caret;
    TSymbolIndex index;
    // The index reads its sources from the fixture folder.
    index.SetSources({{}, {{FFiles->Folder(), false}}});
    QFile file(caret.Path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const TDeclAnswer answer =
        TDeclResolver(index).Resolve(caret.Path, QString::fromUtf8(file.readAll()), caret.Line, caret.Column);
    QStringList found;
    for (const TDeclTarget &target : answer.Targets)
        found.append(QStringLiteral("%1:%2:%3").arg(target.Path).arg(target.Line + 1).arg(target.Column + 1));
    EXPECT_EQ(found, Expected(scopeCase)) << scopeCase.Rule;
}

TEST_P(DeclScope, CommandLineFindsTheSame)
{
    const TScopeCase &scopeCase = GetParam();
    const TMarkedPlace caret = FFiles->Caret(QString::fromUtf8(scopeCase.Caret));
    const TCliRun run = RunCli({QStringLiteral("decl"), caret.Path, QString::number(caret.Line + 1),
                                QString::number(caret.Column + 1)});
    const QStringList expected = Expected(scopeCase);
    // The command exits 1 when the row expects no declaration, and 0 otherwise.
    EXPECT_EQ(run.status, expected.isEmpty() ? 1 : 0) << run.err.toStdString();
    EXPECT_EQ(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected) << scopeCase.Rule;
}

TEST(DeclResolver, AnIncludeDirectiveLeadsToItsFile)
{
    QTemporaryDir dir;
    WriteFile(dir.path() + QStringLiteral("/Sub/Part.INC"), "const X = 1;");
    const QString unit = dir.path() + QStringLiteral("/U.pas");
    const QString text = QStringLiteral("unit U;\ninterface\n  {$I sub\\Part.inc}\nimplementation\nend.\n");
    WriteFile(unit, text.toUtf8());
    // The lookup maps only the directive's sub\Part.inc, joined to the folder with a slash and
    // compared without regard to case, to the file on disk as Sub/Part.INC; every other path maps
    // to an empty string.
    TSymbolIndex index([&dir](const QString &path) {
        return path.compare(dir.path() + QStringLiteral("/sub/Part.inc"), Qt::CaseInsensitive) == 0
                   ? dir.path() + QStringLiteral("/Sub/Part.INC")
                   : QString();
    });
    index.SetSources({{}, {{dir.path(), true}}});
    TDeclResolver resolver(index);
    for (const int column : {2, 10, 18}) {
        const TDeclAnswer answer = resolver.Resolve(unit, text, 2, column);
        ASSERT_EQ(answer.Targets.size(), 1u) << column;
        EXPECT_EQ(answer.Targets[0].Path, dir.path() + QStringLiteral("/Sub/Part.INC"));
        EXPECT_EQ(answer.Targets[0].Kind, QStringLiteral("include"));
    }
    EXPECT_TRUE(resolver.Resolve(unit, text, 2, 19).Targets.empty());
}

INSTANTIATE_TEST_SUITE_P(Rules, DeclScope, ::testing::ValuesIn(ScopeCases),
                         [](const ::testing::TestParamInfo<TScopeCase> &info) {
                             std::string name;
                             // Test names come from the caret text, with every character that is
                             // not a letter or digit replaced by an underscore; the uchar cast
                             // keeps negative chars away from isalnum.
                             for (const char *c = info.param.Caret; *c; ++c)
                                 name += std::isalnum(uchar(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
