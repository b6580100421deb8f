#pragma once
// How a text file was stored on disk, recorded at load and used at save so
// that a file opened and saved without an edit comes back byte-identical.

#include <QtGlobal>

enum class TTextEncoding : quint8 { Utf8, Utf16LE, Utf16BE, Windows1252 };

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
