#include "SymbolScanner.h"

#include "PascalParser.h"

TUnitSymbols ScanSymbols(const TSourceText &source, TIncludeReader *includes)
{
    TScanBuffer buffer;
    return ScanSymbols(source, includes, buffer);
}

TUnitSymbols ScanSymbols(const TSourceText &source, TIncludeReader *includes, TScanBuffer &buffer)
{
    TUnitSymbols symbols;
    buffer.Tokens.clear();
    TPascalParser(source, includes, buffer.Tokens, symbols).Run();
    return symbols;
}
