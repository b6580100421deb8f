#pragma once
// The symbol scanner: reads a unit, program, library, package or include
// file and lists its uses entries and declarations (see TUnitSymbols).
//
// It does not compile: it recognises declarations by their shape and is
// built to survive real code. Both branches of every conditional are read;
// code that does not balance, such as an extra "begin" in one branch, ends
// the routine at the next heading of a routine or section, so an error
// never costs the rest of the file. Include directives read the named file
// in place through an include reader.

#include "PascalTokens.h"
#include "SourceText.h"
#include "UnitSymbols.h"

class TIncludeReader {
public:
    virtual ~TIncludeReader() = default;
    // Reads the file that NAME, as written in an include directive of the
    // file INCLUDINGFILE, stands for. False when there is none. May be called
    // from several scans at once, each on its own thread.
    virtual bool ReadInclude(const QString &includingFile, const QString &name, TSourceText &source) = 0;
};

// Include files nest at most this deep; a file that includes itself, directly
// or not, is read once. One scan reads include files at most MaxIncludeReads
// times in all, so that files including each other many times over cannot
// make it grow without bound; later include directives are not followed.
inline constexpr int MaxIncludeDepth = 16;
inline constexpr int MaxIncludeReads = 4096;

// What one scan after another reuses: a worker that scans many files keeps
// its large buffers instead of asking the allocator for them each time.
struct TScanBuffer {
    std::vector<TToken> Tokens;
};

// Scans SOURCE. INCLUDES may be null: include directives are then recorded
// but not followed.
TUnitSymbols ScanSymbols(const TSourceText &source, TIncludeReader *includes);
// With COMPACT, only what other units can see (see TUnitSymbols::Finish).
TUnitSymbols ScanSymbols(const TSourceText &source, TIncludeReader *includes, TScanBuffer &buffer, bool compact);
