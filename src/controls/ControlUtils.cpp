/*
 * Window-system and widget-state helpers. SetControlEnabled enables a widget and then sets its
 * colours itself. Labels get a text colour, and field-like widgets get base and text colours taken
 * from the application palette. SetColour writes these into every colour group, so the style's own
 * disabled look does not apply.
 */
#include "ControlUtils.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Sets ROLE to COLOR in every colour group, so that the disabled look is the
// one chosen here rather than the style's.
void SetColour(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, role, color);
    widget->setPalette(palette);
}

bool IsFieldControl(const QWidget *widget)
{
    // qobject_cast accepts subclasses, so a QListWidget or a QSpinBox also counts as a field.
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget);
}

QColor GreyText()
{
    return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
}

void RecolourField(QWidget *widget, bool enabled)
{
    const QPalette standard = QApplication::palette();
    // A disabled field takes the active button colour as its base, so it shows the window face
    // colour instead of the field colour.
    SetColour(widget, QPalette::Base, standard.color(QPalette::Active, enabled ? QPalette::Base : QPalette::Button));
    SetColour(widget, QPalette::Text, enabled ? standard.color(QPalette::Active, QPalette::Text) : GreyText());
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->lineEdit())
        combo->lineEdit()->deselect();
}

} // namespace

bool IsShowing(const QWidget *widget)
{
    // Walks up to the top window; a single hidden ancestor is enough for false.
    for (; widget; widget = widget->parentWidget()) {
        if (widget->isHidden())
            return false;
    }
    return true;
}

QRect GlobalRect(const QWidget &widget)
{
    // Only the top-left corner is mapped; the size stays in widget units.
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

bool CanPlaceWindows()
{
    // Judged by the platform plugin's name, so any plugin whose name starts with "wayland" counts
    // as unable.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SetControlEnabled(QWidget *widget, bool enabled)
{
    // A null widget is ignored.
    if (!widget)
        return;
    widget->setEnabled(enabled);
    if (qobject_cast<QLabel *>(widget)) {
        const QColor text = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
        SetColour(widget, QPalette::WindowText, enabled ? text : GreyText());
    } else if (IsFieldControl(widget)) {
        RecolourField(widget, enabled);
    }
}
