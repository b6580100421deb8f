/*
 * Builds the web highlighter's four keyword tables: script blocks, comment blocks, tags, and text
 * outside any block. Each line goes to the web scanner with all four tables, in that order.
 * Element and attribute names share the tag table but carry different colours. The scanner works
 * out the region and so the table. Line-end state comes from the same scanner, so the region left
 * open at the end of one line is the region the next line's ScanLine starts in.
 */
#include "FormatWEBHighlighter.h"

namespace {

// Keywords highlighted in blue inside script blocks.
constexpr const char16_t *ScriptKeywords[] = {u"FUNCTION", u"PROCEDURE", u"PHP", u"CLASS"};
// Keywords highlighted in green inside comment blocks.
constexpr const char16_t *CommentKeywords[] = {u"VAR", u"IF", u"FUNCTION", u"PROCEDURE"};
constexpr const char16_t *OutsideKeywords[] = {u"KESTA"};

// Element names, then attribute names; in a tag the colour follows the
// name's position rather than its list.
constexpr const char16_t *ElementNames[] = {
    u"A", u"ABBR", u"ACRONYM", u"ADDRESS", u"APPLET", u"AREA", u"B", u"BASE", u"BASEFONT", u"BDO", u"BIG",
    u"BLOCKQUOTE", u"BODY", u"BR", u"BUTTON", u"CAPTION", u"CENTER", u"COL", u"COLGROUP", u"DD", u"DEL", u"DFN",
    u"DIV", u"DL", u"DT", u"EM", u"FIELDSET", u"FONT", u"FORM", u"FRAME", u"FRAMESET", u"H1", u"H2", u"H3", u"H4",
    u"H5", u"H6", u"HEAD", u"HR", u"HTML", u"I", u"IFRAME", u"IMG", u"INPUT", u"INS", u"ISINDEX", u"KBD", u"LABEL",
    u"LEGEND", u"LI", u"MAP", u"MENU", u"META", u"NOFRAMES", u"NOSCRIPT", u"OL", u"OPTGROUP", u"OPTION", u"P",
    u"PARAM", u"PRE", u"Q", u"S", u"SAMP", u"SCRIPT", u"SELECT", u"SMALL", u"STRIKE", u"STRONG", u"STYLE", u"SUB",
    u"SUP", u"TABLE", u"TBODY", u"TD", u"TEXTAREA", u"TFOOT", u"TH", u"THEAD", u"TR", u"TT", u"U", u"UL", u"VAR",
};
// These are added after ElementNames, so a name that is in both lists keeps the element colour,
// because AddKeywords skips keys already present.
constexpr const char16_t *AttributeNames[] = {
    u"ACCESSKEY", u"CHARSET", u"COORDS", u"HREF", u"HREFLANG", u"NAME", u"ONBLUR", u"ONFOCUS", u"REL", u"REV",
    u"SHAPE", u"TABINDEX", u"TARGET", u"TYPE", u"ALIGN", u"ALT", u"ARCHIVE", u"CODE", u"CODEBASE", u"HEIGHT",
    u"HSPACE", u"OBJECT", u"VSPACE", u"WIDTH", u"NOHREF", u"COLOR", u"FACE", u"SIZE", u"DIR", u"CITE", u"ALINK",
    u"BACKGROUND", u"BGCOLOR", u"LINK", u"ONLOAD", u"ONUNLOAD", u"TEXT", u"VLINK", u"CLEAR", u"DISABLED", u"VALUE",
    u"CHAR", u"CHAROFF", u"SPAN", u"VALIGN", u"DATETIME", u"COMPACT", u"ACTION", u"ACCEPT", u"ENCTYPE", u"METHOD",
    u"ONRESET", u"ONSUBMIT", u"FRAMEBORDER", u"LONGDESC", u"MARGINWIDTH", u"NORESIZE", u"SCROLLING", u"SRC",
    u"COLS", u"ROWS", u"PROFILE", u"NOSHADE", u"VERSION", u"MARGINHEIGHT", u"BORDER", u"ISMAP", u"USEMAP",
    u"CHECKED", u"ONCHANGE", u"ONSELECT", u"READONLY", u"PROMPT", u"FOR", u"MEDIA", u"CONTENT", u"HTTP", u"SCHEME",
    u"CLASSID", u"CODETYPE", u"DATA", u"DECLARE", u"STANDBY", u"START", u"SELECTED", u"ID", u"VALUETYPE", u"DEFER",
    u"EVENT", u"LANGUAGE", u"MULTIPLE", u"TITLE", u"CELLPADDING", u"CELLSPACING", u"RULES", u"SUMMARY", u"AXIS",
    u"COLSPAN", u"HEADERS", u"NOWRAP", u"ROWSPAN", u"SCOPE", u"CLASS",
};

} // namespace

// The characters of block delimiters and quotes can open or close a block.
TFormatWEBHighlighter::TFormatWEBHighlighter()
    : TScanningHighlighter(TAsciiSet(u"!\"'*-/<>?{}"), WebKindMask), FPHPFormatHashList(300), FCOMFormatHashList(300), FHTMFormatHashList(300), FOUTFormatHashList(300)
{
    using FormatHashEx::AddKeywords;
    // Each table has 300 buckets. Keys are upper case because GetObjUpper and KeywordStyle compare
    // them with the upper-case form of a run.
    AddKeywords(FPHPFormatHashList, ScriptKeywords, 0, clBlue);
    AddKeywords(FCOMFormatHashList, CommentKeywords, 0, clGreen);
    AddKeywords(FHTMFormatHashList, ElementNames, 0, clFuchsia);
    AddKeywords(FHTMFormatHashList, AttributeNames, 0, clRed);
    // Only the outside-block keyword is bold; the other three tables use plain font style.
    AddKeywords(FOUTFormatHashList, OutsideKeywords, fsBold, clBlack);
}

// The text colour parameter is unnamed and unused.
void TFormatWEBHighlighter::ScanLine(QStringView line, qint32 bits, TColor, TTokenSink &sink) const
{
    // Plain text keeps its fixed colour: the editor's font colour plays no part.
    TWebScanner({&FPHPFormatHashList, &FCOMFormatHashList, &FHTMFormatHashList, &FOUTFormatHashList})
        .Scan(line, bits, sink);
}

TLineEnd TFormatWEBHighlighter::LineEndState(const TLineView &text, qint32 bits) const
{
    // Same scanner as ScanLine, so the stored state agrees with how the next line is painted.
    return TWebScanner::LineEndState(text, bits);
}
