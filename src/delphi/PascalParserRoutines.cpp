// Routine headings, bodies and the statements inside them.
#include "PascalParser.h"

namespace {

// Maps a routine keyword to its kind. Any other keyword, including one that starts no routine,
// gives Procedure.
TRoutineKind RoutineKindOf(TKeyword keyword)
{
    switch (keyword) {
    case TKeyword::Function: return TRoutineKind::Function;
    case TKeyword::Constructor: return TRoutineKind::Constructor;
    case TKeyword::Destructor: return TRoutineKind::Destructor;
    case TKeyword::Operator: return TRoutineKind::Operator;
    default: return TRoutineKind::Procedure;
    }
}

// Unlike StartsRoutine, this counts "operator" without looking at what follows it.
bool IsRoutineKeyword(TKeyword keyword)
{
    return keyword == TKeyword::Procedure || keyword == TKeyword::Function || keyword == TKeyword::Constructor
           || keyword == TKeyword::Destructor || keyword == TKeyword::Operator;
}

} // namespace

// Decides from the current token and at most two tokens ahead, and consumes nothing, so callers
// can test before choosing a rule.
bool TPascalParser::StartsRoutine() const
{
    const TToken &token = Peek();
    switch (token.Keyword()) {
    case TKeyword::Procedure:
    case TKeyword::Function:
    case TKeyword::Constructor:
    case TKeyword::Destructor:
        return true;
    case TKeyword::Class:
        return IsRoutineKeyword(Peek(1).Keyword());
    case TKeyword::Operator: {
        // A global operator ("operator +(...)", "operator :=(...)"), not a
        // name "Operator" in a declaration.
        const TToken &next = Peek(1);
        // A ":", ",", ";" or "=" after the word means a name being declared. For example,
        // "Operator: Integer;" gives false, while "operator +(" gives true.
        if (next.Kind == TTokenKind::Symbol)
            return next.Code != ':' && next.Code != ',' && next.Code != ';' && next.Code != '=';
        // A named operator such as "operator Add(" counts only when "(" follows the name.
        return next.IsName() && IsSymbol('(', 2);
    }
    default:
        return false;
    }
}

void TPascalParser::ParseRoutine(int owner, bool inType)
{
    bool forward = false;
    // Recorded before the heading is parsed, so that StartsOtherBranch can tell whether a
    // conditional opened after this heading.
    const std::size_t heading = FPos;
    const int symbol = ParseRoutineHeading(owner, inType, forward);
    // No body is read for a heading that failed (-1), a method declared inside a type, a forward
    // or external routine, or where ExpectsBody says the section holds headings only.
    if (symbol < 0 || inType || forward || !ExpectsBody(owner))
        return;
    // "{$IFDEF X} var ... begin ... end; {$ELSE} var ... begin ... end;
    // {$ENDIF}" after one heading: each branch is a body of the routine.
    do
        ParseBody(symbol);
    while (StartsOtherBranch(heading));
}

// FElseStarts is in text order, so lower_bound with (FPos, 0) finds the first entry at FPos. For
// example, with the heading at token 10, {$IFDEF} at 12 and {$ELSE} at 40, FPos 40 after the first
// body matches (40, 12), and 12 > 10 reads a second body. If the {$IF} opened before the heading,
// the branch is another version of the whole declaration instead.
bool TPascalParser::StartsOtherBranch(std::size_t heading) const
{
    const auto at = std::lower_bound(FElseStarts.begin(), FElseStarts.end(), std::make_pair(FPos, std::size_t(0)));
    return at != FElseStarts.end() && at->first == FPos && at->second > heading;
}

// Each pass overwrites GENERICS, so only the last part's parameters remain. For example,
// "TList<T>.Add<U>" gives parts TList and Add with generics [U]. The result is false when the
// first token is no name.
bool TPascalParser::ReadRoutineName(std::vector<const TToken *> &parts, std::vector<const TToken *> &generics)
{
    // Every part may carry generic parameters; those of the last part are
    // the routine's own, the others name the class's.
    while (Peek().IsName()) {
        parts.push_back(&Next());
        generics = ReadGenericNames();
        // The "." is left in place unless a name follows it.
        if (!IsSymbol('.') || !Peek(1).IsName())
            break;
        Next();
    }
    return !parts.empty();
}

int TPascalParser::ParseRoutineHeading(int owner, bool inType, bool &forward)
{
    const bool classMember = Peek().Is(TKeyword::Class);
    if (classMember)
        Next();
    // The precondition is StartsRoutine, so this consumes the routine keyword; "class" was already
    // taken above.
    const TRoutineKind kind = RoutineKindOf(Next().Keyword());
    std::vector<const TToken *> parts, generics;
    // For an operator written as a symbol, "+" or ":=", the symbol token itself is the name.
    if (kind == TRoutineKind::Operator && Peek().Kind == TTokenKind::Symbol) {
        parts.push_back(&Next());
    } else if (!ReadRoutineName(parts, generics)) {
        // With no name, the declaration is skipped, and -1 makes ParseRoutine read no body.
        SkipToSemicolon();
        return -1;
    }
    if (IsSymbol('=')) {
        // "procedure IFoo.Bar = Baz;" maps an interface method; no declaration.
        SkipToSemicolon();
        return -1;
    }
    // A dotted name outside a type is a method implementation. For example, "procedure TFoo.Bar;"
    // adds a MethodImpl named Bar whose type name is "TFoo".
    const bool implementation = parts.size() > 1 && !inType;
    const int symbol = Add(implementation ? TSymbolKind::MethodImpl : TSymbolKind::Routine, uint8_t(kind),
                           *parts.back(), owner);
    if (implementation) {
        std::string qualifier;
        // The qualifier joins every part but the last, so "A.B.C" gives "A.B". The generic
        // arguments of those parts are left out.
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            if (i > 0)
                qualifier += '.';
            qualifier += Text(*parts[i]);
        }
        SetTypeName(symbol, qualifier);
    }
    if (classMember)
        SetFlag(symbol, sfClassMember);
    ParseGenericParameters(symbol, generics);
    if (IsSymbol('('))
        ParseParameters(symbol);
    // The token skipped here is the operator's result name in "... r: T". After it, Accept(':')
    // reads the result type.
    if (Peek().IsName() && IsSymbol(':', 1))
        Next(); // the named result of an operator
    if (Accept(':')) {
        const std::string result = ReadTypePath();
        // An implementation's type name already holds its qualifier, so the result type is not
        // stored over it.
        if (!implementation)
            SetTypeName(symbol, result);
    }
    // The heading's extent ends at its last consumed token. ParseBody later closes the routine
    // again at its body's end.
    if (FPos > 0)
        CloseAt(symbol, FTokens[FPos - 1]);
    SkipToSemicolon();
    ParseDirectives(symbol, inType, forward);
    return symbol;
}

// The precondition is that the current token is "(" or "[". Groups of "names : type" are read
// until the matching close. A stop word ends the loop unconsumed, so an unclosed list does not
// swallow the next declaration.
void TPascalParser::ParseParameters(int owner)
{
    // "(...)" of a routine, "[...]" of an array property.
    const uint8_t close = Next().IsSymbol('[') ? ']' : ')';
    std::vector<const TToken *> names;
    while (!AtEnd()) {
        if (Accept(close))
            return;
        const TToken &token = Peek();
        if (token.IsSymbol('[')) {
            SkipGroup();
            continue;
        }
        if (token.Is(TKeyword::Const) || token.Is(TKeyword::Var) || token.Is(TKeyword::Out)
            || WordIs(token, "constref")) {
            Next();
            continue;
        }
        if (!token.IsName()) {
            if (IsStopWord(token.Keyword()))
                return;
            Next();
            continue;
        }
        names.clear();
        names.push_back(&Next());
        // Comma-separated names share one type. For example, "A, B: Integer" adds two parameters
        // typed Integer.
        while (IsSymbol(',') && Peek(1).IsName()) {
            Next();
            names.push_back(&Next());
        }
        std::string type;
        bool arrayOf = false;
        if (Accept(':')) {
            // "array of T" gives type T with sfArrayOf set. "array of const" consumes "const" and
            // leaves the type empty, with no flag.
            if (Peek().Is(TKeyword::Array) && Peek(1).Is(TKeyword::Of)) {
                Next();
                Next();
                arrayOf = !Peek().Is(TKeyword::Const);
                if (!arrayOf)
                    Next();
            }
            if (!Peek().Is(TKeyword::Const))
                type = ReadTypePath();
        }
        for (const TToken *name : names) {
            const int symbol = Add(TSymbolKind::Parameter, 0, *name, owner);
            SetTypeName(symbol, type);
            if (arrayOf)
                SetFlag(symbol, sfArrayOf);
        }
        // This skips a default value. It stops before the closing bracket, so the next pass
        // accepts it and returns.
        SkipToSemicolon();
    }
}

// Directives follow the heading's ";", each one skipped to its own ";". A word followed by ":" or
// "," is a declared name, not a directive, so it ends the loop.
void TPascalParser::ParseDirectives(int routine, bool inType, bool &forward)
{
    for (;;) {
        const TToken &token = Peek();
        // An attribute group between directives is skipped, along with an optional ";".
        if (token.IsSymbol('[')) {
            SkipGroup();
            Accept(';');
            continue;
        }
        if (token.Kind != TTokenKind::Word || IsSymbol(':', 1) || IsSymbol(',', 1))
            return;
        const std::string_view word = Text(token);
        // Inside a type, "public" is a visibility section, so these two words count only outside
        // one.
        const bool outsideType = !inType && (WordIs(token, "public") || WordIs(token, "export"));
        if (!IsRoutineDirective(word) && !outsideType && !token.Is(TKeyword::Inline))
            return;
        // The out flag tells ParseRoutine that no body follows here.
        if (WordIs(token, "forward") || WordIs(token, "external")) {
            forward = true;
            SetFlag(routine, sfForward);
        }
        Next();
        SkipToSemicolon();
    }
}

// A routine nested in another routine always has a body. At file level, the section decides, and
// interface headings never have one. Outside a section, a program or library expects a body, a
// fragment looks ahead, and other kinds do not.
bool TPascalParser::ExpectsBody(int owner) const
{
    if (owner >= 0)
        return true;
    switch (FSection) {
    case TSection::Interface: return false;
    case TSection::Implementation: return true;
    case TSection::None: break;
    }
    if (FOut.SourceKind == TSourceKind::Program || FOut.SourceKind == TSourceKind::Library)
        return true;
    return FOut.SourceKind == TSourceKind::Fragment && BodyFollows();
}

bool TPascalParser::BodyFollows() const
{
    // An include file read on its own may hold headings only or routines
    // with bodies: a body follows when "begin" or "asm" comes before the
    // next heading.
    constexpr std::size_t Horizon = 4096;
    for (std::size_t i = 0; i < Horizon && FPos + i < FTokens.size(); ++i) {
        const TToken &token = Peek(i);
        if (token.Is(TKeyword::Begin) || token.Is(TKeyword::Asm))
            return true;
        if (IsRoutineKeyword(token.Keyword()) || token.Is(TKeyword::End))
            return false;
    }
    return false;
}

// Local declarations, including nested routines, come first. The routine closes at the "end"
// matching its "begin"/"asm". If the statements stop without one, it closes at the last token
// consumed.
void TPascalParser::ParseBody(int routine)
{
    SetFlag(routine, sfHasBody);
    ParseDeclarations(routine, TLevel::Routine);
    const TToken &token = Peek();
    if (token.Is(TKeyword::Begin) || token.Is(TKeyword::Asm)) {
        Next();
        if (const TToken *end = SkipStatements(routine)) {
            CloseAt(routine, *end);
            Accept(';');
            return;
        }
    } else if (token.Is(TKeyword::End)) {
        Next();
        CloseAt(routine, token);
        Accept(';');
        return;
    }
    if (FPos > 0)
        CloseAt(routine, FTokens[FPos - 1]);
}

// A token that starts a declaration or a section means the body never closed. "procedure X" starts
// a heading, but "procedure(" continues an anonymous method inside a statement.
bool TPascalParser::EndsStatements() const
{
    switch (Peek().Keyword()) {
    case TKeyword::Procedure:
    case TKeyword::Function:
        // An anonymous method goes on with "(", ":", "begin" or a section.
        return Peek(1).IsName();
    case TKeyword::Class:
        return IsRoutineKeyword(Peek(1).Keyword()) || Peek(1).Is(TKeyword::Var) || Peek(1).Is(TKeyword::Property);
    case TKeyword::Constructor:
    case TKeyword::Destructor:
    case TKeyword::Implementation:
    case TKeyword::Interface:
    case TKeyword::Initialization:
    case TKeyword::Finalization:
    case TKeyword::Type:
    case TKeyword::ResourceString:
    case TKeyword::ThreadVar:
    case TKeyword::Uses:
    case TKeyword::Exports:
        return true;
    default:
        return false;
    }
}

// DEPTH starts at 1 for the body's own "begin"/"asm". Each of begin, try, case, asm and record
// needs an "end"; "repeat" is not counted. The result is the "end" that brings DEPTH to 0.
const TToken *TPascalParser::SkipStatements(int owner)
{
    int depth = 1;
    std::vector<TOpenWith> withs;
    while (!AtEnd()) {
        const TToken &token = Peek();
        // A ";" ends the statement a "with" at this depth controls. A block "with" recorded one
        // level down survives.
        if (token.IsSymbol(';')) {
            CloseWiths(withs, token, [depth](const TOpenWith &with) { return with.Depth >= depth; });
            Next();
            continue;
        }
        if (token.Kind != TTokenKind::Word) {
            Next();
            continue;
        }
        switch (token.Keyword()) {
        case TKeyword::Begin:
        case TKeyword::Try:
        case TKeyword::Case:
        case TKeyword::Asm:
        case TKeyword::Record:
            ++depth;
            Next();
            break;
        case TKeyword::End:
            // "end." closes the unit: a body still open there never closed.
            if (depth > 1 && IsSymbol('.', 1)) {
                CloseWiths(withs, token, [](const TOpenWith &) { return true; });
                return nullptr;
            }
            // Before the decrement, non-block withs at this depth close, as in "begin with X do
            // Foo end".
            CloseWiths(withs, token, [depth](const TOpenWith &with) { return with.Depth >= depth && !with.Block; });
            Next();
            --depth;
            // After the decrement, deeper withs close, as does the block "with" whose "begin" this
            // "end" matches. For example, "with X do begin ... end" is recorded at depth 1: begin
            // makes 2, end makes 1, and Block with Depth == 1 closes.
            CloseWiths(withs, token, [depth](const TOpenWith &with) {
                return with.Depth > depth || (with.Block && with.Depth == depth);
            });
            if (depth == 0)
                return &token;
            break;
        // These words end the statement before them without changing DEPTH.
        case TKeyword::Until:
        case TKeyword::Except:
        case TKeyword::Finally:
            CloseWiths(withs, token, [depth](const TOpenWith &with) { return with.Depth >= depth && !with.Block; });
            Next();
            break;
        case TKeyword::With:
            ParseWith(owner, depth, withs);
            break;
        case TKeyword::Var:
            Next();
            ParseInlineDeclaration(owner, TSymbolKind::Var);
            break;
        case TKeyword::Const:
            Next();
            ParseInlineDeclaration(owner, TSymbolKind::Const);
            break;
        default:
            if (WordIs(token, "on") && Peek(1).IsName() && IsSymbol(':', 2)) {
                // "on E: EError do": E is the handler's variable.
                Next();
                ParseInlineDeclaration(owner, TSymbolKind::Var);
                break;
            }
            if (EndsStatements()) {
                // A "begin" or "asm" was consumed, so FPos > 0. The previous token is the last one
                // in the body.
                CloseWiths(withs, FTokens[FPos - 1], [](const TOpenWith &) { return true; });
                return nullptr;
            }
            Next();
        }
    }
    // When the tokens run out, every open scope closes at the last token.
    if (!FTokens.empty())
        CloseWiths(withs, FTokens.back(), [](const TOpenWith &) { return true; });
    return nullptr;
}

template <typename TPredicate>
void TPascalParser::CloseWiths(std::vector<TOpenWith> &withs, const TToken &at, TPredicate closes)
{
    // Scopes pop from the top while the predicate holds, so a later, inner "with" closes before an
    // outer one.
    while (!withs.empty() && closes(withs.back())) {
        CloseAt(withs.back().Symbol, at);
        withs.pop_back();
    }
}

// The "with" is consumed. Brackets are skipped and "^" adds nothing, so "TFoo(X)" gives "TFoo" and
// "P^.X" gives "P.X".
void TPascalParser::ParseWith(int owner, int depth, std::vector<TOpenWith> &withs)
{
    // "with A, B.C, TFoo(X) do": each expression as a dotted name, its
    // brackets left out, so that a typecast gives its type.
    Next();
    std::vector<std::string> paths;
    std::string path;
    while (!AtEnd()) {
        const TToken &token = Peek();
        if (token.Is(TKeyword::Do) || token.IsSymbol(',')) {
            paths.push_back(path);
            path.clear();
            if (Next().Is(TKeyword::Do))
                break;
        } else if (token.IsSymbol('(') || token.IsSymbol('[')) {
            SkipGroup();
        } else if (token.IsSymbol('.') || token.IsSymbol('^')) {
            if (token.IsSymbol('.'))
                path += '.';
            Next();
        } else if (token.IsName()) {
            // A name that does not follow a "." starts a new path, so only the last dotted run is
            // kept.
            if (!path.empty() && path.back() != '.')
                path.clear();
            path += Text(Next());
        } else {
            // Any other token abandons the statement. No scope is added, and the token stays for
            // SkipStatements.
            return;
        }
    }
    // Scopes are added only when the loop ended by consuming "do".
    if (FPos == 0 || !FTokens[FPos - 1].Is(TKeyword::Do))
        return;
    const TToken &doToken = FTokens[FPos - 1];
    const TKeyword next = Peek().Keyword();
    // A block statement keeps the scope open until its matching "end" instead of its first ";".
    const bool block = next == TKeyword::Begin || next == TKeyword::Try || next == TKeyword::Case || next == TKeyword::Asm;
    for (const std::string &expression : paths) {
        // There is one WithScope per expression, each anchored at "do" with no name length. All of
        // them share DEPTH and BLOCK, so they close together.
        const int symbol = Add(TSymbolKind::WithScope, 0, doToken, owner);
        FOut.Symbols[size_t(symbol)].NameLength = 0;
        SetTypeName(symbol, expression);
        withs.push_back({symbol, depth, block});
    }
}

// Names are read separated by ",", followed by an optional ": type". The initializer after ":=" or
// "=" is left for SkipStatements, and untyped names get an empty type name.
void TPascalParser::ParseInlineDeclaration(int owner, TSymbolKind kind)
{
    // "var A, B: T := X;", "var A := X;", "for var I := ...", "const C = X;"
    std::vector<const TToken *> names;
    while (Peek().IsName()) {
        names.push_back(&Next());
        if (!Accept(','))
            break;
    }
    std::string type;
    if (Accept(':'))
        type = ReadTypePath();
    for (const TToken *name : names) {
        const int symbol = Add(kind, 0, *name, owner);
        SetTypeName(symbol, type);
    }
}
