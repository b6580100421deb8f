#include "RoutineJump.h"

#include "FormatEdit.h"
#include "StringHelpers.h"

namespace {

// Without spaces and control characters at both ends.
QString TrimControls(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= u' ')
        ++first;
    while (last > first && text.at(last - 1).unicode() <= u' ')
        --last;
    return text.mid(first, last - first);
}

// The text from START up to and including END, trimmed; empty when END
// lies before START.
QString NameUpTo(const QString &line, qsizetype start, qsizetype end)
{
    return end < start ? QString() : TrimControls(line.mid(start, end - start + 1));
}

} // namespace

void GetRoutineNameOfLine(const QString &line, QString &keyword, QString &name)
{
    name.clear();
    const QString upper = AsciiUpper(TrimControls(line));
    for (const QString &candidate : {QStringLiteral("PROCEDURE"), QStringLiteral("FUNCTION")}) {
        keyword = candidate;
        const qsizetype at = upper.indexOf(candidate);
        if (at < 0)
            continue;
        const qsizetype start = at + candidate.size();
        if (const qsizetype paren = upper.indexOf(QLatin1Char('('), start); paren >= 0) {
            name = NameUpTo(upper, start, paren);
            return;
        }
        // With no "(" the colon is looked for from the start of the line, so
        // a colon before the keyword gives an empty name.
        if (const qsizetype colon = upper.indexOf(QLatin1Char(':')); colon >= 0) {
            name = NameUpTo(upper, start, colon);
            return;
        }
        if (const qsizetype semicolon = upper.indexOf(QLatin1Char(';'), start); semicolon >= 0) {
            name = NameUpTo(upper, start, semicolon);
            return;
        }
    }
}

void GetRoutineName(const TFormatEdit &editor, QString &keyword, QString &name)
{
    GetRoutineNameOfLine(editor.TextLine(editor.SelPoint().Y), keyword, name);
}

bool IsRoutineLine(const QString &upperLine, const QString &keyword, const QString &name)
{
    const qsizetype keywordAt = upperLine.indexOf(keyword);
    const qsizetype nameAt = upperLine.indexOf(name);
    return keywordAt >= 0 && nameAt >= 0 && keywordAt < nameAt;
}

bool JumpToRoutine(TFormatEdit &editor, bool down)
{
    QString keyword;
    QString name;
    GetRoutineName(editor, keyword, name);
    if (!down && name.contains(QLatin1Char('.')))
        name = name.mid(name.indexOf(QLatin1Char('.')) + 1);
    if (name.isEmpty())
        return false;
    // The match selected is the one farthest from the caret: down, the last
    // matching line of the text; up, the first. The scan starts from that end
    // and stops at the first match, or at the caret line.
    const TEditList &lines = editor.Lines();
    const int caretLine = editor.SelPoint().Y;
    const int step = down ? -1 : 1;
    const int stop = caretLine;
    for (int line = down ? lines.Count() - 1 : 0; line != stop && line >= 0 && line < lines.Count(); line += step) {
        if (IsRoutineLine(AsciiUpper(lines.Strings(line)), keyword, name)) {
            editor.SelectBlock(TPoint{0, line}, TPoint{lines.LineLength(line), line});
            return true;
        }
    }
    return false;
}

bool RoutineJumpKeyDown(TFormatEdit &editor, int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
    if ((modifiers & both) != both || (key != Qt::Key_Down && key != Qt::Key_Up))
        return false;
    JumpToRoutine(editor, key == Qt::Key_Down);
    return true;
}
