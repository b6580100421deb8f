#pragma once
// Opening a form file: a form stored as a binary resource (first byte 0xFF)
// is converted to its text description; anything else is left to the
// caller, who reads it as text through the editor's line store.

#include "FileError.h"

#include <QString>

enum class TFormLoadStatus {
    NotBinary, // empty, or the first byte is not 0xFF: read the file as text
    Loaded,    // text holds the converted form
    Failed,    // error holds why: the file error, the size limit or where the form is damaged
};

struct TFormLoad {
    TFormLoadStatus status = TFormLoadStatus::NotBinary;
    QString text;
    TFileError error;
};

// Binary forms beyond this size are refused rather than read into memory.
inline constexpr qint64 MaxBinaryFormSize = 256 * 1024 * 1024;

// Reads FILENAME and, when it is a binary form, converts it. The caller loads
// TEXT into the editor on Loaded, reads the file as text on NotBinary and
// reports ERROR (the page stays empty) on Failed.
TFormLoad LoadFormFile(const QString &fileName);
