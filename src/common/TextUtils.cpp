/*
 * Text helpers built on two private tests. IsBlank treats every character up to and including the
 * space as blank, for TrimBlanks and CountTextLines. IsAsciiDigit accepts only 0 to 9, so digits
 * of other scripts are dropped by KeepDigits and DigitsValue. DigitsValue parses KeepDigits'
 * result as a 64-bit number and saturates it to 32 bits.
 */
#include "TextUtils.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace {

bool IsBlank(QChar c)
{
    return c.unicode() <= u' ';
}

// TEXT without spaces and control characters at both ends.
QString TrimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsBlank(text.at(first)))
        ++first;
    while (last > first && IsBlank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

} // namespace

QString RemoveChar(const QString &text, QChar character, bool all)
{
    QString result = text;
    if (all) {
        result.remove(character);
    } else {
        const qsizetype at = result.indexOf(character);
        if (at >= 0)
            result.remove(at, 1);
    }
    return result;
}

QString UndoubleChar(const QString &text, const QString &pair)
{
    if (pair.size() != 2 || pair.at(0) != pair.at(1))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        result.append(text.at(i));
        // The second character of a pair is skipped, so "aaa" with pair "aa" gives "aa": the first
        // two collapse and the third is copied alone.
        if (text.at(i) == pair.at(0) && i + 1 < text.size() && text.at(i + 1) == pair.at(0))
            ++i;
    }
    return result;
}

QString KeepDigits(const QString &text)
{
    const QString trimmed = TrimBlanks(text);
    QString result;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        // A sign counts only as the first trimmed character; later signs are dropped, so " -1-2"
        // gives "-12".
        const bool sign = i == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-'));
        if (sign || IsAsciiDigit(c))
            result.append(c);
    }
    // A lone "+" or "-" is no number, so it gives "0" just like an empty result.
    const bool onlySign = result.size() == 1 && !IsAsciiDigit(result.at(0));
    return result.isEmpty() || onlySign ? QStringLiteral("0") : result;
}

std::optional<int32_t> DigitsValue(const QString &text)
{
    // Checked before KeepDigits, which would turn text without digits into "0" and make it look
    // like a real zero.
    if (!std::any_of(text.begin(), text.end(), IsAsciiDigit))
        return std::nullopt;
    const QString digits = KeepDigits(text);
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    // toLongLong fails for digits beyond the 64-bit range, so a failed parse and a 32-bit overflow
    // both saturate. The sign picks the end, so "-99999999999" gives the 32-bit minimum.
    if (!ok || value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        return negative ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

bool TextMatches(const QString &a, const QString &b, int options)
{
    const bool caseSensitive = (options & tmCaseSensitive) != 0;
    // A default-constructed QLocale, so case folding follows the default locale. With tmWithin, A
    // is searched for in B, not B in A.
    const QLocale locale;
    const QString left = caseSensitive ? a : locale.toUpper(a);
    const QString right = caseSensitive ? b : locale.toUpper(b);
    if (options & tmWithin)
        return right.contains(left);
    return left == right;
}

int CountTextLines(const QStringList &lines)
{
    int count = 0;
    for (const QString &line : lines) {
        if (!TrimBlanks(line).isEmpty())
            ++count;
    }
    return count;
}
