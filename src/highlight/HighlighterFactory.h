#pragma once
// The one place that turns a format type into a highlighter.

#include "FormatHighlighter.h"
#include "FormatType.h"

#include <memory>

// The highlighter of TYPE. The HTML, web and universal highlighters are not
// built yet: their types get the plain-text highlighter until they are.
std::unique_ptr<TFormatHighlighter> CreateFormatHighlighter(TFormatType type);
