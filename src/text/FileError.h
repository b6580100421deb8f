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
        Unencodable, // Line holds Char, which Encoding cannot store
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
    qint64 Offset = 0; // FormDamaged: the first byte that cannot be read
    int Line = 0;      // Unencodable: counted from 1
    char32_t Char = 0; // Unencodable
    QString Encoding;  // Unencodable: the encoding's name

    // One English line naming the file, where there is one, and the reason;
    // empty for None.
    QString Text() const;
};
