#pragma once
// The shared half of every highlighter that scans a line into tokens:
// painting token by token, the selection drawn as up to three segments,
// printing through the page layout, and the line-state pass. A concrete
// highlighter supplies its scanner and its end-of-line state.

#include "FormatHighlighter.h"
#include "LineState.h"
#include "TextCodec.h"
#include "TokenSink.h"

class TScanningHighlighter : public TFormatHighlighter {
public:
    int DrawText(const TLinePaint &args) override;
    void DrawSelText(const TLinePaint &args, const TLineSelection &sel) override;
    bool PrintText(QPrinter &printer, const TPrintJob &job) override;
    bool LineOptions(const TEditList &lines, TIntegerList &marks, int startLine, int endLine, bool all) override;

    // Hands every token of LINE, which starts in the state of WORD, to SINK;
    // plain text goes in TEXTCOLOR.
    virtual void ScanLine(QStringView line, qint32 word, TColor textColor, TTokenSink &sink) const = 0;

protected:
    // The construct open at the end of TEXT, a line starting in the state of WORD.
    virtual TLineEnd LineEndState(const TLineView &text, qint32 word) const = 0;
    // The kind bits of the line word this highlighter owns.
    virtual qint32 KindMask() const = 0;
};
