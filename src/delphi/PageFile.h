#pragma once
// The rules for reading a page's file into its lines and writing them back:
// the kind the file name gives decides how it is read, and a write keeps the
// encoding the file was read in until the text needs another. No window and
// no words here: the caller answers the one question a write may ask and
// words the outcome.

#include "FileError.h"

#include <QString>

#include <functional>

class TEditDocument;
class TEditList;

// Reads PATH into LINES: a binary form file as its text form, anything else
// as text. On failure returns false with ERROR set and the lines unchanged.
bool ReadPageFile(TEditList &lines, const QString &path, TFileError &error);

// The question a write asks when the file's encoding cannot hold a
// character of Line (counted from 1).
struct TEncodingQuestion {
    // True: write UTF-8 instead. False: the file is UTF-8 already and the
    // line holds a lone UTF-16 surrogate, which no encoding stores; replace
    // every such character with U+FFFD.
    bool ToUtf8 = true;
    int Line = 0;
};

struct TPageWrite {
    bool Written = false;
    // Why nothing was written; Kind None when the question was answered No.
    TFileError Error;
    // The lone surrogates that became U+FFFD, and the first one's line from 1.
    qsizetype Replaced = 0;
    int FirstReplacedLine = 0;
};

// Writes DOCUMENT's lines to PATH in the encoding they were read in. When
// that encoding falls short, ASK decides whether to go on: after Yes the
// lines take UTF-8 where they had another encoding, the lone surrogates
// become U+FFFD in DOCUMENT as one undoable edit, and the file is written.
TPageWrite WritePageFile(TEditDocument &document, const QString &path,
                         const std::function<bool(const TEncodingQuestion &question)> &ask);
