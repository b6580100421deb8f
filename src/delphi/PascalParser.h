#pragma once
// The symbol scanner's parser over the tokens of a source and its include
// files. It keeps one position in the token list and never goes back;
// every rule consumes at least one token or returns, so it always ends.
// Split by subject: PascalParser.cpp (files, sections, declarations),
// PascalParserTypes.cpp (type expressions, class and record bodies) and
// PascalParserRoutines.cpp (headings, bodies, statements).

#include "PascalTokens.h"
#include "SymbolScanner.h"

#include <deque>
#include <string>
#include <vector>

class TPascalParser : private TDirectiveSink {
public:
    // TOKENS is empty; the parser fills it. COMPACT: see TUnitSymbols::Finish.
    TPascalParser(const TSourceText &source, TIncludeReader *includes, std::vector<TToken> &tokens, bool compact,
                  TUnitSymbols &out);
    void Run();

private:
    enum class TMode : uint8_t { None, Type, Const, ResourceString, Var, ThreadVar, Label, Field };
    // Where a declaration part sits: at the top of the file or before a
    // routine's body.
    enum class TLevel : uint8_t { File, Routine };

    // Tokens
    // The token AHEAD tokens on; past the end, a symbol token with code 0.
    const TToken &Peek(std::size_t ahead = 0) const
    {
        static constexpr TToken end{0, 0, TTokenKind::Symbol, 0};
        return FPos + ahead < FTokens.size() ? FTokens[FPos + ahead] : end;
    }
    const TToken &Next()
    {
        const TToken &token = Peek();
        if (FPos < FTokens.size())
            ++FPos;
        return token;
    }
    bool AtEnd() const { return FPos >= FTokens.size(); }
    std::string_view Text(const TToken &token) const;
    // The source a token came from, and its offset in that source.
    uint16_t FileOf(const TToken &token) const;
    uint32_t LocalOffset(const TToken &token, uint16_t file) const { return token.Offset - FStarts[file]; }
    struct TTokenPlace {
        uint16_t File;
        uint32_t Line, Column;
    };
    // Where TOKEN starts, or with END where it ends.
    TTokenPlace PlaceOf(const TToken &token, bool end = false);
    bool WordIs(const TToken &token, std::string_view lower) const;
    bool IsSymbol(uint8_t code, std::size_t ahead = 0) const { return Peek(ahead).IsSymbol(code); }
    bool Accept(uint8_t code);
    // Skips a bracket group that opens at the current token, to its close.
    void SkipGroup();
    // "helper", an optional ancestor group and "for", before the helped type.
    void SkipHelperHead();
    // A "(" group after "class" or "interface": its first name becomes
    // SYMBOL's type name and the group is skipped. False without a group.
    bool ReadAncestor(int symbol);
    // Skips to the ";" that ends the current declaration and past it, over
    // nested brackets; stops before a closing bracket it did not open and
    // before a word that starts a section, a routine or a block.
    void SkipToSemicolon();
    // SkipToSemicolon after a declaration, unless its body was left open.
    void EndDeclaration();
    // Skips "<...>" when it opens at the current token.
    void SkipGenericArguments();
    // Reads a type name: "A.B<T>.C" gives "A.B.C"; "string" and "file"
    // count as names. Empty when the current token starts no name.
    std::string ReadTypePath();
    static bool IsStopWord(TKeyword keyword);

    // The column of byte OFFSET on LINE of source FILE. Columns are asked
    // for mostly in text order, so each source remembers the last answer
    // and a long line is counted once, not once per symbol on it.
    uint32_t Column(uint16_t file, uint32_t line, uint32_t offset);
    std::string_view Bytes(uint16_t file) const;

    // Symbols
    int Add(TSymbolKind kind, uint8_t detail, const TToken &name, int parent);
    void SetTypeName(int symbol, std::string_view name);
    void CloseAt(int symbol, const TToken &last);
    void SetFlag(int symbol, uint8_t flag) { FOut.Symbols[size_t(symbol)].Flags |= flag; }

    // Files and declarations (PascalParser.cpp)
    void Directive(const TDirective &directive) override;
    void Include(const TDirective &directive, std::string_view name);
    void ParseHeading();
    void ParseUses();
    void ParseDeclarations(int owner, TLevel level);
    bool ParseModeItem(TMode mode, int owner);
    void ParseVar(int owner, TSymbolKind kind);
    void ParseConst(int owner, TSymbolKind kind);
    void ParseLabels(int owner);
    void ParseTypeDecl(int owner);
    void ParseGenericParameters(int owner, const std::vector<const TToken *> &names);
    std::vector<const TToken *> ReadGenericNames();
    void MarkImplementations();

    // Types (PascalParserTypes.cpp)
    void ParseTypeExpr(int symbol, bool typeDecl);
    void ParseClassType(int symbol, TTypeKind kind);
    void ParseInterfaceType(int symbol);
    void ParseRecordType(int symbol);
    void ParseArrayType(int symbol, bool typeDecl);
    void ParseProceduralType(int symbol);
    void ParseEnum(int symbol);
    void ParseStructBody(int owner);
    bool ParseStructItem(int owner, TMode &mode);
    void ParseProperty(int owner, bool classMember);
    void ParseVariantPart(int owner);
    void ParseParenFields(int owner);
    bool LooksLikeMethodImpl() const;

    // Routines (PascalParserRoutines.cpp)
    bool StartsRoutine() const;
    void ParseRoutine(int owner, bool inType);
    int ParseRoutineHeading(int owner, bool inType, bool &forward);
    bool ReadRoutineName(std::vector<const TToken *> &parts, std::vector<const TToken *> &generics);
    void ParseParameters(int owner);
    void ParseDirectives(int routine, bool inType, bool &forward);
    bool ExpectsBody(int owner) const;
    bool BodyFollows() const;
    void ParseBody(int routine);
    // Whether the token at FPos starts the {$ELSE} branch of a conditional
    // that opened after token HEADING: another version of a body.
    bool StartsOtherBranch(std::size_t heading) const;
    // Skips statements after "begin" or "asm" up to the matching "end",
    // which it returns; null when a heading or section ends them first.
    const TToken *SkipStatements(int owner);
    // A "with" whose scope is still open: it closes with the statement
    // after its "do", a block statement with its "end".
    struct TOpenWith {
        int Symbol;
        int Depth;
        bool Block;
    };
    void ParseWith(int owner, int depth, std::vector<TOpenWith> &withs);
    template <typename TPredicate>
    void CloseWiths(std::vector<TOpenWith> &withs, const TToken &at, TPredicate closes);
    void ParseInlineDeclaration(int owner, TSymbolKind kind);
    bool EndsStatements() const;

    struct TColumnMemo {
        uint32_t Line = UINT32_MAX, Offset = 0, Column = 0;
    };
    // Conditionals: the token index at which each open one started, and for
    // each {$ELSE}/{$ELSEIF} the index of its first token with that of its
    // {$IF...}, in text order.
    std::vector<std::size_t> FOpenConditions;
    std::vector<std::pair<std::size_t, std::size_t>> FElseStarts;
    std::deque<TSourceText> FSources;
    std::deque<TColumnMemo> FColumns;
    // Per source: where its token offsets start (sources follow each other
    // in one range of offsets) and where its lines start.
    std::vector<uint32_t> FStarts;
    std::deque<std::vector<uint32_t>> FLineStarts;
    std::vector<int> FIncludeStack;
    int FIncludeReads = 0;
    TIncludeReader *FIncludes;
    TUnitSymbols &FOut;
    std::vector<TToken> &FTokens;
    bool FCompact;
    std::size_t FPos = 0;
    TSection FSection = TSection::None;
    bool FStopped = false;
    // Set when a class or record body ends without its "end" because a
    // declaration starts: the declaration is then not skipped to its ";".
    bool FUnclosed = false;
    std::string FScratch;
};
