#pragma once
// The editor's private clipboard record, which tells a paste whether the
// copied text was a block (rectangle) or a stream. It travels beside the
// plain text in the same QMimeData, so other programs see ordinary text.
//
// Layout: byte 0 the block flag (0 or 1), then the text in UTF-16
// little-endian, then a 16-bit zero: 2 * length + 3 bytes.

#include <QByteArray>
#include <QString>

class QMimeData;

namespace BlockClipboard {

// The MIME type of the record ("FormatEdit Block Type").
QString MimeType();

QByteArray Encode(bool Block, const QString &Text);
// False, leaving Block and Text alone, when Data is no valid record: shorter
// than 3 bytes, of even size (no whole UTF-16 text), a flag other than 0 or
// 1, or no terminating zero. Never reads past Data.
bool Decode(const QByteArray &Data, bool &Block, QString &Text);

// Adds the record to Mime beside whatever it already holds.
void SetClipboardBlock(QMimeData &Mime, bool Block, const QString &Text);
// False when Mime is null or holds no valid record.
bool GetClipboardBlock(const QMimeData *Mime, bool &Block, QString &Text);

} // namespace BlockClipboard
