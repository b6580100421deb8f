/*
 * Converts a binary form into its text form by recursive descent over a TFormStream. Convert skips
 * the resource header when asked, checks the "TPF0" signature, then ConvertObject walks one
 * object: its property list, then its child objects. ConvertValue sends each value by its type
 * byte to a converter, and every converter appends output through Write, which bounds the text
 * length. FNesting sets the indentation. FDepth is raised by Enter and lowered by Leave around
 * objects, lists, collections and collection items, and it bounds recursion. Any damage is a
 * TFormError thrown by the stream, Enter or Write, which Convert turns into the error line and
 * offset.
 */
#include "FormReader.h"

#include "FormFloat.h"

#include <QStringDecoder>

namespace {

// The value types of the binary form format.
enum : quint8 {
    // The enumerators count up from 0 in this order, and each number is matched against a type
    // byte in the data, so inserting or reordering one would misread every later type.
    vaNull, vaList, vaInt8, vaInt16, vaInt32, vaExtended, vaString, vaIdent, vaFalse, vaTrue,
    vaBinary, vaSet, vaLString, vaNil, vaCollection, vaSingle, vaCurrency, vaDate, vaWString,
    vaInt64, vaUTF8String, vaDouble
};

// Filer flags in the low half of an object's prefix byte.
constexpr quint8 ffInherited = 1;
// Flag 2 means a child position follows the prefix byte.
constexpr quint8 ffChildPos = 2;
constexpr quint8 ffInline = 4;

// The longest quoted run on one output line before a string is split with " +".
constexpr int StringLineLength = 64;
// A binary value is written 32 bytes, that is 64 hex digits, per line.
constexpr int BinaryBytesPerLine = 32;
// The type word that SkipResourceHeader requires right after the leading 0xFF.
constexpr quint16 ResourceTypeRcData = 10;

// Windows-1252 for the bytes 0x80..0x9F; its five unassigned bytes keep their
// value, so every byte stays distinguishable.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Maps each byte to exactly one UTF-16 unit, so the text has the length of the input. Bytes
// 0x80..0x9F go through Cp1252High, and every other byte keeps its value, so 0xE9 becomes U+00E9.
QString FromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = quint8(bytes[i]);
        text[i] = QChar(b >= 0x80 && b <= 0x9F ? Cp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

// Names and 8-bit strings: UTF-8 when they are valid UTF-8 (newer tools
// write them so), else the 8-bit code page of older ones.
QString DecodeEightBit(QByteArrayView bytes)
{
    // Stateless, so each call decodes the whole view on its own and hasError reflects only these
    // bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    // Code-page text that happens to be valid UTF-8 is read as UTF-8. Pure ASCII decodes the same
    // either way.
    return utf8.hasError() ? FromWindows1252(bytes) : text;
}

// Each pair of bytes becomes one unit, low byte first, so 0x41 0x00 gives 'A'. An odd final byte
// is dropped because the size is halved with truncation.
QString FromUtf16Le(QByteArrayView bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(quint8(bytes[2 * i]) | quint8(bytes[2 * i + 1]) << 8));
    return text;
}

} // namespace

TFormText TFormReader::ResourceToText(QByteArrayView data)
{
    TFormStream stream(data);
    return Convert(stream, true);
}

TFormText TFormReader::StreamToText(QByteArrayView data, qint64 base)
{
    TFormStream stream(data, base);
    return Convert(stream, false);
}

// The text is moved into the result only after the whole object has been converted. A failed
// conversion therefore returns empty text with ok false, and the partial output is discarded along
// with the reader.
TFormText TFormReader::Convert(TFormStream &stream, bool withHeader)
{
    TFormText result;
    try {
        TFormReader reader(stream);
        if (withHeader)
            reader.SkipResourceHeader();
        reader.ReadSignature();
        reader.ConvertObject();
        result.ok = true;
        result.text = std::move(reader.FText);
    } catch (const TFormError &error) {
        result.error = error.Message();
        result.errorOffset = error.Offset();
    }
    return result;
}

TFormReader::TFormReader(TFormStream &stream) : FStream(stream) {}

// The header's size field is not trusted: the stream's own structure says
// where the form ends, so a wrong size neither cuts a form short nor runs
// past it.
void TFormReader::SkipResourceHeader()
{
    // The header must start with 0xFF and then type 10 as a little-endian 16-bit word. Anything
    // else is reported at offset 0.
    if (FStream.ReadByte() != 0xFF || quint16(FStream.ReadInt16()) != ResourceTypeRcData)
        FStream.FailAt(0, QStringLiteral("no form resource header"));
    // Skips the name as bytes up to a zero byte. If the zero is missing, ReadByte reaches the end
    // of data and throws.
    while (FStream.ReadByte() != 0) {
    }
    FStream.ReadInt16(); // memory flags
    FStream.ReadInt32(); // stream size
}

void TFormReader::ReadSignature()
{
    const qint64 at = FStream.Offset();
    // Testing Remaining first gives the signature message instead of the generic length message
    // when fewer than four bytes are left.
    if (FStream.Remaining() < 4 || FStream.ReadBytes(4, "the signature") != QByteArrayView("TPF0"))
        FStream.FailAt(at, QStringLiteral("no form stream signature \"TPF0\""));
}

void TFormReader::Enter()
{
    // FDepth is raised before the test, so MaxNesting levels pass and the next one throws. The
    // reader is discarded on any throw, so the raised depth is never used again.
    if (++FDepth > MaxNesting)
        FStream.Fail(QStringLiteral("nesting deeper than %1 levels").arg(MaxNesting));
}

void TFormReader::Write(const QString &text)
{
    FText += text;
    // Checked after appending, so the text may pass MaxTextLength by one write just before the
    // throw.
    if (FText.size() > MaxTextLength)
        FStream.Fail(QStringLiteral("form text longer than %1 characters").arg(MaxTextLength));
}

void TFormReader::WriteIndent()
{
    // Writes two spaces per nesting level.
    Write(QString(2 * FNesting, QLatin1Char(' ')));
}

void TFormReader::NewLine()
{
    Write(QStringLiteral("\r\n"));
    WriteIndent();
}

QString TFormReader::ReadName(const char *what)
{
    return DecodeEightBit(FStream.ReadShortBytes(what));
}

// Example: a form holding one button writes "object Form1: TForm1", then its properties indented
// by two spaces, then "  object Button1: TButton" with its own lines and "  end", and finally
// "end". A zero byte ends the property list and another zero byte ends the child list.
void TFormReader::ConvertObject()
{
    Enter();
    ConvertHeader();
    // Properties and children are written one level deeper than their header.
    ++FNesting;
    while (!EndOfList())
        ConvertProperty();
    ReadListEnd();
    while (!EndOfList())
        ConvertObject();
    ReadListEnd();
    --FNesting;
    WriteIndent();
    Write(QStringLiteral("end\r\n"));
    Leave();
}

void TFormReader::ConvertHeader()
{
    quint8 flags = 0;
    qint32 position = 0;
    // A prefix byte is recognised by a high nibble of 0xF. Any other byte is left in place to be
    // read as the class name's length byte, and no flags apply.
    if ((FStream.PeekByte() & 0xF0) == 0xF0) {
        flags = FStream.ReadByte() & 0x0F;
        // The child position sits between the prefix byte and the names.
        if (flags & ffChildPos)
            position = ReadChildPosition();
    }
    const QString className = ReadName("a class name");
    const QString objectName = ReadName("an object name");
    WriteIndent();
    // ffInherited wins when both ffInherited and ffInline are set.
    if (flags & ffInherited)
        Write(QStringLiteral("inherited "));
    else if (flags & ffInline)
        Write(QStringLiteral("inline "));
    else
        Write(QStringLiteral("object "));
    // An unnamed object is written with its class name only.
    if (!objectName.isEmpty())
        Write(objectName + QStringLiteral(": "));
    Write(className);
    if (flags & ffChildPos)
        Write(QStringLiteral(" [%1]").arg(position));
    Write(QStringLiteral("\r\n"));
}

qint32 TFormReader::ReadChildPosition()
{
    const qint64 at = FStream.Offset();
    // Only the three integer types are accepted, and the failure names the offset of the type
    // byte.
    switch (FStream.ReadByte()) {
    case vaInt8: return FStream.ReadInt8();
    case vaInt16: return FStream.ReadInt16();
    case vaInt32: return FStream.ReadInt32();
    default: FStream.FailAt(at, QStringLiteral("child position is not an integer"));
    }
}

void TFormReader::ConvertProperty()
{
    // Each property is one line: indent, name, " = ", value, CR LF. Lists, collections, long
    // strings and long binary values spread over further lines in between.
    const QString name = ReadName("a property name");
    WriteIndent();
    Write(name + QStringLiteral(" = "));
    ConvertValue();
    Write(QStringLiteral("\r\n"));
}

void TFormReader::ConvertValue()
{
    const qint64 at = FStream.Offset();
    // Peeked rather than read. The structured and numeric converters consume the type byte
    // themselves, and the other types read it just below.
    const quint8 type = FStream.PeekByte();
    switch (type) {
    case vaList: ConvertList(); return;
    case vaCollection: ConvertCollection(); return;
    case vaSet: ConvertSet(); return;
    case vaBinary: ConvertBinary(); return;
    case vaInt8: case vaInt16: case vaInt32: case vaInt64: ConvertInteger(type); return;
    case vaExtended: case vaDouble: case vaSingle: case vaCurrency: case vaDate: ConvertFloat(type); return;
    default: break;
    }
    FStream.ReadByte();
    switch (type) {
    case vaNull: Write(QStringLiteral("Null")); return;
    case vaFalse: Write(QStringLiteral("False")); return;
    case vaTrue: Write(QStringLiteral("True")); return;
    case vaNil: Write(QStringLiteral("nil")); return;
    case vaIdent: Write(ReadName("an identifier")); return;
    case vaString: WriteQuoted(DecodeEightBit(FStream.ReadShortBytes("a string"))); return;
    // The 32-bit length goes straight to ReadBytes, which rejects a negative or oversized length
    // before reading anything.
    case vaLString: WriteQuoted(DecodeEightBit(FStream.ReadBytes(FStream.ReadInt32(), "a long string"))); return;
    case vaUTF8String:
        WriteQuoted(QString::fromUtf8(FStream.ReadBytes(FStream.ReadInt32(), "a UTF-8 string")));
        return;
    case vaWString: {
        // A positive count is doubled into bytes, so 3 characters take 6. A negative count is
        // passed on as it is, so ReadBytes reports it as negative.
        const qint64 count = FStream.ReadInt32();
        WriteQuoted(FromUtf16Le(FStream.ReadBytes(count < 0 ? count : 2 * count, "a wide string")));
        return;
    }
    // Reported at the offset of the type byte, which has already been read.
    default: FStream.FailAt(at, QStringLiteral("unknown value type %1").arg(type));
    }
}

void TFormReader::ConvertInteger(quint8 type)
{
    // Consumes the type byte, which the caller has only peeked. ConvertCollectionItem relies on
    // this for the item index.
    FStream.ReadByte();
    switch (type) {
    case vaInt8: Write(QString::number(FStream.ReadInt8())); break;
    case vaInt16: Write(QString::number(FStream.ReadInt16())); break;
    case vaInt32: Write(QString::number(FStream.ReadInt32())); break;
    default: Write(QString::number(FStream.ReadInt64())); break;
    }
}

void TFormReader::ConvertFloat(quint8 type)
{
    FStream.ReadByte();
    switch (type) {
    // Extended and double values use the fixed form with 18 decimals and no suffix. Single,
    // currency and date values use the general form with the suffix s, c or d.
    case vaExtended: Write(FormatFixedFloat(FStream.ReadExtended())); break;
    case vaDouble: Write(FormatFixedFloat(FStream.ReadDouble())); break;
    case vaSingle: Write(FormatGeneralFloat(FStream.ReadSingle()) + QLatin1Char('s')); break;
    // The text form carries the currency's scaled 64-bit integer itself.
    case vaCurrency: Write(FormatGeneralFloat(FStream.ReadInt64()) + QLatin1Char('c')); break;
    // Reached only for vaDate, the last type that ConvertValue sends here.
    default: Write(FormatGeneralFloat(FStream.ReadDouble()) + QLatin1Char('d')); break;
    }
}

// Each element goes on its own line one level deeper. ")" follows the last element on the same
// line, and an empty list gives "()".
void TFormReader::ConvertList()
{
    FStream.ReadByte();
    Enter();
    Write(QStringLiteral("("));
    ++FNesting;
    while (!EndOfList()) {
        NewLine();
        ConvertValue();
    }
    ReadListEnd();
    --FNesting;
    Write(QStringLiteral(")"));
    Leave();
}

// Items are written one level deeper. ">" follows the last item's "end" directly, and an empty
// collection gives "<>".
void TFormReader::ConvertCollection()
{
    FStream.ReadByte();
    Enter();
    Write(QStringLiteral("<"));
    ++FNesting;
    while (!EndOfList())
        ConvertCollectionItem();
    ReadListEnd();
    --FNesting;
    Write(QStringLiteral(">"));
    Leave();
}

void TFormReader::ConvertCollectionItem()
{
    NewLine();
    Write(QStringLiteral("item"));
    // An optional integer before the item's property list is its index, written as "item [n]".
    const quint8 next = FStream.PeekByte();
    if (next == vaInt8 || next == vaInt16 || next == vaInt32) {
        Write(QStringLiteral(" ["));
        ConvertInteger(next);
        Write(QStringLiteral("]"));
    }
    Write(QStringLiteral("\r\n"));
    const qint64 at = FStream.Offset();
    // Each item must be a property list marked vaList; the failure names the offset of that type
    // byte.
    if (FStream.ReadByte() != vaList)
        FStream.FailAt(at, QStringLiteral("collection item is not a property list"));
    Enter();
    ++FNesting;
    while (!EndOfList())
        ConvertProperty();
    ReadListEnd();
    --FNesting;
    Leave();
    // "end" gets no line end, so the next item's NewLine or the closing ">" follows it.
    WriteIndent();
    Write(QStringLiteral("end"));
}

// The elements are short names, and an empty name ends the set. An empty set writes "[]".
void TFormReader::ConvertSet()
{
    FStream.ReadByte();
    Write(QStringLiteral("["));
    for (int i = 0;; ++i) {
        const QString element = ReadName("a set element");
        if (element.isEmpty())
            break;
        if (i > 0)
            Write(QStringLiteral(", "));
        Write(element);
    }
    Write(QStringLiteral("]"));
}

void TFormReader::ConvertBinary()
{
    FStream.ReadByte();
    // ReadBytes checks the length before any byte is formatted.
    qint64 count = FStream.ReadInt32();
    const QByteArrayView data = FStream.ReadBytes(count, "binary data");
    Write(QStringLiteral("{"));
    ++FNesting;
    // Fewer than 32 bytes stay on the property's line. From 32 bytes on, each 32-byte chunk starts
    // a new line: 40 bytes give 64 hex digits, then 16 on the next line, then "}".
    const bool multiLine = count >= BinaryBytesPerLine;
    for (qsizetype at = 0; at < data.size(); at += BinaryBytesPerLine) {
        if (multiLine)
            NewLine();
        const QByteArrayView chunk = data.sliced(at, qMin<qsizetype>(BinaryBytesPerLine, data.size() - at));
        Write(QString::fromLatin1(chunk.toByteArray().toHex().toUpper()));
    }
    --FNesting;
    Write(QStringLiteral("}"));
}

// Runs of printable ASCII are quoted, every other character becomes #nnn;
// a string longer than one line starts on a line of its own and is split
// with " +" every 64 characters.
void TFormReader::WriteQuoted(const QString &value)
{
    // Example: "It's" is written as 'It'#39's'. The apostrophe is not plain, so it becomes a code
    // between two quoted runs.
    const qsizetype length = value.size();
    if (length == 0) {
        Write(QStringLiteral("''"));
        return;
    }
    ++FNesting;
    // A string longer than 64 characters starts on its own line, indented one level deeper.
    if (length > StringLineLength)
        NewLine();
    // Plain means printable ASCII other than the apostrophe. Control characters and anything above
    // 127 also become #code.
    const auto plain = [](QChar c) { return c.unicode() >= u' ' && c != QLatin1Char('\'') && c.unicode() <= 127; };
    qsizetype i = 0;
    qsizetype lineStart = 0;
    while (i < length) {
        if (plain(value[i])) {
            const qsizetype runStart = i;
            do
                ++i;
            while (i < length && plain(value[i]) && i - lineStart < StringLineLength);
            Write(QLatin1Char('\'') + value.mid(runStart, i - runStart) + QLatin1Char('\''));
        } else {
            Write(QLatin1Char('#') + QString::number(value[i].unicode()));
            ++i;
        }
        // The line is split only after a whole run or code, and only when more of the string
        // follows, so no " +" trails the last piece.
        if (i - lineStart >= StringLineLength && i < length) {
            Write(QStringLiteral(" +"));
            NewLine();
            lineStart = i;
        }
    }
    --FNesting;
}
