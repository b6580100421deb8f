#include "FileBlocks.h"

#include "EditList.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

// The buffer holds a "\n" before the bytes of a block and one readable
// byte after them.
constexpr qsizetype kFront = 1;
constexpr qsizetype kPad = 1;

} // namespace

TFileBlocks::TFileBlocks(int Fd, qint64 Size, QByteArray &Buffer, qsizetype BlockSize, TGrowth Growth)
    : FFd(Fd), FSize(Size), FBuffer(Buffer), FBlockSize(std::max<qsizetype>(BlockSize, 2)), FGrowth(std::move(Growth))
{
}

void TFileBlocks::Rewind()
{
    FError = lseek(FFd, 0, SEEK_SET) < 0 ? errno : 0;
    FBegin = FEnd = FScanned = 0;
    FRead = 0;
    FAtEnd = false;
    FDone = FError != 0;
    FFirst = true;
    FUnit = 1;
}

void TFileBlocks::Reserve(qsizetype Bytes)
{
    if (FBuffer.size() >= Bytes)
        return;
    // Geometric growth, so that a very long line is copied a few times only.
    const qsizetype size = std::max(Bytes, FBuffer.size() + FBuffer.size() / 2);
    if (FGrowth)
        FGrowth(size);
    // Exactly as much as asked for, so that the budget counts what is held.
    FBuffer.reserve(size);
    FBuffer.resize(size);
}

bool TFileBlocks::ReadMore()
{
    // The buffer grows only when it is full without a whole line in it.
    if (FBuffer.size() - kPad - FEnd <= 0)
        Reserve(FEnd + FBlockSize + kPad);
    const qsizetype want = std::min(FBlockSize, FBuffer.size() - kPad - FEnd);
    char *const data = FBuffer.data();
    ssize_t got;
    do {
        got = read(FFd, data + FEnd, size_t(want));
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        FError = errno;
        return false;
    }
    const bool first = FRead == 0;
    FEnd += got;
    FRead += got;
    if (FRead > TEditList::MaxFileSize) {
        FError = EFBIG;
        return false;
    }
    // A regular file reads short only at its end; a size of 0 may be a
    // kernel file, read until a read gives nothing.
    FAtEnd = got == 0 || (FSize > 0 && got < want && FRead >= FSize);
    data[FEnd] = '\0';
    if (first && FEnd - FBegin >= 2 && FSize % 2 == 0) {
        const bool le = data[FBegin] == '\xFF' && data[FBegin + 1] == '\xFE';
        const bool be = data[FBegin] == '\xFE' && data[FBegin + 1] == '\xFF';
        FUnit = le || be ? 2 : 1;
        FBigEndian = be;
    }
    return true;
}

qsizetype TFileBlocks::LastLineEnd()
{
    const uchar *data = reinterpret_cast<const uchar *>(FBuffer.constData());
    // The bytes before FScanned hold no break (but a CR that waited).
    const qsizetype wholeEnd = FBegin + (FEnd - FBegin) / FUnit * FUnit;
    const qsizetype stop = std::max(FBegin, FScanned);
    for (qsizetype at = wholeEnd - FUnit; at >= stop; at -= FUnit) {
        const uchar c = FUnit == 1 ? data[at] : FBigEndian ? data[at + 1] : data[at];
        const bool narrow = FUnit == 1 || data[FBigEndian ? at : at + 1] == 0;
        if (!narrow || (c != '\n' && c != '\r'))
            continue;
        // A CR that ends the bytes read may yet be followed by an LF.
        if (c == '\r' && at + FUnit == wholeEnd)
            continue;
        return at + FUnit;
    }
    FScanned = std::max(FBegin, wholeEnd - FUnit);
    return -1;
}

bool TFileBlocks::Next(TFileBlock &Block)
{
    if (FDone)
        return false;
    if (FFirst) {
        Reserve(kFront + FBlockSize + kPad);
        FBegin = FEnd = kFront;
    } else {
        // The cut-off line moves to the front.
        char *data = FBuffer.data();
        memmove(data + kFront, data + FBegin, size_t(FEnd - FBegin));
        FEnd = kFront + (FEnd - FBegin);
        FBegin = kFront;
        data[FEnd] = '\0';
    }
    FScanned = 0;
    FBuffer.data()[kFront - 1] = '\n';
    const auto fail = [this] {
        FDone = true;
        return false;
    };
    if (!FAtEnd && !ReadMore())
        return fail();
    qsizetype end = FAtEnd ? FEnd : LastLineEnd();
    while (end < 0) {
        if (!ReadMore())
            return fail();
        end = FAtEnd ? FEnd : LastLineEnd();
    }
    // A block that ends where the bytes end is the last one only if the
    // file has nothing more.
    if (end == FEnd && !FAtEnd && !ReadMore())
        return fail();
    const uchar *data = reinterpret_cast<const uchar *>(FBuffer.constData());
    Block = {data + FBegin, end - FBegin, FFirst, FAtEnd && end == FEnd};
    FFirst = false;
    FBegin = end;
    FDone = Block.Last;
    return true;
}
