#include "EditorStatus.h"

#include "FormatEdit.h"
#include "LangStr.h"

#include <QLabel>
#include <QStatusBar>

QString CaretText(const TFormatEdit &Editor)
{
    return QStringLiteral("%1:%2").arg(Editor.SelPoint().Y + 1).arg(Editor.SelPoint().X + 1);
}

QString ModeText(const TFormatEdit &Editor)
{
    return Editor.ReadOnly() ? GetLangStr(20033, QStringLiteral("Nur Lesen"))
                             : GetLangStr(20234, QStringLiteral("Einfügen"));
}

QLabel *AddStatusPanel(QStatusBar &Bar, const QString &Name, int Width, Qt::Alignment Alignment)
{
    auto *panel = new QLabel(&Bar);
    panel->setObjectName(Name);
    panel->setAlignment(Alignment | Qt::AlignVCenter);
    if (Width > 0)
        panel->setFixedWidth(Width);
    Bar.addWidget(panel, Width > 0 ? 0 : 1);
    return panel;
}
