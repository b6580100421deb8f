// "tolvane-cli string ID [--lang CODE]": the languages it offers are those a
// library is shipped for.
#include <gtest/gtest.h>

#include "CliRun.h"

namespace {

// Runs the command-line tool's string command. A shipped language code prints the string and exits
// 0. Any other code exits 2, prints nothing and writes the usage line to standard error.
TEST(CliString, OffersOnlyTheShippedLanguages)
{
    // The usage line names exactly de and en, and this test expects no further languages to be
    // listed.
    const QString usage = QStringLiteral("usage: tolvane-cli string ID [--lang de|en]");
    struct Case {
        QStringList args;
        int status;
        QString out;
        QString err; // what standard error holds
    } cases[] = {
        {{"string", "21310"}, 0, "Find finished.\n", ""},
        {{"string", "21310", "--lang", "de"}, 0, "Suche beendet.\n", ""},
        {{"string", "21310", "--lang", "en"}, 0, "Find finished.\n", ""},
        {{"string", "21310", "--lang", "fr"}, 2, "", usage},
        {{"string", "21310", "--lang", "zh"}, 2, "", usage},
        {{"string", "21310", "--lang", "xx"}, 2, "", usage},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const TCliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out);
        // An empty expected error means standard error must stay empty; otherwise it only has to
        // contain the usage line.
        EXPECT_TRUE(c.err.isEmpty() ? run.err.isEmpty() : run.err.contains(c.err)) << run.err.toStdString();
    }
    // The help text must list the same language choice as the usage line.
    EXPECT_TRUE(RunCli({"--help"}).out.contains("string ID [--lang de|en]"));
}

} // namespace
