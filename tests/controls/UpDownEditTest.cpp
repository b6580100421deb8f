/*
 * Tests TUpDownEdit, a line edit holding an integer between Min and Max, with a TUpDown arrow pair
 * inside its right edge. Typed and pasted text is filtered to digits and a leading sign, and the
 * value is clamped at once. Leaving the field rewrites the text to the value, and TextClamped
 * records that clamping happened. Arrow keys and the arrows step by Step within the limits;
 * read-only fields do not step.
 */
#include "UpDown.h"
#include "UpDownEdit.h"

#include "ControlEvents.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The options dialog's field: 1024 .. 30720, step 1.
struct TCharCountField {
    TUpDownEdit Edit;

    // SetMin and SetMax come before SetValue so the start value is clamped to 1024..30720 rather
    // than to the default 0..10.
    explicit TCharCountField(int value = 1024)
    {
        Edit.SetMin(1024);
        Edit.SetMax(30720);
        Edit.SetValue(value);
    }

    // Sends FocusOut directly, which makes the field rewrite its text; the field is never shown or
    // focused in these tests.
    void LoseFocus()
    {
        QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&Edit, &event);
    }
};

TEST(UpDownEdit, StartsAtZeroWithinZeroToTen)
{
    TUpDownEdit edit;
    EXPECT_EQ(edit.Min(), 0);
    EXPECT_EQ(edit.Max(), 10);
    EXPECT_EQ(edit.Value(), 0);
    EXPECT_EQ(edit.text(), QStringLiteral("0"));
    EXPECT_EQ(edit.Step(), 1);
}

TEST(UpDownEdit, TypedTextIsFilteredClampedAndRewrittenOnLeaving)
{
    struct Case {
        const char *typed;
        const char *shownWhileTyping;
        int value;
        const char *shownAfterLeaving;
        bool clamped;
    };
    // Each case starts at 5000 and is cleared before typing. Letters and spaces vanish as typed
    // (12x3 shows 123), while a leading sign stays. The value is clamped while typing: 123 and an
    // empty field fall to 1024, and 50000 or a number too big for int rises to 30720.
    const Case cases[] = {
        {"2048", "2048", 2048, "2048", false},
        {"50000", "50000", 30720, "30720", true},
        {"abc", "", 1024, "1024", true},
        {"12x3", "123", 1024, "1024", true},
        {"3a0 00", "3000", 3000, "3000", false},
        {"-5000", "-5000", 1024, "1024", true},
        {"+4096", "+4096", 4096, "4096", false},
        {"99999999999999999999999", "99999999999999999999999", 30720, "30720", true},
        {"-99999999999999999999999", "-99999999999999999999999", 1024, "1024", true},
    };
    for (const Case &c : cases) {
        TCharCountField field(5000);
        // Select all, then Backspace, empties the field so only the typed text is in it.
        field.Edit.selectAll();
        QTest::keyClick(&field.Edit, Qt::Key_Backspace);
        QTest::keyClicks(&field.Edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(field.Edit.text(), QLatin1String(c.shownWhileTyping)) << c.typed;
        EXPECT_EQ(field.Edit.Value(), c.value) << c.typed;
        field.LoseFocus();
        EXPECT_EQ(field.Edit.text(), QLatin1String(c.shownAfterLeaving)) << c.typed;
        EXPECT_EQ(field.Edit.Value(), c.value) << c.typed;
        // In these cases the mark is set exactly when the typed value lay outside the range; the
        // Up step afterwards clears it.
        EXPECT_EQ(field.Edit.TextClamped(), c.clamped) << c.typed << ": leaving keeps the mark";
        QTest::keyClick(&field.Edit, Qt::Key_Up);
        EXPECT_FALSE(field.Edit.TextClamped()) << c.typed << ": a step clears the mark";
    }
}

TEST(UpDownEdit, ValueAndLimitsKeepTheTextInStep)
{
    TCharCountField field(2000);
    // SetValue clamps both ways, and the text follows at once.
    field.Edit.SetValue(40000);
    EXPECT_EQ(field.Edit.Value(), 30720);
    EXPECT_EQ(field.Edit.text(), QStringLiteral("30720"));
    field.Edit.SetValue(-1);
    EXPECT_EQ(field.Edit.Value(), 1024);
    EXPECT_EQ(field.Edit.text(), QStringLiteral("1024"));
    // Raising the minimum above the held value 1024 lifts the value to 2000.
    field.Edit.SetMin(2000);
    EXPECT_EQ(field.Edit.Value(), 2000) << "a raised minimum carries the value along";
    EXPECT_EQ(field.Edit.text(), QStringLiteral("2000"));

    TUpDownEdit fresh;
    // A fresh field holds 0; raising the minimum to 1024 moves value and text together.
    fresh.SetMin(1024);
    EXPECT_EQ(fresh.text(), QStringLiteral("1024")) << "the text never shows a value the field does not hold";
}

TEST(UpDownEdit, PasteDropsLineBreaksThenKeepsTheDigits)
{
    struct Case {
        const char *clipboard;
        const char *text;
    };
    // Line breaks go first, then everything but digits and a leading sign: \r\n-7\r\n gives -7. An
    // empty or all-letter paste leaves the text 0.
    const Case cases[] = {
        {"abc 12x3", "123"}, {"xyz", "0"}, {"12\r\n34", "1234"}, {"\r\n-7\r\n", "-7"}, {"", "0"},
    };
    for (const Case &c : cases) {
        TUpDownEdit edit;
        edit.SetMin(-5000);
        edit.SetMax(5000);
        edit.selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        QTest::keySequence(&edit, QKeySequence::Paste);
        EXPECT_EQ(edit.text(), QLatin1String(c.text)) << c.clipboard;
    }

    TUpDownEdit readOnly;
    readOnly.setReadOnly(true);
    QApplication::clipboard()->setText(QStringLiteral("7"));
    // Paste on a read-only field changes nothing.
    readOnly.Paste();
    EXPECT_EQ(readOnly.text(), QStringLiteral("0"));
}

TEST(UpDownEdit, ContextMenuPasteCleansTheTextToo)
{
    TUpDownEdit edit;
    edit.SetMax(100000);
    edit.show();
    edit.selectAll();
    // The field's own filter alone would keep the inner sign.
    QApplication::clipboard()->setText(QStringLiteral("a1-\n2b"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&edit, &event);
    // The menu opens as the active popup; its paste entry is found by text starting with &Paste.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(QStringLiteral("&Paste")))
            paste = action;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    // Both the newline and the inner minus are dropped, so a1-\n2b becomes 12.
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
}

TEST(UpDownEdit, UpAndDownKeysStepWithinTheLimits)
{
    TCharCountField field(30719);
    // 30719 steps to the maximum 30720, and a further Up stays there.
    QTest::keyClick(&field.Edit, Qt::Key_Up);
    EXPECT_EQ(field.Edit.text(), QStringLiteral("30720"));
    QTest::keyClick(&field.Edit, Qt::Key_Up);
    EXPECT_EQ(field.Edit.Value(), 30720);
    // With step 100, Down gives 30720 - 100 = 30620.
    field.Edit.SetStep(100);
    QTest::keyClick(&field.Edit, Qt::Key_Down);
    EXPECT_EQ(field.Edit.text(), QStringLiteral("30620"));

    field.Edit.setReadOnly(true);
    QTest::keyClick(&field.Edit, Qt::Key_Down);
    EXPECT_EQ(field.Edit.Value(), 30620) << "a read-only field does not step";
}

TEST(UpDownEdit, ArrowsStepShowTheValueAndTakeTheFocus)
{
    QWidget window;
    auto *field = new TUpDownEdit(&window);
    auto *other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    field->setGeometry(10, 10, 120, 24);
    field->SetMax(3);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    ASSERT_FALSE(field->hasFocus());
    TUpDown *arrows = field->UpDown();
    // The 16-pixel arrows sit inside the field's right edge, at most 20 pixels in, and the text
    // margin keeps typed text from running under them.
    EXPECT_LE(arrows->geometry().right(), field->width() - 1);
    EXPECT_GE(arrows->x(), field->width() - 20);
    EXPECT_EQ(arrows->width(), 16);
    EXPECT_GE(field->textMargins().right(), 16) << "the text stops before the arrows";

    const QPoint upper(8, 2);
    const QPoint lower(8, arrows->height() - 3);
    // A press on the upper half steps at once, before release; the release then moves focus from
    // the other widget to the field.
    Press(arrows, upper);
    EXPECT_EQ(field->text(), QStringLiteral("1"));
    Release(arrows, upper);
    EXPECT_TRUE(field->hasFocus());
    // Four more clicks would reach 5 but stop at the maximum 3.
    for (int i = 0; i < 4; ++i) {
        Press(arrows, upper);
        Release(arrows, upper);
    }
    EXPECT_EQ(field->Value(), 3);
    Press(arrows, lower);
    Release(arrows, lower);
    EXPECT_EQ(field->text(), QStringLiteral("2"));

    Press(arrows, lower);
    // Waits up to 50 x 100 ms while the lower arrow is held; the repeats must bring 2 down to the
    // minimum 0 before release.
    for (int wait = 0; wait < 50 && field->Value() > 0; ++wait)
        QTest::qWait(100);
    Release(arrows, lower);
    EXPECT_EQ(field->Value(), 0) << "a held arrow repeats";
    EXPECT_EQ(field->text(), QStringLiteral("0"));
}

TEST(UpDownEdit, ArrowsFollowReadOnlyAndEnabled)
{
    // The arrows are enabled only while the field is both enabled and editable.
    TUpDownEdit edit;
    EXPECT_TRUE(edit.UpDown()->isEnabled());
    edit.setReadOnly(true);
    EXPECT_FALSE(edit.UpDown()->isEnabled());
    edit.setEnabled(false);
    edit.setReadOnly(false);
    EXPECT_FALSE(edit.UpDown()->isEnabled());
    edit.setEnabled(true);
    EXPECT_TRUE(edit.UpDown()->isEnabled());
}

} // namespace
