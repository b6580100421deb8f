/*
 * Looks a character up in WordDelimiters, leaving out the array's closing null.
 */
#include "WordDelimiters.h"

#include <string>

bool IsWordDelimiter(QChar c)
{
    return std::char_traits<char16_t>::find(WordDelimiters, std::size(WordDelimiters) - 1, c.unicode()) != nullptr;
}
