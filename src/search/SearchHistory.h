#pragma once
// The history lists of the search dialogs' combo boxes and the files that
// keep them in the per-user data folder: one entry per line, newest first,
// each line ended by CR LF. A file keeps the encoding it was read in (a
// byte-order mark included); new files are UTF-8 without a mark.

#include "TextFormat.h"

#include <QString>

class QComboBox;

// Puts the combo's text first in its item list unless it is empty or an
// equal entry (in any letter case) is there already, which keeps its place;
// then drops the last item when more than 20 are held.
void AddToHistory(QComboBox &Combo);

class THistoryFile {
public:
    // NAME is the file's name in the per-user data folder.
    explicit THistoryFile(const QString &Name);

    // Sets COMBO's items from the file; a missing file leaves them empty.
    void Load(QComboBox &Combo);
    // Writes COMBO's items; nothing is written, and nothing said, when the
    // file may not be written.
    void Save(const QComboBox &Combo) const;

private:
    QString FName;
    TTextFileFormat FFormat;
};
