#pragma once
// The colours and font styles of the Pascal highlighter's four token
// classes, and how the style file sets them. The program finds the style
// file and reads it once; each editor holds the styles and hands them to its
// Pascal highlighter.

#include "TokenSink.h"

#include <QString>

struct TPasTokenStyles {
    TTokenStyle Value{clBlue, 0};         // string literals
    TTokenStyle Comment{clNavy, fsItalic};
    TTokenStyle Text{clBlack, 0};         // its colour yields to the editor's font colour
    TTokenStyle Key{clBlack, fsBold};     // keywords
    friend bool operator==(const TPasTokenStyles &, const TPasTokenStyles &) = default;
};

// The name of the style file, looked up where provided files are found.
inline constexpr QLatin1String StyleFileName("Format.ini");

// A colour value of the style file: hex digits ($BBGGRR) or one of sixteen
// upper-case colour names. False (OUT untouched) for anything else, including
// numbers above $FFFFFF, which name no colour here.
bool ReadColorValue(const QString &value, TColor &out);
// "NORMAL", "BOLD", "ITALIC" or "UNDERLINE"; False (OUT untouched) otherwise.
bool ReadStyleValue(const QString &value, TFontStyles &out);

// The styles the style file FILENAME gives; a missing file or key, or a
// damaged value, gives that value's default, so an empty name gives the
// built-in styles.
TPasTokenStyles ReadFormatStyles(const QString &fileName);
