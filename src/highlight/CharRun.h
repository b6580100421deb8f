#pragma once
// The runs a scanner cuts the rest of a line into: a run of word characters
// or a run of other characters, each ending where the class changes or
// before a character that may start something else.

#include "AsciiSet.h"

#include <QtGlobal>

struct TCharRun {
    qsizetype Start = -1; // -1: no run is open
    bool Word = false;
};

// Takes the character at POS of the N characters at P into RUN, first
// handing the open run to FLUSH (which closes it) when the character is of
// the other class, as ISWORD tells them apart; then every following
// character of the same class that ENDERS does not hold. Returns the
// position after the last character taken.
template <typename IsWord, typename Flush>
qsizetype ExtendRun(TCharRun &run, const char16_t *p, qsizetype n, qsizetype pos, const TAsciiSet &enders,
                    IsWord isWord, Flush flush)
{
    const bool word = isWord(p[pos]);
    if (run.Start >= 0 && word != run.Word)
        flush();
    if (run.Start < 0)
        run = {pos, word};
    ++pos;
    while (pos < n && isWord(p[pos]) == word && !enders.Has(p[pos]))
        ++pos;
    return pos;
}
