#include "FileErrorText.h"

#include "LangStr.h"

QString FileErrorText(const TFileError &error)
{
    switch (error.Kind) {
    case TFileError::Open:
        return FormatLangStr(GetLangStr(20582, QStringLiteral("\"%s\" kann nicht geöffnet werden: %s")),
                             {error.Path, error.Reason});
    case TFileError::Read:
        return FormatLangStr(GetLangStr(20583, QStringLiteral("\"%s\" kann nicht gelesen werden: %s")),
                             {error.Path, error.Reason});
    case TFileError::Write:
        return FormatLangStr(GetLangStr(20584, QStringLiteral("\"%s\" kann nicht geschrieben werden: %s")),
                             {error.Path, error.Reason});
    case TFileError::TooLarge:
        return FormatLangStr(
            GetLangStr(20585, QStringLiteral("\"%s\" ist größer als %d Bytes und kann nicht bearbeitet werden.")),
            {error.Path, QString::number(error.Limit)});
    case TFileError::Unencodable:
        return FormatLangStr(
            GetLangStr(20586, QStringLiteral("Zeile %d, Spalte %d von \"%s\" enthält das Zeichen U+%s, das %s nicht "
                                             "speichern kann.")),
            {QString::number(error.Line), QString::number(error.Column), error.Path,
             QStringLiteral("%1").arg(quint32(error.Char), 4, 16, QLatin1Char('0')).toUpper(), error.Encoding});
    case TFileError::NoConverter:
        return FormatLangStr(GetLangStr(20606, QStringLiteral("Die Codepage %s ist auf diesem System nicht verfügbar.")),
                             {error.Encoding});
    case TFileError::Invalid:
        return FormatLangStr(GetLangStr(20605, QStringLiteral("\"%s\" ist kein gültiges %s: Das Byte bei Offset %d kann "
                                                              "nicht gelesen oder nicht unverändert zurückgeschrieben "
                                                              "werden.")),
                             {error.Path, error.Encoding, QString::number(error.Offset)});
    case TFileError::FormTooLarge:
        return FormatLangStr(GetLangStr(20588, QStringLiteral("Das binäre Formular \"%s\" ist größer als %d Bytes und "
                                                              "wird nicht gelesen.")),
                             {error.Path, QString::number(error.Limit)});
    case TFileError::FormDamaged:
        return FormatLangStr(GetLangStr(20587, QStringLiteral("Das Formular \"%s\" ist ab Byte %d beschädigt und kann "
                                                              "nicht gelesen werden.")),
                             {error.Path, QString::number(error.Offset)});
    case TFileError::None:
    case TFileError::Stream:
        break;
    }
    return error.Text();
}
