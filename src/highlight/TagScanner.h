#pragma once
// Markup coloured by position alone: the angle brackets of a tag, its first
// word, the rest of it, double-quoted values inside it, and the text between
// tags. A tag left open at the end of a line continues on the next one.

#include "FormatColor.h"
#include "TokenSink.h"

#include <QStringView>

struct TLineView;

class TTagScanner {
public:
    // Text between tags goes in TEXTCOLOR; every token keeps the font style STYLE.
    TTagScanner(TColor textColor, TFontStyles style) : FTextColor(textColor), FStyle(style) {}

    // Hands every token of LINE to SINK, until the sink is full; INSIDE when
    // the line starts inside a tag.
    void Scan(QStringView line, bool inside, TTokenSink &sink) const;

    // Whether TEXT, a line that starts inside a tag when INSIDE, ends inside
    // one: its last "<" comes after its last ">".
    static bool EndsInTag(const TLineView &text, bool inside);

private:
    void ScanTag(QStringView t, bool continued, TTokenSink &sink) const;
    void Emit(TColor color, QStringView text, TTokenSink &sink) const;

    TColor FTextColor;
    TFontStyles FStyle;
};
