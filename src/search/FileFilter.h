#pragma once
// The file filter of the folder search: a list such as "*.pas;*.dfm" (or
// ".pas;.dfm") that selects files by their whole extension, compared without
// regard to case. An empty list, or one holding "*.*" or "*", passes every
// file; otherwise a file without an extension passes none.

#include <QString>
#include <QStringList>
#include <QStringView>

class TFileFilter {
public:
    explicit TFileFilter(const QString &Filters = {});

    bool Passes(QStringView FileName) const;

private:
    bool FAll = false;
    QStringList FExtensions; // upper-cased, each with its dot
};
