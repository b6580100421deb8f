/*
 * Checks the clipboard record that carries a block flag beside its text. Encode and Decode must
 * round-trip, and a malformed record must be rejected without touching the outputs. The record
 * must also sit in a QMimeData next to its plain text without replacing it.
 */
#include "BlockClipboard.h"

#include <QMimeData>
#include <gtest/gtest.h>

namespace {

TEST(BlockClipboardTest, RecordRoundTrips)
{
    const QString text = QStringLiteral("ab\r\n\u00E4\u20AC\r\n");
    const QByteArray data = BlockClipboard::Encode(true, text);
    // The record is one flag byte, two bytes per UTF-16 character with the low byte first, and a
    // two-byte zero terminator, so these 8 characters give 1 + 16 + 2 = 19 bytes.
    EXPECT_EQ(data.size(), 2 * text.size() + 3);
    EXPECT_EQ(data[0], 1);
    EXPECT_EQ(data[1], 'a');
    EXPECT_EQ(data[2], 0);
    bool block = false;
    QString back;
    ASSERT_TRUE(BlockClipboard::Decode(data, block, back));
    EXPECT_TRUE(block);
    EXPECT_EQ(back, text);
}

TEST(BlockClipboardTest, MalformedRecordsCountAsAbsent)
{
    const QByteArray good = BlockClipboard::Encode(false, QStringLiteral("xy"));
    // Encoding "xy" gives 7 bytes, so cutting one byte leaves an even size that splits a
    // character, and cutting two removes the terminator.
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("\x01", 1),
        QByteArray("\x01\x00", 2),
        good.left(good.size() - 1),               // even size: half a character
        good.left(good.size() - 2),               // no terminating zero
        QByteArray("\x02", 1) + good.mid(1),      // unknown flag
    };
    for (const QByteArray &data : cases) {
        SCOPED_TRACE(data.toHex().constData());
        // The outputs start at values a failed Decode must leave exactly as they were.
        bool block = true;
        QString text = QStringLiteral("kept");
        EXPECT_FALSE(BlockClipboard::Decode(data, block, text));
        EXPECT_TRUE(block);
        EXPECT_EQ(text, QStringLiteral("kept"));
    }
}

TEST(BlockClipboardTest, TextEndsAtTheFirstZero)
{
    QByteArray data = BlockClipboard::Encode(false, QStringLiteral("ab"));
    // The two zero bytes inserted right after the 'a' form a zero character, so Decode ends the
    // text there and drops the 'b' behind it.
    data.insert(3, QByteArray(2, '\0'));
    bool block = true;
    QString text;
    ASSERT_TRUE(BlockClipboard::Decode(data, block, text));
    EXPECT_FALSE(block);
    EXPECT_EQ(text, QStringLiteral("a"));
}

TEST(BlockClipboardTest, RidesBesideThePlainText)
{
    QMimeData mime;
    mime.setText(QStringLiteral("plain"));
    BlockClipboard::SetClipboardBlock(mime, true, QStringLiteral("a\r\n"));
    bool block = false;
    QString text;
    ASSERT_TRUE(BlockClipboard::GetClipboardBlock(&mime, block, text));
    EXPECT_TRUE(block);
    EXPECT_EQ(text, QStringLiteral("a\r\n"));
    EXPECT_EQ(mime.text(), QStringLiteral("plain"));
    // A null mime data pointer reads as no record.
    EXPECT_FALSE(BlockClipboard::GetClipboardBlock(nullptr, block, text));
}

} // namespace
