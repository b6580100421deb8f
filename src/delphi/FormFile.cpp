/*
 * Opens a form file and decides by its first byte whether it is a binary form, then converts it
 * with TFormReader or says why it could not. LoadFormFile checks these in order, and the first one
 * that fails ends the load: the file opens, its first byte is 0xFF, its size is within
 * MaxBinaryFormSize, it reads fully, and the conversion succeeds. Failure and FileFailure build
 * the Failed result; FileFailure also adds the device's error text.
 */
#include "FormFile.h"

#include "FormReader.h"

#include <QFile>

namespace {

TFormLoad Failure(TFileError::TKind kind, const QString &fileName)
{
    TFormLoad result;
    result.status = TFormLoadStatus::Failed;
    result.error.Kind = kind;
    result.error.Path = fileName;
    return result;
}

TFormLoad FileFailure(TFileError::TKind kind, const QFile &file)
{
    TFormLoad result = Failure(kind, file.fileName());
    result.error.Reason = file.errorString();
    return result;
}

} // namespace

TFormLoad LoadFormFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return FileFailure(TFileError::Open, file);
    // An empty file fails getChar. Like a first byte other than 0xFF, it returns the default
    // NotBinary result, so the caller reads it as text.
    char first = 0;
    if (!file.getChar(&first) || quint8(first) != 0xFF)
        return {};
    // The size limit is applied only after the 0xFF test, so a large text file is never refused
    // here.
    if (file.size() > MaxBinaryFormSize) {
        TFormLoad result = Failure(TFileError::FormTooLarge, fileName);
        result.error.Size = file.size();
        result.error.Limit = MaxBinaryFormSize;
        return result;
    }
    // Rewinds because getChar consumed the 0xFF, and ResourceToText expects the resource header
    // from the first byte on.
    file.seek(0);
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return FileFailure(TFileError::Read, file);
    TFormText converted = TFormReader::ResourceToText(data);
    if (!converted.ok) {
        // The reader's own line names the damage for the companion; a window
        // tells the user where the form breaks off.
        TFormLoad result = Failure(TFileError::FormDamaged, fileName);
        result.error.Offset = converted.errorOffset;
        result.error.Reason = converted.error;
        return result;
    }
    TFormLoad result;
    result.status = TFormLoadStatus::Loaded;
    result.text = std::move(converted.text);
    return result;
}
