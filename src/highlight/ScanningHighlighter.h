#pragma once
// The shared half of every highlighter that scans a line into tokens:
// painting token by token, the selection drawn as up to three segments,
// printing through the page layout, and the line-state pass. A concrete
// highlighter supplies its scanner and its end-of-line state.

#include "AsciiSet.h"
#include "FormatHighlighter.h"
#include "LineState.h"
#include "TextCodec.h"
#include "TokenSink.h"

class TScanningHighlighter : public TFormatHighlighter {
public:
    int DrawText(const TLinePaint &args) override;
    void DrawSelText(const TLinePaint &args, const TLineSelection &sel) override;
    bool PrintText(QPrinter &printer, const TPrintJob &job) override;
    bool RecomputeLineStates(const TEditList &lines, TIntegerList &bits, int first, int last, bool all) override;
    // Whether CH is one of the characters that can open or close a construct.
    bool CanChangeLineState(QChar ch) override { return FStateChars.Has(ch.unicode()); }

    // Hands every token of LINE, which starts in the state of BITS, to SINK;
    // plain text goes in TEXTCOLOR.
    virtual void ScanLine(QStringView line, qint32 bits, TColor textColor, TTokenSink &sink) const = 0;

protected:
    // STATECHARS can open or close a construct that spans lines; KINDMASK
    // holds the kind bits of the line's bits this highlighter owns.
    TScanningHighlighter(TAsciiSet stateChars, qint32 kindMask) : FStateChars(stateChars), FKindMask(kindMask) {}

    // The construct open at the end of TEXT, a line starting in the state of BITS.
    virtual TLineEnd LineEndState(const TLineView &text, qint32 bits) const = 0;

private:
    TAsciiSet FStateChars;
    qint32 FKindMask;
};
