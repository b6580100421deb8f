/*
 * Resolves Pascal identifiers and dotted paths to declarations in the index's symbol tables. A
 * name at a place is searched through the enclosing scopes from the inside out. In a routine that
 * means its with statements, its local declarations, Result, and for method bodies the class. In a
 * type it means the type's members and ancestors. After the scopes come the unit's own top level,
 * the used units from the last back, and finally the implicit units. Type names go through the
 * same search, restricted to type symbols. Aliases, ancestors, conditional duplicate declarations
 * and default properties are followed from there. Unit symbol tables are cached per file id in
 * FUnits. FDepth counts nested lookups shared between LookupInScopes and ResolveType, so cyclic
 * declarations end at MaxNesting.
 */
#include "ScopeLookup.h"

#include "PathUtils.h"

#include <QDir>

#include <algorithm>

namespace {

// Type resolution follows ancestors, aliases and nested names; past this
// many steps the declarations are taken to form a cycle.
constexpr int MaxNesting = 24;

// Both a routine's declaration and a method implementation can have a body and local declarations.
bool IsRoutine(const TSymbol &symbol)
{
    return symbol.Kind == TSymbolKind::Routine || symbol.Kind == TSymbolKind::MethodImpl;
}

// For type symbols, Detail holds the TTypeKind. These are the kinds whose members are looked up
// with their ancestors and outer types.
bool IsStructType(const TSymbol &symbol)
{
    if (symbol.Kind != TSymbolKind::Type)
        return false;
    switch (TTypeKind(symbol.Detail)) {
    case TTypeKind::Class:
    case TTypeKind::Object:
    case TTypeKind::Record:
    case TTypeKind::Interface:
    case TTypeKind::ClassHelper:
    case TTypeKind::RecordHelper:
        return true;
    default:
        return false;
    }
}

bool IsTypeSymbol(const TSymbol &symbol)
{
    return symbol.Kind == TSymbolKind::Type || symbol.Kind == TSymbolKind::TypeParameter;
}

// A strict order on (line, column) pairs: 3:9 is before 4:1, and 4:1 is not before itself.
bool Before(uint32_t line, uint32_t column, uint32_t otherLine, uint32_t otherColumn)
{
    return line < otherLine || (line == otherLine && column < otherColumn);
}

// Without the forward declarations of types that are declared in full
// too: "TFoo = class;" names no other place to go to than the class.
void DropForwardTypes(const TUnitSymbols &unit, std::vector<TSymbolRef> &refs)
{
    const auto forward = [&unit](const TSymbolRef &ref) {
        const TSymbol &symbol = unit.Symbols[size_t(ref.Symbol)];
        return symbol.Kind == TSymbolKind::Type && (symbol.Flags & sfForward);
    };
    // The forward declarations are dropped only when a full type declaration is among the refs. A
    // name declared only forward still resolves to that forward declaration.
    const bool full = std::any_of(refs.begin(), refs.end(), [&unit, &forward](const TSymbolRef &ref) {
        return unit.Symbols[size_t(ref.Symbol)].Kind == TSymbolKind::Type && !forward(ref);
    });
    if (full)
        refs.erase(std::remove_if(refs.begin(), refs.end(), forward), refs.end());
}

} // namespace

// The place must lie after the symbol's start and no later than its end. For a symbol from 10:5 to
// 20:3, the place 10:5 is outside it while 20:3 is inside. Source, not File, is compared with the
// symbol's file.
bool Contains(const TSymbol &symbol, const TPlace &place)
{
    return symbol.File == place.Source && Before(symbol.Line, symbol.Column, place.Line, place.Column)
           && !Before(symbol.EndLine, symbol.EndColumn, place.Line, place.Column);
}

// Whatever the table returns for an id, null included, is kept. The table is asked once per id for
// the life of the lookup.
const TUnitSymbols *TScopeLookup::Unit(int id)
{
    auto known = FUnits.find(id);
    if (known == FUnits.end())
        known = FUnits.insert(id, FTable.Symbols(id));
    return known->get();
}

// Picks the deepest routine with a body, or type, that contains the place. The >= comparison lets
// a later symbol of equal depth replace an earlier one. Returns -1 when no scope contains the
// place or the unit is unknown.
int TScopeLookup::Enclosing(const TPlace &place)
{
    const TUnitSymbols *unit = Unit(place.File);
    if (!unit)
        return -1;
    int best = -1;
    for (std::size_t i = 0; i < unit->Symbols.size(); ++i) {
        const TSymbol &symbol = unit->Symbols[i];
        const bool scope = (IsRoutine(symbol) && (symbol.Flags & sfHasBody)) || symbol.Kind == TSymbolKind::Type;
        if (scope && Contains(symbol, place) && (best < 0 || symbol.Depth >= unit->Symbols[size_t(best)].Depth))
            best = int(i);
    }
    return best;
}

std::vector<TSymbolRef> TScopeLookup::LookupName(const TPlace &place, std::string_view name, const TFilter &filter)
{
    if (!Unit(place.File))
        return {};
    return LookupInScopes(place.File, Enclosing(place), &place, name, filter);
}

// Starts at the declaration's parent and has no place, so with statements are never consulted.
// This is used for names inside declarations, such as type text.
std::vector<TSymbolRef> TScopeLookup::LookupFrom(const TSymbolRef &declaration, std::string_view name,
                                                 const TFilter &filter)
{
    return LookupInScopes(declaration.File, Symbol(declaration).Parent, nullptr, name, filter);
}

std::vector<TSymbolRef> TScopeLookup::LookupInScopes(int file, int start, const TPlace *place, std::string_view name,
                                                     const TFilter &filter)
{
    // Past MaxNesting the search gives up with nothing rather than recursing further through
    // cyclic declarations.
    if (FDepth > MaxNesting)
        return {};
    ++FDepth;
    const TUnitSymbols &unit = *Unit(file);
    const auto accept = [&](int index) { return !filter || filter(unit.Symbols[size_t(index)]); };
    std::vector<TSymbolRef> found;
    std::vector<int> children;
    // The walk climbs parent by parent and stops at the first scope that yields anything. An inner
    // declaration therefore hides outer ones of the same name.
    for (int scope = start; scope >= 0 && found.empty(); scope = unit.Symbols[size_t(scope)].Parent) {
        const TSymbol &symbol = unit.Symbols[size_t(scope)];
        if (IsRoutine(symbol)) {
            // "with" scopes first, the innermost (the last opened) first.
            for (int i = symbol.End - 1; place && i > scope && found.empty(); --i) {
                const TSymbol &with = unit.Symbols[size_t(i)];
                if (with.Kind == TSymbolKind::WithScope && with.Parent == scope && Contains(with, *place))
                    found = LookupWith({file, i}, name, filter);
            }
            if (found.empty()) {
                children.clear();
                unit.FindChildren(scope, name, children);
                for (const int child : children)
                    if (accept(child))
                        found.push_back({file, child});
            }
            // Result means the function itself, and only in an unfiltered lookup. A filter such as
            // the type filter never accepts it.
            if (found.empty() && !filter && symbol.Detail == uint8_t(TRoutineKind::Function) && SameName(name, "Result"))
                found.push_back({file, scope});
            // A method body sees its class's members and ancestors, then those of the classes
            // around the class.
            if (found.empty() && symbol.Kind == TSymbolKind::MethodImpl)
                found = LookupInClasses(ClassOfMethod({file, scope}), name, filter);
        } else if (IsStructType(symbol)) {
            found = LookupInClasses(TSymbolRef{file, scope}, name, filter);
        } else if (symbol.Kind == TSymbolKind::Type) {
            // The type parameters of a generic alias or procedural type.
            children.clear();
            unit.FindChildren(scope, name, children);
            for (const int child : children)
                if (accept(child))
                    found.push_back({file, child});
        }
    }
    // Nothing in any scope: the unit's top level is tried, and then the units it uses.
    if (found.empty())
        found = LookupUnitLevel(file, name, filter);
    if (found.empty())
        found = LookupUses(file, name, filter);
    --FDepth;
    return found;
}

// Stops at the first type in the chain that yields a match, so an inner class's members and
// ancestors hide those of the classes around it.
std::vector<TSymbolRef> TScopeLookup::LookupInClasses(std::optional<TSymbolRef> type, std::string_view name,
                                                      const TFilter &filter)
{
    // A nested class sees its own members and ancestors, then those of the
    // classes around it.
    std::vector<TSymbolRef> found;
    while (type && found.empty()) {
        for (const TSymbolRef &member : LookupMember(*type, name))
            if (!filter || filter(Symbol(member)))
                found.push_back(member);
        const TSymbolRef current = *type;
        const int outer = Symbol(current).Parent;
        type.reset();
        if (outer >= 0 && IsStructType(Unit(current.File)->Symbols[size_t(outer)]))
            type = TSymbolRef{current.File, outer};
    }
    return found;
}

std::vector<TSymbolRef> TScopeLookup::LookupWith(const TSymbolRef &with, std::string_view name, const TFilter &filter)
{
    const TSymbol &scope = Symbol(with);
    // The with statement's type text holds the expression after "with". For example, "Form1.Edit1"
    // is split at dots into the path Form1, Edit1. The path is resolved at the with statement's
    // own position.
    const std::string_view expression = Unit(with.File)->TypeName(scope);
    std::vector<TPathPart> parts;
    for (std::size_t from = 0; from <= expression.size();) {
        std::size_t dot = expression.find('.', from);
        if (dot == std::string_view::npos)
            dot = expression.size();
        parts.push_back({std::string(expression.substr(from, dot - from)), false, false});
        from = dot + 1;
    }
    const TPlace place{with.File, scope.File, scope.Line, scope.Column};
    const std::vector<TSymbolRef> value = LookupPath(place, parts, false);
    // Only the first resolved value is used. A value whose type cannot be found makes the with
    // statement contribute nothing.
    const std::optional<TSymbolRef> type = value.empty() ? std::nullopt : TypeOf(value.front());
    std::vector<TSymbolRef> found;
    if (type) {
        for (const TSymbolRef &member : LookupMember(*type, name))
            if (!filter || filter(Symbol(member)))
                found.push_back(member);
    }
    return found;
}

std::vector<TSymbolRef> TScopeLookup::LookupUnitLevel(int file, std::string_view name, const TFilter &filter)
{
    const TUnitSymbols &unit = *Unit(file);
    std::vector<int> ids;
    unit.FindUnitLevel(name, ids);
    std::vector<TSymbolRef> implementation, interface;
    for (const int id : ids) {
        const TSymbol &symbol = unit.Symbols[size_t(id)];
        // Symbols flagged sfImplements are skipped here, and so are symbols the filter rejects.
        if ((symbol.Flags & sfImplements) || (filter && !filter(symbol)))
            continue;
        (symbol.Section == TSection::Interface ? interface : implementation).push_back({file, id});
    }
    // Any match in the implementation section hides the interface section's matches of the same
    // name.
    std::vector<TSymbolRef> &found = implementation.empty() ? interface : implementation;
    DropForwardTypes(unit, found);
    return found;
}

std::vector<TSymbolRef> TScopeLookup::LookupInUnit(int id, std::string_view name, bool own)
{
    const TUnitSymbols *unit = Unit(id);
    if (!unit)
        return {};
    // A unit looking into itself sees both sections, exactly as from its own top level.
    if (own)
        return LookupUnitLevel(id, name, {});
    std::vector<int> ids;
    unit->FindUnitLevel(name, ids);
    std::vector<TSymbolRef> found;
    // From another file, only a unit's interface section is visible. Other source kinds, which
    // have no such sections, show their whole top level.
    const bool sections = unit->SourceKind == TSourceKind::Unit;
    for (const int index : ids) {
        const TSymbol &symbol = unit->Symbols[size_t(index)];
        if (!(symbol.Flags & sfImplements) && (!sections || symbol.Section == TSection::Interface))
            found.push_back({id, index});
    }
    DropForwardTypes(*unit, found);
    return found;
}

std::vector<TSymbolRef> TScopeLookup::LookupUses(int file, std::string_view name, const TFilter &filter)
{
    const TUnitSymbols &unit = *Unit(file);
    const auto search = [&](int id) {
        std::vector<TSymbolRef> found;
        // A uses entry that leads back to the file being searched yields nothing, which stops a
        // unit from searching itself.
        if (id == file)
            return found;
        for (const TSymbolRef &ref : LookupInUnit(id, name, false))
            if (!filter || filter(Symbol(ref)))
                found.push_back(ref);
        return found;
    };
    // Implementation uses are searched before interface uses, then entries outside either section.
    // Within each group the entries run from the last back, so a later unit's name hides an
    // earlier one's. Only the best-ranked file of each entry is searched.
    for (const TSection section : {TSection::Implementation, TSection::Interface, TSection::None}) {
        for (auto entry = unit.Uses.rbegin(); entry != unit.Uses.rend(); ++entry) {
            if (entry->Section != section)
                continue;
            const std::vector<int> files = UnitFilesFor(file, *entry);
            if (files.empty())
                continue;
            std::vector<TSymbolRef> found = search(files.front());
            if (!found.empty())
                return found;
        }
    }
    // The implicit units are searched last, and only when no used unit yielded the name.
    for (const QString &implicit : ImplicitUnits(file)) {
        const std::vector<int> files = RankUnitFiles(file, implicit, FTable.UnitFiles(implicit));
        if (files.empty())
            continue;
        std::vector<TSymbolRef> found = search(files.front());
        if (!found.empty())
            return found;
    }
    return {};
}

std::vector<QString> TScopeLookup::ImplicitUnits(int file)
{
    const TUnitSymbols &unit = *Unit(file);
    std::vector<QString> names;
    // objpas comes first in these two modes, so its names hide System's.
    if (unit.Mode == QLatin1String("objfpc") || unit.Mode == QLatin1String("delphi"))
        names.push_back(QStringLiteral("objpas"));
    names.push_back(QStringLiteral("System"));
    return names;
}

std::vector<int> TScopeLookup::UnitFilesFor(int from, const TUsesEntry &entry)
{
    // The candidates are ranked first. The file the "in" clause names, when the table knows it, is
    // then moved to the front.
    std::vector<int> files = RankUnitFiles(from, entry.Name, FTable.UnitFiles(entry.Name));
    if (entry.InPath.isEmpty())
        return files;
    QString path = entry.InPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.startsWith(QLatin1Char('/')))
        path = AppendBackslash(ParentFolder(Unit(from)->Files.value(entry.File))) + path;
    const int named = FTable.FindFileIgnoringCase(QDir::cleanPath(path));
    if (named >= 0) {
        files.erase(std::remove(files.begin(), files.end(), named), files.end());
        files.insert(files.begin(), named);
    }
    return files;
}

std::vector<int> TScopeLookup::RankUnitFiles(int from, const QString &name, std::vector<int> files)
{
    // With no source file (from < 0), fromPath and fromFolder are empty, so the folder and
    // shared-prefix keys rank every candidate alike.
    const QString fromPath = from >= 0 ? FTable.File(from).Path : QString();
    const QString fromFolder = ParentFolder(fromPath);
    const QString folded = name.toCaseFolded();
    struct TRank {
        int Id;
        bool Inexact, NotProject, OtherFolder;
        qsizetype Shared;
        uint16_t Origin;
    };
    std::vector<TRank> ranks;
    for (const int id : files) {
        const TIndexTable::TFile &file = FTable.File(id);
        const QString unitName = StripExtension(FileNamePart(file.Path));
        // Shared is the negated length of the prefix a candidate shares with fromPath. From
        // "/p/a/x.pas", the candidate "/p/a/b/y.pas" scores -5 and "/q/y.pas" scores -1, so the
        // closer file ranks first.
        ranks.push_back({id, unitName.toCaseFolded() != folded, file.Origin != 0,
                         ParentFolder(file.Path) != fromFolder, fromPath.begin() - std::mismatch(fromPath.begin(), fromPath.end(), file.Path.begin(), file.Path.end()).first, file.Origin});
    }
    // The keys, in order: the file name equals the unit name ignoring case, then origin 0 before
    // others, then the same folder as the source, then the longer shared prefix, then the lower
    // origin. The sort is stable, so full ties keep the table's order.
    std::stable_sort(ranks.begin(), ranks.end(), [](const TRank &a, const TRank &b) {
        return std::tie(a.Inexact, a.NotProject, a.OtherFolder, a.Shared, a.Origin)
               < std::tie(b.Inexact, b.NotProject, b.OtherFolder, b.Shared, b.Origin);
    });
    std::vector<int> ranked;
    for (const TRank &rank : ranks)
        ranked.push_back(rank.Id);
    return ranked;
}

std::vector<int> TScopeLookup::VisibleUnit(int from, std::string_view name)
{
    const TUnitSymbols *unit = Unit(from);
    if (!unit)
        return {};
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
    // A name matches a unit written in full, or by its last dotted part in either direction.
    // "SysUtils" finds a unit "System.SysUtils", and "System.SysUtils" finds a unit "SysUtils".
    // All comparisons ignore case.
    const auto matches = [&wanted](const QString &unitName) {
        if (unitName.compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
        const QString last = unitName.mid(unitName.lastIndexOf(QLatin1Char('.')) + 1);
        const QString wantedLast = wanted.mid(wanted.lastIndexOf(QLatin1Char('.')) + 1);
        return (last.compare(wanted, Qt::CaseInsensitive) == 0 || wantedLast.compare(unitName, Qt::CaseInsensitive) == 0);
    };
    // The file's own name is checked first, then its uses entries in text order, then the implicit
    // units.
    if (!unit->UnitName.isEmpty() && matches(unit->UnitName))
        return {from};
    for (const TUsesEntry &entry : unit->Uses) {
        if (matches(entry.Name))
            return UnitFilesFor(from, entry);
    }
    for (const QString &implicit : ImplicitUnits(from)) {
        if (matches(implicit))
            return RankUnitFiles(from, implicit, FTable.UnitFiles(implicit));
    }
    return {};
}

std::vector<TSymbolRef> TScopeLookup::LookupPath(const TPlace &place, const std::vector<TPathPart> &parts,
                                                 bool inherited)
{
    if (parts.empty() || !Unit(place.File))
        return {};
    std::vector<TSymbolRef> found;
    std::size_t next = 1;
    bool inUnit = false;
    // The longest dotted prefix that names a visible unit is tried first. For
    // "System.SysUtils.Format", count 2 tries the unit "System.SysUtils" with the name "Format",
    // and count 1 would try "System" with "SysUtils". A single part skips the loop, because count
    // starts at 0.
    for (std::size_t count = parts.size() - 1; count >= 1 && !inUnit; --count) {
        std::string prefix = parts[0].Name;
        for (std::size_t i = 1; i < count; ++i)
            prefix += '.' + parts[i].Name;
        const std::vector<int> files = VisibleUnit(place.File, prefix);
        if (!files.empty()) {
            found = LookupInUnit(files.front(), parts[count].Name, files.front() == place.File);
            next = count + 1;
            inUnit = true;
        }
    }
    if (!inUnit) {
        const std::string &first = parts.front().Name;
        // Self stands for the class around the place. After "inherited", the first name is
        // searched among the class's ancestors only.
        if (SameName(first, "Self") || inherited) {
            const std::optional<TSymbolRef> type = ClassAt(place);
            if (type && !inherited)
                found.push_back(*type);
            else if (type)
                found = LookupMember(*type, first, true);
        } else {
            found = LookupName(place, first);
        }
    }
    // Each further part is looked up among the members of the type of the first match so far. A
    // part with no type or no member empties found, which ends the walk.
    for (; next < parts.size() && !found.empty(); ++next) {
        const TSymbolRef value = found.front();
        std::optional<TSymbolRef> type;
        // An array property or variable gives its element type; anything
        // else indexed gives what its type's default property holds.
        if (parts[next - 1].Indexed && !(Symbol(value).Flags & sfArrayOf)) {
            type = TypeOf(value);
            type = type ? IndexedType(*type) : std::nullopt;
        } else {
            type = TypeOf(value);
        }
        found = type ? LookupMember(*type, parts[next].Name) : std::vector<TSymbolRef>{};
    }
    return found;
}

std::optional<TSymbolRef> TScopeLookup::ClassAt(const TPlace &place)
{
    const TUnitSymbols *unit = Unit(place.File);
    // The class comes from the innermost method body or structured type around the place. An
    // enclosing plain routine is passed over.
    for (int scope = Enclosing(place); unit && scope >= 0; scope = unit->Symbols[size_t(scope)].Parent) {
        const TSymbol &symbol = unit->Symbols[size_t(scope)];
        if (symbol.Kind == TSymbolKind::MethodImpl)
            return ClassOfMethod({place.File, scope});
        if (IsStructType(symbol))
            return TSymbolRef{place.File, scope};
    }
    return std::nullopt;
}

std::vector<TSymbolRef> TScopeLookup::LookupMember(const TSymbolRef &type, std::string_view name, bool ancestorsOnly)
{
    std::vector<TSymbolRef> found;
    MembersOf(type, name, ancestorsOnly, found, 0);
    return found;
}

// A type without a parent is compared against the unit's top level, and a nested type against its
// parent's children. Forward declarations are left out, and TYPE itself stays first even when it
// is one.
std::vector<TSymbolRef> TScopeLookup::Alternatives(const TSymbolRef &type)
{
    // Both branches of a conditional may declare the type: each full
    // declaration of the name beside TYPE counts, TYPE first.
    const TUnitSymbols &unit = *Unit(type.File);
    const TSymbol &symbol = unit.Symbols[size_t(type.Symbol)];
    std::vector<int> same;
    if (symbol.Parent >= 0)
        unit.FindChildren(symbol.Parent, unit.Name(symbol), same);
    else
        unit.FindUnitLevel(unit.Name(symbol), same);
    std::vector<TSymbolRef> types{type};
    for (const int other : same) {
        const TSymbol &candidate = unit.Symbols[size_t(other)];
        if (other != type.Symbol && candidate.Kind == TSymbolKind::Type && !(candidate.Flags & sfForward))
            types.push_back({type.File, other});
    }
    return types;
}

void TScopeLookup::MembersOf(const TSymbolRef &type, std::string_view name, bool ancestorsOnly,
                             std::vector<TSymbolRef> &out, int depth)
{
    // A cycle among ancestors ends here once depth passes MaxNesting.
    if (depth > MaxNesting)
        return;
    const std::vector<TSymbolRef> types = Alternatives(FollowAlias(type));
    // Own members of every alternative declaration are collected together. Only when none has the
    // name are the ancestors searched, each alternative's in turn, stopping at the first that
    // yields a match.
    if (!ancestorsOnly) {
        std::vector<int> children;
        for (const TSymbolRef &target : types) {
            children.clear();
            Unit(target.File)->FindChildren(target.Symbol, name, children);
            for (const int child : children)
                out.push_back({target.File, child});
        }
        if (!out.empty())
            return;
    }
    for (const TSymbolRef &target : types) {
        if (const std::optional<TSymbolRef> ancestor = AncestorOf(target))
            MembersOf(*ancestor, name, false, out, depth + 1);
        if (!out.empty())
            return;
    }
}

std::optional<TSymbolRef> TScopeLookup::AncestorOf(const TSymbolRef &type)
{
    const TUnitSymbols &unit = *Unit(type.File);
    const TSymbol &symbol = unit.Symbols[size_t(type.Symbol)];
    if (symbol.Kind != TSymbolKind::Type)
        return std::nullopt;
    const TTypeKind kind = TTypeKind(symbol.Detail);
    std::string_view ancestor = unit.TypeName(symbol);
    // A class with no ancestor written descends from TObject, and an interface from IInterface.
    // TObject, IInterface and IUnknown themselves get no such default.
    if (ancestor.empty() && kind == TTypeKind::Class && !SameName(unit.Name(symbol), "TObject"))
        ancestor = "TObject";
    if (ancestor.empty() && kind == TTypeKind::Interface && !SameName(unit.Name(symbol), "IInterface")
        && !SameName(unit.Name(symbol), "IUnknown"))
        ancestor = "IInterface";
    // Records and enums have no ancestor even with type text, and neither does any kind left
    // without one.
    if (ancestor.empty() || kind == TTypeKind::Record || kind == TTypeKind::Enum)
        return std::nullopt;
    const std::optional<TSymbolRef> resolved = ResolveType(type, ancestor);
    // A type that resolves to itself would loop, so it is taken to have no ancestor.
    if (!resolved || *resolved == type)
        return std::nullopt;
    return resolved;
}

std::optional<TSymbolRef> TScopeLookup::BestType(const std::vector<TSymbolRef> &candidates)
{
    // The first full declaration wins. Only when every candidate is a forward declaration is the
    // first candidate taken.
    for (const TSymbolRef &ref : candidates) {
        if (!(Symbol(ref).Flags & sfForward))
            return ref;
    }
    if (candidates.empty())
        return std::nullopt;
    return candidates.front();
}

std::optional<TSymbolRef> TScopeLookup::ResolveType(const TSymbolRef &declaration, std::string_view path)
{
    // The shared depth guard also bounds resolution that passes through LookupFrom and back.
    if (path.empty() || FDepth > MaxNesting)
        return std::nullopt;
    std::vector<TPathPart> parts;
    for (std::size_t from = 0; from <= path.size();) {
        std::size_t dot = path.find('.', from);
        if (dot == std::string_view::npos)
            dot = path.size();
        parts.push_back({std::string(path.substr(from, dot - from)), false, false});
        from = dot + 1;
    }
    ++FDepth;
    std::optional<TSymbolRef> type;
    std::size_t next = 1;
    // The longest unit prefix is tried first, as in LookupPath. Only type symbols of that unit
    // count. When a unit matches but holds no such type, the loop ends with next > 1, which keeps
    // the scope search below from running.
    for (std::size_t count = parts.size() - 1; count >= 1 && !type; --count) {
        std::string prefix = parts[0].Name;
        for (std::size_t i = 1; i < count; ++i)
            prefix += '.' + parts[i].Name;
        const std::vector<int> files = VisibleUnit(declaration.File, prefix);
        if (!files.empty()) {
            std::vector<TSymbolRef> found;
            for (const TSymbolRef &ref : LookupInUnit(files.front(), parts[count].Name, files.front() == declaration.File))
                if (IsTypeSymbol(Symbol(ref)))
                    found.push_back(ref);
            type = BestType(found);
            next = count + 1;
            if (!type)
                break;
        }
    }
    // With no unit prefix matched, the first part is searched from the declaration's scope
    // outward, accepting type symbols only.
    if (!type && next == 1)
        type = BestType(LookupFrom(declaration, parts.front().Name, IsTypeSymbol));
    // Each further part names a nested type of the one found so far.
    for (; type && next < parts.size(); ++next) {
        std::vector<TSymbolRef> found;
        for (const TSymbolRef &ref : LookupMember(*type, parts[next].Name))
            if (IsTypeSymbol(Symbol(ref)))
                found.push_back(ref);
        type = BestType(found);
    }
    --FDepth;
    return type;
}

TSymbolRef TScopeLookup::FollowAlias(TSymbolRef type)
{
    // At most eight alias steps are followed. Longer chains stop at the type reached so far.
    for (int step = 0; step < 8; ++step) {
        const TSymbol &symbol = Symbol(type);
        const TTypeKind kind = TTypeKind(symbol.Detail);
        const bool alias = kind == TTypeKind::Alias || kind == TTypeKind::ClassRef || kind == TTypeKind::Pointer;
        // Aliases, class references and pointers with type text are followed. Anything else, or
        // one with no type text, is where the chain ends.
        if (symbol.Kind != TSymbolKind::Type || !alias || symbol.TypeLength == 0)
            break;
        const std::optional<TSymbolRef> target = ResolveType(type, Unit(type.File)->TypeName(symbol));
        if (!target || *target == type)
            break;
        type = *target;
    }
    return type;
}

std::optional<TSymbolRef> TScopeLookup::TypeOf(const TSymbolRef &ref)
{
    const TUnitSymbols &unit = *Unit(ref.File);
    const TSymbol &symbol = unit.Symbols[size_t(ref.Symbol)];
    switch (symbol.Kind) {
    case TSymbolKind::Type:
        return FollowAlias(ref);
    case TSymbolKind::TypeParameter:
    case TSymbolKind::WithScope:
    case TSymbolKind::EnumMember:
    case TSymbolKind::Label:
        return std::nullopt;
    case TSymbolKind::MethodImpl: {
        const std::optional<TSymbolRef> type = ClassOfMethod(ref);
        // A constructor's body stands for its class. Any other method takes the type of the first
        // declaration in its class that carries type text, which is how a function's return type
        // is found.
        if (!type || symbol.Detail == uint8_t(TRoutineKind::Constructor))
            return type;
        for (const TSymbolRef &declaration : LookupMember(*type, unit.Name(symbol))) {
            if (Symbol(declaration).TypeLength > 0)
                return TypeOf(declaration);
        }
        return std::nullopt;
    }
    default:
        break;
    }
    // A constructor declared inside a class or record yields that type.
    if (symbol.Kind == TSymbolKind::Routine && symbol.Detail == uint8_t(TRoutineKind::Constructor)
        && symbol.Parent >= 0 && IsStructType(unit.Symbols[size_t(symbol.Parent)]))
        return TSymbolRef{ref.File, symbol.Parent};
    const std::optional<TSymbolRef> type = ResolveType(ref, unit.TypeName(symbol));
    if (!type)
        return std::nullopt;
    return FollowAlias(*type);
}

std::optional<TSymbolRef> TScopeLookup::IndexedType(const TSymbolRef &type)
{
    const TSymbolRef target = FollowAlias(type);
    const TSymbol &symbol = Symbol(target);
    if (symbol.Kind != TSymbolKind::Type)
        return std::nullopt;
    // For an array, the type text names the element type, which is resolved and then followed
    // through aliases.
    if (TTypeKind(symbol.Detail) == TTypeKind::Array) {
        const std::optional<TSymbolRef> element = ResolveType(target, Unit(target.File)->TypeName(symbol));
        return element ? std::optional<TSymbolRef>(FollowAlias(*element)) : std::nullopt;
    }
    for (std::optional<TSymbolRef> scope = target; scope; scope = AncestorOf(*scope)) {
        const TSymbol &owner = Symbol(*scope);
        // Each step jumps to a member's End, taken as the index just past its nested symbols. Only
        // direct members are checked for a default property, first in the type and then in each
        // ancestor.
        for (int i = scope->Symbol + 1; i < owner.End; i = Unit(scope->File)->Symbols[size_t(i)].End) {
            const TSymbol &member = Unit(scope->File)->Symbols[size_t(i)];
            if (member.Kind == TSymbolKind::Property && (member.Flags & sfDefault))
                return TypeOf({scope->File, i});
        }
    }
    return std::nullopt;
}

std::optional<TSymbolRef> TScopeLookup::ClassOfMethod(const TSymbolRef &method)
{
    const TUnitSymbols &unit = *Unit(method.File);
    const TSymbol &symbol = unit.Symbols[size_t(method.Symbol)];
    if (symbol.Kind != TSymbolKind::MethodImpl)
        return std::nullopt;
    // The type text stored with a method implementation is resolved from the method's own
    // position. A failure gives no class.
    return ResolveType(method, unit.TypeName(symbol));
}
