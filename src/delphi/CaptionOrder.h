#pragma once
// TCaptionOrder: the order of the project's units and of the tree's
// captions: the locale's alphabetical order without regard to case, in every
// locale. Qt's collator for the C (POSIX) locale compares code units, which
// would put "DSA.pas" before "Dep.pas", so both sides are case-folded first.

#include <QCollator>
#include <QString>

class TCaptionOrder {
public:
    // The order of the locale in use when it is made.
    TCaptionOrder();

    // Negative, zero or positive as A sorts before, with or after B. Case
    // counts only between texts that are otherwise equal, so that their
    // order still does not depend on which came first.
    int Compare(const QString &a, const QString &b) const;
    bool operator()(const QString &a, const QString &b) const { return Compare(a, b) < 0; }

private:
    QCollator FCollator;
};
