#pragma once
// The colours and font styles of the Pascal highlighter's four token classes,
// shared by every Pascal highlighter, and the style file that sets them once
// at start-up.

#include "TokenSink.h"

#include <QString>

struct TPasTokenStyles {
    TTokenStyle Value{clBlue, 0};         // string literals
    TTokenStyle Comment{clNavy, fsItalic};
    TTokenStyle Text{clBlack, 0};         // its colour yields to the editor's font colour
    TTokenStyle Key{clBlack, fsBold};     // keywords
    friend bool operator==(const TPasTokenStyles &, const TPasTokenStyles &) = default;
};

// The styles every Pascal highlighter paints with.
const TPasTokenStyles &PasTokenStyles();
void SetPasTokenStyles(const TPasTokenStyles &styles);

// A colour value of the style file: hex digits ($BBGGRR) or one of sixteen
// upper-case colour names. False (OUT untouched) for anything else, including
// numbers above $FFFFFF, which name no colour here.
bool ReadColorValue(const QString &value, TColor &out);
// "NORMAL", "BOLD", "ITALIC" or "UNDERLINE"; False (OUT untouched) otherwise.
bool ReadStyleValue(const QString &value, TFontStyles &out);

// The styles the style file FILENAME gives; a missing file or key, or a
// damaged value, gives that value's default.
TPasTokenStyles ReadFormatStyles(const QString &fileName);
// Reads FILENAME and makes its styles the ones every Pascal highlighter uses.
void LoadFormatStyles(const QString &fileName);
// The start-up call: loads "Format.ini" from where provided files are found,
// or keeps the built-in styles when there is none.
void LoadProvidedFormatStyles();
