#pragma once
// Why reading or writing a text file failed, kept in parts, so that each
// caller words it in the language it speaks: the companion prints Text(),
// the windows word the same parts from their string table.

#include <QString>

struct TFileError {
    enum TKind : quint8 {
        None,
        Open,        // the file could not be opened
        Read,        // it opened, but reading it failed
        Write,       // writing, or putting the written copy in its place, failed
        TooLarge,    // larger than Limit bytes
        Unencodable, // Line and Column hold Char, which Encoding cannot store
        NoConverter, // the platform cannot convert the code page Encoding
        Invalid,     // the file is not valid Encoding from byte Offset on: it is
                     // not written back in Encoding, whose bytes would differ
        Stream,      // a stream that is no file could not be read or written
        FormTooLarge, // a binary form larger than Limit bytes, which is not read
        FormDamaged,  // a binary form that cannot be read from byte Offset on
    };
    TKind Kind = None;
    QString Path;      // the file, where there is one
    QString Reason;    // the system's words for Open, Read, Write and Stream; the form
                       // reader's for FormDamaged
    qint64 Size = 0;   // TooLarge, FormTooLarge: the size found
    qint64 Limit = 0;  // TooLarge, FormTooLarge: the largest size taken
    qint64 Offset = 0; // FormDamaged, Invalid: the first byte that cannot be read
    int Line = 0;      // Unencodable: counted from 1
    int Column = 0;    // Unencodable: counted from 1, in UTF-16 units
    char32_t Char = 0; // Unencodable
    QString Encoding;  // Unencodable, NoConverter, Invalid: the encoding's name

    // An error of KIND (Open, Read, Write, Stream) for PATH, in the system's
    // words REASON.
    static TFileError System(TKind Kind, const QString &Path, const QString &Reason);
    // An error of KIND (NoConverter, Invalid) about ENCODING for PATH; OFFSET
    // is the first bad byte of an Invalid file.
    static TFileError OfEncoding(TKind Kind, const QString &Encoding, const QString &Path = {}, qint64 Offset = 0);

    // One English line naming the file, where there is one, and the reason;
    // empty for None.
    QString Text() const;
};
