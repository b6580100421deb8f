// Type expressions and the bodies of classes, records and interfaces.
#include "PascalParser.h"

namespace {

// Only a type symbol's Detail takes the kind; a variable, field or parameter passed here keeps its
// Detail unchanged.
void SetTypeKind(TUnitSymbols &out, int symbol, TTypeKind kind)
{
    TSymbol &target = out.Symbols[size_t(symbol)];
    if (target.Kind == TSymbolKind::Type)
        target.Detail = uint8_t(kind);
}

} // namespace

void TPascalParser::ParseTypeExpr(int symbol, bool typeDecl)
{
    // Packing prefixes are dropped, so "packed array" and "bitpacked record" parse as the plain
    // forms.
    while (Peek().Is(TKeyword::Packed) || Peek().Is(TKeyword::BitPacked))
        Next();
    // In a declaration, "TAge = type Integer" declares a distinct type; "type" is dropped and
    // Integer becomes the type name.
    if (typeDecl && Peek().Is(TKeyword::Type))
        Next();
    const TToken &token = Peek();
    switch (token.Keyword()) {
    case TKeyword::Class: ParseClassType(symbol, TTypeKind::Class); return;
    case TKeyword::Object: ParseClassType(symbol, TTypeKind::Object); return;
    case TKeyword::Record: ParseRecordType(symbol); return;
    case TKeyword::Interface:
    case TKeyword::DispInterface: ParseInterfaceType(symbol); return;
    case TKeyword::Array:
    case TKeyword::Set:
    case TKeyword::File: ParseArrayType(symbol, typeDecl); return;
    case TKeyword::Procedure:
    case TKeyword::Function: ParseProceduralType(symbol); return;
    default: break;
    }
    // Both words are consumed so that ParseProceduralType reads "procedure" or "function" first.
    if (token.Is(TKeyword::Reference) && Peek(1).Is(TKeyword::To)) {
        Next();
        Next();
        ParseProceduralType(symbol);
    } else if (token.IsSymbol('(')) {
        ParseEnum(symbol);
    } else if (token.IsSymbol('^')) {
        // For "^TNode" the kind becomes Pointer and the type name is the pointed-to type.
        Next();
        SetTypeKind(FOut, symbol, TTypeKind::Pointer);
        SetTypeName(symbol, ReadTypePath());
    } else {
        const std::string path = ReadTypePath();
        // "Low..High" is a subrange of constants, not a type name.
        if (!path.empty() && !IsSymbol(symRange))
            SetTypeName(symbol, path);
    }
}

// Consumes "helper", an optional parenthesized ancestor list and "for". This leaves the position
// on the extended type, whose path the caller reads as the type name.
void TPascalParser::SkipHelperHead()
{
    Next();
    if (IsSymbol('('))
        SkipGroup();
    if (Peek().Is(TKeyword::For))
        Next();
}

// Records the first ancestor inside "(...)" as the type name, then goes back to the "(" and skips
// the whole group, so further ancestors, as in "class(TBase, IFoo)", are passed over. Returns
// false without consuming anything when no "(" follows.
bool TPascalParser::ReadAncestor(int symbol)
{
    if (!IsSymbol('('))
        return false;
    const std::size_t open = FPos;
    Next();
    SetTypeName(symbol, ReadTypePath());
    FPos = open;
    SkipGroup();
    return true;
}

void TPascalParser::ParseClassType(int symbol, TTypeKind kind)
{
    Next();
    // "class of TFoo" is a metaclass: its kind is ClassRef, its type name is TFoo, and no body
    // follows.
    if (kind == TTypeKind::Class && Peek().Is(TKeyword::Of)) {
        Next();
        SetTypeKind(FOut, symbol, TTypeKind::ClassRef);
        SetTypeName(symbol, ReadTypePath());
        return;
    }
    if (kind == TTypeKind::Class && Peek().Is(TKeyword::Helper)) {
        SkipHelperHead();
        SetTypeKind(FOut, symbol, TTypeKind::ClassHelper);
        SetTypeName(symbol, ReadTypePath());
        ParseStructBody(symbol);
        return;
    }
    SetTypeKind(FOut, symbol, kind);
    while (WordIs(Peek(), "abstract") || WordIs(Peek(), "sealed"))
        Next();
    const bool ancestors = ReadAncestor(symbol);
    // "TFoo = class;" is a forward declaration, but "TFoo = class(TBase);" is a complete class
    // with no body, so only the first gets sfForward. The ";" is left for the caller either way.
    if (IsSymbol(';')) {
        if (!ancestors)
            SetFlag(symbol, sfForward);
        return;
    }
    ParseStructBody(symbol);
}

void TPascalParser::ParseInterfaceType(int symbol)
{
    Next();
    SetTypeKind(FOut, symbol, TTypeKind::Interface);
    // The same rule as for classes applies: only "IFoo = interface;" is forward, while "IFoo =
    // interface(IBar);" is complete and has no body.
    if (!ReadAncestor(symbol) && IsSymbol(';')) {
        SetFlag(symbol, sfForward);
        return;
    }
    if (!IsSymbol(';'))
        ParseStructBody(symbol);
}

void TPascalParser::ParseRecordType(int symbol)
{
    Next();
    // The lookahead tells "record helper for TPoint" from a record whose first field is named
    // helper, as in "record helper: Integer; end".
    if (Peek().Is(TKeyword::Helper) && (Peek(1).Is(TKeyword::For) || IsSymbol('(', 1))) {
        SkipHelperHead();
        SetTypeKind(FOut, symbol, TTypeKind::RecordHelper);
        SetTypeName(symbol, ReadTypePath());
    } else {
        SetTypeKind(FOut, symbol, TTypeKind::Record);
    }
    ParseStructBody(symbol);
}

void TPascalParser::ParseArrayType(int symbol, bool typeDecl)
{
    const TToken &first = Next();
    if (IsSymbol('['))
        SkipGroup();
    // Without "of", only an untyped "file" records anything, and that is its own word as the type
    // name.
    if (!Peek().Is(TKeyword::Of)) {
        if (first.Is(TKeyword::File))
            SetTypeName(symbol, Text(first));
        return;
    }
    Next();
    // "array of const" consumes "const" and records neither a kind nor a type name.
    if (Peek().Is(TKeyword::Const)) {
        Next();
        return;
    }
    // The element type is parsed into the same symbol and supplies the type name. Any kind it
    // sets, such as Record for "array of record ... end", is then replaced by Array; "set of" and
    // "file of" get Array too.
    ParseTypeExpr(symbol, false);
    SetTypeKind(FOut, symbol, TTypeKind::Array);
    // A variable, field or parameter keeps its own Detail, so its array form goes into sfArrayOf
    // instead.
    if (!typeDecl && FOut.Symbols[size_t(symbol)].Kind != TSymbolKind::Type)
        SetFlag(symbol, sfArrayOf);
}

void TPascalParser::ParseProceduralType(int symbol)
{
    // Only a function has a ": Result" part, and that type becomes the type name.
    const bool function = Next().Is(TKeyword::Function);
    SetTypeKind(FOut, symbol, TTypeKind::Procedural);
    if (IsSymbol('('))
        ParseParameters(symbol);
    if (function && Accept(':'))
        SetTypeName(symbol, ReadTypePath());
    // "of object" and "is nested" are consumed and leave no trace in the symbol.
    if (Peek().Is(TKeyword::Of) && Peek(1).Is(TKeyword::Object)) {
        Next();
        Next();
    } else if (Peek().Is(TKeyword::Is) && WordIs(Peek(1), "nested")) {
        Next();
        Next();
    }
}

void TPascalParser::ParseEnum(int symbol)
{
    Next();
    SetTypeKind(FOut, symbol, TTypeKind::Enum);
    while (!AtEnd()) {
        if (Peek().IsName())
            Add(TSymbolKind::EnumMember, 0, Next(), symbol);
        if (IsSymbol('=') || IsSymbol(symAssign)) {
            // The member's value, up to the "," or ")" that ends it.
            int depth = 0;
            // The loop's first Next() consumes the "=" or ":=". DEPTH keeps the "," of a call such
            // as "Max(1, 2)" inside the value.
            for (Next(); !AtEnd(); Next()) {
                const TToken &token = Peek();
                // A ";" also ends the value, so an enum without its ")" stops there and leaves the
                // ";" to the caller.
                if (depth == 0 && (token.IsSymbol(',') || token.IsSymbol(')') || token.IsSymbol(';')))
                    break;
                depth += token.IsSymbol('(') ? 1 : token.IsSymbol(')') ? -1 : 0;
            }
        }
        if (Accept(','))
            continue;
        // Any token other than "," ends the enum here, and it is consumed only if it is ")".
        Accept(')');
        return;
    }
}

// MODE carries the last section word across items. When an item shows that the body must already
// have ended, FUnclosed is set and the position stays on that token for the caller.
void TPascalParser::ParseStructBody(int owner)
{
    TMode mode = TMode::Field;
    while (!AtEnd()) {
        if (Peek().Is(TKeyword::End)) {
            CloseAt(owner, Next());
            return;
        }
        if (!ParseStructItem(owner, mode)) {
            FUnclosed = true;
            return;
        }
    }
}

bool TPascalParser::LooksLikeMethodImpl() const
{
    std::size_t i = Peek().Is(TKeyword::Class) ? 2 : 1;
    if (!Peek(i).IsName())
        return false;
    int depth = 0;
    bool dotted = false;
    for (++i; FPos + i < FTokens.size(); ++i) {
        const TToken &token = Peek(i);
        if (token.Kind != TTokenKind::Symbol)
            continue;
        if (token.Code == '(' || token.Code == '<')
            ++depth;
        else if (token.Code == ')' || token.Code == '>')
            --depth;
        else if (depth == 0 && token.Code == '.')
            dotted = true;
        else if (depth == 0 && (token.Code == '=' || token.Code == ';'))
            return dotted && token.Code == ';';
    }
    return dotted;
}

// Returns false when the token can only come after the body; this makes ParseStructBody stop with
// the body unclosed.
bool TPascalParser::ParseStructItem(int owner, TMode &mode)
{
    const TToken &token = Peek();
    switch (token.Keyword()) {
    case TKeyword::Implementation:
    case TKeyword::Initialization:
    case TKeyword::Finalization:
    case TKeyword::Interface:
    case TKeyword::Begin:
    case TKeyword::Uses:
        return false;
    case TKeyword::Private:
    case TKeyword::Protected:
    case TKeyword::Public:
    case TKeyword::Published:
    case TKeyword::Automated:
        // When ":" or "," follows, as in "Public: Boolean;", the word is a field name and goes to
        // the name handling below.
        if (IsSymbol(':', 1) || IsSymbol(',', 1))
            break;
        Next();
        mode = TMode::Field;
        return true;
    case TKeyword::Strict:
        if (!Peek(1).Is(TKeyword::Private) && !Peek(1).Is(TKeyword::Protected))
            break;
        Next();
        Next();
        mode = TMode::Field;
        return true;
    case TKeyword::Class:
        if (Peek(1).Is(TKeyword::Var) || Peek(1).Is(TKeyword::ThreadVar)) {
            Next();
            Next();
            mode = TMode::Field;
            return true;
        }
        if (Peek(1).Is(TKeyword::Property)) {
            Next();
            ParseProperty(owner, true);
            return true;
        }
        // Any other "class" is dropped by itself, and the next token is read as a new item.
        if (!StartsRoutine()) {
            Next();
            return true;
        }
        [[fallthrough]];
    case TKeyword::Procedure:
    case TKeyword::Function:
    case TKeyword::Constructor:
    case TKeyword::Destructor:
        // An implementation here means the body ran into the implementation section without its
        // "end".
        if (LooksLikeMethodImpl())
            return false;
        ParseRoutine(owner, true);
        return true;
    case TKeyword::Var:
    case TKeyword::ThreadVar:
        Next();
        mode = TMode::Field;
        return true;
    case TKeyword::Const:
        Next();
        mode = TMode::Const;
        return true;
    case TKeyword::Type:
        Next();
        mode = TMode::Type;
        return true;
    case TKeyword::Property:
        ParseProperty(owner, false);
        return true;
    case TKeyword::Case:
        // A variant part runs to the record's "end" and leaves that "end" for ParseStructBody to
        // close the record.
        ParseVariantPart(owner);
        return true;
    default:
        break;
    }
    // Bracketed groups, such as attributes, are skipped unread.
    if (IsSymbol('[')) {
        SkipGroup();
    } else if (token.IsName()) {
        // "TNext = ..." among fields: the body was never closed.
        if (mode == TMode::Field && IsSymbol('=', 1))
            return false;
        ParseModeItem(mode, owner);
    } else {
        Next();
    }
    return true;
}

void TPascalParser::ParseProperty(int owner, bool classMember)
{
    Next();
    if (!Peek().IsName()) {
        SkipToSemicolon();
        return;
    }
    const int symbol = Add(TSymbolKind::Property, 0, Next(), owner);
    if (classMember)
        SetFlag(symbol, sfClassMember);
    if (IsSymbol('[')) {
        ParseParameters(symbol);
        SetFlag(symbol, sfArrayOf);
    }
    if (Accept(':'))
        SetTypeName(symbol, ReadTypePath());
    SkipToSemicolon();
    // Only a "default;" after the first ";" marks the default array property. In "property Count:
    // Integer default 0;" the default comes before the ";", so that property gets no flag.
    if (Peek().Is(TKeyword::Default) && IsSymbol(';', 1)) {
        Next();
        Next();
        SetFlag(symbol, sfDefault);
    }
}

void TPascalParser::ParseVariantPart(int owner)
{
    // "case Kind: TKind of" adds the tag Kind as a field of OWNER, while "case Integer of" adds no
    // field.
    Next();
    if (Peek().IsName() && IsSymbol(':', 1)) {
        const int tag = Add(TSymbolKind::Field, 0, Next(), owner);
        Next();
        SetTypeName(tag, ReadTypePath());
    }
    while (!AtEnd() && !Peek().Is(TKeyword::Of) && !Peek().Is(TKeyword::End) && !IsSymbol(')'))
        Next();
    if (!Peek().Is(TKeyword::Of))
        return;
    Next();
    // Each variant: "labels: (fields);", up to the record's "end" or the
    // ")" of an enclosing variant.
    while (!AtEnd()) {
        int depth = 0;
        // Labels such as "1, 2:" are skipped to their ":". A top-level ")" belongs to an enclosing
        // variant and "end" belongs to the record, and both are left for those callers.
        while (!AtEnd() && !(depth == 0 && IsSymbol(':'))) {
            if (Peek().Is(TKeyword::End) || (depth == 0 && IsSymbol(')')))
                return;
            depth += IsSymbol('(') ? 1 : IsSymbol(')') ? -1 : 0;
            Next();
        }
        Next();
        if (IsSymbol('('))
            ParseParenFields(owner);
        Accept(';');
    }
}

// Consumes "(" and reads fields up to the matching ")", which it consumes, and the fields become
// fields of OWNER itself. If "end" is reached first it stops without consuming it. A nested "case"
// recurses, and that call returns at this group's ")".
void TPascalParser::ParseParenFields(int owner)
{
    Next();
    while (!AtEnd()) {
        if (Accept(')'))
            return;
        if (Peek().Is(TKeyword::End))
            return;
        if (Peek().Is(TKeyword::Case))
            ParseVariantPart(owner);
        else if (Peek().IsName())
            ParseVar(owner, TSymbolKind::Field);
        else
            Next();
    }
}
