#pragma once
// The data attached to every project-tree node below the root.

#include <QString>

class TEditFrame;

class TNodeData {
public:
    TNodeData(const QString &AFileName, TEditFrame *AEditFrame) : FileName(AFileName), EditFrame(AEditFrame) {}

    // Full path of the node's file.
    QString FileName;
    // The page showing the file when it was opened from or linked to this
    // node; not owned, and reset when that page closes.
    TEditFrame *EditFrame = nullptr;
};
