#pragma once
// How a text file was stored on disk, recorded at load and used at save so
// that a file opened and saved without an edit comes back byte-identical.

#include <QString>

#include <optional>

// Each value is the encoding's Windows code page number, which is also how
// settings store it.
enum class TTextEncoding : quint16 {
    Utf8 = 65001,
    Utf16LE = 1200,
    Utf16BE = 1201,
    Windows874 = 874,   // Thai
    ShiftJis = 932,     // Japanese, multi-byte
    Gbk = 936,          // Simplified Chinese, multi-byte
    Korean = 949,       // Unified Hangul, multi-byte
    Big5 = 950,         // Traditional Chinese, multi-byte
    Windows1250 = 1250, // Central European
    Windows1251 = 1251, // Cyrillic
    Windows1252 = 1252, // Western European
    Windows1253 = 1253, // Greek
    Windows1254 = 1254, // Turkish
    Windows1255 = 1255, // Hebrew
    Windows1256 = 1256, // Arabic
    Windows1257 = 1257, // Baltic
    Windows1258 = 1258, // Vietnamese
};

enum class TLineBreak : quint8 { CrLf, Lf, Cr };

struct TTextFileFormat {
    // New text is written as UTF-8 without a mark: the system code page here.
    TTextEncoding Encoding = TTextEncoding::Utf8;
    bool ByteOrderMark = false;
    // The break given to lines that did not come from the file.
    TLineBreak LineBreak = TLineBreak::CrLf;
    // Whether the last line is followed by a line break on disk.
    bool FinalLineBreak = true;
    // The file's lines did not all end alike; each keeps its own.
    bool MixedLineBreaks = false;
};

// How a file's bytes are read.
struct TReadEncoding {
    // A file without a mark that is not valid UTF-8 is read in this code page.
    TTextEncoding Fallback = TTextEncoding::Windows1252;
    // When set, the file is read in this encoding whatever it holds; only a
    // mark of this encoding counts as a mark.
    std::optional<TTextEncoding> Forced;
};

// What reading a file found.
struct TDecodeResult {
    TTextFileFormat Format;
    // The first byte (from 0) that the encoding cannot read, or that would
    // not be written back the same; -1 when the file reads back byte for byte.
    qint64 InvalidByte = -1;
    // Nothing could be read: the platform cannot convert the code page.
    bool NoConverter = false;
};
