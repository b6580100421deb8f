/*
 * Builds the Delphi keyword set once from a fixed word list and hands each line to the Pascal
 * scanner, together with that set, the token styles and the editor's text colour. The same scanner
 * also decides the state a line ends in, so painting and line-state recomputation read a line the
 * same way. The keyword set has 100 buckets for well over a hundred words, so chains hold only a
 * few entries each.
 */
#include "FormatPASHighlighter.h"

#include "PasScanner.h"

namespace {

// Every key is upper case: ContainsUpper compares a key with the ASCII upper-case form of a
// candidate, so a key with lower-case letters would never match.
constexpr const char16_t *Keywords[] = {
    u"DO", u"IF", u"IN", u"OUT", u"OF", u"IS", u"AS", u"TO", u"NIL", u"AND", u"OR", u"NOT", u"END", u"FOR",
    u"VAR", u"MOD", u"DIV", u"CASE", u"ELSE", u"THEN", u"TYPE", u"UNIT", u"WITH", u"ARRAY", u"CONST", u"BEGIN",
    u"WHILE", u"MESSAGE", u"OVERRIDE", u"OVERLOAD", u"VIRTUAL", u"ABSTRACT", u"PRIVATE", u"PROTECTED", u"PUBLIC",
    u"PUBLISHED", u"PACKED", u"RECORD", u"STRING", u"CLASS", u"INTERFACE", u"PROPERTY", u"PROCEDURE",
    u"FUNCTION", u"DESTRUCTOR", u"CONSTRUCTOR", u"IMPLEMENTATION", u"USES", u"INHERITED", u"INITIALIZATION",
    u"FINALIZATION", u"READ", u"WRITE", u"DEFAULT", u"DYNAMIC", u"TRY", u"EXCEPT", u"FINALLY", u"REPEAT",
    u"UNTIL", u"OBJECT", u"EXPORTS", u"LIBRARY", u"PACKAGE", u"REQUIRES", u"CONTAINS",
    // The other reserved words.
    u"ASM", u"DISPINTERFACE", u"DOWNTO", u"FILE", u"GOTO", u"INLINE", u"LABEL", u"PROGRAM", u"RAISE",
    u"RESOURCESTRING", u"SET", u"SHL", u"SHR", u"THREADVAR", u"XOR",
    // Directives that are seldom an identifier's name; NAME, INDEX, REGISTER,
    // LOCAL, PLATFORM, HELPER, REFERENCE and the like often are, and stay plain.
    u"STRICT", u"REINTRODUCE", u"ASSEMBLER", u"AUTOMATED", u"CDECL", u"DEPRECATED", u"DISPID", u"EXPERIMENTAL",
    u"EXTERNAL", u"FORWARD", u"IMPLEMENTS", u"NODEFAULT", u"OPERATOR", u"READONLY", u"SAFECALL", u"SEALED",
    u"STDCALL", u"STORED", u"VARARGS", u"WRITEONLY",
};

} // namespace

// Apostrophe, parentheses, star, slash and braces can open or close a comment.
TFormatPASHighlighter::TFormatPASHighlighter(const TPasTokenStyles &styles)
    : TScanningHighlighter(TAsciiSet(u"'()*/{}"), PasKindMask), FFormatHashList(100), FStyles(styles)
{
    // A word given twice in the list is inserted only once, because GetKey is -1 only while the
    // word is still absent.
    for (const char16_t *word : Keywords) {
        const QString key = QString::fromUtf16(word);
        if (FFormatHashList.GetKey(key) < 0)
            FFormatHashList.Add(key);
    }
}

void TFormatPASHighlighter::ScanLine(QStringView line, qint32 bits, TColor textColor, TTokenSink &sink) const
{
    // The scanner is built afresh for every line, so BITS is what one line passes to the next.
    TPasScanner(FFormatHashList, FStyles, textColor).Scan(line, bits, sink);
}

TLineEnd TFormatPASHighlighter::LineEndState(const TLineView &text, qint32 bits) const
{
    return TPasScanner::LineEndState(text, bits);
}
