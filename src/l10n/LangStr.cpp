/*
 * Looks up texts by id through the application's translators and checks and fills their
 * placeholders without any printf-style formatting.
 */
#include "LangStr.h"

#include "LibraryTexts.h"

#include <QCoreApplication>

QString GetLangStr(int32_t resId, const QString &defaultText)
{
    // The empty source text with the decimal id as disambiguation is the only form TLibraryTexts
    // answers.
    const QString text = QCoreApplication::translate(TLibraryTexts::Context, "", QByteArray::number(resId).constData());
    if (text.isEmpty())
        return defaultText;
    // "%d files" against "%s Dateien" gives ["%d"] against ["%s"], so the default wins.
    if (!defaultText.isEmpty() && LangStrPlaceholders(text) != LangStrPlaceholders(defaultText))
        return defaultText;
    return text;
}

QStringList LangStrPlaceholders(const QString &text)
{
    QStringList found;
    // "50%% of %s" gives ["%%", "%s"]; the step of 2 keeps the second "%" of a pair from starting
    // a new one.
    for (qsizetype at = text.indexOf(QLatin1Char('%')); at >= 0; at = text.indexOf(QLatin1Char('%'), at)) {
        found << text.mid(at, 2);
        at += 2;
    }
    return found;
}

QString FormatLangStr(const QString &text, const QStringList &args)
{
    QString result;
    result.reserve(text.size());
    qsizetype next = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        const QChar after = at + 1 < text.size() ? text.at(at + 1) : QChar();
        // "%d%%" with args {"5"} gives "5%".
        if (c != QLatin1Char('%') || (after != u's' && after != u'd' && after != u'%')) {
            result += c;
            continue;
        }
        if (after == u'%')
            result += QLatin1Char('%');
        else if (next < args.size())
            result += args.at(next++);
        ++at;
    }
    return result;
}
