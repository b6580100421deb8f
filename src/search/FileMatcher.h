#pragma once
// Searches one file for the text of find in files and gives its result
// lines. Lines, positions and line texts are the ones the editor shows for
// the same file, since TextCodec decides the encoding. Hits never span
// lines: a search text holding a line break finds nothing.
//
// A plain search text runs on the file's bytes and decodes only the lines
// that hold a hit. An ASCII search text reads the same in UTF-8 and in
// Windows-1252, and case folding changes ASCII letters only, which never
// occur inside a multi-byte UTF-8 sequence: so such a text is found without
// knowing the file's encoding. A regular expression runs on UTF-8: the
// bytes of a UTF-8 file as they are (lines ending in CR made to end in
// LF), Windows-1252 bytes converted, so that it sees the characters the
// editor shows. UTF-16 files are decoded before either search.
//
// Files larger than a block are read block by block (whole lines each),
// so that the buffers stay small; such a file is taken to be UTF-8 until a
// block shows otherwise, and is then searched again from its start as
// Windows-1252.

#include "ResultLine.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

class TByteBudget;
class TByteKey;
class TByteText;
class TSearchRegex;
struct TFileBlock;
class TFileBlocks;

struct TFileOutcome {
    QString FileName;
    QStringList Lines;      // the result lines, in order
    QByteArray Utf8Lines;   // instead, in a UTF-8 form when one is asked for
    qsizetype Hits = 0;     // the result lines, in either
    bool Skipped = false;   // the file could not be read
    QString Reason;         // why it was skipped
    bool Cancelled = false; // the search stopped inside the file: Lines are incomplete
};

class TFileMatcher {
public:
    // With REGEX, TEXT is a regular expression (see TSearchRegex).
    TFileMatcher(const QString &Text, bool MatchCase, bool WholeWords, bool Regex = false);
    ~TFileMatcher();

    static constexpr qsizetype DefaultBlockSize = 256 << 10;
    // Files are read in blocks of BLOCKSIZE bytes; with BUDGET the buffers
    // are held in it as HOLDER, which may make a growing buffer wait.
    void SetBlocks(qsizetype BlockSize, TByteBudget *Budget = nullptr, int Holder = 0);

    // The form of the result lines SearchFile gives.
    void SetForm(TResultForm Form) { FForm = Form; }

    // Reads the regular file at LOCALPATH and searches it. The matcher keeps
    // its read buffers between files, so each thread needs its own.
    TFileOutcome SearchFile(const QString &FileName, const QByteArray &LocalPath, const std::atomic<bool> &Cancelled);

    // Searches BYTES as the whole content of FILENAME, appending result
    // lines; false when CANCELLED stopped it. BYTES[SIZE] must be readable
    // (a QByteArray's terminator is).
    bool SearchBytes(QByteArrayView Bytes, const QString &FileName, QStringList &Lines,
                     const std::atomic<bool> &Cancelled);

    // Searches decoded LINE (index LINEINDEX) for a plain search text.
    void SearchLine(QStringView Line, int LineIndex, const QString &FileName, QStringList &Lines) const;

private:
    // The blocks after the first of a file too large for one; false when
    // cancelled. A failed read leaves ERROR set.
    bool SearchBlocks(TFileBlocks &Blocks, TFileBlock &Block, TResultLines &Out, const std::atomic<bool> &Cancelled);
    bool SearchWhole(QByteArrayView Bytes, TResultLines &Out, const std::atomic<bool> &Cancelled);
    // One block of bytes in any encoding but UTF-16.
    bool SearchByteBlock(TByteText &Text, int LineBase, TResultLines &Out, const std::atomic<bool> &Cancelled);
    bool SearchKey(TByteText &Text, int LineBase, TResultLines &Out, const std::atomic<bool> &Cancelled);
    bool SearchRegex(TByteText &Text, int LineBase, TResultLines &Out, const std::atomic<bool> &Cancelled);
    // Only the lines that hold LITERAL, each on its own.
    bool SearchRegexLines(TByteText &Text, const TByteKey &Literal, int LineBase, TResultLines &Out,
                          const std::atomic<bool> &Cancelled);
    // The UTF-8 a regular expression searches in TEXT, and where its text
    // starts: the bytes themselves when they are UTF-8 without a CR.
    std::string_view RegexView(TByteText &Text, qsizetype &From);
    // One block of a UTF-16 file; returns its lines.
    int SearchUtf16Block(const TFileBlock &Block, bool BigEndian, int LineBase, TResultLines &Out,
                         const std::atomic<bool> &Cancelled);
    void SearchDecodedLine(QStringView Line, int LineIndex, TResultLines &Out) const;
    // The search text in the bytes of TEXT's encoding; nullptr when that
    // encoding cannot hold it.
    const TByteKey *KeyFor(TByteText &Text);
    // Tells the budget what the buffers hold, with GROWTH bytes more that
    // one of them is about to take.
    void HoldBuffers(qsizetype Growth);
    void ShrinkBuffers();

    QString FKey; // the plain search text, folded unless FMatchCase
    bool FMatchCase;
    bool FWholeWords;
    bool FFindsNothing; // empty, holds a line break, or a rejected pattern
    bool FAsciiKey;
    TResultForm FForm = TResultForm::FindList;
    std::unique_ptr<TSearchRegex> FRegex;
    std::unique_ptr<TByteKey> FAsciiByteKey;
    std::unique_ptr<TByteKey> FUtf8Key;
    std::optional<std::unique_ptr<TByteKey>> F1252Key; // set once tried; null when impossible
    qsizetype FBlockSize = DefaultBlockSize;
    TByteBudget *FBudget = nullptr;
    int FHolder = 0;
    QByteArray FBuffer; // the file's bytes, a block at a time
    std::string FUtf8;  // a block as the regular expression sees it
    QString FUnits;     // a block of a UTF-16 file
};
