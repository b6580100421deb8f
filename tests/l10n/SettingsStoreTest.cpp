/*
 * Exercises the settings layer that TFormManager offers over QSettings: typed options, the
 * interface language and window placement, each read back as a default when the store holds
 * nothing usable. Every fixture test starts from emptied user and machine stores, so nothing one
 * test writes reaches the next. Results are checked through the manager and also directly in the
 * store, which pins down the group layout on disk. A write batch holds writes back until it is
 * detached, and reads made meanwhile already see the held values.
 */
#include "FormManager.h"
#include "SettingsStore.h"
#include "WindowPlacement.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The registry-style path the context is built from; the tests expect its last part, 1.0, to
// become the top group of every stored value.
const QString AppKey = QStringLiteral("Software\\Fernwick\\Tolvane\\1.0");

// Opens the same store the manager uses, so tests can plant or inspect raw values behind its back;
// SystemScope gives the machine-wide store that ReadLanguage falls back to.
QSettings Store(QSettings::Scope scope = QSettings::UserScope)
{
    return QSettings(scope, QStringLiteral("Fernwick"), QStringLiteral("Tolvane"));
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both scopes are cleared because a language left in the machine store by an earlier run
        // would change the defaults the tests expect.
        Store().clear();
        Store(QSettings::SystemScope).clear();
    }
    // Members are built in declaration order, so context and window exist before manager is given
    // them; the language test later changes the key through context and expects manager's reads to
    // follow.
    TFormContext context{AppKey};
    QWidget window;
    TFormManager manager{&window, context};
};

TEST_F(SettingsStoreTest, EmptyStoreGivesEveryDefault)
{
    // With nothing stored each overload returns its default; the type of the default picks the
    // overload, so a char literal default comes back as a QString.
    EXPECT_EQ(manager.ReadOption("ReadOnlyLoad", true), true);
    EXPECT_EQ(manager.ReadOption("CompilerConfig", false), false);
    EXPECT_EQ(manager.ReadOption("HorzCharCount", 1024), 1024);
    EXPECT_EQ(manager.ReadOption("FontName", "Courier New"), QStringLiteral("Courier New"));
    EXPECT_EQ(manager.ReadOption("Ratio", 2.5), 2.5);
    EXPECT_EQ(manager.ReadLanguage(), laEnglish);
    // With no stored placement ReadPlacement must leave the window exactly as it was.
    window.setGeometry(40, 50, 300, 200);
    manager.ReadPlacement(&window);
    EXPECT_EQ(window.geometry(), QRect(40, 50, 300, 200));
}

// Each value written on its own rewrites the whole file, with a lock file and
// disk syncs; at shutdown that would keep the process alive for over a second.
TEST_F(SettingsStoreTest, ABatchOfWritesReachesTheFileOnceAtItsEnd)
{
    // onDisk reads the file raw, so it shows only what has really been written, and an empty
    // string while the file does not exist yet.
    const QString file = Store().fileName();
    const auto onDisk = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    manager.WriteOption("Before", 1);
    // A plain write must reach the file at once; this also proves onDisk reads the right file
    // before the batch checks rely on it.
    ASSERT_TRUE(onDisk().contains("Before=1"));
    {
        // The batch lives only in this block and is detached before the block ends, so the manager
        // is never left pointing at a destroyed batch.
        const TSettingsBatch batch;
        manager.SetWriteBatch(&batch);
        manager.WriteOption("FontSize", 14);
        manager.WriteOption("FontName", QStringLiteral("Liberation Mono"));
        manager.WriteLanguage(laGerman);
        window.setGeometry(40, 50, 300, 200);
        manager.WritePlacement(&window);
        manager.WritePlacementEx(QStringLiteral("DualForm"), &window);
        EXPECT_FALSE(onDisk().contains("FontSize")) << "written before the batch ended";
        // Reads see the gathered values at once.
        EXPECT_EQ(manager.ReadOption("FontSize", 10), 14);
        EXPECT_EQ(manager.ReadLanguage(), laGerman);
        // Detaching the batch and leaving the block end it; only after both does the test read the
        // file again.
        manager.SetWriteBatch(nullptr);
    }
    const QString text = onDisk();
    // Every kind of batched write must appear, and the value written before the batch must survive
    // the rewrite; 7 is laGerman's stored code, as the language-code table below shows.
    for (const char *value : {"FontSize=14", "FontName=Liberation Mono", "Language=7", "WinNormPosLeft=40",
                              "DualForm\\WinNormPosLeft=40", "Before=1"})
        EXPECT_TRUE(text.contains(QLatin1String(value))) << value << "\n" << text.toStdString();
    manager.WriteOption("After", 2);
    EXPECT_TRUE(onDisk().contains("After=2")) << "a write after the batch goes straight to the file";
}

TEST_F(SettingsStoreTest, EveryValueTypeRoundTrips)
{
    // Covers bool, positive and negative int, a string with a non-ASCII letter, a comma and
    // quotes, a null string and a double; each must come back equal, the 0.1 exactly.
    manager.WriteOption("ReadOnlyLoad", false);
    manager.WriteOption("HorzCharCount", 4096);
    manager.WriteOption("Negative", -7);
    manager.WriteOption("FontName", QStringLiteral("Liberation Mono, Ümlaut \"quoted\""));
    manager.WriteOption("Empty", QString());
    manager.WriteOption("Ratio", 0.1);
    EXPECT_EQ(manager.ReadOption("ReadOnlyLoad", true), false);
    EXPECT_EQ(manager.ReadOption("HorzCharCount", 1024), 4096);
    EXPECT_EQ(manager.ReadOption("Negative", 0), -7);
    EXPECT_EQ(manager.ReadOption("FontName", "x"), QStringLiteral("Liberation Mono, Ümlaut \"quoted\""));
    // A null string read back as empty rather than as the default x shows an empty value counts as
    // present.
    EXPECT_EQ(manager.ReadOption("Empty", "x"), QString());
    EXPECT_EQ(manager.ReadOption("Ratio", 9.0), 0.1);
}

TEST_F(SettingsStoreTest, OptionsLiveUnderTheOptionsGroupOfTheVersionKey)
{
    // Options go under the Options sub-group of the version group, so the raw key is
    // 1.0/Options/FontSize.
    manager.WriteOption("FontSize", 12);
    EXPECT_EQ(Store().value("1.0/Options/FontSize").toInt(), 12);
}

TEST_F(SettingsStoreTest, DamagedValuesReadAsTheirDefault)
{
    struct Case {
        const char *what;
        QVariant stored;
    };
    // Each value is planted raw and must read as the default through both the int and the bool
    // overload; the overflow cases sit one past each end of a 32-bit int.
    const Case cases[] = {
        {"text where a number belongs", QStringLiteral("twelve")},
        {"number with trailing junk", QStringLiteral("12px")},
        {"beyond 32 bits", QStringLiteral("99999999999")},
        {"below 32 bits", QStringLiteral("-2147483649")},
        {"a list", QStringList{"1", "2"}},
        {"raw bytes", QByteArray("\x01\x02", 2)},
        {"empty", QString()},
    };
    for (const Case &c : cases) {
        Store().setValue("1.0/Options/Value", c.stored);
        EXPECT_EQ(manager.ReadOption("Value", 77), 77) << c.what;
        EXPECT_EQ(manager.ReadOption("Value", true), true) << c.what;
    }
    // A list is no string, and the double overload takes neither raw bytes nor the text 2.5.
    Store().setValue("1.0/Options/Name", QStringList{"a", "b"});
    EXPECT_EQ(manager.ReadOption("Name", "fallback"), QStringLiteral("fallback"));
    Store().setValue("1.0/Options/Ratio", QByteArray("1234567", 7));
    EXPECT_EQ(manager.ReadOption("Ratio", 1.5), 1.5);
    Store().setValue("1.0/Options/Ratio", QStringLiteral("2.5"));
    EXPECT_EQ(manager.ReadOption("Ratio", 1.5), 1.5);
}

TEST_F(SettingsStoreTest, BooleanIsAnyNonZeroNumberAndIsWrittenAsOne)
{
    // 5 reads as true and writing that true back stores 1, so a round trip turns any non-zero
    // value into 1.
    Store().setValue("1.0/Options/Flag", 5);
    EXPECT_TRUE(manager.ReadOption("Flag", false));
    manager.WriteOption("Flag", manager.ReadOption("Flag", false));
    EXPECT_EQ(Store().value("1.0/Options/Flag").toString(), QStringLiteral("1"));
    // 0 reads as false even against a default of true.
    Store().setValue("1.0/Options/Flag", 0);
    EXPECT_FALSE(manager.ReadOption("Flag", true));
}

TEST_F(SettingsStoreTest, LanguageFallsBackToTheMachineStoreThenEnglish)
{
    EXPECT_EQ(manager.ReadLanguage(), laEnglish);
    // The machine store is used only while the user store has no language; the user value 12 then
    // wins over it.
    Store(QSettings::SystemScope).setValue("1.0/Language", 7);
    EXPECT_EQ(manager.ReadLanguage(), laGerman);
    Store().setValue("1.0/Language", 12);
    EXPECT_EQ(manager.ReadLanguage(), laFrench);
    // An unknown user code such as 99 does not fall back to the machine store's German but
    // straight to English.
    Store().setValue("1.0/Language", 99);
    EXPECT_EQ(manager.ReadLanguage(), laEnglish);
    manager.WriteLanguage(laRussian);
    // The language is stored as its code, 25 for laRussian.
    EXPECT_EQ(Store().value("1.0/Language").toInt(), 25);
    // With an empty key there is nowhere to read, so English comes back though Russian was just
    // written.
    context.SetRegistryKey(QString());
    EXPECT_EQ(manager.ReadLanguage(), laEnglish);
}

TEST(LanguageCodes, MapBothWays)
{
    const std::pair<TLanguage, int> table[] = {
        {laEnglish, 9}, {laGerman, 7}, {laFrench, 12}, {laItalian, 16},
        {laSpanish, 10}, {laRussian, 25}, {laJapanese, 17}, {laChinese, 4},
    };
    for (const auto &[language, code] : table) {
        EXPECT_EQ(LanguageToCode(language), code);
        EXPECT_EQ(CodeToLanguage(code), language);
    }
    // Codes with no language, zero and negative ones included, map to English.
    EXPECT_EQ(CodeToLanguage(0), laEnglish);
    EXPECT_EQ(CodeToLanguage(-9), laEnglish);
}

TEST(RegistryKeyGroups, FollowTheKeyPath)
{
    // GroupOf drops the application's three-part prefix, matched without regard to case, and turns
    // backslashes into slashes; empty parts from leading, doubled or trailing backslashes vanish,
    // and a key that is only the prefix gives the root group.
    const std::pair<const char *, const char *> table[] = {
        {"Software\\Fernwick\\Tolvane\\1.0", "1.0"},
        {"software\\fernwick\\tolvane\\1.0\\Options", "1.0/Options"},
        {"Software\\Fernwick\\Tolvane\\1.0\\DualForm", "1.0/DualForm"},
        {"Software\\Fernwick\\Tolvane", ""},
        {"\\Options", "Options"},
        {"Software\\Other\\\\Key\\", "Software/Other/Key"},
    };
    for (const auto &[key, group] : table)
        EXPECT_EQ(TRegistryKey::GroupOf(QString::fromUtf8(key)), QString::fromUtf8(group)) << key;
}

TEST_F(SettingsStoreTest, WritingCreatesTheOptionsKey)
{
    // The Options key does not exist until the first option is written, so writing must create it.
    EXPECT_FALSE(TRegistryKey(TRegistryRoot::CurrentUser, context.OptionsKey()).Exists());
    manager.WriteOption("DockShow1", true);
    EXPECT_TRUE(TRegistryKey(TRegistryRoot::CurrentUser, context.OptionsKey()).Exists());
}

TEST_F(SettingsStoreTest, PlacementRoundTrips)
{
    window.setGeometry(30, 40, 500, 350);
    manager.WritePlacement(&window);
    // Placement is stored as edges: left 30 plus width 500 gives a right edge of 530; a plain
    // shown window stores SW_SHOWNORMAL.
    EXPECT_EQ(Store().value("1.0/WinNormPosRight").toInt(), 530);
    EXPECT_EQ(Store().value("1.0/WinShowCmd").toInt(), SW_SHOWNORMAL);
    QWidget other;
    other.setGeometry(0, 0, 100, 100);
    manager.ReadPlacement(&other);
    EXPECT_EQ(other.geometry(), QRect(30, 40, 500, 350));
    EXPECT_EQ(other.windowState(), Qt::WindowNoState);
}

TEST_F(SettingsStoreTest, PlacementSubKeysAreSeparate)
{
    window.setGeometry(10, 20, 200, 100);
    // The values go under a sub-group named by the first argument, and no top-level placement is
    // written.
    manager.WritePlacementEx("DualForm", &window);
    EXPECT_TRUE(Store().contains("1.0/DualForm/WinNormPosLeft"));
    EXPECT_FALSE(Store().contains("1.0/WinNormPosLeft"));
    QWidget other;
    manager.ReadPlacementEx("DualForm", &other);
    EXPECT_EQ(other.geometry(), QRect(10, 20, 200, 100));
    QWidget untouched;
    untouched.setGeometry(1, 2, 30, 40);
    // A sub-group never written leaves the widget untouched.
    manager.ReadPlacementEx("PopupForm", &untouched);
    EXPECT_EQ(untouched.geometry(), QRect(1, 2, 30, 40));
}

TEST_F(SettingsStoreTest, StoredPlacementIsMendedOrIgnored)
{
    struct Case {
        const char *what;
        int showCmd, flags, left, top, right, bottom;
        QRect expected;
        Qt::WindowStates state;
    };
    // The off-screen case expects the window moved to the primary screen's available top-left with
    // its size kept, so that expectation depends on the screen the test runs on.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Left 20 and right 220 give width 200, top 30 and bottom 130 height 100; a left edge equal to
    // the right is refused and the target keeps its 1, 2, 30, 40 geometry.
    const Case cases[] = {
        {"minimized comes back normal", SW_SHOWMINIMIZED, 0, 20, 30, 220, 130, QRect(20, 30, 200, 100), Qt::WindowNoState},
        {"minimized from maximized comes back maximized", SW_SHOWMINIMIZED, WPF_RESTORETOMAXIMIZED, 20, 30, 220, 130,
         QRect(20, 30, 200, 100), Qt::WindowMaximized},
        {"off every screen moves onto the primary", SW_SHOWNORMAL, 0, 90000, 90000, 90200, 90100,
         QRect(screen.topLeft(), QSize(200, 100)), Qt::WindowNoState},
        {"left not below right is ignored", SW_SHOWNORMAL, 0, 300, 30, 300, 130, QRect(1, 2, 30, 40), Qt::WindowNoState},
    };
    for (const Case &c : cases) {
        Store().clear();
        TWindowPlacement placement;
        placement.ShowCmd = c.showCmd;
        placement.Flags = c.flags;
        placement.NormLeft = c.left;
        placement.NormTop = c.top;
        placement.NormRight = c.right;
        placement.NormBottom = c.bottom;
        // Written through WindowPlacement at the bare app key, where ReadPlacement reads, so
        // ShowCmd and Flags can be set freely.
        TRegistryKey key(TRegistryRoot::CurrentUser, AppKey);
        WindowPlacement::Write(key, placement);
        QWidget target;
        target.setGeometry(1, 2, 30, 40);
        manager.ReadPlacement(&target);
        EXPECT_EQ(target.windowState(), c.state) << c.what;
        // Geometry is compared only when the window is not maximized, since a maximized window's
        // size follows the screen.
        if (c.state == Qt::WindowNoState) {
            EXPECT_EQ(target.geometry(), c.expected) << c.what;
        }
    }
}

TEST_F(SettingsStoreTest, MissingPlacementValuesTakeTheirDefaults)
{
    // Only the top edge is stored; the read takes 100 from it and fills the rest from defaults,
    // giving left 5 and a 640 by 385 window.
    Store().setValue("1.0/WinNormPosTop", 100);
    QWidget target;
    manager.ReadPlacement(&target);
    EXPECT_EQ(target.geometry(), QRect(5, 100, 640, 385));
}

} // namespace
