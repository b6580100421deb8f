#pragma once
// Pascal scope over an index table, as far as a scanner can follow it
// without type checking. A name at a place is looked up in this order:
//   1. "with" scopes around the place, innermost first, then the
//      parameters and locals of the enclosing routine, outward through
//      nested routines;
//   2. inside a method "TFoo.Bar" (or a class body), the members of TFoo
//      and then of its ancestors, followed through the index;
//   3. the unit's implementation section, then its interface;
//   4. the interface sections of the used units: the implementation uses
//      list first, then the interface one, each from its last entry to its
//      first; then the units every unit uses without naming them (System,
//      and for Free Pascal's object modes objpas).
// The first step that knows the name answers, with every symbol of that
// name it holds (overloads in text order; a class's forward
// declaration is left out when the class is found too).
//
// One lookup serves one question: it keeps the files it has read.

#include "SymbolIndex.h"

#include <QHash>

#include <functional>
#include <optional>

// A position in a scanned file: FILE is the table's file id, SOURCE the
// index into that file's Files() (an include file), LINE and COLUMN 0-based.
// One name of a dotted chain "A.B[I].C(X)", with what follows it.
struct TPathPart {
    std::string Name;
    bool Called = false;  // followed by "(...)": a call or a typecast
    bool Indexed = false; // followed by "[...]"
};

struct TPlace {
    int File = -1;
    uint16_t Source = 0;
    uint32_t Line = 0, Column = 0;
};

class TScopeLookup {
public:
    using TFilter = std::function<bool(const TSymbol &)>;

    explicit TScopeLookup(const TIndexTable &table) : FTable(table) {}

    // The symbols of file ID, or null.
    const TUnitSymbols *Unit(int id);
    // From now on SYMBOLS stand for file ID: the whole scan of the file
    // being read, where the index keeps it compact.
    void UseSymbols(int id, TSymbolIndex::TSymbols symbols) { FUnits.insert(id, std::move(symbols)); }
    const TSymbol &Symbol(const TSymbolRef &ref) { return Unit(ref.File)->Symbols[size_t(ref.Symbol)]; }

    // NAME at PLACE, by the four steps; only symbols FILTER accepts count.
    std::vector<TSymbolRef> LookupName(const TPlace &place, std::string_view name, const TFilter &filter = {});
    // NAME in the scope a declaration sits in: its own parents, then the unit.
    std::vector<TSymbolRef> LookupFrom(const TSymbolRef &declaration, std::string_view name,
                                       const TFilter &filter = {});
    // The last name of PARTS at PLACE: the first name by LookupName (or a
    // unit when the first names spell one, "Self" the class, INHERITED its
    // ancestors), each further one among the members of the type before it.
    std::vector<TSymbolRef> LookupPath(const TPlace &place, const std::vector<TPathPart> &parts, bool inherited);
    // The class whose method or body holds PLACE.
    std::optional<TSymbolRef> ClassAt(const TPlace &place);
    // NAME among the symbols unit file ID shows to others: its interface
    // (all of a program or an include file); everything when OWN is set.
    std::vector<TSymbolRef> LookupInUnit(int id, std::string_view name, bool own);
    // NAME among the members of TYPE and its ancestors (the ancestors only
    // with ANCESTORSONLY).
    std::vector<TSymbolRef> LookupMember(const TSymbolRef &type, std::string_view name, bool ancestorsOnly = false);

    // The type a dotted name stands for, seen from DECLARATION ("A.B" may be
    // unit A's type B or type A's nested type B).
    std::optional<TSymbolRef> ResolveType(const TSymbolRef &declaration, std::string_view path);
    // The type of SYMBOL's value: a variable's, field's, parameter's or
    // property's declared type, a function's result, a constructor's class,
    // a type itself; aliases, class references and pointers followed.
    std::optional<TSymbolRef> TypeOf(const TSymbolRef &symbol);
    // What indexing a value of TYPE gives: an array's element type, or the
    // type of the default array property.
    std::optional<TSymbolRef> IndexedType(const TSymbolRef &type);
    // TYPE with aliases, class references and pointers followed.
    TSymbolRef FollowAlias(TSymbolRef type);
    // The class or record a method implementation or a body place belongs
    // to: for "TFoo.Bar" the type TFoo.
    std::optional<TSymbolRef> ClassOfMethod(const TSymbolRef &method);
    // The innermost routine, type or with scope of PLACE's file that holds
    // PLACE, or -1.
    int Enclosing(const TPlace &place);

    // The file of the unit a uses entry of file FROM names, best first:
    // the "in" path of a project, then files of the project, the same folder,
    // the longest shared path, the search order.
    std::vector<int> UnitFilesFor(int from, const TUsesEntry &entry);
    std::vector<int> RankUnitFiles(int from, const QString &name, std::vector<int> files);
    // The unit files of NAME visible from file FROM: a unit of its uses
    // lists, the file itself, or an implicit unit; empty when none.
    std::vector<int> VisibleUnit(int from, std::string_view name);

private:
    std::vector<TSymbolRef> LookupInScopes(int file, int start, const TPlace *place, std::string_view name,
                                           const TFilter &filter);
    std::vector<TSymbolRef> LookupUnitLevel(int file, std::string_view name, const TFilter &filter);
    std::vector<TSymbolRef> LookupUses(int file, std::string_view name, const TFilter &filter);
    std::vector<TSymbolRef> LookupInClasses(std::optional<TSymbolRef> type, std::string_view name,
                                            const TFilter &filter);
    std::vector<TSymbolRef> LookupWith(const TSymbolRef &with, std::string_view name, const TFilter &filter);
    void MembersOf(const TSymbolRef &type, std::string_view name, bool ancestorsOnly, std::vector<TSymbolRef> &out,
                   int depth);
    std::optional<TSymbolRef> AncestorOf(const TSymbolRef &type);
    std::vector<TSymbolRef> Alternatives(const TSymbolRef &type);
    std::optional<TSymbolRef> BestType(const std::vector<TSymbolRef> &candidates);
    std::vector<QString> ImplicitUnits(int file);

    const TIndexTable &FTable;
    QHash<int, TSymbolIndex::TSymbols> FUnits;
    int FDepth = 0; // nesting of type resolution, against cycles
};

// Whether PLACE lies inside SYMBOL's range (from its name to its end).
bool Contains(const TSymbol &symbol, const TPlace &place);
