/*
 * Builds the editor font: a FontSize of 0 or less gives 10 points.
 */
#include "ViewHost.h"

QFont TEditorSettings::Font() const
{
    QFont font(FontName);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(FontSize > 0 ? FontSize : 10);
    return font;
}
