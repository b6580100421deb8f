#pragma once
// Reads a text file into lines block by block: each block is decoded and
// split as it arrives, so the file is never held whole beside its lines. A
// file found not to be UTF-8 part of the way through is read once more from
// its start in the fallback code page. The file is read, never mapped: a file
// that shrinks or grows while it is read gives the lines read, never a crash.

#include "FileError.h"
#include "LineStore.h"
#include "TextFormat.h"

#include <QString>

class TTextFileReader {
public:
    // Blocks of BLOCKSIZE bytes; tests use small ones to cut lines anywhere.
    explicit TTextFileReader(qsizetype BlockSize = 256 * 1024) : FBlockSize(BlockSize) {}

    // Replaces STORE's lines with those of FILENAME read by RULE. False, with
    // Error() set and STORE's content unspecified, when the file cannot
    // be opened or read, holds more than MAXSIZE bytes, or needs a code page
    // the platform cannot convert.
    bool Read(const QString &FileName, const TReadEncoding &Rule, qint64 MaxSize, TLineStore &Store);
    // What the last successful Read found.
    const TDecodeResult &Result() const { return FResult; }
    const TFileError &Error() const { return FError; }

private:
    qsizetype FBlockSize;
    TDecodeResult FResult;
    TFileError FError;
};

// The error for a file of SIZE bytes, beyond the MAXSIZE an editor takes.
TFileError FileTooLarge(const QString &Path, qint64 Size, qint64 MaxSize);
