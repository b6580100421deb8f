/*
 * Collates both texts case-folded by the current locale, and only on a tie collates them as
 * written.
 */
#include "CaptionOrder.h"

#include <QLocale>

TCaptionOrder::TCaptionOrder() : FCollator(QLocale())
{
}

int TCaptionOrder::Compare(const QString &a, const QString &b) const
{
    const int folded = FCollator.compare(a.toCaseFolded(), b.toCaseFolded());
    return folded != 0 ? folded : FCollator.compare(a, b);
}
