/*
 * Builds and parses the private block record. Encode writes the flag byte, each UTF-16 unit with
 * the low byte first, then two zero bytes. Decode checks the size and flag, collects units up to
 * the first zero unit, and only then sets Block and Text. The two clipboard helpers keep the
 * record under MimeType() in a QMimeData.
 */
#include "BlockClipboard.h"

#include <QMimeData>
#include <QtEndian>

namespace BlockClipboard {

QString MimeType()
{
    return QStringLiteral("application/x-formatedit-block-type");
}

QByteArray Encode(bool Block, const QString &Text)
{
    QByteArray data;
    // Two bytes per unit, plus one flag byte and two terminator bytes.
    data.reserve(2 * Text.size() + 3);
    data.append(char(Block ? 1 : 0));
    for (QChar c : Text) {
        const quint16 unit = c.unicode();
        data.append(char(unit & 0xFF));
        data.append(char(unit >> 8));
    }
    data.append(2, '\0');
    return data;
}

bool Decode(const QByteArray &Data, bool &Block, QString &Text)
{
    // A record from another program or an older copy may be cut short or
    // malformed; only a whole record counts.
    if (Data.size() < 3 || Data.size() % 2 == 0)
        return false;
    const quint8 flag = quint8(Data[0]);
    if (flag > 1)
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(Data.constData());
    const qsizetype units = (Data.size() - 1) / 2;
    QString text;
    // The count includes the terminator, which is not appended to the text.
    text.reserve(units - 1);
    for (qsizetype i = 0; i < units; ++i) {
        const quint16 unit = qFromLittleEndian<quint16>(bytes + 1 + 2 * i);
        // The first zero unit ends the text; any bytes after it are ignored.
        if (unit == 0) {
            Block = flag == 1;
            Text = text;
            return true;
        }
        text.append(QChar(unit));
    }
    // No zero unit was found, so the outputs are left untouched.
    return false;
}

void SetClipboardBlock(QMimeData &Mime, bool Block, const QString &Text)
{
    Mime.setData(MimeType(), Encode(Block, Text));
}

bool GetClipboardBlock(const QMimeData *Mime, bool &Block, QString &Text)
{
    if (!Mime || !Mime->hasFormat(MimeType()))
        return false;
    return Decode(Mime->data(MimeType()), Block, Text);
}

} // namespace BlockClipboard
