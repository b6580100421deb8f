#pragma once
// A bounds-checked reader over the bytes of a binary form. Every read is
// checked against the data before it happens; a read that would leave the
// data throws TFormError naming the offset, so a damaged or hostile file can
// never make the form reader look outside its buffer.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <stdexcept>

// A damaged form: what was wrong and where (offset from the start of the file).
class TFormError : public std::runtime_error {
public:
    TFormError(qint64 offset, const QString &problem);
    qint64 Offset() const { return FOffset; }
    QString Problem() const { return FProblem; }
    // One line for the user: "damaged form at offset N: PROBLEM".
    QString Message() const;

private:
    qint64 FOffset;
    QString FProblem;
};

class TFormStream {
public:
    // DATA must outlive the stream; BASE is the file offset of its first byte.
    explicit TFormStream(QByteArrayView data, qint64 base = 0);

    qint64 Offset() const { return FBase + FPos; }
    qint64 Remaining() const { return FData.size() - FPos; }

    quint8 PeekByte() const;
    quint8 ReadByte();
    qint8 ReadInt8();
    qint16 ReadInt16();
    qint32 ReadInt32();
    qint64 ReadInt64();
    float ReadSingle();
    double ReadDouble();
    // The 10-byte x87 extended-precision float, little-endian.
    long double ReadExtended();
    // COUNT bytes, after checking that COUNT is not negative and that the
    // data holds them; WHAT names the item for the message.
    QByteArrayView ReadBytes(qint64 count, const char *what);
    // A short string: one length byte, then that many bytes.
    QByteArrayView ReadShortBytes(const char *what);

    [[noreturn]] void Fail(const QString &problem) const;
    [[noreturn]] void FailAt(qint64 offset, const QString &problem) const;

private:
    QByteArrayView Take(qint64 count, const char *what);

    QByteArrayView FData;
    qint64 FBase;
    qint64 FPos = 0;
};
