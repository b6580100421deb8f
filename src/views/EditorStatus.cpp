/*
 * Produces the status texts shared by the editor windows and builds status-bar labels: fixed-width
 * ones for short values, and stretching ones that shorten their text in the middle.
 */
#include "EditorStatus.h"

#include "FormatEdit.h"
#include "LangStr.h"
#include "TextEncoding.h"

#include <QLabel>
#include <QPainter>
#include <QStatusBar>

QString CaretText(const TFormatEdit &Editor)
{
    // SelPoint counts from 0, so one is added to each part; the top-left position shows as 1:1.
    return QStringLiteral("%1:%2").arg(Editor.SelPoint().Y + 1).arg(Editor.SelPoint().X + 1);
}

QString EncodingText(TTextEncoding Encoding, bool Mark)
{
    const QString title = TextEncoding::Title(Encoding);
    // With a byte-order mark, the title fills the %s of the language string.
    return Mark ? FormatLangStr(GetLangStr(20603, QStringLiteral("%s mit Kennung")), {title}) : title;
}

QString EncodingText(const TTextFileFormat &Format)
{
    return EncodingText(Format.Encoding, Format.ByteOrderMark);
}

QString ModeText(const TFormatEdit &Editor)
{
    return Editor.ReadOnly() ? GetLangStr(20033, QStringLiteral("Nur Lesen"))
                             : GetLangStr(20234, QStringLiteral("Einfügen"));
}

namespace {

// A label whose text never widens the window: a long path loses its middle.
class TShorteningLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect area = contentsRect();
        // Paints the text itself, elided to the contents width, so a long text never asks for more
        // room.
        painter.drawText(area, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
    }
};

} // namespace

QLabel *AddStatusPanel(QStatusBar &Bar, const QString &Name, int Width, Qt::Alignment Alignment)
{
    QLabel *panel = Width > 0 ? new QLabel(&Bar) : new TShorteningLabel(&Bar);
    panel->setObjectName(Name);
    panel->setAlignment(Alignment | Qt::AlignVCenter);
    // A width of 0 gives the shortening label, an ignored horizontal size policy and stretch 1, so
    // such panels share what the fixed ones leave.
    if (Width > 0)
        panel->setFixedWidth(Width);
    else
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Bar.addWidget(panel, Width > 0 ? 0 : 1);
    return panel;
}
