#pragma once
// What the symbol scanner found in one source: the unit's name, its uses
// lists and its declarations, with every include file it read inline.
// Stored compactly, since an index holds one of these per unit of a large
// tree: names sit in one byte pool (UTF-8) and a declaration is a few words.
//
// Declarations are in text order, and each one's descendants (a type's
// members, a routine's parameters and locals) follow it directly, so that
// the children of declaration I lie in (I, Symbol(I).End).

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TSymbolKind : uint8_t {
    Type,
    Routine,    // procedure, function, constructor, destructor, operator
    MethodImpl, // the heading of "TFoo.Bar" with its body
    Field,
    Property,
    Const,
    ResourceString,
    Var,
    ThreadVar,
    EnumMember,
    Label,
    Parameter,     // of a routine or a property's index
    TypeParameter, // the T of a generic declaration
    // The scope a "with" statement opens, from its "do" to the end of its
    // statement; no name, TypeName is the expression ("A.B", "TFoo" of a
    // typecast "TFoo(X)").
    WithScope,
};

// The detail of a Type symbol.
enum class TTypeKind : uint8_t {
    Alias, // "= TOther", "= type TOther", subranges and anything else named below
    Class,
    Object,
    Record,
    Interface,
    Enum,
    ClassRef, // "class of T"
    Pointer,  // "^T"
    Array,    // "array of T", "set of T", "file of T"
    Procedural,
    ClassHelper,
    RecordHelper,
};

// The detail of a Routine or MethodImpl symbol.
enum class TRoutineKind : uint8_t { Procedure, Function, Constructor, Destructor, Operator };

enum class TSection : uint8_t { None, Interface, Implementation };

enum TSymbolFlag : uint8_t {
    sfHasBody = 1,     // a routine with its statements
    sfForward = 2,     // "TFoo = class;" or a routine marked "forward" or "external"
    sfImplements = 4,  // a body whose heading was declared before (interface or forward)
    sfArrayOf = 8,     // indexing gives TypeName: an inline "array of", an array property
    sfDefault = 16,    // the default array property of its type
    sfClassMember = 32, // "class procedure", "class var", ...
};

struct TSymbol {
    TSymbolKind Kind;
    uint8_t Detail;   // TTypeKind or TRoutineKind
    TSection Section;
    uint8_t Flags;    // TSymbolFlag bits
    uint16_t File;    // index into Files()
    uint16_t NameLength;
    uint32_t NameAt;  // in the name pool
    uint32_t TypeAt;  // see TypeName()
    uint16_t TypeLength;
    uint16_t Depth;   // 0 for unit-level symbols
    int32_t Parent;   // index, or -1 at unit level
    int32_t End;      // index past the last descendant
    uint32_t Line, Column;       // of the name, 0-based, UTF-16 units
    uint32_t EndLine, EndColumn; // where the declaration ends (a routine: its body's "end")
};

struct TUsesEntry {
    QString Name;   // dotted as written, without comments or spaces
    QString InPath; // the text of "in 'path'", empty without one
    TSection Section;
    uint16_t File;
    uint32_t Line, Column; // of the name's first part
    uint32_t EndColumn;    // past the name's last part, on the same line as its last part
    uint32_t EndLine;
};

// An include directive met while scanning, and the file it read (empty when
// none was found).
struct TIncludeEntry {
    uint16_t File;       // the source that holds the directive
    uint32_t Line, Column, EndColumn;
    QString Name;        // as written
    int16_t Included;    // index into Files(), or -1
};

enum class TSourceKind : uint8_t { Unit, Program, Library, Package, Fragment };

class TUnitSymbols {
public:
    TSourceKind SourceKind = TSourceKind::Fragment;
    QString UnitName; // as written in the heading; empty for a fragment
    uint32_t UnitNameLine = 0, UnitNameColumn = 0;
    // The files the declarations come from: [0] is the scanned source, the
    // rest are include files in the order they were first read.
    QStringList Files;
    std::vector<TSymbol> Symbols;
    std::vector<TUsesEntry> Uses;
    std::vector<TIncludeEntry> Includes;
    // "{$MODE ...}" seen, lower case ("objfpc", "delphi", ...), empty when none.
    QString Mode;

    std::string_view Name(const TSymbol &symbol) const
    {
        return std::string_view(FNames).substr(symbol.NameAt, symbol.NameLength);
    }
    std::string_view Name(int index) const { return Name(Symbols[size_t(index)]); }
    // The declared type of a variable, field, parameter, property or typed
    // constant, a function's result type, a class's first ancestor, an
    // alias's or pointer's target, a helper's extended type, or the class of
    // a method implementation; dotted, without generic arguments; empty when
    // there is none.
    std::string_view TypeName(const TSymbol &symbol) const
    {
        return std::string_view(FNames).substr(symbol.TypeAt, symbol.TypeLength);
    }
    QString NameText(int index) const;
    QString TypeNameText(int index) const;
    // The dotted names of the parents of INDEX, outermost first ("TFoo" for
    // a method implementation "TFoo.Bar"); empty at unit level.
    QString ParentPath(int index) const;
    // ParentPath and the name: "TFoo.Bar" for a method implementation.
    QString FullName(int index) const;

    // Every symbol visible at unit level named NAME (ASCII case ignored, the
    // other letters by Unicode case folding): unit-level declarations (no
    // method implementations) and the members of unit-level enumerations,
    // in text order.
    void FindUnitLevel(std::string_view name, std::vector<int> &out) const;
    // Every symbol named NAME that is declared outside routines: the
    // unit-level ones and the members of types, in text order.
    void FindDeclared(std::string_view name, std::vector<int> &out) const;
    // Whether symbol INDEX is declared outside routines (see FindDeclared).
    bool IsDeclared(int index) const { return FDeclared[size_t(index)]; }
    // The children of PARENT named NAME, in text order.
    void FindChildren(int parent, std::string_view name, std::vector<int> &out) const;

    // For the scanner: adds NAME to the pool and returns where it starts.
    uint32_t AddName(std::string_view name);
    // For the scanner: links each symbol to the end of its descendants
    // (End) and builds the lookup tables. With COMPACT it keeps only what
    // other units can see or look for: the declared symbols (FindDeclared)
    // without method implementations and routine bodies, whose headings
    // are declared elsewhere. An index keeps its units so; the file being
    // read is scanned whole.
    void Finish(bool compact);
    // False when compact: locals, parameters and bodies are gone.
    bool Complete() const { return FComplete; }
    // The bytes held, for the index's memory figures.
    std::size_t MemoryUse() const;

private:
    void Link();
    void Compact();

    bool FComplete = true;
    std::string FNames;
    // (hash of folded name, symbol index) of the declared symbols, sorted.
    std::vector<std::pair<uint32_t, uint32_t>> FNameTable;
    std::vector<bool> FDeclared;
};

// Whether symbols of KIND are declarations a reader looks for: every kind
// but parameters, type parameters and with scopes.
inline bool IsDeclarationKind(TSymbolKind kind)
{
    return kind != TSymbolKind::Parameter && kind != TSymbolKind::TypeParameter && kind != TSymbolKind::WithScope;
}

// Whether A and B are the same Pascal name: ASCII letters without regard to
// case, other letters by Unicode case folding.
bool SameName(std::string_view a, std::string_view b);
// A hash that agrees with SameName.
uint32_t NameHash(std::string_view name);

// The word the command line and the outline show for a symbol's kind:
// "class", "record", "interface", "enum" or "alias" for a type, "procedure",
// "function", "constructor", "destructor" or "operator" for a routine, and
// "method-impl", "field", "property", "const", "resourcestring", "var",
// "threadvar", "enum-member", "label", "parameter", "type-parameter", "with".
QString KindName(const TSymbol &symbol);
