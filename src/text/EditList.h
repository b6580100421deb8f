#pragma once
// The editor's line list: a string list of UTF-16 lines without their
// breaks, stored compactly (see TLineStore). OnChange tells of every change
// after it was made, as the lines it replaced. Text is every line followed
// by CR LF.
//
// Each line carries its bits (marks and highlighter state, see LineBits.h)
// that move with it on every change: lines inserted get 0, lines removed
// take theirs along. A change that splits or joins lines leaves the bits
// with the line its first part stays on, unless whole lines were inserted or
// removed before a line, which then keeps its own.
//
// Files keep their encoding, byte-order mark, each line's own break and the
// presence of a final break, so that a file loaded and saved without an edit
// comes back byte-identical.

#include "FileError.h"
#include "LineStore.h"
#include "LineText.h"
#include "Lists.h"
#include "TextFormat.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

// One change of a line list: the Removed lines from First gave way to Added lines.
struct TLineSplice {
    int First = 0;
    int Removed = 0;
    int Added = 0;
};

class TEditList {
public:
    using TChangeEvent = std::function<void(const TLineSplice &Change)>;

    // After every change, once per call that made one.
    TChangeEvent OnChange;

    int Count() const { return FStore.Count(); }
    // The line, or an empty string when Index is out of range.
    QString Strings(int Index) const { return FStore.Line(Index); }
    int LineLength(int Index) const { return FStore.Length(Index); }
    TLineView LineView(int Index) const { return FStore.View(Index); }
    // The break the line is written with (the last line's only when the format has a final break).
    TLineBreak LineBreak(int Index) const { return FStore.Break(Index); }
    // Calls Fn(index, view) for every line in order, without copying text.
    template <typename F>
    void ForEachLine(F &&Fn) const
    {
        int index = 0;
        FStore.ForEach([&](const TLineView &view, TLineBreak) { Fn(index++, view); });
    }

    // The bits of every line, Count() of them; changing them is no change of the lines.
    TIntegerList &LineBits() { return FLineBits; }
    const TIntegerList &LineBits() const { return FLineBits; }

    // Out-of-range indexes change nothing. Insert at Count appends.
    void Put(int Index, const QString &S);
    int Add(const QString &S);
    void Insert(int Index, const QString &S);
    void InsertLines(int Index, const QStringList &Lines);
    void Delete(int Index);
    void Clear();
    void Assign(const TEditList &Source);

    QString Text() const;
    // Splits at CR LF, LF and lone CR; a break at the very end adds no line.
    void SetText(const QString &S);
    int TextLength() const { return int(FStore.TextLength()); }
    // Text position of the line's first character (TextLength() past the end).
    int PositionOfLine(int Index) const { return int(FStore.PositionOfLine(Index)); }
    // The line whose text or CR LF holds Pos; Count() from TextLength() on.
    int LineAtPosition(int Pos) const { return FStore.LineAtPosition(Pos); }
    // The Len characters of Text from Pos, both clamped to the text.
    QString TextRange(int Pos, int Len) const;
    // Gives the same lines as removing Len characters at Pos from Text,
    // inserting S there and setting Text again, but touches only the lines
    // concerned. Pos is clamped to the text; Len to what follows Pos.
    void ReplaceText(int Pos, int Len, const QString &S);
    // The same for text already taken apart, with Pos and Pos + Len on a
    // character or a line's end, never between the CR and LF of a break.
    // Every line of S that goes in whole is copied once, into the store.
    void ReplaceText(int Pos, int Len, const TLineText &S);

    // Return false and set ErrorString() on a read, write or encoding error,
    // or for a file too large for the 32-bit text positions; a failed load
    // leaves the lines unchanged.
    bool LoadFromFile(const QString &FileName);
    bool SaveToFile(const QString &FileName);
    QString ErrorString() const { return FError.Text(); }
    // The last failure in parts, for callers that word it themselves.
    const TFileError &Error() const { return FError; }
    // The line (from 1) holding the first character the encoding could not
    // store in the last failed save, else 0; the caller may offer UTF-8 then.
    int ErrorLine() const { return FError.Kind == TFileError::Unencodable ? FError.Line : 0; }

    const TTextFileFormat &Format() const { return FFormat; }
    void SetFormat(const TTextFileFormat &Format) { FFormat = Format; }
    // The file's bytes as they would be saved; false on a character the
    // encoding cannot hold (ErrorString() names its line).
    bool Encode(QByteArray &Out);
    // Replaces the lines with the decoded Bytes and records their format;
    // false (lines unchanged) when the file is larger than MaxFileSize.
    bool Decode(QByteArrayView Bytes);
    // Every line break counts two in a text position, so a file of single
    // LF breaks doubles: a billion bytes keeps all positions in range.
    static constexpr qint64 MaxFileSize = 1'000'000'000;

private:
    void Changed(int First, int Removed, int Added);
    void SetError(TFileError::TKind Kind, const QString &Path, const QString &Reason);
    // False, with the error set, for more than MaxFileSize bytes.
    bool SizeFits(qint64 Size);
    // Whether Pos lies between the CR and the LF of a line break.
    bool InsideBreak(int Pos) const;
    // The bits of the lines kept stay; those of lines added or removed are
    // inserted or removed at SpliceAt (by default after the kept lines).
    void StoreLines(int First, int RemoveCount, std::span<const QStringView> Lines, std::vector<TLineBreak> Breaks,
                    int SpliceAt = -1);
    void ResetLineBits();
    QString JoinLines(int First, int Last) const;

    TLineStore FStore;
    TIntegerList FLineBits;
    TTextFileFormat FFormat;
    TFileError FError;
};
