#pragma once
// How an index's scans find include files. A name is looked up, in order:
// in the folder of the file that holds the directive, then in each folder
// of the index's search path; each as written, then without regard to
// letter case, and when it has no extension also with ".inc", ".pas" and
// ".pp". Last comes any indexed file of that name, the one whose path
// shares the longest start with the including file's, so that a tree laid
// out for a compiler's include path still finds its include files.

#include "SymbolIndex.h"

class TIndexIncludes : public TIncludeReader {
public:
    explicit TIndexIncludes(const TIndexTable &table) : FTable(table) {}
    bool ReadInclude(const QString &includingFile, const QString &name, TSourceText &source) override;

private:
    // The existing file PATH names, trying the extensions; empty when none.
    QString FindInFolder(const QString &folder, const QString &name) const;
    QString FindIndexed(const QString &includingFile, const QString &name) const;

    const TIndexTable &FTable;
};
