#pragma once
// The kinds of new pages the "Neu" dialog offers, and the caption a new page
// gets.

#include "FormatType.h"

#include <QString>
#include <QStringList>

#include <array>

// One entry of the "Neu" dialog.
struct TNewItemKind {
    const char *word;      // "Pas", "Dfm", "Fmx", "Txt"
    int picture;           // the dialog's picture number
    const char *extension; // of the new page, with its dot
    TFormatType formatType;
};

// The kinds in list order.
const std::array<TNewItemKind, 4> &NewItemKinds();

// The list caption of KIND: its word, "-" and the text for "Datei".
QString NewItemCaption(const TNewItemKind &kind);

// "Unbenannt" with the smallest number from 1 upwards and EXTENSION that is
// not yet one of CAPTIONS (compared without regard to case).
QString NewPageCaption(const QStringList &captions, const QString &extension);
