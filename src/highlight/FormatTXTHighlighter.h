#pragma once
// Plain text: every line in the editor's font and font colour, no tokens,
// no line state.

#include "FormatHighlighter.h"

class TFormatTXTHighlighter final : public TFormatHighlighter {
public:
    int DrawText(const TLinePaint &args) override;
    void DrawSelText(const TLinePaint &args, const TLineSelection &sel) override;
    bool PrintText(QPrinter &printer, const TPrintJob &job) override;
    bool CanChangeLineState(QChar) override { return false; }
    // Leaves the bits as they are, whatever another highlighter stored.
    bool RecomputeLineStates(const TEditList &, TIntegerList &, int, int, bool) override { return false; }
};
