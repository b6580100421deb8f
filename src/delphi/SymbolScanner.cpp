/*
 * Runs the Pascal parser over a source into a new TUnitSymbols; the short form uses its own buffer
 * and keeps the result whole.
 */
#include "SymbolScanner.h"

#include "PascalParser.h"

TUnitSymbols ScanSymbols(const TSourceText &source, TIncludeReader *includes)
{
    TScanBuffer buffer;
    return ScanSymbols(source, includes, buffer, false);
}

TUnitSymbols ScanSymbols(const TSourceText &source, TIncludeReader *includes, TScanBuffer &buffer, bool compact)
{
    TUnitSymbols symbols;
    buffer.Tokens.clear();
    TPascalParser(source, includes, buffer.Tokens, compact, symbols).Run();
    return symbols;
}
