/*
 * Converts between colour names, TColor values and QColor, and between font style flags and QFont.
 * A TColor holds red in its low byte, then green, then blue.
 */
#include "FormatColor.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<const char16_t *, TColor>, 16> ColorNames{{
    {u"RED", clRed},       {u"YELLOW", clYellow},   {u"GREEN", clGreen}, {u"BLUE", clBlue},
    {u"WHITE", clWhite},   {u"BLACK", clBlack},     {u"GRAY", clGray},   {u"SILVER", clSilver},
    {u"NAVY", clNavy},     {u"LIME", clLime},       {u"TEAL", clTeal},   {u"MAROON", clMaroon},
    {u"PURPLE", clPurple}, {u"FUCHSIA", clFuchsia}, {u"AQUA", clAqua},   {u"OLIVE", clOlive},
}};

} // namespace

// Matching is exact and case-sensitive against the upper-case names. On no match OUT is left
// unchanged and false is returned.
bool ColorByName(QStringView name, TColor &out)
{
    for (const auto &[known, color] : ColorNames) {
        if (name == QStringView(known)) {
            out = color;
            return true;
        }
    }
    return false;
}

QColor ColorFromTColor(TColor value)
{
    // Bits above 23 are ignored; for example, 0x0000FF gives pure red.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

TColor TColorFromColor(const QColor &color)
{
    // Converting first gives RGB components for a colour held in any spec; alpha is dropped.
    const QColor rgb = color.toRgb();
    return TColor(rgb.red()) | (TColor(rgb.green()) << 8) | (TColor(rgb.blue()) << 16);
}

void ApplyFontStyles(QFont &font, TFontStyles styles)
{
    // Every style is set, so any style absent from the flags is turned off in FONT.
    font.setBold((styles & fsBold) != 0);
    font.setItalic((styles & fsItalic) != 0);
    font.setUnderline((styles & fsUnderline) != 0);
    font.setStrikeOut((styles & fsStrikeOut) != 0);
}

TFontStyles FontStylesOf(const QFont &font)
{
    return TFontStyles((font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0)
                       | (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0));
}
