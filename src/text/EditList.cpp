#include "EditList.h"

#include "TextCodec.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace {

// Breaks for Count lines that replace the OldCount lines from First: the last
// keeps the last old break, the others keep the old break of their index or
// take Default. Only the breaks kept are read.
std::vector<TLineBreak> InheritBreaks(const TLineStore &Store, int First, int OldCount, qsizetype Count,
                                      TLineBreak Default)
{
    std::vector<TLineBreak> breaks(Count, Default);
    for (qsizetype i = 0; i + 1 < Count && i + 1 < OldCount; ++i)
        breaks[i] = Store.Break(First + int(i));
    if (Count > 0 && OldCount > 0)
        breaks.back() = Store.Break(First + OldCount - 1);
    return breaks;
}

} // namespace

void TEditList::Changed(int First, int Removed, int Added)
{
    if (OnChange)
        OnChange(TLineSplice{First, Removed, Added});
}

void TEditList::StoreLines(int First, int RemoveCount, std::span<const QStringView> Lines, std::vector<TLineBreak> Breaks,
                           int SpliceAt)
{
    const int removed = qBound(0, RemoveCount, Count() - First);
    const int added = int(Lines.size());
    FStore.Replace(First, removed, Lines, Breaks);
    const int at = SpliceAt < 0 ? First + qMin(removed, added) : SpliceAt;
    if (added > removed)
        FLineBits.InsertRange(at, added - removed);
    else
        FLineBits.DeleteRange(at, removed - added);
    Changed(First, removed, added);
}

void TEditList::ResetLineBits()
{
    FLineBits.Clear();
    FLineBits.AllocBy(Count());
}

void TEditList::Put(int Index, const QString &S)
{
    if (Index >= 0 && Index < Count()) {
        const QStringView line(S);
        StoreLines(Index, 1, {&line, 1}, {FStore.Break(Index)});
    }
}

int TEditList::Add(const QString &S)
{
    Insert(Count(), S);
    return Count() - 1;
}

void TEditList::Insert(int Index, const QString &S)
{
    InsertLines(Index, {S});
}

void TEditList::InsertLines(int Index, const QStringList &Lines)
{
    if (Index < 0 || Index > Count() || Lines.isEmpty())
        return;
    const std::vector<QStringView> views(Lines.begin(), Lines.end());
    StoreLines(Index, 0, views, std::vector<TLineBreak>(Lines.size(), FFormat.LineBreak));
}

void TEditList::Delete(int Index)
{
    if (Index >= 0 && Index < Count())
        StoreLines(Index, 1, {}, {});
}

void TEditList::Clear()
{
    const int removed = Count();
    if (removed == 0)
        return;
    FStore.Clear();
    FLineBits.Clear();
    Changed(0, removed, 0);
}

void TEditList::Assign(const TEditList &Source)
{
    if (&Source == this)
        return;
    const int removed = Count();
    FStore = Source.FStore;
    FLineBits = Source.FLineBits;
    FFormat = Source.FFormat;
    Changed(0, removed, Count());
}

QString TEditList::Text() const
{
    QString text;
    text.reserve(TextLength());
    FStore.ForEach([&](const TLineView &line, TLineBreak) {
        line.AppendTo(text);
        text.append(u"\r\n");
    });
    return text;
}

void TEditList::SetText(const QString &S)
{
    const int removed = Count();
    FStore.Clear();
    TextCodec::SplitLines(S, [&](QStringView line, TLineBreak) { FStore.AddUtf16(line, FFormat.LineBreak); });
    FStore.ReleaseSpare();
    ResetLineBits();
    Changed(0, removed, Count());
}

QString TEditList::JoinLines(int First, int Last) const
{
    QString text;
    text.reserve(qMax(PositionOfLine(Last + 1) - PositionOfLine(First), 0));
    for (int i = First; i <= Last; ++i) {
        FStore.View(i).AppendTo(text);
        text.append(u"\r\n");
    }
    return text;
}

QString TEditList::TextRange(int Pos, int Len) const
{
    const int total = TextLength();
    Pos = qBound(0, Pos, total);
    Len = qBound(0, Len, total - Pos);
    if (Len == 0)
        return QString();
    const int first = LineAtPosition(Pos);
    const int last = LineAtPosition(Pos + Len - 1);
    // Cut in place: a long range is not copied once more.
    const int offset = Pos - PositionOfLine(first);
    QString text = JoinLines(first, last);
    text.truncate(offset + Len);
    text.remove(0, offset);
    return text;
}

bool TEditList::InsideBreak(int Pos) const
{
    const int line = LineAtPosition(Pos);
    return line < Count() && Pos - PositionOfLine(line) == LineLength(line) + 1;
}

void TEditList::ReplaceText(int Pos, int Len, const QString &S)
{
    const int total = TextLength();
    Pos = qBound(0, Pos, total);
    Len = qBound(0, Len, total - Pos);
    // A break cut in two gives the same text as the whole break replaced by
    // its CR, or its LF, joined to S.
    const bool cutBefore = InsideBreak(Pos);
    const bool cutAfter = InsideBreak(Pos + Len);
    if (!cutBefore && !cutAfter) {
        ReplaceText(Pos, Len, TLineText(S));
        return;
    }
    const QString joined = (cutBefore ? QStringLiteral("\r") : QString()) + S + (cutAfter ? QStringLiteral("\n") : QString());
    ReplaceText(Pos - cutBefore, Len + cutBefore + cutAfter, TLineText(joined));
}

void TEditList::ReplaceText(int Pos, int Len, const TLineText &S)
{
    const int total = TextLength();
    Pos = qBound(0, Pos, total);
    Len = qBound(0, Len, total - Pos);
    const int end = Pos + Len;
    const int first = LineAtPosition(Pos);
    const std::vector<QStringView> &pieces = S.Pieces();
    // Whole lines inserted or removed before a line leave that line its bits.
    const bool endsWithBreak = pieces.size() > 1 && pieces.back().isEmpty();
    const bool wholeLines = Pos == PositionOfLine(first) && (Len > 0 || !S.IsEmpty())
                         && (S.IsEmpty() || endsWithBreak) && end == PositionOfLine(LineAtPosition(end));
    const int spliceAt = wholeLines ? first : -1;
    if (first >= Count()) {
        // Behind the last line's break: a break at the end of S adds no line.
        const std::span<const QStringView> added(pieces.data(), std::size_t(S.Rows()));
        StoreLines(first, 0, added, InheritBreaks(FStore, first, 0, S.Rows(), FFormat.LineBreak), spliceAt);
        return;
    }
    int last = std::min(LineAtPosition(end), Count() - 1);
    std::vector<QStringView> lines(pieces.begin(), pieces.end());
    // S ending with a break just before line LAST leaves that line as it is.
    if (endsWithBreak && Len > 0 && last > first && end == PositionOfLine(last)) {
        --last;
        lines.pop_back();
    }
    // Only the first and the last line are built here, from the kept start
    // of the first old line, S's first and last pieces and the kept end of
    // the last old line; the pieces between go to the store as they are.
    const QString firstLine = Strings(first);
    const QString lastLine = last == first ? firstLine : Strings(last);
    const int keptEnd = end - PositionOfLine(last);
    const QStringView suffix = keptEnd <= lastLine.size() ? QStringView(lastLine).mid(keptEnd) : QStringView();
    QString head = firstLine.left(Pos - PositionOfLine(first));
    head.append(lines.front());
    QString tail;
    if (lines.size() == 1) {
        head.append(suffix);
    } else {
        tail.reserve(lines.back().size() + suffix.size());
        tail.append(lines.back());
        tail.append(suffix);
        lines.back() = tail;
    }
    lines.front() = head;
    // Without the text's final break, a last line left empty is no line.
    if (end == total && lines.back().isEmpty())
        lines.pop_back();
    const int removed = last - first + 1;
    StoreLines(first, removed, lines, InheritBreaks(FStore, first, removed, lines.size(), FFormat.LineBreak), spliceAt);
}

bool TEditList::SizeFits(qint64 Size)
{
    if (Size <= MaxFileSize)
        return true;
    FError = {};
    FError.Kind = TFileError::TooLarge;
    FError.Size = Size;
    FError.Limit = MaxFileSize;
    return false;
}

bool TEditList::Decode(QByteArrayView Bytes)
{
    if (!SizeFits(Bytes.size()))
        return false;
    const int removed = Count();
    FStore.Clear();
    FFormat = TextCodec::Decode(Bytes, FStore);
    FStore.ReleaseSpare();
    // The last line had no break on disk; lines added below it later give it the file's own.
    if (!FFormat.FinalLineBreak && Count() > 0)
        FStore.SetBreak(Count() - 1, FFormat.LineBreak);
    ResetLineBits();
    Changed(0, removed, Count());
    return true;
}

bool TEditList::Encode(QByteArray &Out)
{
    FError = {};
    const bool wide = FFormat.Encoding == TTextEncoding::Utf16LE || FFormat.Encoding == TTextEncoding::Utf16BE;
    Out.clear();
    Out.reserve((FStore.TextLength() + 4) * (wide ? 2 : 1));
    TextCodec::AppendByteOrderMark(FFormat, Out);
    int line = 0;
    char32_t bad = 0;
    bool ok = true;
    FStore.ForEach([&](const TLineView &view, TLineBreak brk) {
        if (!ok)
            return;
        ok = TextCodec::AppendLine(view, FFormat.Encoding, Out, bad);
        if (++line < Count() || FFormat.FinalLineBreak)
            TextCodec::AppendBreak(brk, FFormat.Encoding, Out);
    });
    if (ok)
        return true;
    FError.Kind = TFileError::Unencodable;
    FError.Line = line;
    FError.Char = bad;
    FError.Encoding = TextCodec::EncodingName(FFormat.Encoding);
    Out.clear();
    return false;
}

void TEditList::SetError(TFileError::TKind Kind, const QString &Path, const QString &Reason)
{
    FError = {};
    FError.Kind = Kind;
    FError.Path = Path;
    FError.Reason = Reason;
}

bool TEditList::LoadFromFile(const QString &FileName)
{
    FError = {};
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(TFileError::Open, FileName, file.errorString());
        return false;
    }
    // Read, not mapped: a mapped file that shrinks while it is decoded
    // would end the program with a bus error.
    if (!SizeFits(file.size())) {
        FError.Path = FileName;
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        SetError(TFileError::Read, FileName, file.errorString());
        return false;
    }
    return Decode(bytes);
}

bool TEditList::SaveToFile(const QString &FileName)
{
    QByteArray bytes;
    if (!Encode(bytes)) {
        FError.Path = FileName;
        return false;
    }
    // Written beside the target and renamed over it, so a failed write leaves the old file whole.
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        SetError(TFileError::Write, FileName, file.errorString());
        return false;
    }
    return true;
}
