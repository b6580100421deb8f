#pragma once
// A general colouring for C-like and style-sheet-like text: "(*" and "/*"
// comments that may span lines, "//" line comments, strings in either quote,
// the brackets < > { } and the keywords TABLE and DIV. Nothing is read from
// files.

#include "FormatHashEx.h"
#include "ScanningHighlighter.h"

class TFormatUNIHighlighter final : public TScanningHighlighter {
public:
    TFormatUNIHighlighter();

    void ScanLine(QStringView line, qint32 bits, TColor textColor, TTokenSink &sink) const override;

protected:
    TLineEnd LineEndState(const TLineView &text, qint32 bits) const override;

private:
    FormatHashEx::TFormatHashList FFormatHashList;
};
