#pragma once
// Reading a compiler's output: which lines are messages about a place in a
// source file, and which file on this machine that place is in. Three forms
// are read, each with the kind words Fatal, Error, Warning, Note and Hint:
//   file(line,col) Error: text        file(line) Error: E2003 text
//   [dcc32 Error] file(line): E2003 text
//   file:line:col: error: text
// A message names its file as the compiler wrote it; TMessagePaths finds it
// the way the project's units are found.

#include "PathLookup.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

enum class TMessageKind { Fatal, Error, Warning, Note, Hint };

struct TCompilerMessage {
    TMessageKind Kind = TMessageKind::Error;
    QString File;   // as written, separators and letter case unchanged
    int Line = 0;   // from 1
    int Column = 0; // from 1; 0 when the form gives none
    QString Text;   // after the kind word, with a compiler's message code
};

// The message LINE holds, or none for any other line. A trailing CR is
// ignored. The first place that fits is taken, so a file name holding
// "(12)" or ":3:" still reads as long as a kind word follows the place.
std::optional<TCompilerMessage> ParseCompilerLine(QStringView line);

// "fatal", "error", "warning", "note" or "hint".
QString MessageKindName(TMessageKind kind);
// Errors and warnings are what the next and previous message keys visit.
bool IsErrorOrWarning(TMessageKind kind);

// How many messages of each weight a build gave: fatal errors count as
// errors, notes as hints.
struct TMessageCounts {
    int Errors = 0;
    int Warnings = 0;
    int Hints = 0;
    void Add(TMessageKind kind);
};

class TMessagePaths {
public:
    // PROJECTFOLDER is absolute; FOLDERS are the further folders a file
    // named without its folder is looked for in, in order.
    TMessagePaths(const QString &projectFolder, const QStringList &folders);
    // The folders of PROJECTFILE and of its units that exist.
    static TMessagePaths ForProject(const QString &projectFile);

    // The existing file WRITTEN names, or empty. Backslashes separate
    // folders and letter case is ignored, as in the project file. A
    // relative path is taken from the project's folder; an absolute one as
    // it stands. A path with a drive letter or a network share, and any
    // path not found so, is looked for by its file name in the project's
    // folders.
    QString Resolve(const QString &written);

private:
    QString FindByName(const QString &name);

    QStringList FFolders; // the project's folder first
    TPathLookup FLookup;
};
