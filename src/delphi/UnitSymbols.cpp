/*
 * Matches Pascal names and looks symbols up in a TUnitSymbols. SameName and NameHash compare ASCII
 * letters without case and fold other names by Unicode, hashing equal names alike. Finish calls
 * Link to set each symbol's End and declared flag, optionally Compact, then builds the sorted
 * (hash, index) table that FindDeclared and FindUnitLevel search; qualified names come from
 * walking Parent links.
 */
#include "UnitSymbols.h"

#include <algorithm>

namespace {

bool IsAscii(std::string_view text)
{
    for (const char c : text) {
        if (uint8_t(c) >= 0x80)
            return false;
    }
    return true;
}

inline char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

QString Folded(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size())).toCaseFolded();
}

QString JoinDotted(const QString &head, const QString &tail)
{
    if (head.isEmpty() || tail.isEmpty())
        return head + tail;
    return head + QLatin1Char('.') + tail;
}

} // namespace

bool SameName(std::string_view a, std::string_view b)
{
    // Equal lengths matching byte by byte ignoring ASCII case settle it; otherwise two ASCII names
    // differ, and only names with other bytes are folded, which can match at different byte
    // lengths.
    if (a.size() == b.size()) {
        std::size_t i = 0;
        while (i < a.size() && LowerAscii(a[i]) == LowerAscii(b[i]))
            ++i;
        if (i == a.size())
            return true;
    }
    if (IsAscii(a) && IsAscii(b))
        return false;
    return Folded(a) == Folded(b);
}

uint32_t NameHash(std::string_view name)
{
    // FNV-1a over the lowered bytes of an ASCII name, or over the folded UTF-16 units of any
    // other.
    uint32_t h = 2166136261u;
    if (IsAscii(name)) {
        for (const char c : name)
            h = (h ^ uint8_t(LowerAscii(c))) * 16777619u;
        return h;
    }
    const QString folded = Folded(name);
    for (const QChar c : folded) {
        // A unit below 0x100 adds only its low byte, so a folded name that is all ASCII hashes as
        // the ASCII path does: the Kelvin sign folds to "k" and hashes like "k", as SameName
        // requires.
        const char16_t u = c.unicode();
        h = (h ^ (u & 0xFF)) * 16777619u;
        if (u >= 0x100)
            h = (h ^ (u >> 8)) * 16777619u;
    }
    return h;
}

QString TUnitSymbols::NameText(int index) const
{
    const std::string_view name = Name(index);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QString TUnitSymbols::TypeNameText(int index) const
{
    const std::string_view name = TypeName(Symbols[size_t(index)]);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

QString TUnitSymbols::ParentPath(int index) const
{
    const TSymbol &symbol = Symbols[size_t(index)];
    // Recurses through FullName of each parent; a method implementation adds its class from
    // TypeName, so "TFoo.Bar" at unit level gives "TFoo".
    QString path = symbol.Parent >= 0 ? FullName(symbol.Parent) : QString();
    if (symbol.Kind == TSymbolKind::MethodImpl)
        path = JoinDotted(path, TypeNameText(index));
    return path;
}

QString TUnitSymbols::FullName(int index) const
{
    return JoinDotted(ParentPath(index), NameText(index));
}

void TUnitSymbols::FindDeclared(std::string_view name, std::vector<int> &out) const
{
    const uint32_t hash = NameHash(name);
    // Indices are never negative, so (hash, 0) finds the first pair of this hash; SameName drops
    // other names sharing it, and pairs sorted by index keep text order.
    auto at = std::lower_bound(FNameTable.begin(), FNameTable.end(), std::make_pair(hash, uint32_t(0)));
    for (; at != FNameTable.end() && at->first == hash; ++at) {
        if (SameName(Name(int(at->second)), name))
            out.push_back(int(at->second));
    }
}

void TUnitSymbols::FindUnitLevel(std::string_view name, std::vector<int> &out) const
{
    const std::size_t from = out.size();
    FindDeclared(name, out);
    // Only unit-level symbols that are no method implementation, and members of unit-level
    // enumerations, survive; only what this call appended is filtered.
    const auto hidden = [this](int index) {
        const TSymbol &symbol = Symbols[size_t(index)];
        return symbol.Depth > 1 || (symbol.Depth == 1 && symbol.Kind != TSymbolKind::EnumMember)
               || symbol.Kind == TSymbolKind::MethodImpl;
    };
    out.erase(std::remove_if(out.begin() + std::ptrdiff_t(from), out.end(), hidden), out.end());
}

void TUnitSymbols::FindChildren(int parent, std::string_view name, std::vector<int> &out) const
{
    const int end = Symbols[size_t(parent)].End;
    // Stepping to each child's End skips its descendants, so only direct children are visited;
    // Link must have set End.
    for (int i = parent + 1; i < end; i = Symbols[size_t(i)].End) {
        if (SameName(Name(i), name))
            out.push_back(i);
    }
}

uint32_t TUnitSymbols::AddName(std::string_view name)
{
    const auto at = uint32_t(FNames.size());
    FNames.append(name);
    return at;
}

void TUnitSymbols::Link()
{
    // Each End starts just past its own symbol; going backwards, a child's End is final before it
    // raises its parent's, as descendants follow their parent. A type at 0 with fields 1 and 2
    // ends at 3.
    for (std::size_t i = 0; i < Symbols.size(); ++i)
        Symbols[i].End = int32_t(i + 1);
    for (std::size_t i = Symbols.size(); i-- > 0;) {
        const int parent = Symbols[i].Parent;
        if (parent >= 0)
            Symbols[size_t(parent)].End = std::max(Symbols[size_t(parent)].End, Symbols[i].End);
    }
    FDeclared.assign(Symbols.size(), false);
    // Forward order settles each parent first: a symbol is declared at unit level or under a
    // declared parent that is no routine or method implementation, and a with scope never is,
    // which also excludes its children.
    for (std::size_t i = 0; i < Symbols.size(); ++i) {
        const TSymbol &symbol = Symbols[i];
        if (symbol.Parent >= 0) {
            const TSymbol &parent = Symbols[size_t(symbol.Parent)];
            const bool inRoutine = parent.Kind == TSymbolKind::Routine || parent.Kind == TSymbolKind::MethodImpl;
            if (inRoutine || !FDeclared[size_t(symbol.Parent)])
                continue;
        }
        FDeclared[i] = symbol.Kind != TSymbolKind::WithScope;
    }
}

void TUnitSymbols::Finish(bool compact)
{
    // Compact reads the declared flags, so Link runs first; Compact links again for its new
    // indices.
    Link();
    if (compact)
        Compact();
    FNameTable.clear();
    for (std::size_t i = 0; i < Symbols.size(); ++i) {
        if (FDeclared[i])
            FNameTable.emplace_back(NameHash(Name(Symbols[i])), uint32_t(i));
    }
    std::sort(FNameTable.begin(), FNameTable.end());
    FNames.shrink_to_fit();
    Symbols.shrink_to_fit();
    FNameTable.shrink_to_fit();
}

void TUnitSymbols::Compact()
{
    std::vector<int> moved(Symbols.size(), -1);
    std::vector<TSymbol> kept;
    std::string names;
    for (std::size_t i = 0; i < Symbols.size(); ++i) {
        TSymbol symbol = Symbols[i];
        // Method implementations and routines marked as implementing an earlier heading are
        // dropped; their children, being inside routines, were never declared.
        const bool body = symbol.Kind == TSymbolKind::MethodImpl || (symbol.Flags & sfImplements);
        if (!FDeclared[i] || body)
            continue;
        const std::string_view name = Name(symbol), type = TypeName(symbol);
        // Names are copied into a fresh pool, so the text of dropped symbols is not kept.
        symbol.NameAt = uint32_t(names.size());
        names.append(name);
        symbol.TypeAt = uint32_t(names.size());
        names.append(type);
        // A declared symbol's parent is declared and no body: it was kept.
        symbol.Parent = symbol.Parent >= 0 ? moved[size_t(symbol.Parent)] : -1;
        moved[i] = int(kept.size());
        kept.push_back(symbol);
    }
    Symbols = std::move(kept);
    FNames = std::move(names);
    FComplete = false;
    Link();
}

std::size_t TUnitSymbols::MemoryUse() const
{
    return sizeof(*this) + FNames.capacity() + Symbols.capacity() * sizeof(TSymbol)
           + FNameTable.capacity() * sizeof(FNameTable[0]) + FDeclared.capacity() / 8
           + Uses.capacity() * sizeof(TUsesEntry);
}

QString KindName(const TSymbol &symbol)
{
    switch (symbol.Kind) {
    case TSymbolKind::Type:
        switch (TTypeKind(symbol.Detail)) {
        case TTypeKind::Class:
        case TTypeKind::Object:
        case TTypeKind::ClassHelper: return QStringLiteral("class");
        case TTypeKind::Record:
        case TTypeKind::RecordHelper: return QStringLiteral("record");
        case TTypeKind::Interface: return QStringLiteral("interface");
        case TTypeKind::Enum: return QStringLiteral("enum");
        // Class references, pointers, arrays, procedural types and aliases all show as "alias".
        default: return QStringLiteral("alias");
        }
    case TSymbolKind::Routine:
        switch (TRoutineKind(symbol.Detail)) {
        case TRoutineKind::Procedure: return QStringLiteral("procedure");
        case TRoutineKind::Function: return QStringLiteral("function");
        case TRoutineKind::Constructor: return QStringLiteral("constructor");
        case TRoutineKind::Destructor: return QStringLiteral("destructor");
        case TRoutineKind::Operator: return QStringLiteral("operator");
        }
        // A routine detail outside the five kinds, like any unlisted kind, gives an empty string.
        break;
    case TSymbolKind::MethodImpl: return QStringLiteral("method-impl");
    case TSymbolKind::Field: return QStringLiteral("field");
    case TSymbolKind::Property: return QStringLiteral("property");
    case TSymbolKind::Const: return QStringLiteral("const");
    case TSymbolKind::ResourceString: return QStringLiteral("resourcestring");
    case TSymbolKind::Var: return QStringLiteral("var");
    case TSymbolKind::ThreadVar: return QStringLiteral("threadvar");
    case TSymbolKind::EnumMember: return QStringLiteral("enum-member");
    case TSymbolKind::Label: return QStringLiteral("label");
    case TSymbolKind::Parameter: return QStringLiteral("parameter");
    case TSymbolKind::TypeParameter: return QStringLiteral("type-parameter");
    case TSymbolKind::WithScope: return QStringLiteral("with");
    }
    return {};
}
