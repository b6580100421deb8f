// The string ids the program's sources look up, against both language
// libraries: each id has a text in both, and the German text is the default
// the source carries, so that the German interface never falls back to an
// English word and the English one never to a German one.
#include <QDirIterator>
#include <QFile>
#include <QLibrary>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using GetResStrFn = int32_t (*)(int32_t, char16_t *, int32_t);

// The text of ID in LIBRARY; null when it holds none.
QString LibraryText(QLibrary &library, int32_t id)
{
    const auto getResStr = reinterpret_cast<GetResStrFn>(library.resolve("GetResStr"));
    if (!getResStr)
        return {};
    char16_t buffer[4096];
    const int32_t count = getResStr(id, buffer, 4096);
    return count > 0 ? QString::fromUtf16(buffer, count) : QString();
}

struct UsedId {
    int32_t id;
    QString where;
    QString defaultText; // null where the source gives none
    bool captionOnly;    // the default is a command's caption, the text's part before "|"
};

// The C++ string literals of LITERALS ("a" "b" ...) joined, with the
// escapes the sources use undone.
QString Unescape(const QString &literals)
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QString text;
    for (auto it = literal.globalMatch(literals); it.hasNext();) {
        QString part = it.next().captured(1);
        part.replace(QLatin1String("\\\""), QLatin1String("\"")).replace(QLatin1String("\\\\"), QLatin1String("\\"));
        text += part;
    }
    return text;
}

std::vector<UsedId> ScanSources()
{
    // A lookup with its default; a lookup without one; a form table pair;
    // a command of the main window; a table row that opens with its id.
    const QString literals = QStringLiteral(R"re(((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    const QRegularExpression withDefault(QStringLiteral(R"re(GetLangStr\(\s*(\d+)\s*,\s*QStringLiteral\(\s*)re") + literals
                                         + QStringLiteral(R"re(\))re"));
    const QRegularExpression lookup(QStringLiteral(R"re(GetLangStr\(\s*(\d+)\s*,)re"));
    const QRegularExpression pair(QStringLiteral(R"re(\{\s*"\w+"\s*,\s*(\d+)\s*\})re"));
    const QRegularExpression command(QStringLiteral(R"re(\{\s*"\w+Action1"\s*,\s*("(?:[^"\\]|\\.)*")[^{}]*?,\s*(-?\d+)\s*\})re"));
    const QRegularExpression row(QStringLiteral(R"re(\{\s*(\d{4,5})\s*,\s*("(?:[^"\\]|\\.)*"))re"));
    std::vector<UsedId> used;
    QDirIterator files(QStringLiteral(SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QLatin1String("/langlib/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        const QString where = path.mid(QStringLiteral(SOURCE_DIR).size());
        for (auto it = withDefault.globalMatch(source); it.hasNext();) {
            const auto m = it.next();
            used.push_back({m.captured(1).toInt(), where, Unescape(m.captured(2)), false});
        }
        for (auto it = lookup.globalMatch(source); it.hasNext();)
            used.push_back({it.next().captured(1).toInt(), where, QString(), false});
        for (auto it = pair.globalMatch(source); it.hasNext();)
            used.push_back({it.next().captured(1).toInt(), where, QString(), false});
        for (auto it = command.globalMatch(source); it.hasNext();) {
            const auto m = it.next();
            used.push_back({m.captured(2).toInt(), where, Unescape(m.captured(1)), true});
        }
        for (auto it = row.globalMatch(source); it.hasNext();) {
            const auto m = it.next();
            used.push_back({m.captured(1).toInt(), where, Unescape(m.captured(2)), false});
        }
    }
    return used;
}

TEST(StringIds, EveryIdTheSourcesUseHasBothTextsAndItsDefaultIsTheGermanOne)
{
    QLibrary english(QStringLiteral(WORDSEN_PATH));
    QLibrary german(QStringLiteral(WORDSDE_PATH));
    ASSERT_TRUE(english.load() && german.load());
    const std::vector<UsedId> used = ScanSources();
    int checked = 0;
    for (const UsedId &u : used) {
        if (u.id <= 0)
            continue;
        SCOPED_TRACE(testing::Message() << u.id << " in " << u.where.toStdString());
        EXPECT_FALSE(LibraryText(english, u.id).isNull()) << "no English text";
        const QString text = LibraryText(german, u.id);
        EXPECT_FALSE(text.isNull()) << "no German text";
        if (!u.defaultText.isNull() && !text.isNull()) {
            EXPECT_EQ(u.captionOnly ? text.section(QLatin1Char('|'), 0, 0) : text, u.defaultText);
        }
        ++checked;
    }
    EXPECT_GT(checked, 150) << "the scan found too few lookups to be trusted";
}

} // namespace
