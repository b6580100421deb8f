// form2text: prints the text form of a form file, so that old binary forms
// can be converted in bulk. A text form is printed byte for byte as it is.
#include "CliCommands.h"
#include "FormReader.h"

#include <QFile>

#include <cstdio>

namespace {

constexpr qint64 MaxFormFileSize = 256 * 1024 * 1024;

int Fail(const QString &message)
{
    CliCommands::Err() << "tolvane-cli form2text: " << message << Qt::endl;
    return 2;
}

int RunForm2Text(const QStringList &args)
{
    if (args.size() != 1)
        return CliCommands::UsageError(QStringLiteral("form2text"));
    const QString fileName = args.first();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("%1: %2").arg(fileName, file.errorString()));
    if (file.size() > MaxFormFileSize)
        return Fail(QStringLiteral("%1: larger than %2 bytes").arg(fileName).arg(MaxFormFileSize));
    const QByteArray data = file.readAll();
    QByteArray output = data;
    if (!data.isEmpty() && quint8(data.front()) == 0xFF) {
        const TFormText converted = TFormReader::ResourceToText(data);
        if (!converted.ok)
            return Fail(QStringLiteral("%1: %2").arg(fileName, converted.error));
        output = converted.text.toUtf8();
    }
    CliCommands::Out().flush();
    std::fwrite(output.constData(), 1, size_t(output.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : Fail(QStringLiteral("cannot write the output"));
}

} // namespace

std::vector<CliCommand> CliCommands::CommonCommands()
{
    return {
        {QStringLiteral("form2text"), QStringLiteral("FILE"), &RunForm2Text},
    };
}
