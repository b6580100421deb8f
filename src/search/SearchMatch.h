#pragma once
// The matching rules shared by the editor search and find in files. Without
// match case only the ASCII letters a-z fold to A-Z; umlauts and every other
// character compare as they are. A whole word is a hit with no ASCII letter
// directly before or after it: digits, "_" and all characters above code 127
// count as non-letters.

#include "StringHelpers.h"

#include <QString>
#include <QStringView>

// Whether the LENGTH characters at position P (from 1) of S stand as a whole
// word; false when P < 1.
bool IsWholeWord(QStringView S, qsizetype P, qsizetype Length);
