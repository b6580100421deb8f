#include "FormFile.h"

#include "FormReader.h"

#include <QFile>

namespace {

TFormLoad Failure(const QString &error)
{
    TFormLoad result;
    result.status = TFormLoadStatus::Failed;
    result.error = error;
    return result;
}

} // namespace

TFormLoad LoadFormFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Failure(QStringLiteral("%1: %2").arg(fileName, file.errorString()));
    char first = 0;
    if (!file.getChar(&first) || quint8(first) != 0xFF)
        return {};
    if (file.size() > MaxBinaryFormSize)
        return Failure(QStringLiteral("%1: binary form larger than %2 bytes").arg(fileName).arg(MaxBinaryFormSize));
    file.seek(0);
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failure(QStringLiteral("%1: %2").arg(fileName, file.errorString()));
    TFormText converted = TFormReader::ResourceToText(data);
    if (!converted.ok)
        return Failure(QStringLiteral("%1: %2").arg(fileName, converted.error));
    TFormLoad result;
    result.status = TFormLoadStatus::Loaded;
    result.text = std::move(converted.text);
    return result;
}
