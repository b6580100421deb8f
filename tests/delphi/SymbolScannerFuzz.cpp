// libFuzzer entry for the symbol scanner: any bytes, read as UTF-8 and as a
// single-byte code page, with the first 64 include directives answered by
// the same bytes again, must scan without a crash, and the declarations must hold
// together: parents before children, descendants inside their parent's
// range, positions inside the text. Built on demand only (clang): see the
// TOLVANE_FUZZ block in tests/delphi/CMakeLists.txt.
#include "ScanFixture.h"

#include <cstdint>
#include <cstdlib>

namespace {

uint32_t LineCount(const QByteArray &bytes)
{
    uint32_t lines = 1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lines;
    }
    return lines;
}

void Check(const TUnitSymbols &unit, uint32_t lines)
{
    const int count = int(unit.Symbols.size());
    for (int i = 0; i < count; ++i) {
        const TSymbol &symbol = unit.Symbols[size_t(i)];
        const bool parentBefore = symbol.Parent < i;
        const bool inParent = symbol.Parent < 0 || symbol.End <= unit.Symbols[size_t(symbol.Parent)].End;
        const bool ends = symbol.End > i && symbol.End <= count;
        const bool placed = symbol.File < unit.Files.size() && symbol.Line < lines && symbol.EndLine < lines;
        if (!parentBefore || !inParent || !ends || !placed)
            std::abort();
        unit.ParentPath(i);
    }
    for (const TUsesEntry &entry : unit.Uses) {
        if (entry.File >= unit.Files.size() || entry.Line >= lines)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const bool utf8 : {true, false}) {
        // A few include reads show the include paths; the scanner's own
        // bound is pinned by a unit test and would slow every run down.
        TEchoIncludes includes(bytes, 64);
        const TSourceText source{QStringLiteral("/fuzz/source.pas"), bytes, utf8};
        Check(ScanSymbols(source, &includes), LineCount(bytes));
    }
    return 0;
}
