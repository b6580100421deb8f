/*
 * Reads a file in fixed blocks and feeds them to a TTextDecoder that writes lines into the store.
 * When the decoder stops and reports no missing converter, the reader starts again from byte 0
 * with the rule that Retry returns. Each failure sets FError and returns false.
 */
#include "TextFileReader.h"

#include "TextDecoder.h"
#include "TextEncoding.h"

#include <QFile>

#include <vector>

bool TTextFileReader::Read(const QString &FileName, const TReadEncoding &Rule, qint64 MaxSize, TLineStore &Store)
{
    FError = {};
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        FError = TFileError::System(TFileError::Open, FileName, file.errorString());
        return false;
    }
    // The size at open is checked first; the running total below catches a file that grows during
    // the read.
    if (file.size() > MaxSize) {
        FError = FileTooLarge(FileName, file.size(), MaxSize);
        return false;
    }
    std::vector<char> block(static_cast<size_t>(FBlockSize));
    TReadEncoding rule = Rule;
    for (;;) {
        // Each pass starts from an empty store, because lines handed on by a stopped decoder are
        // to be thrown away.
        Store.Clear();
        TTextDecoder decoder(Store, rule);
        qint64 total = 0;
        bool going = true;
        while (going) {
            const qint64 got = file.read(block.data(), qint64(block.size()));
            if (got < 0) {
                FError = TFileError::System(TFileError::Read, FileName, file.errorString());
                return false;
            }
            // A read of 0 bytes ends the pass, so a file that shrank simply ends early.
            if (got == 0)
                break;
            // The file grew while it was read.
            if ((total += got) > MaxSize) {
                FError = FileTooLarge(FileName, total, MaxSize);
                return false;
            }
            going = decoder.Feed(QByteArrayView(block.data(), got));
        }
        // Finish runs only when no Feed stopped the decoder.
        if (going && decoder.Finish()) {
            FResult = decoder.Result();
            Store.ReleaseSpare();
            return true;
        }
        // A missing converter ends the read; the encoding it names comes from the decoder's
        // Result.
        if (decoder.NoConverter()) {
            FError = TFileError::OfEncoding(TFileError::NoConverter,
                                            TextEncoding::Name(decoder.Result().Format.Encoding), FileName);
            return false;
        }
        // Any other stop rewinds the file and runs another pass, this time forced into the
        // fallback code page.
        rule = decoder.Retry();
        if (!file.seek(0)) {
            FError = TFileError::System(TFileError::Read, FileName, file.errorString());
            return false;
        }
    }
}

TFileError FileTooLarge(const QString &Path, qint64 Size, qint64 MaxSize)
{
    TFileError error;
    error.Kind = TFileError::TooLarge;
    error.Path = Path;
    error.Size = Size;
    error.Limit = MaxSize;
    return error;
}
