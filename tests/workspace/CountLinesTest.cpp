// "Zeilen zählen...": the non-blank lines of the project file and its units
// as the tree lists them, read from disk.
#include "ToolsFixture.h"

#include <map>

namespace {

// A project file naming UNITS, one per line: four lines of its own besides.
QByteArray ProjectText(std::initializer_list<const char *> units)
{
    // The separator starts as a bare line break, so the first unit has no comma before it. One
    // unit A gives five lines: program P;, uses, A in 'A.pas';, begin and end. Each further unit
    // adds one line.
    QByteArray text = "program P;\r\nuses";
    const char *separator = "\r\n  ";
    for (const char *unit : units) {
        text += separator + QByteArray(unit) + " in '" + unit + ".pas'";
        separator = ",\r\n  ";
    }
    return text + ";\r\nbegin\r\nend.\r\n";
}

TEST_F(TToolsTest, CountLinesAddsTheNonBlankLinesOfProjectAndUnits)
{
    const struct {
        const char *what;
        QByteArray project;
        std::map<QString, QByteArray> files;
        qint64 expected;
    } cases[] = {
        {"every unit missing: the project file alone", ProjectText({"A", "B"}), {}, 6},
        {"a unit listed twice counts twice", ProjectText({"A", "A"}), {{S("A.pas"), "unit A;\r\nend.\r\n"}}, 6 + 2 * 2},
        {"blank and whitespace-only lines do not count", ProjectText({"A"}),
         {{S("A.pas"), "unit A;\r\n\r\n   \r\n\t \x0b\x01\r\ninterface\r\n\r\nend."}}, 5 + 3},
        {"CR-only line ends", ProjectText({"A"}), {{S("A.pas"), "unit A;\rinterface\r\rimplementation\rend.\r"}}, 5 + 4},
        {"LF and mixed line ends", ProjectText({"A"}), {{S("A.pas"), "a\nb\r\n\nc\r\r\n"}}, 5 + 3},
        {"form files do not count", ProjectText({"A"}),
         {{S("A.pas"), "unit A;\r\n"}, {S("A.dfm"), "object Form1: TForm1\r\nend\r\n"}}, 5 + 1},
        {"a project written on one line", "program P; uses A in 'A.pas'; begin end.", {{S("A.pas"), "unit A;\n"}}, 2},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Infos.clear();
        // Each case gets its own numbered folder, so files from an earlier case cannot be counted.
        const QString folder = Path(QString::number(++n));
        WriteFile(folder + S("/P.dpr"), c.project);
        for (const auto &[name, bytes] : c.files)
            WriteFile(folder + S("/") + name, bytes);
        LoadProject(folder + S("/P.dpr"));
        Form->UpdateActions();
        // The action must be enabled once the project is loaded and the actions are updated.
        ASSERT_TRUE(Form->Action(S("CountLinesAction1"))->isEnabled());
        Form->Action(S("CountLinesAction1"))->trigger();
        // Exactly one message with the total and Zeilen; for two missing units the project file
        // alone gives 6.
        EXPECT_EQ(Infos, QStringList{QString::number(c.expected) + S(" Zeilen")});
    }
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(S("\n")).toStdString();
}

TEST_F(TToolsTest, CountLinesReadsTheDiskNotTheOpenPages)
{
    WriteFile(Path(S("P.dpr")), ProjectText({"A"}));
    WriteFile(Path(S("A.pas")), "unit A;\r\nend.\r\n");
    LoadProject(Path(S("P.dpr")));
    Form->OpenFileByName(Path(S("A.pas")));
    // Three lines typed into the open page stay unsaved; the count stays at 5 from the project
    // plus 2 from A.pas on disk, 7.
    Type(S("one\r\ntwo\r\nthree\r\n"));
    Form->CountLinesActionExecute();
    EXPECT_EQ(Infos, QStringList{S("7 Zeilen")});
}

TEST_F(TToolsTest, CountLinesNamesAUnitItCannotRead)
{
    WriteFile(Path(S("P.dpr")), ProjectText({"A", "Big"}));
    WriteFile(Path(S("A.pas")), "unit A;\r\n");
    // Sparse, so it costs no disk: too large to read as text.
    QFile big(Path(S("Big.pas")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Sets the size to 1,000,000,001 bytes. No total may be shown, only one error naming this
    // unit, even though A.pas is readable.
    ASSERT_TRUE(big.resize(1'000'000'001));
    big.close();
    LoadProject(Path(S("P.dpr")));
    Form->CountLinesActionExecute();
    EXPECT_TRUE(Infos.isEmpty());
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(Path(S("Big.pas")))) << Errors.first().toStdString();
}

} // namespace
