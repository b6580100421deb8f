/*
 * Reads the Pascal highlighter's colours and font styles from the FORMAT section of the style
 * file, one key at a time. It starts from the built-in TPasTokenStyles, so a key that is missing
 * or whose value cannot be parsed keeps its default. A colour value is hex digits or a colour
 * name. A style value is one of four exact upper-case words.
 */
#include "FormatStyles.h"

#include "IniFile.h"

#include <array>
#include <utility>

namespace {

// True only for a non-empty string of hex digits in either case, so a value with a leading "$" or
// "0x" fails and falls through to the colour names.
bool IsHexDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            return false;
    }
    return true;
}

// COLOR keeps its default unless the key holds a valid value.
void ReadColor(const TIniFile &ini, const char *key, TColor &color)
{
    ReadColorValue(ini.ReadString(QStringLiteral("FORMAT"), QLatin1String(key), QString()), color);
}

void ReadStyle(const TIniFile &ini, const char *key, TFontStyles &style)
{
    ReadStyleValue(ini.ReadString(QStringLiteral("FORMAT"), QLatin1String(key), QString()), style);
}

} // namespace

bool ReadColorValue(const QString &value, TColor &out)
{
    if (IsHexDigits(value)) {
        // Leading zeros are harmless; more than six significant digits make a
        // value beyond 24 bits, which is no $BBGGRR colour.
        qsizetype first = 0;
        // Stops one short of the end, so an all-zero value keeps one digit and "0000" becomes "0",
        // black. "00FF0000" loses two zeros and becomes "FF0000", which is clBlue. "1000000" keeps
        // all seven digits and is rejected.
        while (first < value.size() - 1 && value[first] == u'0')
            ++first;
        const QStringView digits = QStringView(value).mid(first);
        if (digits.size() > 6)
            return false;
        out = TColor(digits.toUInt(nullptr, 16));
        return true;
    }
    // Anything that is not purely hex digits is tried as one of the sixteen colour names.
    return ColorByName(value, out);
}

bool ReadStyleValue(const QString &value, TFontStyles &out)
{
    static constexpr std::array<std::pair<const char16_t *, TFontStyles>, 4> names{{
        {u"NORMAL", 0}, {u"BOLD", fsBold}, {u"ITALIC", fsItalic}, {u"UNDERLINE", fsUnderline}}};
    for (const auto &[name, style] : names) {
        // The comparison is exact and case-sensitive, so "Bold" is rejected; strike-out has no
        // name here and cannot be set from the file.
        if (value == QStringView(name)) {
            out = style;
            return true;
        }
    }
    return false;
}

TPasTokenStyles ReadFormatStyles(const QString &fileName)
{
    const TIniFile ini(fileName);
    TPasTokenStyles styles; // the built-in values are the defaults of every key
    ReadColor(ini, "VALUECOLOR", styles.Value.Color);
    ReadColor(ini, "COMMENTCOLOR", styles.Comment.Color);
    ReadColor(ini, "TEXTCOLOR", styles.Text.Color);
    ReadColor(ini, "KEYCOLOR", styles.Key.Color);
    ReadStyle(ini, "VALUESTYLE", styles.Value.Style);
    ReadStyle(ini, "COMMENTSTYLE", styles.Comment.Style);
    ReadStyle(ini, "TEXTSTYLE", styles.Text.Style);
    ReadStyle(ini, "KEYSTYLE", styles.Key.Style);
    return styles;
}
