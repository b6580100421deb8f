/*
 * Turns a file error into a message in the interface language. Each kind with a table entry
 * fetches its text by number, with a German fallback. It fills that text's placeholders from the
 * listed values, which follow the placeholders' order in the text. Kinds without an entry end with
 * the error's own text.
 */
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
            GetLangStr(20586, QStringLiteral("Zeile %d von \"%s\" enthält das Zeichen U+%s, das %s nicht speichern kann.")),
            {QString::number(error.Line), error.Path,
             QStringLiteral("%1").arg(quint32(error.Char), 4, 16, QLatin1Char('0')).toUpper(), error.Encoding});
    case TFileError::FormTooLarge:
        return FormatLangStr(GetLangStr(20588, QStringLiteral("Das binäre Formular \"%s\" ist größer als %d Bytes und "
                                                              "wird nicht gelesen.")),
                             {error.Path, QString::number(error.Limit)});
    case TFileError::FormDamaged:
        return FormatLangStr(GetLangStr(20587, QStringLiteral("Das Formular \"%s\" ist ab Byte %d beschädigt und kann "
                                                              "nicht gelesen werden.")),
                             {error.Path, QString::number(error.Offset)});
    // None, Stream and any kind not listed leave the switch and reach the final return.
    case TFileError::None:
    case TFileError::Stream:
        break;
    }
    return error.Text();
}
