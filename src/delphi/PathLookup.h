#pragma once
// Finding a file named by a Windows project on a file system that tells
// letter case apart. Windows ignores case, and Delphi projects rely on it:
// a unit written 'uMain.pas' may be stored as UMain.PAS. "." and ".." are
// resolved in the text first, as Windows does, so Sub/../U.pas finds U.pas
// even where Sub does not exist.

#include <QHash>
#include <QString>
#include <QStringList>

class TPathLookup {
public:
    // The existing file PATH names, with the letter case it has on disk: the
    // path itself when it exists as written, else the one found by matching
    // each folder and the name without regard to case (the first in code
    // point order when several match). Empty when there is none, and for
    // every path that is not absolute (a drive letter never names a file
    // here, and nothing is looked up relative to the working folder).
    QString FindFile(const QString &path);

private:
    // The entry of FOLDER named NAME, else the first (in code point order)
    // whose name equals NAME ignoring case; empty when there is none.
    QString MatchEntry(const QString &folder, const QString &name);

    // Per folder read so far: case-folded name -> entry names in code point
    // order. Read once per folder for the lifetime of the lookup.
    QHash<QString, QHash<QString, QStringList>> FListings;
    // Answers given so far, by folder and name.
    QHash<QString, QString> FMatches;
};
