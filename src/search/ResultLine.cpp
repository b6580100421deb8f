#include "ResultLine.h"

#include "FormatUtils.h"

#include <QStringList>

namespace {

void AppendDoubled(QString &Out, QStringView Text)
{
    for (const QChar c : Text) {
        if (c == u'<')
            Out += u'<';
        Out += c;
    }
}

} // namespace

QString MarkHit(QStringView Line, qsizetype Start, qsizetype Length)
{
    QString out;
    out.reserve(Line.size() + 16);
    AppendDoubled(out, Line.first(Start));
    out += QLatin1String("<B>");
    AppendDoubled(out, Line.sliced(Start, Length));
    out += QLatin1String("</B>");
    AppendDoubled(out, Line.sliced(Start + Length));
    return out;
}

QString MakeResultLine(QStringView FileName, int LineIndex, qsizetype Start, QStringView Line, qsizetype Length)
{
    QString out;
    out.reserve(FileName.size() + Line.size() + 40);
    out += FileName;
    out += u'\t';
    out += QString::number(LineIndex);
    out += u'\t';
    out += QString::number(Start + 1);
    out += u'\t';
    out += MarkHit(Line, Start, Length);
    return out;
}

TResultFields SplitResultLine(const QString &Line)
{
    QStringList parts;
    SplitText(Line, QStringLiteral("\t"), parts);
    TResultFields fields;
    fields.FileName = parts.value(0);
    fields.LineIndex = parts.value(1).toInt();
    fields.Position = parts.value(2).toInt();
    fields.MarkedText = parts.value(3);
    return fields;
}
