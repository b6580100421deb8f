// The language libraries as the program sees them: loaded by absolute path,
// asked through their one export, with buffers the caller owns.
#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

using GetResStrFn = int32_t (*)(int32_t, char16_t *, int32_t);

// Loads one library by path and resolves GetResStr; a failed load or a missing export leaves
// getResStr null, which the tests assert before calling it.
class LanguageLibrary {
public:
    explicit LanguageLibrary(const char *path) : library(QString::fromUtf8(path))
    {
        if (library.load())
            getResStr = reinterpret_cast<GetResStrFn>(library.resolve("GetResStr"));
    }
    GetResStrFn getResStr = nullptr;

    // The text of ID, or a null string when the library holds none.
    QString Text(int32_t id) const
    {
        // 4096 units is also the max passed below, so a text that long would come back cut to 4095
        // units.
        char16_t buffer[4096];
        const int32_t count = getResStr(id, buffer, 4096);
        // A count of zero means no text, so absent ids become a null QString, which the tests tell
        // apart from an empty one with isNull.
        return count > 0 ? QString::fromUtf16(buffer, count) : QString();
    }

private:
    QLibrary library;
};

const LanguageLibrary &English()
{
    // Function-local statics load each library once on first use and keep it loaded for every
    // later test; the path macros give absolute paths.
    static const LanguageLibrary library(WORDSEN_PATH);
    return library;
}

const LanguageLibrary &German()
{
    static const LanguageLibrary library(WORDSDE_PATH);
    return library;
}

struct IdCase {
    int32_t id;
    const char16_t *text; // nullptr: the library holds no text
};

// The first and last id of every range, plus ids that must stay absent.
const IdCase EnglishCases[] = {
    {1001, u"Ok"}, {1016, u"Continue"}, {1050, u"Warning"}, {1056, u"Edit"},
    {1100, u"File"}, {1130, u"Info..."}, {10200, u"Print document ..."},
    {10220, u"&Preview"}, {10250, u"%s for %s (Build %s)"}, {10259, u"&Close"},
    {10300, u"No path."}, {10302, u"Choose a folder"}, {20000, u"&File"},
    {20037, u"Find in files..."}, {20050, u"&View"}, {20229, u"Open"}, {20234, u"Insert"},
    {20237, u"The file %s was not found."},
    {20500, u"\"%s\" has changed. Save?"}, {20536, u"Cancel"}, {21300, u"Find"},
    {21310, u"Find finished."}, {21350, u"Replace"},
    {21381, u"Replace these occurrences of %s?"}, {21400, u"Find in files"},
    {21417, u"Found in %d files of %d"}, {21600, u"New"}, {21602, u"File"},
    {21650, u"Options"}, {21660, u"\"Read only\" while loading"},
    {21672, u"Font size:"}, {21800, u"Dual-View"}, {21853, u"Open popup window"},
    {10203, u"View size: %d %%"}, {21366, u"Complete text"},
    {21451, nullptr}, {21304, nullptr}, {1000, nullptr}, {1017, nullptr},
    {21854, nullptr}, {0, nullptr}, {-1, nullptr}, {INT_MIN, nullptr}, {INT_MAX, nullptr},
};

TEST(LanguageLibraryTest, EnglishTableHoldsExactTexts)
{
    ASSERT_NE(English().getResStr, nullptr);
    for (const IdCase &c : EnglishCases) {
        SCOPED_TRACE(c.id);
        // A null expected text means the id must come back null.
        if (c.text == nullptr)
            EXPECT_TRUE(English().Text(c.id).isNull());
        else
            EXPECT_EQ(English().Text(c.id), QString::fromUtf16(c.text));
    }
}

TEST(LanguageLibraryTest, ReturnsCountWithoutTheNull)
{
    char16_t buffer[64];
    // 14 is the length of Find finished.; the terminating null is written but not counted.
    EXPECT_EQ(English().getResStr(21310, buffer, 64), 14);
    EXPECT_EQ(QString::fromUtf16(buffer), QStringLiteral("Find finished."));
}

TEST(LanguageLibraryTest, NeverWritesPastMax)
{
    struct Case {
        int32_t id, max, expected;
        const char16_t *text;
    };
    const Case cases[] = {
        {21301, 5, 4, u"Find"},         // cut to max - 1 units
        {21301, 1, 0, u""},             // room for the null only
        {21310, 15, 14, u"Find finished."}, // exact fit
        {21310, 14, 13, u"Find finished"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.max);
        char16_t buffer[32];
        // Filled with # so any write past max shows up at buffer[max].
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        // With max 5 the library writes Find plus a null and returns 4; with max 1 only the null
        // fits and the result is 0.
        EXPECT_EQ(English().getResStr(c.id, buffer, c.max), c.expected);
        EXPECT_EQ(QString::fromUtf16(buffer), QString::fromUtf16(c.text));
        EXPECT_EQ(buffer[c.max], u'#');
    }
}

TEST(LanguageLibraryTest, RefusesUnusableBuffers)
{
    char16_t buffer[4] = {u'#', u'#', u'#', u'#'};
    // A null buffer, or a max of 0 or below, gives 0.
    EXPECT_EQ(English().getResStr(21310, nullptr, 4096), 0);
    EXPECT_EQ(English().getResStr(21310, buffer, 0), 0);
    EXPECT_EQ(English().getResStr(21310, buffer, -5), 0);
    // 21304 holds no text, so the result is 0 as well.
    EXPECT_EQ(English().getResStr(21304, buffer, 4), 0);
    EXPECT_EQ(buffer[0], u'#'); // max below 1 leaves the buffer alone
}

QStringList Placeholders(const QString &text)
{
    QStringList found;
    // Every percent sign with the character after it, in order; a percent sign at the very end of
    // a text is not matched.
    static const QRegularExpression pattern(QStringLiteral("%."));
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    return found;
}

TEST(LanguageLibraryTest, GermanTableMatchesEnglishPlaceholders)
{
    ASSERT_NE(German().getResStr, nullptr);
    EXPECT_EQ(German().Text(21310), QStringLiteral("Suche beendet."));
    EXPECT_EQ(German().Text(1002), QStringLiteral("Abbruch"));
    EXPECT_EQ(German().Text(20500), QStringLiteral("\"%s\" wurde geändert. Speichern?"));
    EXPECT_EQ(German().Text(20017), QStringLiteral("Alle Seiten schließen"));
    EXPECT_TRUE(German().Text(21451).isNull());
    int shared = 0;
    // Each id from 1000 to 21999 the German library knows must exist in English with the same
    // placeholders in the same order, or the lookup would refuse the German text.
    for (int32_t id = 1000; id < 22000; ++id) {
        const QString german = German().Text(id);
        if (german.isNull())
            continue;
        SCOPED_TRACE(id);
        ASSERT_FALSE(English().Text(id).isNull()) << "German id unknown to English";
        EXPECT_EQ(Placeholders(german), Placeholders(English().Text(id)));
        ++shared;
    }
    // More than 100 shared ids guard against a scan that passes because it found nothing.
    EXPECT_GT(shared, 100);
}

TEST(LanguageLibraryTest, ExportsOnlyGetResStr)
{
    // nm -D --defined-only lists the dynamic symbols a library defines; exactly one line, ending
    // in T GetResStr, means that function is its only defined export.
    const QString nm = QStandardPaths::findExecutable(QStringLiteral("nm"));
    if (nm.isEmpty())
        GTEST_SKIP() << "nm not installed";
    for (const char *path : {WORDSEN_PATH, WORDSDE_PATH}) {
        QProcess process;
        process.start(nm, {QStringLiteral("-D"), QStringLiteral("--defined-only"), QString::fromUtf8(path)});
        // The wait is capped at 30 seconds so a hung nm fails the test instead of stalling it.
        ASSERT_TRUE(process.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << path;
        EXPECT_TRUE(lines.first().endsWith(QLatin1String(" T GetResStr"))) << path;
    }
}

} // namespace
