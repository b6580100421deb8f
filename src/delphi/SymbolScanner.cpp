#include "SymbolScanner.h"

#include "PascalParser.h"

TUnitSymbols ScanSymbols(const TSourceText &source, TIncludeReader *includes)
{
    TUnitSymbols symbols;
    TPascalParser(source, includes, symbols).Run();
    return symbols;
}
