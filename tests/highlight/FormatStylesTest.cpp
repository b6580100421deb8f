/*
 * Tests reading the Pascal token styles from an ini file. ReadColorValue and ReadStyleValue each
 * parse one value into their output parameter, and on a refused text they return false and leave
 * it as it was. ReadFormatStyles reads the FORMAT section with these parsers and keeps the
 * TPasTokenStyles default for any key that is absent or refused. A missing path or an empty one
 * gives the defaults whole. The installed Format.ini is checked to spell out every key with the
 * built-in value.
 */
#include "FormatStyles.h"
#include "IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each call overwrites the same Format.ini, since opening WriteOnly truncates it.
QString WriteIni(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("Format.ini"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

} // namespace

TEST(FormatStyles, ColorValues)
{
    struct Case {
        const char *value;
        bool ok;
        TColor color;
    };
    // From the table: hex digits are accepted in either case, and leading zeros are allowed, as in
    // twelve digits ending in FF. Values above FFFFFF, such as 1000000, are refused. Colour names
    // count only in capitals, so "Blue" fails, as do GREY, a "$" prefix, an embedded space and the
    // empty string.
    const Case cases[] = {
        {"ff0000", true, 0xFF0000},   {"FF0000", true, 0xFF0000},    {"008000", true, 0x008000},
        {"0000000000FF", true, 0xFF}, {"0", true, 0},                {"MAROON", true, 0x000080},
        {"FUCHSIA", true, 0xFF00FF},  {"Blue", false, 0},            {"", false, 0},
        {"1000000", false, 0},        {"123456789", false, 0},       {"FFFFFFFFFFFFFFFFFFFF", false, 0},
        {"12 34", false, 0},          {"$FF0000", false, 0},         {"GREY", false, 0},
    };
    for (const Case &c : cases) {
        // The sentinel 0x123456 shows that a refused value leaves the colour untouched.
        TColor color = 0x123456;
        EXPECT_EQ(ReadColorValue(QString::fromLatin1(c.value), color), c.ok) << c.value;
        EXPECT_EQ(color, c.ok ? c.color : 0x123456u) << c.value;
    }
}

TEST(FormatStyles, StyleValues)
{
    struct Case {
        const char *value;
        bool ok;
        TFontStyles style;
    };
    // Only single upper-case names are accepted; two words, lower case and STRIKEOUT are refused.
    const Case cases[] = {{"NORMAL", true, 0},          {"BOLD", true, fsBold},   {"ITALIC", true, fsItalic},
                          {"UNDERLINE", true, fsUnderline}, {"bold", false, 0}, {"BOLD ITALIC", false, 0},
                          {"STRIKEOUT", false, 0},       {"", false, 0}};
    for (const Case &c : cases) {
        // The sentinel 0x80 must survive every refused value.
        TFontStyles style = 0x80;
        EXPECT_EQ(ReadStyleValue(QString::fromLatin1(c.value), style), c.ok) << c.value;
        EXPECT_EQ(style, c.ok ? c.style : 0x80) << c.value;
    }
}

TEST(FormatStyles, FilesGiveTheirValuesAndDefaultsElsewhere)
{
    QTemporaryDir dir;
    const TPasTokenStyles defaults;
    struct Case {
        const char *name;
        QByteArray content;
        TPasTokenStyles expected;
    };
    TPasTokenStyles example = defaults;
    example.Value.Color = 0x000080;
    example.Comment.Color = 0x008000;
    example.Key.Color = 0x800000;
    TPasTokenStyles damaged = defaults;
    damaged.Key.Style = fsUnderline;
    TPasTokenStyles quoted = defaults;
    quoted.Text.Style = fsBold;
    quoted.Value.Color = 0x00FFFF;
    // The "example" row expects only three colours to differ from the defaults, so its
    // KEYSTYLE=BOLD and COMMENTSTYLE=ITALIC equal the built-in styles. In "damaged values" only
    // KEYSTYLE=UNDERLINE survives. Binary junk is built with an explicit length of 19 so the
    // leading NUL stays in the bytes. The last row has section and key names matched regardless of
    // case and spaces trimmed. It also shows quotes stripped and a byte-order mark and a ";" line
    // skipped. For VALUECOLOR, given twice, the first value YELLOW is kept.
    const Case cases[] = {
        {"example", "[FORMAT]\r\nVALUECOLOR=MAROON\r\nCOMMENTCOLOR=008000\r\nKEYCOLOR=NAVY\r\nKEYSTYLE=BOLD\r\n"
                    "COMMENTSTYLE=ITALIC\r\n", example},
        {"damaged values", "[FORMAT]\nVALUECOLOR=123456789\nCOMMENTCOLOR=Navy\nKEYCOLOR=\nKEYSTYLE=UNDERLINE\n"
                           "TEXTSTYLE=BOLD ITALIC\nCOMMENTSTYLE=bold\n", damaged},
        {"other section only", "[OTHER]\nVALUECOLOR=RED\n", defaults},
        {"empty file", "", defaults},
        {"binary junk", QByteArray("\x00\xff\xfe[FORMAT\n=\n==RED\n", 19), defaults},
        {"case, spaces, quotes and a byte-order mark",
         "\xEF\xBB\xBF; comment\n [format] \n  textstyle = BOLD \nValueColor=\"YELLOW\"\nVALUECOLOR=RED\n", quoted},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadFormatStyles(WriteIni(dir, c.content)), c.expected) << c.name;
    EXPECT_EQ(ReadFormatStyles(dir.filePath(QStringLiteral("missing.ini"))), defaults);
    EXPECT_EQ(ReadFormatStyles(QString()), defaults);
}

// The installed style file spells out every key with its built-in value, so a
// user's copy starts from what the program shows without one.
TEST(FormatStyles, ShippedFileSpellsOutTheBuiltInStyles)
{
    // SHIPPED_FORMAT_INI is a macro giving the installed file's path. "<missing>" as the fallback
    // tells an absent key apart from any real value.
    const QString shipped = QStringLiteral(SHIPPED_FORMAT_INI);
    const TIniFile ini(shipped);
    for (const char *key : {"VALUECOLOR", "COMMENTCOLOR", "TEXTCOLOR", "KEYCOLOR", "VALUESTYLE", "COMMENTSTYLE",
                            "TEXTSTYLE", "KEYSTYLE"})
        EXPECT_NE(ini.ReadString(QStringLiteral("FORMAT"), QLatin1String(key), QStringLiteral("<missing>")),
                  QStringLiteral("<missing>")) << key;
    EXPECT_EQ(ReadFormatStyles(shipped), TPasTokenStyles());
}
