#include "HighlighterFactory.h"

#include "FormatPASHighlighter.h"
#include "FormatTXTHighlighter.h"

std::unique_ptr<TFormatHighlighter> CreateFormatHighlighter(TFormatType type)
{
    switch (type) {
    case ftPas:
        return std::make_unique<TFormatPASHighlighter>();
    case ftTxt:
    case ftHtml:
    case ftUni:
    case ftWeb:
    default:
        return std::make_unique<TFormatTXTHighlighter>();
    }
}
