#pragma once
// Path helpers that work on the text of a path only; none touches the disk.
// "/" is the separator, and the root "/" is never stripped, so that folder
// arithmetic never turns an absolute path into a relative one.

#include <QString>

// PATH with a "/" added unless its last character already is one; an empty
// path gives "/".
QString AppendBackslash(const QString &path);

// PATH without its final "/"; the root "/" and a path without a final "/"
// come back unchanged.
QString RemoveBackslash(const QString &path);

// Everything up to and including the last "/" of RemoveBackslash(PATH);
// empty when there is none. The parent of "/" is "/".
QString ParentFolder(const QString &path);

// The last element of PATH: everything after its last "/" (all of it when
// there is none).
QString FileNamePart(const QString &path);

// The final extension of NAME with its dot: the part from the last dot of
// the last path element; empty when that element has no dot.
QString FileExtension(const QString &name);

// FileExtension(NAME) upper-cased, the form in which file kinds compare it.
QString UpperExtension(const QString &name);

// NAME without its final extension; unchanged when it has none.
QString StripExtension(const QString &name);

// StripExtension(NAME) followed by EXTENSION, which brings its own dot.
QString ChangeExtension(const QString &name, const QString &extension);
