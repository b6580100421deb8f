#pragma once
// Searches one file for the text of find in files and gives its result
// lines. The search runs on the file's bytes and decodes only the lines that
// hold a hit. An ASCII search text reads the same in UTF-8 and in
// Windows-1252, and case folding changes ASCII letters only, which never
// occur inside a multi-byte UTF-8 sequence: so such a text is found without
// knowing the file's encoding. A file read in another code page (no mark,
// not UTF-8, another code page chosen for such files) is decoded whole
// first, as are UTF-16 files: in a multi-byte page an ASCII byte may be half
// of a character. Lines, positions and line texts are the ones
// the editor shows for the same file, since TextCodec decides the encoding.
// Hits never span lines: a search text holding a line break finds nothing.

#include "TextFormat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <atomic>

struct TFileOutcome {
    QString FileName;
    QStringList Lines;      // the result lines, in order
    bool Skipped = false;   // the file could not be read
    QString Reason;         // why it was skipped
    bool Cancelled = false; // the search stopped inside the file: Lines are incomplete
};

class TFileMatcher {
public:
    // CODEPAGE reads files without a mark that are not valid UTF-8.
    TFileMatcher(const QString &Text, bool MatchCase, bool WholeWords,
                 TTextEncoding CodePage = TTextEncoding::Windows1252);

    // Reads the regular file at LOCALPATH and searches it. The matcher keeps
    // its read buffers between files, so each thread needs its own.
    TFileOutcome SearchFile(const QString &FileName, const QByteArray &LocalPath, const std::atomic<bool> &Cancelled);

    // Searches BYTES as the content of FILENAME, appending result lines;
    // false when CANCELLED stopped it.
    bool SearchBytes(QByteArrayView Bytes, const QString &FileName, QStringList &Lines,
                     const std::atomic<bool> &Cancelled);

    // Searches decoded LINE (index LINEINDEX) as the Part's line loop does;
    // used for files that are decoded whole.
    void SearchLine(QStringView Line, int LineIndex, const QString &FileName, QStringList &Lines) const;

private:
    // False when the read failed; REASON says why.
    bool ReadFile(const QByteArray &LocalPath, QString &Reason);
    bool SearchRawBytes(QByteArrayView Bytes, const QString &FileName, QStringList &Lines,
                        const std::atomic<bool> &Cancelled);
    void SearchDecodedFile(QByteArrayView Bytes, const QString &FileName, QStringList &Lines,
                           const std::atomic<bool> &Cancelled) const;

    QString FKey; // the find text, folded unless FMatchCase
    bool FMatchCase;
    bool FWholeWords;
    bool FFindsNothing; // empty, or holds a line break
    bool FAsciiKey;
    TReadEncoding FRule;
    QByteArray FBuffer; // the file's bytes
    QByteArray FFolded; // the same with a-z made A-Z
};
