#pragma once
// Mixed web text (HTML, PHP, CSS): each region, outside any block, script
// block, comment block, tag and block comment, in its own colour with its own
// keyword list; any block may span lines.

#include "FormatHashEx.h"
#include "ScanningHighlighter.h"
#include "WebScanner.h"

class TFormatWEBHighlighter final : public TScanningHighlighter {
public:
    TFormatWEBHighlighter();

    void ScanLine(QStringView line, qint32 bits, TColor textColor, TTokenSink &sink) const override;

protected:
    TLineEnd LineEndState(const TLineView &text, qint32 bits) const override;

private:
    FormatHashEx::TFormatHashList FPHPFormatHashList;
    FormatHashEx::TFormatHashList FCOMFormatHashList;
    FormatHashEx::TFormatHashList FHTMFormatHashList;
    FormatHashEx::TFormatHashList FOUTFormatHashList;
};
