#pragma once
// Go to declaration: what the name at a place of a file stands for.
//
// - On a uses entry: the unit's file (its heading).
// - On a method implementation's heading ("TFoo.Bar"): Bar's declaration in
//   TFoo; on that declaration, the implementation; likewise between a
//   routine declared in the interface (or forward) and its body.
// - On any other declaration: the declaration itself.
// - On a name in code: the declaration by the rules of TScopeLookup, "A.B"
//   as B in unit A or among the members of A's type.
// - On an include directive: the include file.
// Names the rules cannot follow (the compiler's own, such as Length or
// Boolean, or members of a type the index does not know) get no answer
// rather than a guess.

#include "SymbolIndex.h"

struct TDeclTarget {
    QString Path;
    int Line = 0, Column = 0; // 0-based, UTF-16 units
    int Length = 0;           // of the name there, to select it
    QString Name;
    QString Kind; // KindName(), or "unit" and "include" for files
};

struct TDeclAnswer {
    // The name at the place; empty when the place holds none (a comment,
    // a string, a number, white space).
    QString Name;
    // Best first.
    std::vector<TDeclTarget> Targets;
};

class TDeclResolver {
public:
    explicit TDeclResolver(TSymbolIndex &index) : FIndex(index) {}

    // The name at LINE and COLUMN (0-based, UTF-16 units) of the open page
    // PATH, whose text is TEXT; the page's text is given to the index first.
    TDeclAnswer Resolve(const QString &path, const QString &text, int line, int column);
    // The same for the file PATH as it is on disk.
    TDeclAnswer Resolve(const QString &path, int line, int column);

private:
    TDeclAnswer ResolveSource(const TSourceText &source, int line, int column);

    TSymbolIndex &FIndex;
};
