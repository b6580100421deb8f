#pragma once
// Pascal source bytes to tokens, for the symbol scanner and the name lookup
// at a caret. The text is UTF-8 or a single-byte code page; the language's
// own characters are ASCII, so the tokenizer works on bytes and treats every
// byte from 0x80 up as a letter of a name.
//
// Comments ("//", "{ }", "(* *)") never become tokens; compiler directives
// ("{$...}", "(*$...*)") go to a sink, which is how include files enter.
// A "{" or "(*" comment that is never closed ends at its own line instead of
// swallowing the rest of the file, so a comment being typed loses nothing.
// Strings are one token however they mix quoted parts and "#13"/"#$0A"
// characters; an unclosed quote ends at its line.

#include "PascalKeywords.h"

#include <cstdint>
#include <string_view>
#include <vector>

enum class TTokenKind : uint8_t { Word, Number, String, Symbol };

// Symbol codes of the two-character symbols; one-character symbols use
// their own character, and "(." / ".)" read as "[" / "]".
enum TSymbolCode : uint8_t {
    symAssign = 1,  // :=
    symRange = 2,   // ..
    symLessEq = 3,  // <=
    symGreaterEq = 4, // >=
    symNotEqual = 5, // <>
};

// Eight bytes, since a scan holds the tokens of a unit and its include
// files at once: a table of data can run to millions of them.
struct TToken {
    uint32_t Offset;  // of the first byte ("&" of an escaped name excluded), plus the base of its source
    uint16_t Length;  // in bytes, at most 65535
    TTokenKind Kind;
    uint8_t Code;     // the TKeyword of a word, the symbol code of a symbol

    TKeyword Keyword() const { return Kind == TTokenKind::Word ? TKeyword(Code) : TKeyword::None; }
    bool Is(TKeyword k) const { return Kind == TTokenKind::Word && TKeyword(Code) == k; }
    bool IsSymbol(uint8_t code) const { return Kind == TTokenKind::Symbol && Code == code; }
    // A word that may name something: every word but the reserved ones.
    bool IsName() const { return Kind == TTokenKind::Word && !IsReserved(TKeyword(Code)); }
};

// A compiler directive as written: NAME is the word after "$", ARGUMENT the
// rest up to the closing brace, trimmed.
struct TDirective {
    std::string_view Name;
    std::string_view Argument;
    uint32_t Offset; // of the opening "{" or "(*"
    uint32_t End;    // past the closing "}" or "*)"
    uint32_t Line;
};

class TDirectiveSink {
public:
    virtual ~TDirectiveSink() = default;
    // Called in text order, between the tokens before and after it.
    virtual void Directive(const TDirective &directive) = 0;
};

// Appends the tokens of TEXT to OUT, their offsets counted from BASE. SINK
// may be null. LINESTARTS, when given, receives the offset in TEXT of every
// line's first byte, in order, starting with 0.
void TokenizePascal(std::string_view text, uint32_t base, std::vector<TToken> &out, TDirectiveSink *sink,
                    std::vector<uint32_t> *lineStarts = nullptr);

// The column (0-based, in UTF-16 units) of byte OFFSET of TEXT: the units
// from the start of its line, with UTF8 telling how bytes become units.
uint32_t ColumnOf(std::string_view text, uint32_t offset, bool utf8);
// The UTF-16 units of the bytes [FROM, TO) of TEXT.
uint32_t UnitsBetween(std::string_view text, uint32_t from, uint32_t to, bool utf8);

// The byte offset in TEXT of COLUMN (UTF-16 units) on the line that starts
// at LINESTART; the line's end when the column lies past it.
uint32_t OffsetOfColumn(std::string_view text, uint32_t lineStart, uint32_t column, bool utf8);

// Whether DIRECTIVE includes a file ("I" or "INCLUDE" with a name, not the
// "{$I+}" switch or a "{$I %DATE%}" text); NAME gets the name without quotes.
bool IsIncludeDirective(const TDirective &directive, std::string_view &name);
