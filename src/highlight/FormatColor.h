#pragma once
// Colours and font styles as the editor and the style file hand them over:
// colours are 32-bit values laid out $00BBGGRR, font styles a one-byte set.
// Every place that turns such a colour into a QColor goes through
// ColorFromTColor, so the byte order is decided in exactly one spot.

#include <QColor>
#include <QFont>
#include <QStringView>

#include <cstdint>

using TColor = std::uint32_t;
using TFontStyles = std::uint8_t;

// The sixteen colours that have names.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TFontStyles fsBold = 1;
inline constexpr TFontStyles fsItalic = 2;
inline constexpr TFontStyles fsUnderline = 4;
inline constexpr TFontStyles fsStrikeOut = 8;

// The colour named NAME (upper case, as "RED" or "NAVY"); false for any other text.
bool ColorByName(QStringView name, TColor &out);

// The low three bytes of VALUE as red (lowest), green and blue; the top
// byte carries no colour and is ignored.
QColor ColorFromTColor(TColor value);

// The $00BBGGRR value of COLOR (its alpha is dropped).
TColor TColorFromColor(const QColor &color);

// FONT with bold, italic, underline and strike-out set exactly as STYLES says.
void ApplyFontStyles(QFont &font, TFontStyles styles);
// The styles FONT has, of those four.
TFontStyles FontStylesOf(const QFont &font);
