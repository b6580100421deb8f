#pragma once
// Delphi (Object Pascal) source: string literals, comments, keywords and
// plain text; brace and parenthesis-star comments carry across lines.

#include "FormatHash.h"
#include "FormatStyles.h"
#include "ScanningHighlighter.h"

class TFormatPASHighlighter final : public TScanningHighlighter {
public:
    // Paints and prints with STYLES.
    explicit TFormatPASHighlighter(const TPasTokenStyles &styles);

    void ScanLine(QStringView line, qint32 bits, TColor textColor, TTokenSink &sink) const override;

protected:
    TLineEnd LineEndState(const TLineView &text, qint32 bits) const override;

private:
    FormatHash::TFormatHashList FFormatHashList;
    TPasTokenStyles FStyles;
};
