/*
 * Describes Pascal's two comment kinds and single-quoted strings as one construct table. A general
 * construct scanner paints with that table and a keyword test, and the static end-of-line
 * functions use the same table, so painting and the line-state pass agree on where comments open
 * and close.
 */
#include "PasScanner.h"

#include "TextCodec.h"

namespace {

// Kinds 0 and 1 are the comments that may span lines; index = kind.
constexpr TConstruct Constructs[] = {
    {u"{", u"}", true},
    {u"(*", u"*)", true},
    {u"'", u"'", false},
};

constexpr TConstructSyntax PasSyntax{Constructs, u""};

} // namespace

TPasScanner::TPasScanner(const FormatHash::TFormatHashList &keywords, const TPasTokenStyles &styles,
                         TColor textColor)
    : FScanner(PasSyntax, {{textColor, styles.Text.Style}, styles.Value, styles.Comment, {}},
               [&keywords, key = styles.Key](QStringView run) -> std::optional<TTokenStyle> {
                   if (keywords.ContainsUpper(run))
                       return key;
                   return std::nullopt;
               })
{
}

TLineEnd TPasScanner::LineEndState(const TLineView &text, qint32 bits)
{
    return TConstructScanner::LineEndState(PasSyntax, text, bits);
}

TLineEnd TPasScanner::LineEndState(QStringView text, qint32 bits)
{
    // A null narrow pointer marks the characters as UTF-16.
    return LineEndState(TLineView{nullptr, text.utf16(), text.size()}, bits);
}

TLineEnd TPasScanner::LineEndState(QLatin1String text, qint32 bits)
{
    return LineEndState(TLineView{text.data(), nullptr, text.size()}, bits);
}
