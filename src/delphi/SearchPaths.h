#pragma once
// The unit search path a Delphi or Free Pascal project stores beside its
// project file: the "-U" and "-Fu" lines (and the include paths "-I" and
// "-Fi") of its .cfg, "SearchPath=" of its .dof, and <DCC_UnitSearchPath>
// (and <DCC_IncludePath>) of its .dproj, in that order.
//
// Entries are separated by ";". Backslashes become "/", relative entries
// start at the project's folder, and a folder named with the wrong letter
// case is found as unit paths are. An entry that names no folder here
// stays unresolved: a drive letter, a macro such as $(BDS) that is no
// environment variable, a Free Pascal macro such as $FPCVERSION.

#include <QString>
#include <QStringList>

#include <functional>

// The entries of each kind of file as written, in order.
QStringList SearchPathFromCfg(const QString &text);
QStringList SearchPathFromDof(const QString &text);
QStringList SearchPathFromDproj(const QString &text);

struct TProjectSearchPath {
    QStringList Folders;    // existing folders, each once
    QStringList Unresolved; // entries as written
};

// The search path of PROJECTFILE (absolute). FINDFILE finds a file without
// regard to letter case, as the project reader does ("P.CFG" beside "p.dpr").
TProjectSearchPath ReadProjectSearchPath(const QString &projectFile,
                                         const std::function<QString(const QString &)> &findFile);
