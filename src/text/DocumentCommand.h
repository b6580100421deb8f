#pragma once
// The frame of every command of TEditDocument.

#include "EditDocument.h"

// One command: the lines change inside one update pair, the records it
// writes form one group (or join the open one), and the newest record
// learns where the caret ended.
class TDocumentCommand {
public:
    explicit TDocumentCommand(TEditDocument &Doc, bool Records = true, bool Continue = false)
        : FDoc(Doc)
        , FRecords(Records)
        , FState(Doc.Open(Records, Continue))
    {
    }
    ~TDocumentCommand() { FDoc.Close(FRecords, FState); }
    TDocumentCommand(const TDocumentCommand &) = delete;
    TDocumentCommand &operator=(const TDocumentCommand &) = delete;

private:
    TEditDocument &FDoc;
    bool FRecords;
    quint64 FState;
};
