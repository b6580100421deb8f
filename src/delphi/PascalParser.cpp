/*
 * Builds TUnitSymbols from one Pascal source. It tokenizes the source, reading include files as
 * their directives are met, then walks the token list, skipping what it does not need. Included
 * files share one offset space: FStarts holds the first global offset of each file, and FileOf
 * maps a token back to its file by binary search. Declarations become symbols through Add, which
 * records place, parent and depth. Run ends by marking routine bodies that implement earlier
 * headings and then calling Finish.
 */
#include "PascalParser.h"

#include <QDir>

#include <algorithm>

namespace {

// The largest number of include files one scan reads; File is 16 bits.
constexpr int MaxIncludeFiles = 4000;

// LOWER must already be lower case; only TEXT is folded, and only its A–Z. So "BEGIN" matches
// "begin", while any text compared with an upper-case LOWER fails.
bool EqualsLowerAscii(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] + 32) : text[i];
        if (c != lower[i])
            return false;
    }
    return true;
}

} // namespace

// Index 0 of every per-file vector is the main source. Include appends to all of them in step, so
// FSources, FColumns, FStarts and FLineStarts share their indices with FOut.Files.
TPascalParser::TPascalParser(const TSourceText &source, TIncludeReader *includes, std::vector<TToken> &tokens,
                             bool compact, TUnitSymbols &out)
    : FIncludes(includes), FOut(out), FTokens(tokens), FCompact(compact)
{
    FSources.push_back(source);
    FColumns.emplace_back();
    FStarts.push_back(0);
    FLineStarts.emplace_back();
    FOut.Files.append(source.Path);
}

void TPascalParser::Run()
{
    // Reserves a guess of one token per five bytes of the main file.
    FTokens.reserve(std::size_t(FSources.front().Bytes.size() / 5));
    // The main file sits on the include stack while it is tokenized, so Include knows which file
    // holds a directive and never reads a file that is already open.
    FIncludeStack.push_back(0);
    // Passing this lets directives met during tokenizing reach Directive. Include then tokenizes
    // the included file into the same FTokens at that point, so tokens stay in reading order.
    TokenizePascal(Bytes(0), 0, FTokens, this, &FLineStarts.front());
    FIncludeStack.pop_back();
    ParseHeading();
    // Each pass reads declarations until the end or a stop; FStopped is set once "end." has been
    // read.
    while (!AtEnd() && !FStopped)
        ParseDeclarations(-1, TLevel::File);
    MarkImplementations();
    FOut.Finish(FCompact);
}

// ---- tokens

uint16_t TPascalParser::FileOf(const TToken &token) const
{
    // With no include files every token lies in file 0, so the search is skipped.
    if (FStarts.size() == 1)
        return 0;
    // upper_bound finds the first file that starts after the offset, and the file before it holds
    // the token. E.g. with FStarts {0, 500, 800}, offset 650 gives upper_bound at index 2, so the
    // token is in file 1.
    return uint16_t(std::upper_bound(FStarts.begin(), FStarts.end(), token.Offset) - FStarts.begin() - 1);
}

std::string_view TPascalParser::Text(const TToken &token) const
{
    const uint16_t file = FileOf(token);
    return Bytes(file).substr(LocalOffset(token, file), token.Length);
}

TPascalParser::TTokenPlace TPascalParser::PlaceOf(const TToken &token, bool end)
{
    const uint16_t file = FileOf(token);
    const uint32_t offset = LocalOffset(token, file) + (end ? token.Length : 0);
    const std::vector<uint32_t> &lines = FLineStarts[file];
    // Places are asked for mostly in text order: the line of the last one
    // usually holds this one too.
    uint32_t line = FColumns[file].Line;
    // FColumns[file].Line is the line Column last stored for this file, and it is reused when the
    // offset lies within that line. E.g. with line starts {0, 10, 25}, a memo line of 1 and offset
    // 18: 10 <= 18 < 25, so no search is made.
    const bool same = line < lines.size() && lines[line] <= offset && (line + 1 == lines.size() || offset < lines[line + 1]);
    if (!same)
        line = uint32_t(std::upper_bound(lines.begin(), lines.end(), offset) - lines.begin() - 1);
    return {file, line, Column(file, line, offset)};
}

bool TPascalParser::WordIs(const TToken &token, std::string_view lower) const
{
    return token.Kind == TTokenKind::Word && EqualsLowerAscii(Text(token), lower);
}

bool TPascalParser::Accept(uint8_t code)
{
    if (!IsSymbol(code))
        return false;
    Next();
    return true;
}

void TPascalParser::SkipGroup()
{
    // Consumes tokens through the closer that brings the count back to zero, so it should start on
    // '(' or '['. Openers and closers of either kind count together. E.g. "[a, (b)] x" stops just
    // after ']'.
    int depth = 0;
    while (!AtEnd()) {
        const TToken &token = Next();
        if (token.Kind != TTokenKind::Symbol)
            continue;
        if (token.Code == '(' || token.Code == '[')
            ++depth;
        else if ((token.Code == ')' || token.Code == ']') && --depth <= 0)
            return;
    }
}

bool TPascalParser::IsStopWord(TKeyword keyword)
{
    // Words that begin a new section, block or declaration. Skipping stops before them, so a
    // declaration missing its ';' does not swallow the next one.
    switch (keyword) {
    case TKeyword::Type:
    case TKeyword::Const:
    case TKeyword::Var:
    case TKeyword::ThreadVar:
    case TKeyword::ResourceString:
    case TKeyword::Label:
    case TKeyword::Procedure:
    case TKeyword::Function:
    case TKeyword::Constructor:
    case TKeyword::Destructor:
    case TKeyword::Begin:
    case TKeyword::End:
    case TKeyword::Implementation:
    case TKeyword::Interface:
    case TKeyword::Initialization:
    case TKeyword::Finalization:
    case TKeyword::Property:
    case TKeyword::Uses:
        return true;
    default:
        return false;
    }
}

void TPascalParser::SkipToSemicolon()
{
    int depth = 0;
    while (!AtEnd()) {
        const TToken &token = Peek();
        if (token.Kind == TTokenKind::Symbol) {
            if (token.Code == '(' || token.Code == '[') {
                ++depth;
            } else if (token.Code == ')' || token.Code == ']') {
                // A closer with no opener belongs to an enclosing group, so it is left for the
                // caller.
                if (depth == 0)
                    return;
                --depth;
            } else if (token.Code == ';' && depth == 0) {
                // The ';' is consumed, while a stop word or an outer closer is left in place.
                Next();
                return;
            }
        } else if (depth == 0 && IsStopWord(token.Keyword())) {
            return;
        }
        Next();
    }
}

void TPascalParser::EndDeclaration()
{
    // A set FUnclosed suppresses the skip for one declaration only, and it is reset here.
    if (FUnclosed)
        FUnclosed = false;
    else
        SkipToSemicolon();
}

void TPascalParser::SkipGenericArguments()
{
    if (!IsSymbol('<'))
        return;
    // A "<" that is no generic argument list (a comparison in a constant)
    // has no ">" before the end of its declaration: then nothing is skipped.
    std::size_t ahead = 1;
    int depth = 1;
    // Looks ahead without moving FPos, and nested '<' are counted. E.g. "<A, TB<C> >" takes depth
    // 1, 2, 1, 0.
    for (; FPos + ahead < FTokens.size(); ++ahead) {
        const TToken &token = Peek(ahead);
        if (token.IsSymbol('<'))
            ++depth;
        else if (token.IsSymbol('>') && --depth == 0)
            break;
        else if (token.IsSymbol(';') || token.IsSymbol(symAssign) || IsStopWord(token.Keyword()))
            return;
    }
    // Moves past the closing '>'. The min keeps FPos within the tokens when the scan ran to the
    // end without finding one.
    FPos = std::min(FTokens.size(), FPos + ahead + 1);
}

std::string TPascalParser::ReadTypePath()
{
    std::string path;
    // A "specialize" prefix is not part of the path.
    if (Peek().Is(TKeyword::Specialize))
        Next();
    // "string" and "file" are reserved words, yet they name types, so either one is the whole
    // path.
    if (Peek().Is(TKeyword::String) || Peek().Is(TKeyword::File)) {
        path = Text(Next());
        return path;
    }
    while (Peek().IsName()) {
        if (!path.empty())
            path += '.';
        path += Text(Next());
        SkipGenericArguments();
        // A dot continues the path only when a name follows it. Generic arguments are skipped, not
        // copied, so "A.B<T>.C" gives "A.B.C".
        if (!IsSymbol('.') || !Peek(1).IsName())
            break;
        Next();
    }
    return path;
}

// ---- symbols

std::string_view TPascalParser::Bytes(uint16_t file) const
{
    const QByteArray &bytes = FSources[file].Bytes;
    return std::string_view(bytes.constData(), size_t(bytes.size()));
}

uint32_t TPascalParser::Column(uint16_t file, uint32_t line, uint32_t offset)
{
    TColumnMemo &memo = FColumns[file];
    const bool utf8 = FSources[file].Utf8;
    // When the memo is on the same line at or before this offset, only the bytes in between are
    // counted onward; otherwise ColumnOf computes the column afresh. The file's UTF-8 flag decides
    // how bytes become columns.
    const uint32_t column = memo.Line == line && memo.Offset <= offset
                                ? memo.Column + UnitsBetween(Bytes(file), memo.Offset, offset, utf8)
                                : ColumnOf(Bytes(file), offset, utf8);
    // The memo always moves to this place, so the next call on the same line counts only the new
    // bytes.
    memo = {line, offset, column};
    return column;
}

int TPascalParser::Add(TSymbolKind kind, uint8_t detail, const TToken &name, int parent)
{
    const TTokenPlace place = PlaceOf(name);
    std::string_view text = Text(name);
    // A name in a file not read as UTF-8 is converted to UTF-8 when it holds bytes of 0x80 or
    // more. FScratch keeps the converted bytes alive while text points at them below.
    if (!FSources[place.File].Utf8 && std::any_of(text.begin(), text.end(), [](char c) { return uint8_t(c) >= 0x80; })) {
        FScratch = DecodeBytes(text.data(), qsizetype(text.size()), false).toUtf8().toStdString();
        text = FScratch;
    }
    TSymbol symbol{};
    symbol.Kind = kind;
    symbol.Detail = detail;
    symbol.Section = FSection;
    symbol.File = place.File;
    // The name length is capped at 0xFFFF to fit uint16_t, and the stored name is cut to match it.
    symbol.NameLength = uint16_t(std::min<std::size_t>(text.size(), 0xFFFF));
    symbol.NameAt = FOut.AddName(text.substr(0, symbol.NameLength));
    symbol.Parent = parent;
    // Depth is the parent's depth plus one, or 0 at file level, so the parent must be an index Add
    // has already returned.
    symbol.Depth = parent >= 0 ? uint16_t(FOut.Symbols[size_t(parent)].Depth + 1) : 0;
    // The range starts and ends on the name; CloseAt widens it later.
    symbol.Line = symbol.EndLine = place.Line;
    symbol.Column = place.Column;
    symbol.EndColumn = symbol.Column + uint32_t(text.size());
    FOut.Symbols.push_back(symbol);
    return int(FOut.Symbols.size() - 1);
}

void TPascalParser::SetTypeName(int symbol, std::string_view name)
{
    TSymbol &target = FOut.Symbols[size_t(symbol)];
    target.TypeLength = uint16_t(std::min<std::size_t>(name.size(), 0xFFFF));
    target.TypeAt = FOut.AddName(name.substr(0, target.TypeLength));
}

void TPascalParser::CloseAt(int symbol, const TToken &last)
{
    // A negative symbol or a zero-length token leaves the range as it was.
    if (symbol < 0 || last.Length == 0)
        return;
    // With end true, the column lies just past the token's last byte.
    const TTokenPlace place = PlaceOf(last, true);
    TSymbol &target = FOut.Symbols[size_t(symbol)];
    target.EndLine = place.Line;
    target.EndColumn = place.Column;
}

void TPascalParser::MarkImplementations()
{
    // Unit-level routine headings without a body, by name: a body after
    // one of its name implements it.
    std::vector<std::pair<uint32_t, int>> headings;
    // Headings are keyed by NameHash and sorted, so each body finds its candidates by binary
    // search. Candidates with an equal hash are then confirmed with SameName.
    for (std::size_t i = 0; i < FOut.Symbols.size(); ++i) {
        const TSymbol &symbol = FOut.Symbols[i];
        if (symbol.Kind == TSymbolKind::Routine && symbol.Depth == 0 && !(symbol.Flags & sfHasBody))
            headings.emplace_back(NameHash(FOut.Name(symbol)), int(i));
    }
    std::sort(headings.begin(), headings.end());
    for (std::size_t i = 0; i < FOut.Symbols.size(); ++i) {
        TSymbol &body = FOut.Symbols[i];
        if (body.Kind != TSymbolKind::Routine || body.Depth != 0 || !(body.Flags & sfHasBody))
            continue;
        const std::string_view name = FOut.Name(body);
        auto at = std::lower_bound(headings.begin(), headings.end(), std::make_pair(NameHash(name), 0));
        // The pairs sort by index within one hash, so the loop sees only headings that come before
        // the body. E.g. a heading at index 3 and a same-named body at 10 mark the body, while a
        // body at 2 is not marked.
        for (; at != headings.end() && at->first == NameHash(name) && at->second < int(i); ++at) {
            if (SameName(FOut.Name(at->second), name)) {
                body.Flags |= sfImplements;
                break;
            }
        }
    }
}

// ---- include files

void TPascalParser::Directive(const TDirective &directive)
{
    std::string_view name;
    // next is the index the next token will get, so conditional blocks are recorded as token
    // positions.
    const std::size_t next = FTokens.size();
    if (IsIncludeDirective(directive, name)) {
        Include(directive, name);
    } else if (EqualsLowerAscii(directive.Name, "if") || EqualsLowerAscii(directive.Name, "ifdef")
               || EqualsLowerAscii(directive.Name, "ifndef") || EqualsLowerAscii(directive.Name, "ifopt")) {
        // An opening conditional pushes its token position. An $else or $elseif records where its
        // part starts, paired with the open $if's position, and an $endif pops. Unmatched $else
        // and $endif are ignored.
        FOpenConditions.push_back(next);
    } else if (EqualsLowerAscii(directive.Name, "else") || EqualsLowerAscii(directive.Name, "elseif")) {
        if (!FOpenConditions.empty())
            FElseStarts.emplace_back(next, FOpenConditions.back());
    } else if (EqualsLowerAscii(directive.Name, "endif") || EqualsLowerAscii(directive.Name, "ifend")) {
        if (!FOpenConditions.empty())
            FOpenConditions.pop_back();
    } else if (EqualsLowerAscii(directive.Name, "mode") && FOut.Mode.isEmpty()) {
        FOut.Mode = QString::fromLatin1(directive.Argument.data(), qsizetype(directive.Argument.size())).toLower();
    }
}

void TPascalParser::Include(const TDirective &directive, std::string_view name)
{
    // Caps the include reads of the whole scan. Past the cap a directive is ignored entirely and
    // not even recorded.
    if (FIncludeReads >= MaxIncludeReads)
        return;
    const int from = FIncludeStack.back();
    const TSourceText &source = FSources[size_t(from)];
    const std::string_view bytes = Bytes(uint16_t(from));
    // The entry records where the directive sits in the including file (its line and its start and
    // end columns) and its decoded name, with Included at -1 until a file is read.
    TIncludeEntry entry{uint16_t(from), directive.Line, ColumnOf(bytes, directive.Offset, source.Utf8),
                        ColumnOf(bytes, directive.End, source.Utf8),
                        DecodeBytes(name.data(), qsizetype(name.size()), source.Utf8), -1};
    TSourceText included;
    // Nothing is read when there is no reader, the stack is too deep or too many files are open;
    // such an include is recorded unresolved.
    const bool read = FIncludes && int(FIncludeStack.size()) < MaxIncludeDepth
                      && FSources.size() < size_t(MaxIncludeFiles)
                      && FIncludes->ReadInclude(source.Path, entry.Name, included);
    if (!read) {
        FOut.Includes.push_back(entry);
        return;
    }
    // Paths are cleaned, so that one file reached through "./" or ".." spellings keeps one index.
    const QString path = QDir::cleanPath(included.Path);
    qsizetype index = FOut.Files.indexOf(path);
    // A file already on the include stack is recorded but not tokenized again, which ends
    // recursive includes.
    const bool open = index >= 0 && std::find(FIncludeStack.begin(), FIncludeStack.end(), int(index)) != FIncludeStack.end();
    if (index < 0) {
        index = FOut.Files.size();
        FOut.Files.append(path);
        // Offsets stay below 4 GiB: a file that would pass that is not read.
        const uint64_t start = uint64_t(FStarts.back()) + uint64_t(FSources.back().Bytes.size());
        if (start + uint64_t(included.Bytes.size()) > UINT32_MAX) {
            FOut.Files.removeLast();
            entry.Included = -1;
            FOut.Includes.push_back(entry);
            return;
        }
        FSources.push_back(included);
        FColumns.emplace_back();
        FStarts.push_back(uint32_t(start));
        FLineStarts.emplace_back();
    }
    // The index fits int16_t because the number of files stays below MaxIncludeFiles.
    entry.Included = int16_t(index);
    FOut.Includes.push_back(entry);
    if (open)
        return;
    // Counted only when tokens are actually added.
    ++FIncludeReads;
    FIncludeStack.push_back(int(index));
    // A file read again (both branches include it) adds its tokens again;
    // its line starts are known already.
    std::vector<uint32_t> *lines = FLineStarts[size_t(index)].empty() ? &FLineStarts[size_t(index)] : nullptr;
    // Tokens come from the file's own bytes but use its global start, so FileOf maps them back to
    // this file.
    TokenizePascal(Bytes(uint16_t(index)), FStarts[size_t(index)], FTokens, this, lines);
    FIncludeStack.pop_back();
}

// ---- file structure

void TPascalParser::ParseHeading()
{
    const TToken &first = Peek();
    switch (first.Keyword()) {
    // Only a heading keyword sets the kind. A source without one is parsed from its first token,
    // with no unit name.
    case TKeyword::Unit: FOut.SourceKind = TSourceKind::Unit; break;
    case TKeyword::Program: FOut.SourceKind = TSourceKind::Program; break;
    case TKeyword::Library: FOut.SourceKind = TSourceKind::Library; break;
    case TKeyword::Package: FOut.SourceKind = TSourceKind::Package; break;
    default: return;
    }
    Next();
    const TToken &name = Peek();
    if (name.Kind == TTokenKind::Word) {
        const TTokenPlace place = PlaceOf(name);
        FOut.UnitNameLine = place.Line;
        FOut.UnitNameColumn = place.Column;
        // A dotted name such as "System.SysUtils" is read whole; its place is that of the first
        // part.
        const std::string path = ReadTypePath();
        FOut.UnitName = DecodeBytes(path.data(), qsizetype(path.size()), FSources[place.File].Utf8);
    }
    // Skips whatever follows the name through the ';', such as a program's parameter list.
    SkipToSemicolon();
}

void TPascalParser::ParseUses()
{
    // Consumes the "uses", "requires" or "contains" word.
    Next();
    while (!AtEnd()) {
        const TToken &first = Peek();
        // The list ends at anything other than a word, including a stop word left after a missing
        // ';'.
        if (first.Kind != TTokenKind::Word || IsStopWord(first.Keyword()))
            return;
        const TTokenPlace place = PlaceOf(first);
        const bool utf8 = FSources[place.File].Utf8;
        TUsesEntry entry{{}, {}, FSection, place.File, place.Line, place.Column, 0, 0};
        const TToken *last = &first;
        std::string name(Text(Next()));
        while (IsSymbol('.') && Peek(1).Kind == TTokenKind::Word) {
            Next();
            last = &Next();
            name += '.';
            name += Text(*last);
        }
        entry.Name = DecodeBytes(name.data(), qsizetype(name.size()), utf8);
        const TTokenPlace end = PlaceOf(*last, true);
        entry.EndLine = end.Line;
        entry.EndColumn = end.Column;
        // "in" gives the unit's file. E.g. "Foo in 'a''b.pas'" loses its outer quotes and then its
        // doubled quote, which gives a'b.pas.
        if (Peek().Is(TKeyword::In) && Peek(1).Kind == TTokenKind::String) {
            Next();
            const std::string_view quoted = Text(Next());
            QString path = DecodeBytes(quoted.data(), qsizetype(quoted.size()), utf8);
            if (path.size() >= 2 && path.startsWith(QLatin1Char('\'')) && path.endsWith(QLatin1Char('\'')))
                path = path.mid(1, path.size() - 2);
            entry.InPath = path.replace(QStringLiteral("''"), QStringLiteral("'"));
        }
        FOut.Uses.push_back(entry);
        if (Accept(','))
            continue;
        // A missing ';' is tolerated, and the list simply ends.
        Accept(';');
        return;
    }
}

void TPascalParser::ParseDeclarations(int owner, TLevel level)
{
    TMode mode = TMode::None;
    while (!AtEnd() && !FStopped) {
        const TToken &token = Peek();
        switch (token.Keyword()) {
        case TKeyword::Interface:
        case TKeyword::Implementation:
            // Inside a routine these words end its declarations and are left to the caller.
            if (level == TLevel::Routine)
                return;
            FSection = token.Is(TKeyword::Interface) ? TSection::Interface : TSection::Implementation;
            mode = TMode::None;
            Next();
            break;
        case TKeyword::Uses:
        case TKeyword::Requires:
        case TKeyword::Contains:
            // "requires" and "contains" open a list only outside a declaration section; inside one
            // they are names and are parsed as items.
            if (token.Is(TKeyword::Uses) || mode == TMode::None) {
                ParseUses();
                mode = TMode::None;
            } else if (!ParseModeItem(mode, owner)) {
                Next();
            }
            break;
        case TKeyword::Type: mode = TMode::Type; Next(); break;
        case TKeyword::Const: mode = TMode::Const; Next(); break;
        case TKeyword::ResourceString: mode = TMode::ResourceString; Next(); break;
        case TKeyword::Var: mode = TMode::Var; Next(); break;
        case TKeyword::ThreadVar: mode = TMode::ThreadVar; Next(); break;
        case TKeyword::Label: mode = TMode::Label; Next(); break;
        case TKeyword::Begin:
        case TKeyword::Asm:
        case TKeyword::Initialization:
        case TKeyword::Finalization:
            // A routine's block belongs to the routine parser, so the loop returns; at file level
            // the block's statements are skipped here.
            if (level == TLevel::Routine)
                return;
            Next();
            SkipStatements(owner);
            // "end." after the block ends the source, and nothing after it is parsed.
            if (IsSymbol('.'))
                FStopped = true;
            // After a block of statements no declaration section is open.
            mode = TMode::None;
            break;
        case TKeyword::End:
            if (level == TLevel::Routine)
                return;
            Next();
            if (IsSymbol('.'))
                FStopped = true;
            break;
        case TKeyword::Exports:
            Next();
            SkipToSemicolon();
            break;
        case TKeyword::Case:
        case TKeyword::Try:
            // Statements outside a body, left by code that does not balance.
            Next();
            SkipStatements(owner);
            break;
        default:
            // A routine ends any open section, so names after it are not taken as items of that
            // section.
            if (StartsRoutine()) {
                ParseRoutine(owner, false);
                mode = TMode::None;
            } else if (IsSymbol('[')) {
                SkipGroup();
            } else if (!ParseModeItem(mode, owner)) {
                // An unrecognized token is stepped over, so the loop still moves on.
                Next();
            }
        }
    }
}

bool TPascalParser::ParseModeItem(TMode mode, int owner)
{
    const TToken &token = Peek();
    // Labels may be numbers; every other item must start with a name.
    if (!token.IsName() && !(mode == TMode::Label && token.Kind == TTokenKind::Number))
        return false;
    switch (mode) {
    case TMode::Type: ParseTypeDecl(owner); return true;
    case TMode::Const: ParseConst(owner, TSymbolKind::Const); return true;
    case TMode::ResourceString: ParseConst(owner, TSymbolKind::ResourceString); return true;
    case TMode::Var: ParseVar(owner, TSymbolKind::Var); return true;
    case TMode::ThreadVar: ParseVar(owner, TSymbolKind::ThreadVar); return true;
    case TMode::Field: ParseVar(owner, TSymbolKind::Field); return true;
    case TMode::Label: ParseLabels(owner); return true;
    case TMode::None: return false;
    }
    return false;
}

void TPascalParser::ParseVar(int owner, TSymbolKind kind)
{
    // "a, b, c: Integer" gives three symbols. Only the first parses the type, and the others copy
    // its type name and flags. Without the ':' no symbol is added.
    std::vector<const TToken *> names{&Next()};
    while (IsSymbol(',') && Peek(1).IsName()) {
        Next();
        names.push_back(&Next());
    }
    if (!IsSymbol(':')) {
        SkipToSemicolon();
        return;
    }
    Next();
    const int first = Add(kind, 0, *names.front(), owner);
    ParseTypeExpr(first, false);
    // Copied, not referenced, because each Add below may grow FOut.Symbols and move its elements.
    const TSymbol typed = FOut.Symbols[size_t(first)];
    for (std::size_t i = 1; i < names.size(); ++i) {
        const int symbol = Add(kind, 0, *names[i], owner);
        FOut.Symbols[size_t(symbol)].TypeAt = typed.TypeAt;
        FOut.Symbols[size_t(symbol)].TypeLength = typed.TypeLength;
        FOut.Symbols[size_t(symbol)].Flags = typed.Flags;
    }
    EndDeclaration();
}

void TPascalParser::ParseConst(int owner, TSymbolKind kind)
{
    const int symbol = Add(kind, 0, Next(), owner);
    // A typed constant records its type, an untyped one has none, and EndDeclaration skips the
    // value.
    if (Accept(':'))
        ParseTypeExpr(symbol, false);
    EndDeclaration();
}

void TPascalParser::ParseLabels(int owner)
{
    for (;;) {
        const TToken &token = Peek();
        if (!token.IsName() && token.Kind != TTokenKind::Number)
            break;
        // Each label is added in turn; e.g. "label 10, done;" gives two labels.
        Add(TSymbolKind::Label, 0, Next(), owner);
        if (!Accept(','))
            break;
    }
    SkipToSemicolon();
}

std::vector<const TToken *> TPascalParser::ReadGenericNames()
{
    std::vector<const TToken *> names;
    if (!IsSymbol('<'))
        return names;
    // "<T, U: class, constructor; V>": the names before each ":", "," or
    // ";" outside a constraint. Anything else (a "(", an "=") means the "<"
    // opened no parameter list.
    const std::size_t start = FPos;
    Next();
    bool inConstraint = false;
    while (!AtEnd()) {
        const TToken &token = Peek();
        if (token.IsSymbol('>')) {
            Next();
            return names;
        }
        if (inConstraint) {
            if (token.IsSymbol('<')) {
                SkipGenericArguments();
                continue;
            }
            if (token.IsSymbol(';'))
                inConstraint = false;
            else if (token.Kind == TTokenKind::Symbol && !token.IsSymbol(',') && !token.IsSymbol('.'))
                break;
        } else if (token.IsSymbol(':')) {
            inConstraint = true;
        } else if (token.IsName()) {
            names.push_back(&token);
        } else if (!token.IsSymbol(',') && !token.IsSymbol(';')) {
            break;
        }
        Next();
    }
    // The '<' opened no parameter list, so the position is restored and the group is skipped as
    // arguments, with no names returned.
    FPos = start;
    SkipGenericArguments();
    return {};
}

void TPascalParser::ParseGenericParameters(int owner, const std::vector<const TToken *> &names)
{
    for (const TToken *name : names)
        Add(TSymbolKind::TypeParameter, 0, *name, owner);
}

void TPascalParser::ParseTypeDecl(int owner)
{
    // A leading "generic" is dropped when a name follows it.
    if (Peek().Is(TKeyword::Generic) && Peek(1).IsName())
        Next();
    const TToken &name = Next();
    const std::vector<const TToken *> generics = ReadGenericNames();
    if (!IsSymbol('=')) {
        SkipToSemicolon();
        return;
    }
    Next();
    // Added with detail Alias, and its generic parameters become its children before its type is
    // parsed.
    const int symbol = Add(TSymbolKind::Type, uint8_t(TTypeKind::Alias), name, owner);
    ParseGenericParameters(symbol, generics);
    ParseTypeExpr(symbol, true);
    // The declaration's range holds its type, so that a generic's T used
    // there is found among its parameters.
    if (FPos > 0)
        CloseAt(symbol, FTokens[FPos - 1]);
    EndDeclaration();
}
