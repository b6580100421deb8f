/*
 * Turns compiler output lines into messages and the file names they give into files on disk.
 * ParseCompilerLine tries the bracket, parenthesis and colon forms in that order, and the first
 * that accepts the line wins. Each form scans with TScan, a cursor that moves only on a match, and
 * shares the kind words and place parsing. TMessagePaths keeps a folder list with the project's
 * folder first and asks its path lookup for files, first by the path as written and then by the
 * bare file name in each folder in turn.
 */
#include "CompilerMessages.h"

#include "PathUtils.h"
#include "ProjectReader.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Matching is case-insensitive, and the table is searched in order, so the first entry whose word
// is followed by a colon decides the kind.
struct TKindWord {
    const char *Word;
    TMessageKind Kind;
};

// Longer words first, so that "fatal error" is not read as "fatal".
const TKindWord KindWords[] = {
    {"fatal error", TMessageKind::Fatal}, {"fatal", TMessageKind::Fatal},     {"error", TMessageKind::Error},
    {"warning", TMessageKind::Warning},   {"note", TMessageKind::Note},       {"hint", TMessageKind::Hint},
};

// A cursor over one line; every step either advances it or leaves it where
// it was and says no.
struct TScan {
    // The whole line; At is the index of the next unread character.
    QStringView Text;
    qsizetype At = 0;

    // Consumes C only when it is next, so a failed Take leaves the cursor unchanged and a caller
    // can make a character optional by ignoring the result.
    bool Take(QChar c)
    {
        if (At >= Text.size() || Text[At] != c)
            return false;
        ++At;
        return true;
    }
    // A decimal number of at most nine digits, so it always fits an int.
    std::optional<int> Number()
    {
        // Only ASCII digits are taken, nine at most. A digit right after the run, including a
        // non-ASCII one, rejects the whole number instead of splitting it: "1234567890" gives no
        // number rather than 123456789.
        qsizetype end = At;
        while (end < Text.size() && end - At < 9 && Text[end].isDigit() && Text[end].unicode() < 128)
            ++end;
        if (end == At || (end < Text.size() && Text[end].isDigit()))
            return std::nullopt;
        const int value = Text.mid(At, end - At).toInt();
        At = end;
        return value;
    }
    // One of the kind words in any letter case, then ":" and at most one space.
    std::optional<TMessageKind> KindAndColon()
    {
        for (const TKindWord &kind : KindWords) {
            const QLatin1StringView word(kind.Word);
            // The bounds test makes sure a character exists after the word before it is compared
            // with the colon; "error" at the very end of the line is no match.
            if (Text.mid(At).startsWith(word, Qt::CaseInsensitive) && At + word.size() < Text.size() &&
                Text[At + word.size()] == QLatin1Char(':')) {
                At += word.size() + 1;
                Take(QLatin1Char(' '));
                return kind.Kind;
            }
        }
        return std::nullopt;
    }
    QString Rest() const { return Text.mid(At).toString(); }
};

// "(line[,col])" at AT; fills LINE and COLUMN.
bool ParenPlace(TScan &scan, int &line, int &column)
{
    // A failed parse can leave SCAN part-way through, so each caller starts a new TScan for every
    // candidate position. COLUMN is reset to 0 when only a line is given.
    if (!scan.Take(QLatin1Char('(')))
        return false;
    const auto first = scan.Number();
    if (!first)
        return false;
    line = *first;
    column = 0;
    if (scan.Take(QLatin1Char(','))) {
        const auto second = scan.Number();
        if (!second)
            return false;
        column = *second;
    }
    return scan.Take(QLatin1Char(')'));
}

// MESSAGE with its place, of KIND in FILE, the rest of SCAN as its text.
TCompilerMessage Filled(TCompilerMessage message, TMessageKind kind, QStringView file, const TScan &scan)
{
    message.Kind = kind;
    message.File = file.toString();
    message.Text = scan.Rest();
    return message;
}

// file(line[,col]) Kind: text
std::optional<TCompilerMessage> ParenForm(QStringView line)
{
    for (qsizetype p = line.indexOf(QLatin1Char('('), 1); p > 0; p = line.indexOf(QLatin1Char('('), p + 1)) {
        TScan scan{line, p};
        TCompilerMessage message;
        if (!ParenPlace(scan, message.Line, message.Column) || !scan.Take(QLatin1Char(' ')))
            continue;
        if (const auto kind = scan.KindAndColon()) {
            return Filled(message, *kind, line.left(p), scan);
        }
    }
    return std::nullopt;
}

// [dcc32 Kind] file(line[,col]): text
std::optional<TCompilerMessage> BracketForm(QStringView line)
{
    if (!line.startsWith(QLatin1String("[dcc"), Qt::CaseInsensitive))
        return std::nullopt;
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    const qsizetype close = line.indexOf(QLatin1String("] "));
    if (space < 0 || close < space)
        return std::nullopt;
    // A colon is appended so KindAndColon can be reused, and the whole text must be used up.
    // "[dcc32 Fatal Error]" gives "Fatal Error:", which matches "fatal error" exactly, while
    // "[dcc32 Error Foo]" is rejected.
    const QString kindText = line.left(close).mid(space + 1).toString() + QLatin1Char(':');
    TScan kindScan{kindText, 0};
    const auto kind = kindScan.KindAndColon();
    if (!kind || kindScan.At != kindScan.Text.size())
        return std::nullopt;
    // The file and place start after "] ". Here the place is followed by a colon, and the space
    // after it is optional.
    const QStringView rest = line.mid(close + 2);
    for (qsizetype p = rest.indexOf(QLatin1Char('('), 1); p > 0; p = rest.indexOf(QLatin1Char('('), p + 1)) {
        TScan scan{rest, p};
        TCompilerMessage message;
        if (!ParenPlace(scan, message.Line, message.Column) || !scan.Take(QLatin1Char(':')))
            continue;
        scan.Take(QLatin1Char(' '));
        return Filled(message, *kind, rest.left(p), scan);
    }
    return std::nullopt;
}

// file:line[:col]: kind: text
std::optional<TCompilerMessage> ColonForm(QStringView line)
{
    for (qsizetype p = line.indexOf(QLatin1Char(':'), 1); p > 0; p = line.indexOf(QLatin1Char(':'), p + 1)) {
        TScan scan{line, p + 1};
        TCompilerMessage message;
        const auto first = scan.Number();
        if (!first || !scan.Take(QLatin1Char(':')))
            continue;
        message.Line = *first;
        // The column is optional. If no number follows, the cursor stays at the space; if a number
        // follows, it must be closed by another colon, otherwise this candidate fails.
        if (const auto second = scan.Number()) {
            if (!scan.Take(QLatin1Char(':')))
                continue;
            message.Column = *second;
        }
        if (!scan.Take(QLatin1Char(' ')))
            continue;
        if (const auto kind = scan.KindAndColon()) {
            return Filled(message, *kind, line.left(p), scan);
        }
    }
    return std::nullopt;
}

// True for an ASCII letter followed by a colon, or for a leading "//". Resolve has already turned
// backslashes into slashes, so a written "\\server" also counts.
bool HasDriveOrShare(const QString &path)
{
    return (path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter() && path[0].unicode() < 128) ||
           path.startsWith(QLatin1String("//"));
}

} // namespace

std::optional<TCompilerMessage> ParseCompilerLine(QStringView line)
{
    // Dropped so lines from CRLF output read the same as LF lines.
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    // A line is read in only one form: the first form that accepts it decides file, place and
    // text.
    if (auto message = BracketForm(line))
        return message;
    if (auto message = ParenForm(line))
        return message;
    return ColonForm(line);
}

QString MessageKindName(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Fatal: return QStringLiteral("fatal");
    case TMessageKind::Error: return QStringLiteral("error");
    case TMessageKind::Warning: return QStringLiteral("warning");
    case TMessageKind::Note: return QStringLiteral("note");
    case TMessageKind::Hint: return QStringLiteral("hint");
    }
    // Reached only by a value outside the enumerators; it then yields an empty name.
    return {};
}

bool IsErrorOrWarning(TMessageKind kind)
{
    return kind == TMessageKind::Fatal || kind == TMessageKind::Error || kind == TMessageKind::Warning;
}

void TMessageCounts::Add(TMessageKind kind)
{
    switch (kind) {
    case TMessageKind::Fatal:
    case TMessageKind::Error: ++Errors; break;
    case TMessageKind::Warning: ++Warnings; break;
    case TMessageKind::Note:
    case TMessageKind::Hint: ++Hints; break;
    }
}

// The project folder is added first and kept first; later folders are cleaned and then dropped if
// already present, so the search order follows first appearance.
TMessagePaths::TMessagePaths(const QString &projectFolder, const QStringList &folders)
{
    FFolders << QDir::cleanPath(projectFolder);
    for (const QString &folder : folders) {
        const QString clean = QDir::cleanPath(folder);
        if (!FFolders.contains(clean))
            FFolders << clean;
    }
}

// Only units whose files exist contribute folders, in the order the project lists them; the
// constructor removes repeated folders.
TMessagePaths TMessagePaths::ForProject(const QString &projectFile)
{
    QStringList folders;
    const TProjectRead read = ReadProjectUnits(projectFile);
    for (const TProjectUnit &unit : read.Units) {
        if (unit.Exists)
            folders << QFileInfo(unit.FileName).absolutePath();
    }
    return TMessagePaths(QFileInfo(projectFile).absolutePath(), folders);
}

QString TMessagePaths::Resolve(const QString &written)
{
    QString path = written;
    // Separators are converted before the empty check, so a written path is compared and joined
    // with slashes only.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty())
        return {};
    if (HasDriveOrShare(path))
        return FindByName(FileNamePart(path));
    // A path starting with "/" is looked up as it stands; any other is joined to the project's
    // folder, e.g. "../src/A.pas" becomes the project folder plus "/../src/A.pas". When that is
    // not found, the file name alone is searched for in every folder.
    const QString found = FLookup.FindFile(path.startsWith(QLatin1Char('/')) ? path : FFolders.first() + QLatin1Char('/') + path);
    return found.isEmpty() ? FindByName(FileNamePart(path)) : found;
}

// Folders are tried in list order and the first hit wins, so the project's folder takes precedence
// over unit folders. An empty name finds nothing.
QString TMessagePaths::FindByName(const QString &name)
{
    if (name.isEmpty())
        return {};
    for (const QString &folder : std::as_const(FFolders)) {
        const QString found = FLookup.FindFile(folder + QLatin1Char('/') + name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}
