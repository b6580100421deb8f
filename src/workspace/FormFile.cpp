/*
 * Loads a form file and, when its first byte is 0xFF, converts the binary form into text with
 * TFormReader. Failures to open or read, an oversized file and a damaged form each come back as a
 * Failed result with a language-string message. A file that does not start with 0xFF gives a
 * default-built TFormLoad.
 */
#include "FormFile.h"

#include "FileErrorText.h"
#include "FormReader.h"
#include "LangStr.h"

#include <QFile>

namespace {

TFormLoad Failure(const QString &error)
{
    TFormLoad result;
    result.status = TFormLoadStatus::Failed;
    result.error = error;
    return result;
}

// The message is built from the error kind, the file's name and Qt's errorString.
TFormLoad FileFailure(TFileError::TKind kind, const QFile &file)
{
    TFileError error;
    error.Kind = kind;
    error.Path = file.fileName();
    error.Reason = file.errorString();
    return Failure(FileErrorText(error));
}

} // namespace

TFormLoad LoadFormFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return FileFailure(TFileError::Open, file);
    char first = 0;
    // An empty file also fails getChar and so gives the default result.
    if (!file.getChar(&first) || quint8(first) != 0xFF)
        return {};
    // The size is checked before readAll, so an oversized form is never read into memory.
    if (file.size() > MaxBinaryFormSize) {
        return Failure(FormatLangStr(
            GetLangStr(20588, QStringLiteral("Das binäre Formular \"%s\" ist größer als %d Bytes und wird nicht gelesen.")),
            {fileName, QString::number(MaxBinaryFormSize)}));
    }
    // getChar consumed the first byte, and the reader needs all of the data, 0xFF included.
    file.seek(0);
    const QByteArray data = file.readAll();
    // readAll gives no sign of failure itself, so the device error is checked.
    if (file.error() != QFileDevice::NoError)
        return FileFailure(TFileError::Read, file);
    TFormText converted = TFormReader::ResourceToText(data);
    // The reader's own line names the damage for the companion; a user is
    // told where the form breaks off.
    if (!converted.ok) {
        return Failure(FormatLangStr(
            GetLangStr(20587, QStringLiteral("Das Formular \"%s\" ist ab Byte %d beschädigt und kann nicht gelesen werden.")),
            {fileName, QString::number(converted.errorOffset)}));
    }
    TFormLoad result;
    result.status = TFormLoadStatus::Loaded;
    result.text = std::move(converted.text);
    return result;
}
