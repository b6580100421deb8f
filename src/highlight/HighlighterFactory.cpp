/*
 * Maps a format type to a new highlighter that the caller owns; only the Pascal highlighter takes
 * STYLES.
 */
#include "HighlighterFactory.h"

#include "FormatHTMLHighlighter.h"
#include "FormatPASHighlighter.h"
#include "FormatTXTHighlighter.h"
#include "FormatUNIHighlighter.h"
#include "FormatWEBHighlighter.h"

std::unique_ptr<TFormatHighlighter> CreateFormatHighlighter(TFormatType type, const TPasTokenStyles &styles)
{
    switch (type) {
    case ftHtml:
        return std::make_unique<TFormatHTMLHighlighter>();
    case ftPas:
        return std::make_unique<TFormatPASHighlighter>(styles);
    case ftUni:
        return std::make_unique<TFormatUNIHighlighter>();
    case ftWeb:
        return std::make_unique<TFormatWEBHighlighter>();
    case ftTxt:
    // The text type and any unlisted value both give the plain-text highlighter, so the result is
    // never null.
    default:
        return std::make_unique<TFormatTXTHighlighter>();
    }
}
