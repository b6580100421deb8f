#pragma once
// Where a scanner hands its tokens: the screen painter or the printer.

#include "FormatColor.h"

#include <QStringView>

// The colour and font style of one token class.
struct TTokenStyle {
    TColor Color = 0;
    TFontStyles Style = 0;
    friend bool operator==(const TTokenStyle &, const TTokenStyle &) = default;
};

class TTokenSink {
public:
    virtual ~TTokenSink() = default;
    // One token, in line order; every character of a line is in exactly one.
    virtual void Token(const TTokenStyle &style, QStringView text) = 0;
    // Whether tokens from here on can change nothing (a painter past the
    // right edge): a scanner may stop handing them over.
    virtual bool Full() const { return false; }
};
