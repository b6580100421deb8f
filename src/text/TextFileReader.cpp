#include "TextFileReader.h"

#include "TextDecoder.h"

#include <QFile>

#include <vector>

bool TTextFileReader::Read(const QString &FileName, const TReadEncoding &Rule, qint64 MaxSize, TLineStore &Store)
{
    FError.clear();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        FError = QStringLiteral("Cannot open \"%1\": %2").arg(FileName, file.errorString());
        return false;
    }
    if (file.size() > MaxSize) {
        FError = FileTooLargeMessage(file.size(), MaxSize);
        return false;
    }
    std::vector<char> block(static_cast<size_t>(FBlockSize));
    TReadEncoding rule = Rule;
    for (;;) {
        Store.Clear();
        TTextDecoder decoder(Store, rule);
        qint64 total = 0;
        bool going = true;
        while (going) {
            const qint64 got = file.read(block.data(), qint64(block.size()));
            if (got < 0) {
                FError = QStringLiteral("Cannot read \"%1\": %2").arg(FileName, file.errorString());
                return false;
            }
            if (got == 0)
                break;
            // The file grew while it was read.
            if ((total += got) > MaxSize) {
                FError = FileTooLargeMessage(total, MaxSize);
                return false;
            }
            going = decoder.Feed(QByteArrayView(block.data(), got));
        }
        if (going && decoder.Finish()) {
            FResult = decoder.Result();
            Store.ReleaseSpare();
            return true;
        }
        if (!decoder.Error().isEmpty()) {
            FError = decoder.Error();
            return false;
        }
        rule = decoder.Retry();
        if (!file.seek(0)) {
            FError = QStringLiteral("Cannot read \"%1\": %2").arg(FileName, file.errorString());
            return false;
        }
    }
}

QString FileTooLargeMessage(qint64 Size, qint64 MaxSize)
{
    return QStringLiteral("The file holds %1 bytes; files of more than %2 bytes cannot be edited.")
        .arg(Size)
        .arg(MaxSize);
}
