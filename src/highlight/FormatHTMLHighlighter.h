#pragma once
// Markup coloured by position alone, with no keywords and no font styles of
// its own: a tag left open carries over through bit 31 of the line's bits.

#include "ScanningHighlighter.h"

class TFormatHTMLHighlighter final : public TScanningHighlighter {
public:
    TFormatHTMLHighlighter();

    // 31 when the line ends inside a tag, else 0.
    int DrawText(const TLinePaint &args) override;
    // The selected part shows its characters plainly in the selection
    // colours; the parts beside it are coloured as markup.
    void DrawSelText(const TLinePaint &args, const TLineSelection &sel) override;
    void ScanLine(QStringView line, qint32 bits, TColor textColor, TTokenSink &sink) const override;

protected:
    TLineEnd LineEndState(const TLineView &text, qint32 bits) const override;
};
