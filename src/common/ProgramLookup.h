#pragma once
// Which program a setting names. The compare program and the compiler are
// settings the user types or picks; both are resolved here, so that the
// command states and the start of the program agree on one answer.

#include <QString>

// The program SETTING names, as an absolute path: SETTING itself when it is
// an absolute path of an existing file ("~/" at its start stands for the
// home folder), or the executable of that name found on PATH when SETTING
// is a bare name without a "/". Empty for an empty setting, for anything
// not found, and for a relative path with a "/", which is never resolved
// against the working folder.
QString FindProgram(const QString &setting);
