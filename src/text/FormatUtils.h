#pragma once
// The editor's coordinates and small helpers, for code that wants them all;
// each concept has a header of its own.

#include "LineBits.h"
#include "StringHelpers.h"
#include "TextEditing.h"
#include "TextPosition.h"
#include "WordDelimiters.h"
