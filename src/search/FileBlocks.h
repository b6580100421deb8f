#pragma once
// Reads an open file in blocks of whole lines, so that a large file is
// searched without holding all of it. A block ends after a line break; the
// part of a line that a read cuts off waits in the buffer for the next
// read, and a line longer than a block makes the buffer grow until it
// holds the line whole. A CR at the end of a read waits too: an LF may
// follow it. Files that start with a UTF-16 mark and have an even size are
// cut between two-byte units.

#include <QByteArray>

#include <functional>

struct TFileBlock {
    const uchar *Data = nullptr; // Data[-1] is readable: a "\n" unless First
    qsizetype Size = 0;          // Data[Size] is readable too
    bool First = false;          // starts the file
    bool Last = false;           // ends the file
};

class TFileBlocks {
public:
    // Called with the buffer's new size before it grows.
    using TGrowth = std::function<void(qsizetype Bytes)>;

    // FD must stay open while the object is used; SIZE is the file's size
    // when it was opened. BUFFER is the caller's, kept between files.
    TFileBlocks(int Fd, qint64 Size, QByteArray &Buffer, qsizetype BlockSize, TGrowth Growth);

    // The next block; false at the end of the file, or when a read failed
    // or the file grew past the largest one the editor loads (Error() then
    // holds the errno).
    bool Next(TFileBlock &Block);
    int Error() const { return FError; }
    // Whether the file is read as UTF-16 (known after the first block).
    bool Utf16() const { return FUnit == 2; }
    bool BigEndian() const { return FBigEndian; }
    // Starts again at the file's first byte.
    void Rewind();

private:
    // Reads once; false at the end of the file or on an error.
    bool ReadMore();
    // Where the last whole line in [FBegin, FEnd) ends, or -1.
    qsizetype LastLineEnd();
    void Reserve(qsizetype Bytes);

    int FFd;
    qint64 FSize;
    QByteArray &FBuffer;
    qsizetype FBlockSize;
    TGrowth FGrowth;
    int FUnit = 1;
    bool FBigEndian = false;
    qsizetype FBegin = 0; // the unsearched bytes in the buffer
    qsizetype FEnd = 0;
    qsizetype FScanned = 0; // [FBegin, FScanned) holds no line break
    qint64 FRead = 0; // bytes read from the file
    bool FAtEnd = false;
    bool FDone = false;
    bool FFirst = true;
    int FError = 0;
};
