#pragma once
// The words the symbol scanner tells apart: the reserved words of the
// language, and the context words (directives, visibility, "helper", ...)
// that are keywords only where a declaration expects them and identifiers
// everywhere else. Words compare without regard to ASCII case.

#include <cstdint>
#include <string_view>

enum class TKeyword : uint8_t {
    None,
    // Reserved words: never a name.
    And, Array, As, Asm, Begin, Case, Class, Const, Constructor, Destructor, DispInterface, Div, Do,
    DownTo, Else, End, Except, Exports, File, Finalization, Finally, For, Function, Goto, If,
    Implementation, In, Inherited, Initialization, Inline, Interface, Is, Label, Library, Mod, Nil,
    Not, Object, Of, Or, Out, Packed, Procedure, Program, Property, Raise, Record, Repeat,
    ResourceString, Set, Shl, Shr, String, Then, ThreadVar, To, Try, Type, Unit, Until, Uses, Var,
    While, With, Xor,
    // Context words: a name unless the place makes them a keyword.
    Absolute, Automated, BitPacked, Contains, Default, Generic, Helper, Operator, Package,
    Private, Protected, Public, Published, Reference, Requires, Specialize, Strict,
    Count
};

// The keyword WORD spells (ASCII letters in any case), else None.
TKeyword KeywordOf(std::string_view word);

// Whether K is a reserved word, which can never be a declared name.
inline bool IsReserved(TKeyword k)
{
    return k != TKeyword::None && k < TKeyword::Absolute;
}

// Whether WORD is a directive that may follow a routine heading ("overload",
// "virtual", "stdcall", "external", ...). "public" and the other visibility
// words are not: inside a class they open a section.
bool IsRoutineDirective(std::string_view word);
