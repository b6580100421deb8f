/*
 * Each call appends to one byte buffer and returns the builder, so a stream is written as a chain
 * in file order. Every typed value puts its tag byte from the enum in front of the value, and
 * every multi-byte number goes through Le, lowest byte first. Strings carry either a one-byte
 * length or a four-byte count. Resource wraps a finished stream by building a separate header and
 * putting it in front, and Data hands back the bytes.
 */
#pragma once
// Writes small binary form streams for the reader's tests, byte by byte, so
// each test shows exactly what the file holds.

#include <QByteArray>
#include <QString>

#include <cstring>

class FormBuilder {
public:
    // The tags count up from vaNull as 0, so their order decides each byte written, and inserting
    // one would shift every later tag.
    enum : quint8 {
        vaNull, vaList, vaInt8, vaInt16, vaInt32, vaExtended, vaString, vaIdent, vaFalse, vaTrue,
        vaBinary, vaSet, vaLString, vaNil, vaCollection, vaSingle, vaCurrency, vaDate, vaWString,
        vaInt64, vaUTF8String, vaDouble
    };

    FormBuilder &Raw(const QByteArray &bytes) { FData += bytes; return *this; }
    FormBuilder &Byte(quint8 b) { FData += char(b); return *this; }
    // Writes the lowest SIZE bytes of VALUE, lowest first: Le(0x1030, 2) gives 0x30 and then 0x10.
    FormBuilder &Le(quint64 value, int size)
    {
        for (int i = 0; i < size; ++i)
            Byte(quint8(value >> (8 * i)));
        return *this;
    }
    // The length is a single byte, so the text must be at most 255 bytes long.
    FormBuilder &Short(const QByteArray &text) { return Byte(quint8(text.size())).Raw(text); }
    FormBuilder &Signature() { return Raw("TPF0"); }
    // An object header: optional prefix flags, class and object name.
    FormBuilder &Object(const QByteArray &className, const QByteArray &name) { return Short(className).Short(name); }
    FormBuilder &End() { return Byte(0); }
    FormBuilder &Prop(const QByteArray &name) { return Short(name); }

    // Negative values go out in two's complement, so Int16(-2) writes the vaInt16 tag, then 0xFE
    // and 0xFF.
    FormBuilder &Int8(qint8 v) { return Byte(vaInt8).Le(quint8(v), 1); }
    FormBuilder &Int16(qint16 v) { return Byte(vaInt16).Le(quint16(v), 2); }
    FormBuilder &Int32(qint32 v) { return Byte(vaInt32).Le(quint32(v), 4); }
    FormBuilder &Int64(qint64 v) { return Byte(vaInt64).Le(quint64(v), 8); }
    FormBuilder &Ident(const QByteArray &name) { return Byte(vaIdent).Short(name); }
    FormBuilder &String(const QByteArray &text) { return Byte(vaString).Short(text); }
    FormBuilder &LString(const QByteArray &text) { return Byte(vaLString).Le(quint32(text.size()), 4).Raw(text); }
    FormBuilder &Utf8(const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        return Byte(vaUTF8String).Le(quint32(bytes.size()), 4).Raw(bytes);
    }
    FormBuilder &Wide(const QString &text)
    {
        // The count is in UTF-16 code units, not bytes, and each unit takes two bytes.
        Byte(vaWString).Le(quint32(text.size()), 4);
        for (QChar c : text)
            Le(c.unicode(), 2);
        return *this;
    }
    FormBuilder &Binary(const QByteArray &bytes) { return Byte(vaBinary).Le(quint32(bytes.size()), 4).Raw(bytes); }
    // memcpy copies the float's bit pattern into an integer, so Le writes those bytes without
    // converting the value.
    FormBuilder &Single(float v) { quint32 bits; std::memcpy(&bits, &v, 4); return Byte(vaSingle).Le(bits, 4); }
    FormBuilder &Double(double v) { quint64 bits; std::memcpy(&bits, &v, 8); return Byte(vaDouble).Le(bits, 8); }
    FormBuilder &Date(double v) { quint64 bits; std::memcpy(&bits, &v, 8); return Byte(vaDate).Le(bits, 8); }
    // The caller passes the value already scaled to an integer.
    FormBuilder &Currency(qint64 scaled) { return Byte(vaCurrency).Le(quint64(scaled), 8); }
    FormBuilder &Extended(quint64 mantissa, quint16 signExponent)
    {
        // Ten bytes follow the tag: the eight-byte mantissa, then two bytes of sign and exponent.
        return Byte(vaExtended).Le(mantissa, 8).Le(signExponent, 2);
    }

    // The resource header in front of the stream, as a binary form file carries it.
    static QByteArray Resource(const QByteArray &stream, const QByteArray &name = "TFORM1")
    {
        FormBuilder header;
        // The last field holds the stream's size, so the stream must be complete before the header
        // is built; a zero byte ends the name.
        header.Byte(0xFF).Le(10, 2).Raw(name).Byte(0).Le(0x1030, 2).Le(quint32(stream.size()), 4);
        return header.Data() + stream;
    }

    // The reference stays valid only while the builder lives and nothing more is appended.
    const QByteArray &Data() const { return FData; }

private:
    QByteArray FData;
};
