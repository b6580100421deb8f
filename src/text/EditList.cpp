#include "EditList.h"

#include "TextCodec.h"

#include <QFile>
#include <QIODevice>
#include <QSaveFile>

namespace {

bool EndsOpen(const QString &Local, const QString &NextLine)
{
    // The region must end at a line break of its own, or the text after it
    // would join its last line; a CR before a line starting with LF would
    // form one CR LF break with it.
    if (Local.isEmpty())
        return false;
    const QChar last = Local.back();
    if (last == u'\r')
        return NextLine.startsWith(u'\n');
    return last != u'\n';
}

// The lines of Text as views into it: a long insertion copies no line on its own.
std::vector<QStringView> SplitToViews(QStringView Text)
{
    std::vector<QStringView> lines;
    TextCodec::SplitLines(Text, [&](QStringView line, TLineBreak) { lines.push_back(line); });
    return lines;
}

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

void TEditList::Changing()
{
    if (FUpdateCount == 0 && OnChanging)
        OnChanging(this);
}

void TEditList::Changed()
{
    if (FUpdateCount == 0 && OnChange)
        OnChange(this);
}

void TEditList::BeginUpdate()
{
    if (FUpdateCount == 0)
        Changing();
    ++FUpdateCount;
}

void TEditList::EndUpdate()
{
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0)
        Changed();
}

bool TEditList::TouchedLines(int &First, int &Last) const
{
    if (FTouchedLast < FTouchedFirst)
        return false;
    First = FTouchedFirst;
    Last = qMin(FTouchedLast, Count() - 1);
    return true;
}

void TEditList::ResetTouchedLines()
{
    FTouchedFirst = INT_MAX;
    FTouchedLast = -1;
}

void TEditList::Touch(int First, int Last)
{
    FTouchedFirst = qMin(FTouchedFirst, First);
    FTouchedLast = qMax(FTouchedLast, Last);
}

void TEditList::StoreLines(int First, int RemoveCount, std::span<const QStringView> Lines, std::vector<TLineBreak> Breaks,
                           int SpliceAt)
{
    Changing();
    const int removed = qBound(0, RemoveCount, Count() - First);
    const int added = int(Lines.size());
    Touch(First, First + qMax(added, 1) - 1);
    FStore.Replace(First, removed, Lines, Breaks);
    const int at = SpliceAt < 0 ? First + qMin(removed, added) : SpliceAt;
    if (added > removed)
        FWords.InsertRange(at, added - removed);
    else
        FWords.DeleteRange(at, removed - added);
    Changed();
}

void TEditList::ResetWords()
{
    FWords.Clear();
    FWords.AllocBy(Count());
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
    if (Count() == 0)
        return;
    Changing();
    TouchAll();
    FStore.Clear();
    FWords.Clear();
    Changed();
}

void TEditList::Assign(const TEditList &Source)
{
    if (&Source == this)
        return;
    BeginUpdate();
    TouchAll();
    FStore = Source.FStore;
    FWords = Source.FWords;
    FFormat = Source.FFormat;
    EndUpdate();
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
    Changing();
    TouchAll();
    FStore.Clear();
    TextCodec::SplitLines(S, [&](QStringView line, TLineBreak) { FStore.AddUtf16(line, FFormat.LineBreak); });
    FStore.ReleaseSpare();
    ResetWords();
    Changed();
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

void TEditList::ReplaceText(int Pos, int Len, const QString &S)
{
    const int total = TextLength();
    Pos = qBound(0, Pos, total);
    Len = qBound(0, Len, total - Pos);
    const int first = LineAtPosition(Pos);
    const int last = qMin(Len > 0 ? LineAtPosition(Pos + Len - 1) : first, Count() - 1);
    // Only the start of the first line and the end of the last are kept, so
    // a long deletion costs no copy of what it deletes.
    QString local = S;
    if (first <= last) {
        local.prepend(JoinLines(first, first).left(Pos - PositionOfLine(first)));
        local.append(QStringView(JoinLines(last, last)).mid(Pos + Len - PositionOfLine(last)));
    }
    int next = qMax(last + 1, first);
    while (next < Count() && EndsOpen(local, Strings(next))) {
        local.append(Strings(next++));
        local.append(u"\r\n");
    }
    const std::vector<QStringView> lines = SplitToViews(local);
    // Whole lines inserted or removed before a line leave that line its word.
    const bool wholeLines = Pos == PositionOfLine(first) && (Len > 0 || !S.isEmpty())
                         && (S.isEmpty() || S.endsWith(u'\n') || S.endsWith(u'\r'))
                         && (Len == 0 || TextRange(Pos + Len - 1, 1) == QLatin1String("\n"));
    StoreLines(first, next - first, lines, InheritBreaks(FStore, first, next - first, lines.size(), FFormat.LineBreak),
               wholeLines ? first : -1);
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
    Changing();
    TouchAll();
    FStore.Clear();
    FFormat = TextCodec::Decode(Bytes, FStore);
    FStore.ReleaseSpare();
    // The last line had no break on disk; lines added below it later give it the file's own.
    if (!FFormat.FinalLineBreak && Count() > 0)
        FStore.SetBreak(Count() - 1, FFormat.LineBreak);
    ResetWords();
    Changed();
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

bool TEditList::LoadBytes(QIODevice &Stream)
{
    // A device that cannot be read is refused before anything is read.
    if (!Stream.isReadable()) {
        SetError(TFileError::Stream, QString(),
                 Stream.errorString().isEmpty() ? QStringLiteral("The stream cannot be read.") : Stream.errorString());
        return false;
    }
    const QByteArray bytes = Stream.readAll();
    if (const auto *file = qobject_cast<QFileDevice *>(&Stream); file && file->error() != QFileDevice::NoError) {
        SetError(TFileError::Stream, QString(), file->errorString());
        return false;
    }
    return Decode(bytes);
}

bool TEditList::WriteBytes(QIODevice &Stream)
{
    QByteArray bytes;
    if (!Encode(bytes))
        return false;
    if (Stream.write(bytes) != bytes.size()) {
        SetError(TFileError::Stream, QString(), Stream.errorString());
        return false;
    }
    return true;
}

bool TEditList::LoadFromStream(QIODevice &Stream)
{
    FError = {};
    if (OnLoadFromStream)
        OnLoadFromStream(this);
    return LoadBytes(Stream);
}

bool TEditList::SaveToStream(QIODevice &Stream)
{
    if (OnSaveToStream)
        OnSaveToStream(this);
    return WriteBytes(Stream);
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
