/*
 * Answers a go-to-declaration query for a line and column in a Pascal source. TDeclResolver makes
 * sure the index knows the file, takes a snapshot of the index table and runs one TDeclQuery on
 * it. Run first places the file in the unit that reads it, scanning that unit's symbols again when
 * they are incomplete, then tokenizes the text and finds the token under the caret. It then tries,
 * in order, an include directive, a uses entry or the unit heading, a declaration (whose targets
 * are its implementations, ranked by parameter types), and finally the dotted chain ending at the
 * token, resolved through scope lookup or, failing that, as a unit name. Each step adds targets to
 * one answer, and duplicates are dropped.
 */
#include "DeclResolver.h"

#include "IndexIncludes.h"
#include "PascalTokens.h"
#include "PathUtils.h"
#include "ScopeLookup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Only a type symbol whose Detail holds one of these kinds counts, which Implementations uses to
// tell method headings from plain routines.
bool IsStructType(const TSymbol &symbol)
{
    if (symbol.Kind != TSymbolKind::Type)
        return false;
    const TTypeKind kind = TTypeKind(symbol.Detail);
    return kind == TTypeKind::Class || kind == TTypeKind::Object || kind == TTypeKind::Record
           || kind == TTypeKind::Interface || kind == TTypeKind::ClassHelper || kind == TTypeKind::RecordHelper;
}

// The byte offset at which line LINE (0-based) of TEXT starts; -1 past the end.
qsizetype LineStart(std::string_view text, int line)
{
    std::size_t at = 0;
    for (int current = 0; current < line; ++current) {
        while (at < text.size() && text[at] != '\r' && text[at] != '\n')
            ++at;
        if (at >= text.size())
            return -1;
        at += text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    }
    return qsizetype(at);
}

// The answers to one question; holds the table it asks.
class TDeclQuery {
public:
    // FBytes views the source's bytes, and FTable and FSource are held by reference, so the query
    // may not outlive the table or the source it was given.
    TDeclQuery(const TIndexTable &table, const TSourceText &source)
        : FTable(table), FLookup(table), FSource(source),
          FBytes(source.Bytes.constData(), size_t(source.Bytes.size()))
    {
    }

    TDeclAnswer Run(int line, int column);

private:
    bool Locate();
    int TokenAt(uint32_t offset) const;
    QString TextOf(const TToken &token) const
    {
        return DecodeBytes(FBytes.data() + token.Offset, token.Length, FSource.Utf8);
    }
    std::string Utf8Of(const TToken &token) const { return TextOf(token).toStdString(); }
    bool IncludeTarget(int line, int column);
    bool UsesTarget();
    bool DeclarationTargets();
    void ChainTargets(int index);
    std::vector<TSymbolRef> Implementations(const TSymbolRef &declaration);
    void RankBySignature(const TSymbolRef &reference, std::vector<TSymbolRef> &candidates);
    std::vector<QString> Signature(const TSymbolRef &routine);
    void AddTarget(const TSymbolRef &ref);
    void AddUnitTargets(const std::vector<int> &files);

    const TIndexTable &FTable;
    TScopeLookup FLookup;
    const TSourceText &FSource;
    std::string_view FBytes;
    std::vector<TToken> FTokens;
    TPlace FPlace;      // the token's place in the unit that reads this file
    const TUnitSymbols *FUnit = nullptr;
    TDeclAnswer FAnswer;
};

TDeclAnswer TDeclQuery::Run(int line, int column)
{
    // A line past the end or a negative column gives an empty answer before anything else is done.
    const qsizetype start = LineStart(FBytes, line);
    if (start < 0 || column < 0 || !Locate())
        return {};
    TokenizePascal(FBytes, 0, FTokens, nullptr);
    const uint32_t offset = OffsetOfColumn(FBytes, uint32_t(start), uint32_t(column), FSource.Utf8);
    // Locate has to run first because this reads FUnit and FPlace.Source. Include directives are
    // matched by line and column rather than by token, so they are tried before the token lookup.
    if (IncludeTarget(line, column))
        return FAnswer;
    const int index = TokenAt(offset);
    if (index < 0)
        return {};
    const TToken &token = FTokens[size_t(index)];
    // A reserved word names nothing; "inherited" leads to the ancestors' routine.
    if (IsReserved(token.Keyword()) && !token.Is(TKeyword::Inherited))
        return {};
    FAnswer.Name = TextOf(token);
    // FPlace takes the caret's line but the token's starting column, so that later steps can
    // compare it with a symbol's column exactly even when the caret sits inside or just after the
    // name.
    FPlace.Line = uint32_t(line);
    FPlace.Column = ColumnOf(FBytes, token.Offset, FSource.Utf8);
    // Uses entries and the unit heading win over declarations, which win over the chain; the chain
    // is read only when neither earlier step claimed the token.
    if (!UsesTarget() && !DeclarationTargets())
        ChainTargets(index);
    return FAnswer;
}

bool TDeclQuery::Locate()
{
    // A file the table does not know gives no answer.
    const int id = FTable.FindFile(FSource.Path);
    if (id < 0)
        return false;
    FPlace.File = id;
    if (FTable.File(id).Kind == TIndexFileKind::Include) {
        // An include file is read in the unit that includes it; scan the
        // units beside it when no scanned unit is known to.
        std::vector<int> includers = FTable.FilesIncluding(FSource.Path);
        const QString folder = ParentFolder(FSource.Path);
        const QString parent = ParentFolder(RemoveBackslash(folder));
        for (int other = 0; includers.empty() && other < FTable.FileCount(); ++other) {
            const TIndexTable::TFile &file = FTable.File(other);
            const QString otherFolder = ParentFolder(file.Path);
            const bool near = otherFolder == folder || otherFolder == parent;
            if (near && (file.Kind == TIndexFileKind::Unit || file.Kind == TIndexFileKind::Program)) {
                const TSymbolIndex::TSymbols symbols = FTable.Symbols(other);
                if (symbols && symbols->Files.indexOf(FSource.Path, 1) > 0)
                    includers.push_back(other);
            }
        }
        if (!includers.empty()) {
            // With several includers, the first is used, and FPlace.Source becomes this file's
            // index among that unit's files.
            FPlace.File = includers.front();
            FPlace.Source = uint16_t(FLookup.Unit(FPlace.File)->Files.indexOf(FSource.Path, 1));
        }
    }
    FUnit = FLookup.Unit(FPlace.File);
    // When the unit's symbols are incomplete, the whole unit is scanned again. The in-memory text
    // is used when the unit is this very file, so unsaved edits count. The result is handed to
    // this query's FLookup.
    if (FUnit && !FUnit->Complete()) {
        // Locals, parameters and bodies of the file being read count.
        TSourceText whole;
        const QString &path = FTable.File(FPlace.File).Path;
        if (path == FSource.Path)
            whole = FSource;
        else if (!ReadSourceFile(path, whole))
            return false;
        TIndexIncludes includes(FTable);
        FLookup.UseSymbols(FPlace.File, std::make_shared<const TUnitSymbols>(ScanSymbols(whole, &includes)));
        FUnit = FLookup.Unit(FPlace.File);
    }
    // False when no symbols exist for the file, which ends the query with an empty answer.
    return FUnit != nullptr;
}

int TDeclQuery::TokenAt(uint32_t offset) const
{
    // The last token starting at or before OFFSET; a caret just after a
    // name still stands on it.
    const auto after = std::upper_bound(FTokens.begin(), FTokens.end(), offset,
                                        [](uint32_t value, const TToken &token) { return value < token.Offset; });
    if (after == FTokens.begin())
        return -1;
    const int index = int(after - FTokens.begin()) - 1;
    const TToken &token = FTokens[size_t(index)];
    // A word covers its end offset as well. With "Foo" at 10, length 3, a caret at 13 still picks
    // Foo.
    if (token.Kind == TTokenKind::Word && offset <= token.Offset + token.Length)
        return index;
    // A caret at the start of a punctuation token that follows a word without a gap, as on "(" in
    // "Foo(", picks the word.
    if (token.Kind != TTokenKind::Word && token.Offset == offset && index > 0) {
        const TToken &before = FTokens[size_t(index) - 1];
        if (before.Kind == TTokenKind::Word && before.Offset + before.Length == offset)
            return index - 1;
    }
    return -1;
}

bool TDeclQuery::IncludeTarget(int line, int column)
{
    // A directive matches on its line within [Column, EndColumn). An include that was not resolved
    // still ends the search, giving its name but no target.
    for (const TIncludeEntry &entry : FUnit->Includes) {
        const bool here = entry.File == FPlace.Source && int(entry.Line) == line && int(entry.Column) <= column
                          && column < int(entry.EndColumn);
        if (!here)
            continue;
        FAnswer.Name = entry.Name;
        if (entry.Included >= 0)
            FAnswer.Targets.push_back(
                {FUnit->Files.value(entry.Included), 0, 0, 0, entry.Name, QStringLiteral("include")});
        return true;
    }
    return false;
}

bool TDeclQuery::UsesTarget()
{
    for (const TUsesEntry &entry : FUnit->Uses) {
        // The entry covers the span from its start inclusive to its end exclusive, compared with
        // the token's start rather than the caret.
        const bool after = entry.Line < FPlace.Line || (entry.Line == FPlace.Line && entry.Column <= FPlace.Column);
        const bool before = FPlace.Line < entry.EndLine || (FPlace.Line == entry.EndLine && FPlace.Column < entry.EndColumn);
        if (entry.File != FPlace.Source || !after || !before)
            continue;
        FAnswer.Name = entry.Name;
        AddUnitTargets(FLookup.UnitFilesFor(FPlace.File, entry));
        return true;
    }
    // The unit's name is only matched in the unit's own file, source 0, on the heading's line and
    // within the name's columns.
    const bool heading = FPlace.Source == 0 && !FUnit->UnitName.isEmpty() && FPlace.Line == FUnit->UnitNameLine
                         && FPlace.Column >= FUnit->UnitNameColumn
                         && FPlace.Column < FUnit->UnitNameColumn + uint32_t(FUnit->UnitName.size());
    if (heading) {
        FAnswer.Name = FUnit->UnitName;
        AddUnitTargets({FPlace.File});
    }
    return heading;
}

void TDeclQuery::AddUnitTargets(const std::vector<int> &files)
{
    for (const int id : files) {
        const TUnitSymbols *unit = FLookup.Unit(id);
        TDeclTarget target{FTable.File(id).Path, 0, 0, 0, {}, QStringLiteral("unit")};
        if (unit && !unit->UnitName.isEmpty()) {
            target.Line = int(unit->UnitNameLine);
            target.Column = int(unit->UnitNameColumn);
            target.Name = unit->UnitName;
            target.Length = int(unit->UnitName.size());
        }
        FAnswer.Targets.push_back(target);
    }
}

bool TDeclQuery::DeclarationTargets()
{
    int found = -1;
    // Only a symbol whose name starts exactly at the token in the same source counts; NameLength
    // excludes symbols without a name.
    for (std::size_t i = 0; i < FUnit->Symbols.size() && found < 0; ++i) {
        const TSymbol &symbol = FUnit->Symbols[i];
        if (symbol.File == FPlace.Source && symbol.Line == FPlace.Line && symbol.Column == FPlace.Column
            && symbol.NameLength > 0)
            found = int(i);
    }
    if (found < 0)
        return false;
    const TSymbolRef declaration{FPlace.File, found};
    std::vector<TSymbolRef> targets = Implementations(declaration);
    RankBySignature(declaration, targets);
    // With no implementation found, the declaration itself is the target.
    if (targets.empty())
        targets.push_back(declaration);
    for (const TSymbolRef &target : targets)
        AddTarget(target);
    return true;
}

std::vector<TSymbolRef> TDeclQuery::Implementations(const TSymbolRef &declaration)
{
    const TSymbol &symbol = FLookup.Symbol(declaration);
    const std::string_view name = FUnit->Name(symbol);
    std::vector<TSymbolRef> found;
    // From a method body, the target is the class's member of that name: direct children of the
    // class (after following an alias) first, otherwise a member lookup from the type.
    if (symbol.Kind == TSymbolKind::MethodImpl) {
        if (const std::optional<TSymbolRef> type = FLookup.ClassOfMethod(declaration)) {
            const TSymbolRef target = FLookup.FollowAlias(*type);
            std::vector<int> children;
            FLookup.Unit(target.File)->FindChildren(target.Symbol, name, children);
            for (const int child : children)
                found.push_back({target.File, child});
            if (found.empty())
                found = FLookup.LookupMember(target, name, true);
        }
        return found;
    }
    if (symbol.Kind != TSymbolKind::Routine)
        return found;
    std::vector<int> same;
    FUnit->FindDeclared(name, same);
    // A routine inside a class, record, interface or helper: its targets are method bodies of the
    // same name whose type name equals the owner's full name, compared without regard to case.
    if (symbol.Parent >= 0 && IsStructType(FUnit->Symbols[size_t(symbol.Parent)])) {
        const QString owner = FUnit->FullName(symbol.Parent);
        for (const int other : same) {
            const TSymbol &impl = FUnit->Symbols[size_t(other)];
            if (impl.Kind == TSymbolKind::MethodImpl
                && FUnit->TypeNameText(other).compare(owner, Qt::CaseInsensitive) == 0)
                found.push_back({declaration.File, other});
        }
    } else if (symbol.Depth == 0) {
        for (const int other : same) {
            const TSymbol &routine = FUnit->Symbols[size_t(other)];
            if (routine.Kind != TSymbolKind::Routine || routine.Depth != 0 || other == declaration.Symbol)
                continue;
            const bool body = routine.Flags & sfImplements;
            const bool heading = !(routine.Flags & sfHasBody) && other < declaration.Symbol;
            // At the top level, a body (sfImplements) leads to earlier headings without a body,
            // and a heading without a body leads to bodies. Any other case finds nothing.
            if ((symbol.Flags & sfImplements) ? heading : (!(symbol.Flags & sfHasBody) && body))
                found.push_back({declaration.File, other});
        }
    }
    return found;
}

std::vector<QString> TDeclQuery::Signature(const TSymbolRef &routine)
{
    const TUnitSymbols &unit = *FLookup.Unit(routine.File);
    const TSymbol &symbol = unit.Symbols[size_t(routine.Symbol)];
    std::vector<QString> types;
    // Each step jumps to a child's End, so only direct children are visited and nested symbols are
    // skipped. Parameter type names are case-folded so that "Integer" equals "integer".
    for (int i = routine.Symbol + 1; i < symbol.End; i = unit.Symbols[size_t(i)].End) {
        if (unit.Symbols[size_t(i)].Kind == TSymbolKind::Parameter)
            types.push_back(unit.TypeNameText(i).toCaseFolded());
    }
    return types;
}

void TDeclQuery::RankBySignature(const TSymbolRef &reference, std::vector<TSymbolRef> &candidates)
{
    // Overloads: the same parameter types first, then the same count.
    const std::vector<QString> wanted = Signature(reference);
    std::vector<std::pair<int, TSymbolRef>> ranked;
    for (const TSymbolRef &candidate : candidates) {
        const std::vector<QString> types = Signature(candidate);
        // Rank 0 for identical types, 1 for the same count, 2 otherwise. For a reference
        // (integer), candidates (string), (integer), () become (integer), (string), (); the stable
        // sort keeps the found order within a rank.
        ranked.push_back({types == wanted ? 0 : types.size() == wanted.size() ? 1 : 2, candidate});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 0; i < ranked.size(); ++i)
        candidates[i] = ranked[i].second;
}

void TDeclQuery::ChainTargets(int index)
{
    // The dotted chain that ends at the token, read backwards: each part
    // with the brackets after it; "(X as TFoo)" counts as TFoo.
    const TToken &token = FTokens[size_t(index)];
    bool inherited = false;
    std::vector<TPathPart> parts;
    // For "inherited", the name is the word after it or, failing that, the name of the enclosing
    // method body; with neither, nothing is looked up.
    if (token.Is(TKeyword::Inherited)) {
        inherited = true;
        const std::optional<TSymbolRef> method = [&]() -> std::optional<TSymbolRef> {
            for (int scope = FLookup.Enclosing(FPlace); scope >= 0; scope = FUnit->Symbols[size_t(scope)].Parent)
                if (FUnit->Symbols[size_t(scope)].Kind == TSymbolKind::MethodImpl)
                    return TSymbolRef{FPlace.File, scope};
            return std::nullopt;
        }();
        const bool named = size_t(index) + 1 < FTokens.size() && FTokens[size_t(index) + 1].IsName();
        if (named)
            parts.push_back({Utf8Of(FTokens[size_t(index) + 1]), false, false});
        else if (method)
            parts.push_back({std::string(FUnit->Name(method->Symbol)), false, false});
        else
            return;
        FAnswer.Name = QString::fromStdString(parts.front().Name);
    } else {
        if (IsReserved(token.Keyword()))
            return;
        parts.push_back({Utf8Of(token), false, false});
        int at = index - 1;
        // Each "." before the current part adds the part before it, walking backwards over "^" and
        // over whole bracket groups, which mark the part as called or indexed.
        while (at >= 1 && FTokens[size_t(at)].IsSymbol('.')) {
            TPathPart part;
            int name = at - 1;
            bool cast = false;
            for (; name >= 0; --name) {
                const TToken &before = FTokens[size_t(name)];
                if (before.IsSymbol('^'))
                    continue;
                const uint8_t open = before.IsSymbol(')') ? '(' : before.IsSymbol(']') ? '[' : before.IsSymbol('>') ? '<' : 0;
                if (!open)
                    break;
                // For "(X as TFoo).Bar", the ")" is preceded by TFoo and "as", so the part becomes
                // TFoo, marked as called, and the chain ends there.
                if (open == '(' && name >= 2 && FTokens[size_t(name) - 1].IsName()
                    && FTokens[size_t(name) - 2].Is(TKeyword::As)) {
                    name -= 1;
                    cast = true;
                    break;
                }
                part.Called |= open == '(';
                part.Indexed |= open == '[';
                int depth = 0;
                for (; name >= 0; --name) {
                    const TToken &group = FTokens[size_t(name)];
                    // The depth counts this group's closing symbol against its opener, so nested
                    // groups of the same kind are skipped as a whole. The outer loop then moves
                    // past the opener.
                    depth += group.IsSymbol(before.Code) ? 1 : group.IsSymbol(open) ? -1 : 0;
                    if (depth == 0)
                        break;
                }
            }
            // A group with no name before it ends the chain at the parts read so far.
            if (name < 0 || !FTokens[size_t(name)].IsName())
                break;
            part.Name = Utf8Of(FTokens[size_t(name)]);
            part.Called |= cast;
            parts.insert(parts.begin(), part);
            at = name - 1;
            if (cast)
                break;
        }
        // The chain counts as inherited when "inherited" stands directly before its first part.
        inherited = at >= 0 && FTokens[size_t(at)].Is(TKeyword::Inherited);
    }
    std::vector<TSymbolRef> found = FLookup.LookupPath(FPlace, parts, inherited);
    // When no symbol matches, the dotted text is tried as a unit name seen from this file. For
    // parts "System" and "SysUtils" that is "System.SysUtils", and a match gives unit targets
    // only.
    if (found.empty()) {
        std::string dotted;
        for (const TPathPart &part : parts)
            dotted += (dotted.empty() ? "" : ".") + part.Name;
        const std::vector<int> unit = FLookup.VisibleUnit(FPlace.File, dotted);
        if (!unit.empty()) {
            AddUnitTargets(unit);
            return;
        }
    }
    for (const TSymbolRef &ref : found)
        AddTarget(ref);
}

void TDeclQuery::AddTarget(const TSymbolRef &ref)
{
    const TUnitSymbols &unit = *FLookup.Unit(ref.File);
    const TSymbol &symbol = unit.Symbols[size_t(ref.Symbol)];
    const QString name = unit.NameText(ref.Symbol);
    const TDeclTarget target{unit.Files.value(symbol.File), int(symbol.Line), int(symbol.Column), int(name.size()),
                             name, KindName(symbol)};
    // Targets at the same path, line and column are kept once, the first in ranked order.
    const bool known = std::any_of(FAnswer.Targets.begin(), FAnswer.Targets.end(), [&target](const TDeclTarget &t) {
        return t.Path == target.Path && t.Line == target.Line && t.Column == target.Column;
    });
    if (!known)
        FAnswer.Targets.push_back(target);
}

} // namespace

TDeclAnswer TDeclResolver::Resolve(const QString &path, const QString &text, int line, int column)
{
    // The editor's text is stored in the index under the cleaned absolute path, so the query sees
    // unsaved changes.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    FIndex.SetText(clean, text);
    return ResolveSource(SourceFromText(clean, text), line, column);
}

TDeclAnswer TDeclResolver::Resolve(const QString &path, int line, int column)
{
    TSourceText source;
    if (!ReadSourceFile(QDir::cleanPath(QFileInfo(path).absoluteFilePath()), source))
        return {};
    // A file read from disk is added to the index only when the index does not know it yet.
    if (FIndex.Snapshot()->FindFile(source.Path) < 0)
        FIndex.SetText(source.Path, DecodeBytes(source.Bytes.constData(), source.Bytes.size(), source.Utf8));
    return ResolveSource(source, line, column);
}

TDeclAnswer TDeclResolver::ResolveSource(const TSourceText &source, int line, int column)
{
    // The snapshot held here keeps the table alive for the whole query, which holds only a
    // reference to it.
    const TSymbolIndex::TTable table = FIndex.Snapshot();
    return TDeclQuery(*table, source).Run(line, column);
}
