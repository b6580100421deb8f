// Parsing a window's Data table: malformed lines drop out silently, ids and
// level names are read exactly as the stored tables expect.
#include "FormTable.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(FormTableTest, ParsesOrDropsEachLine)
{
    struct Case {
        const char *line;
        bool kept;
        const char *name;
        int32_t resId;
        int32_t level;
    };
    const Case cases[] = {
        {"Button1\t1001\tSimpleUser", true, "Button1", 1001, ulSimpleUser},
        {"Button1\t1001\tSimpleUser\t", true, "Button1", 1001, ulSimpleUser}, // final tab
        {"Label1\t\tStandardUser", true, "Label1", 0, ulAdmin},               // empty id: no text
        {"Label1\t12x3\tAdminUser", true, "Label1", 123, ulAdmin},
        {"Label1\t -42 \tLocalAdmin", true, "Label1", -42, ulAdmin},
        {"Label1\t+7\tAdmin", true, "Label1", 7, ulAdmin},
        {"Label1\t1-2\tSimpleUser", true, "Label1", 12, ulSimpleUser},        // sign only in first place
        {"Label1\t-\tSimpleUser", true, "Label1", 0, ulSimpleUser},           // lone sign
        {"Label1\t99999999999\tSimpleUser", true, "Label1", 0, ulSimpleUser}, // beyond 32 bits: no text
        {"Label1\t1001\tsimpleuser", true, "Label1", 1001, ulAdmin},          // names are case-sensitive
        {"Label1\t1001\tNobody", true, "Label1", 1001, ulAdmin},
        {"Label1 1001 SimpleUser", false, "", 0, 0},                          // no tab
        {"Label1\t1001", false, "", 0, 0},                                    // two parts
        {"Label1\t1001\t", false, "", 0, 0},                                  // two parts after the final tab
        {"Label1\t1001\tSimpleUser\tExtra", false, "", 0, 0},                 // four parts
        {"Label1\t1001\tSimpleUser\t\t", false, "", 0, 0},                    // only one final empty part is dropped
        {"", false, "", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const auto entry = TFormTable::ParseLine(QString::fromUtf8(c.line));
        ASSERT_EQ(entry.has_value(), c.kept);
        if (!entry)
            continue;
        EXPECT_EQ(entry->first, QString::fromUtf8(c.name));
        EXPECT_EQ(entry->second.ResID, c.resId);
        EXPECT_EQ(entry->second.LevelID, c.level);
    }
}

TEST(FormTableTest, FindsByNameWithoutCaseFirstEntryWinning)
{
    TFormTable table;
    table.Parse({"FindForm\t21300\tSimpleUser", "junk", "button1\t1001\tSimpleUser", "BUTTON1\t1002\tSimpleUser"});
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Names(), (QStringList{"FindForm", "button1", "BUTTON1"}));
    ASSERT_NE(table.Find(QStringLiteral("Button1")), nullptr);
    EXPECT_EQ(table.Find(QStringLiteral("Button1"))->ResID, 1001);
    EXPECT_EQ(table.Find(QStringLiteral("Button2")), nullptr);
    EXPECT_TRUE(table.Remove(QStringLiteral("BUTTON1")));
    EXPECT_EQ(table.Find(QStringLiteral("button1"))->ResID, 1002); // the next one shows through
    EXPECT_TRUE(table.Remove(QStringLiteral("Button1")));
    EXPECT_FALSE(table.Remove(QStringLiteral("Button1")));
    EXPECT_EQ(table.Names(), QStringList{"FindForm"});
}

TEST(FormTableTest, StringIdEdges)
{
    EXPECT_EQ(TFormTable::ParseStringId(QStringLiteral("2147483647")), INT_MAX);
    EXPECT_EQ(TFormTable::ParseStringId(QStringLiteral("-2147483648")), INT_MIN);
    EXPECT_EQ(TFormTable::ParseStringId(QStringLiteral("2147483648")), 0);
    EXPECT_EQ(TFormTable::ParseStringId(QStringLiteral("abc")), 0);
    EXPECT_EQ(TFormTable::ParseStringId(QStringLiteral("\t 21 665 ")), 21665);
}

} // namespace
