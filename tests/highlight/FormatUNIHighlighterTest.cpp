#include "FormatUNIHighlighter.h"
#include "TokenRecorder.h"

#include <gtest/gtest.h>

namespace {

// N navy strings, C navy italic comments, B blue brackets, K bold blue
// keywords, T plain text in the font colour (here green).
constexpr TColor FontColor = clGreen;
const TStyleNames Names = {
    {{clNavy, 0}, 'N'}, {{clNavy, fsItalic}, 'C'}, {{clBlue, 0}, 'B'}, {{clBlue, fsBold}, 'K'}, {{FontColor, 0}, 'T'},
};

constexpr qint32 InParenStar = qint32(0x80000010u);
constexpr qint32 InSlashStar = qint32(0x80000020u);

} // namespace

TEST(UniHighlighter, TokensOfOneLine)
{
    const TFormatUNIHighlighter uni;
    ExpectTokens(uni, Names, FontColor, {
        {"table{x}", 0, "K[table]B[{]T[x]B[}]"},
        {"Table.x TABLE DIV2 tables div", 0, "K[Table]T[.]T[x]T[ ]K[TABLE]T[ ]T[DIV]T[2 ]T[tables]T[ ]K[div]"},
        {"<div>", 0, "B[<]K[div]B[>]"},
        {"a (* b *) c /* d */ e // f", 0, "T[a]T[ ]C[(* b *)]T[ ]T[c]T[ ]C[/* d */]T[ ]T[e]T[ ]C[// f]"},
        {"'it' \"x'y\" 'open", 0, "N['it']T[ ]N[\"x'y\"]T[ ]N['open]"},
        {"\"a\\\"b\"", 0, "N[\"a\\\"]T[b]N[\"]"}, // no escapes
        {"/* a *) b */ c", 0, "C[/* a *) b */]T[ ]T[c]"},
        {"x */ table", InSlashStar, "C[x */]T[ ]K[table]"},
        {"x */ table", InParenStar, "C[x */ table]"},
    });
}
