#pragma once
// The one place that turns a format type into a highlighter.

#include "FormatHighlighter.h"
#include "FormatStyles.h"
#include "FormatType.h"

#include <memory>

// The highlighter of TYPE; a value outside the five types gets plain text.
// The Pascal highlighter paints with STYLES.
std::unique_ptr<TFormatHighlighter> CreateFormatHighlighter(TFormatType type, const TPasTokenStyles &styles);
