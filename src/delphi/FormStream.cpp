/*
 * Implements bounds-checked little-endian reads over a byte view. Every read goes through Take,
 * which rejects a negative or too large count before slicing. Every failure throws a TFormError
 * carrying the absolute offset FBase plus FPos. The views it returns point into the caller's data
 * and advance FPos past what they cover.
 */
#include "FormStream.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

TFormError::TFormError(qint64 offset, const QString &problem)
    : std::runtime_error(problem.toStdString()), FOffset(offset), FProblem(problem)
{
}

// Formats the one-line message that Convert passes on as the error text.
QString TFormError::Message() const
{
    return QStringLiteral("damaged form at offset %1: %2").arg(FOffset).arg(FProblem);
}

TFormStream::TFormStream(QByteArrayView data, qint64 base) : FData(data), FBase(base) {}

void TFormStream::Fail(const QString &problem) const
{
    throw TFormError(Offset(), problem);
}

void TFormStream::FailAt(qint64 offset, const QString &problem) const
{
    throw TFormError(offset, problem);
}

// FPos moves only after both checks pass, so a failure reports the offset where the item starts.
QByteArrayView TFormStream::Take(qint64 count, const char *what)
{
    if (count < 0)
        Fail(QStringLiteral("negative length %1 of %2").arg(count).arg(QLatin1String(what)));
    if (count > Remaining())
        Fail(QStringLiteral("%1 needs %2 bytes, only %3 left")
                 .arg(QLatin1String(what)).arg(count).arg(Remaining()));
    const QByteArrayView bytes = FData.sliced(FPos, count);
    FPos += count;
    return bytes;
}

// Does not move the position, but throws at the end of data just as a read would.
quint8 TFormStream::PeekByte() const
{
    if (Remaining() < 1)
        Fail(QStringLiteral("unexpected end of data"));
    return quint8(FData[FPos]);
}

quint8 TFormStream::ReadByte()
{
    return quint8(Take(1, "a byte")[0]);
}

qint8 TFormStream::ReadInt8()
{
    // Reinterprets the byte as signed, so 0xFF gives -1.
    return qint8(ReadByte());
}

qint16 TFormStream::ReadInt16()
{
    return qFromLittleEndian<qint16>(Take(2, "a 16-bit integer").data());
}

qint32 TFormStream::ReadInt32()
{
    return qFromLittleEndian<qint32>(Take(4, "a 32-bit integer").data());
}

qint64 TFormStream::ReadInt64()
{
    return qFromLittleEndian<qint64>(Take(8, "a 64-bit integer").data());
}

float TFormStream::ReadSingle()
{
    // The bits are copied into the float with memcpy instead of a pointer cast, which reinterprets
    // them as IEEE single precision.
    const quint32 bits = qFromLittleEndian<quint32>(Take(4, "a single float").data());
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double TFormStream::ReadDouble()
{
    const quint64 bits = qFromLittleEndian<quint64>(Take(8, "a double float").data());
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

long double TFormStream::ReadExtended()
{
    const char *bytes = Take(10, "an extended float").data();
    const quint64 mantissa = qFromLittleEndian<quint64>(bytes);
    const quint16 signExponent = qFromLittleEndian<quint16>(bytes + 8);
    // The low 15 bits are the biased exponent and the top bit is the sign.
    const int exponent = signExponent & 0x7FFF;
    const bool negative = (signExponent & 0x8000) != 0;
    long double value;
    // An all-ones exponent means infinity when the bits below the explicit integer bit are zero,
    // and NaN otherwise. Any other value is mantissa times 2^(exponent−16383−63), with exponent 0
    // taken as 1. For example, 1.0 stores mantissa 2^63 and exponent 16383, which gives 2^63·2^−63
    // = 1.
    if (exponent == 0x7FFF)
        value = (mantissa << 1) == 0 ? HUGE_VALL : NAN;
    else // the integer bit is explicit, so denormals need no special case
        value = std::ldexp(static_cast<long double>(mantissa), (exponent == 0 ? 1 : exponent) - 16383 - 63);
    return negative ? -value : value;
}

QByteArrayView TFormStream::ReadBytes(qint64 count, const char *what)
{
    return Take(count, what);
}

QByteArrayView TFormStream::ReadShortBytes(const char *what)
{
    // The length byte is unsigned, so a short string holds 0 to 255 bytes.
    const qint64 length = ReadByte();
    return Take(length, what);
}
