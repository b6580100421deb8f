#include "FormFloat.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int FixedPrecision = 16;
constexpr int FixedDecimals = 18;

// The special values, spelled as in a form file saved by the Delphi tools.
QString SpecialFloat(long double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// The decimal digits of |VALUE| rounded to DIGITS significant ones, and the
// decimal exponent of the first digit.
struct Decimal {
    QString digits;
    int exponent = 0;
};

Decimal ToDecimal(long double value, int digits)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", digits - 1, std::fabs(value));
    const QString text = QString::fromLatin1(buffer);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    Decimal result;
    result.digits = text.left(e).remove(QLatin1Char('.'));
    result.exponent = text.mid(e + 1).toInt();
    return result;
}

// DIGITS with a decimal point after INTEGERS of them (which may be zero or
// negative: then leading zeros follow the point).
QString PlacePoint(const QString &digits, int integers)
{
    if (integers <= 0)
        return QStringLiteral("0.") + QString(-integers, QLatin1Char('0')) + digits;
    if (integers >= digits.size())
        return digits + QString(integers - digits.size(), QLatin1Char('0'));
    return digits.left(integers) + QLatin1Char('.') + digits.mid(integers);
}

QString WithSign(long double value, const QString &text)
{
    return std::signbit(value) ? QLatin1Char('-') + text : text;
}

} // namespace

QString FormatGeneralFloat(long double value, int precision)
{
    if (!std::isfinite(value))
        return SpecialFloat(value);
    if (value == 0)
        return QStringLiteral("0");
    Decimal decimal = ToDecimal(value, precision);
    while (decimal.digits.size() > 1 && decimal.digits.endsWith(QLatin1Char('0')))
        decimal.digits.chop(1);
    if (decimal.exponent < precision && std::fabs(value) >= 0.00001L)
        return WithSign(value, PlacePoint(decimal.digits, decimal.exponent + 1));
    QString mantissa = decimal.digits.left(1);
    if (decimal.digits.size() > 1)
        mantissa += QLatin1Char('.') + decimal.digits.mid(1);
    return WithSign(value, mantissa + QLatin1Char('E') + QString::number(decimal.exponent));
}

QString FormatFixedFloat(long double value)
{
    if (!std::isfinite(value))
        return SpecialFloat(value);
    if (std::fabs(value) < 1e-3L) {
        // Small numbers are limited by the decimals, not by the precision.
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*Lf", FixedDecimals, std::fabs(value));
        const QString text = QString::fromLatin1(buffer);
        const bool zero = text.count(QLatin1Char('0')) == text.size() - 1;
        return zero ? text : WithSign(value, text);
    }
    const Decimal decimal = ToDecimal(value, FixedPrecision);
    if (decimal.exponent >= FixedPrecision)
        return FormatGeneralFloat(value, FixedPrecision);
    QString text = PlacePoint(decimal.digits, decimal.exponent + 1);
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1Char('.');
    const qsizetype decimals = text.size() - text.indexOf(QLatin1Char('.')) - 1;
    return WithSign(value, text + QString(FixedDecimals - decimals, QLatin1Char('0')));
}
