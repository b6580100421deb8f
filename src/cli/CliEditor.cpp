// Subcommands of the editor: the load/save round trip, what the loader
// found in a file, and replaying an editing script in an editor window.
#include "CliCommands.h"
#include "BlockClipboard.h"
#include "CellMouse.h"
#include "EditList.h"
#include "FileKinds.h"
#include "FormatEdit.h"
#include "TextCodec.h"
#include "TextEncoding.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

bool Load(TEditList &Lines, const QString &FileName, const TReadEncoding &Rule = {})
{
    if (Lines.LoadFromFile(FileName, Rule))
        return true;
    CliCommands::Err() << "tolvane-cli: " << Lines.ErrorString() << Qt::endl;
    return false;
}

// The file argument of COMMAND and its "--encoding"; 0, or the exit status.
int LoadArgument(const QString &Command, const QStringList &Arguments, int Count, TEditList &Lines,
                 QStringList &Args)
{
    Args = Arguments;
    const std::optional<TReadEncoding> rule = CliCommands::TakeReadEncoding(Args, Command);
    if (!rule)
        return 2;
    if (Args.size() != Count)
        return CliCommands::UsageError(Command);
    return Load(Lines, Args[0], *rule) ? 0 : 1;
}

int RunResave(const QStringList &arguments)
{
    TEditList lines;
    QStringList args;
    if (const int status = LoadArgument(QStringLiteral("resave"), arguments, 2, lines, args))
        return status;
    if (!lines.SaveToFile(args[1])) {
        CliCommands::Err() << "tolvane-cli: " << lines.ErrorString() << Qt::endl;
        return 1;
    }
    return 0;
}

QString LineBreakStyle(const TTextFileFormat &Format, int LineCount)
{
    if (Format.MixedLineBreaks)
        return QStringLiteral("mixed");
    if (LineCount == 0 || (LineCount == 1 && !Format.FinalLineBreak))
        return QStringLiteral("none");
    return TextCodec::LineBreakName(Format.LineBreak);
}

int RunInfo(const QStringList &arguments)
{
    TEditList lines;
    QStringList args;
    if (const int status = LoadArgument(QStringLiteral("info"), arguments, 1, lines, args))
        return status;
    qsizetype longest = 0;
    lines.ForEachLine([&](int, const TLineView &view) { longest = std::max(longest, view.Size); });
    const TTextFileFormat &format = lines.Format();
    QTextStream &out = CliCommands::Out();
    out << "encoding: " << TextEncoding::Name(format.Encoding) << '\n'
        << "byte-order mark: " << (format.ByteOrderMark ? "yes" : "no") << '\n'
        << "line breaks: " << LineBreakStyle(format, lines.Count()) << '\n'
        << "final line break: " << (format.FinalLineBreak ? "yes" : "no") << '\n'
        << "lines: " << lines.Count() << '\n'
        << "longest line: " << longest << '\n';
    if (lines.InvalidByte() >= 0)
        out << "invalid byte: " << lines.InvalidByte() << '\n';
    return 0;
}

// The text as UTF-8 with the file's own line breaks; a byte the encoding
// cannot read shows as U+FFFD, and standard error says where the first is.
int RunCat(const QStringList &arguments)
{
    TEditList lines;
    QStringList args;
    if (const int status = LoadArgument(QStringLiteral("cat"), arguments, 1, lines, args))
        return status;
    TTextFileFormat format = lines.Format();
    format.Encoding = TTextEncoding::Utf8;
    format.ByteOrderMark = false;
    QByteArray bytes;
    if (!lines.Encode(format, bytes)) {
        CliCommands::Err() << "tolvane-cli cat: " << lines.ErrorString() << Qt::endl;
        return 1;
    }
    if (lines.InvalidByte() >= 0)
        CliCommands::Err() << "tolvane-cli cat: " << lines.InvalidByteError(args.at(0)).Text() << Qt::endl;
    CliCommands::Out().flush();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// --- replay ---------------------------------------------------------------------------

// A script line that cannot be run: its message names the problem.
struct TScriptError {
    QString Message;
};

// TEXT with \n, \t and \\ resolved.
QString Unescape(const QString &Text)
{
    QString out;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] != u'\\') {
            out += Text[i];
            continue;
        }
        const QChar next = i + 1 < Text.size() ? Text[i + 1] : QChar();
        if (next == u'n')
            out += u'\n';
        else if (next == u't')
            out += u'\t';
        else if (next == u'\\')
            out += u'\\';
        else
            throw TScriptError{QStringLiteral("unknown escape \\%1 (\\n, \\t and \\\\ are known)").arg(next)};
        ++i;
    }
    return out;
}

struct TKeyName {
    const char *Name;
    int Key;
    const char *Text;
};

// X key names as xdotool writes them; single letters and digits are handled apart.
constexpr TKeyName kKeyNames[] = {
    {"Return", Qt::Key_Return, "\r"}, {"KP_Enter", Qt::Key_Enter, "\r"}, {"BackSpace", Qt::Key_Backspace, "\b"},
    {"Delete", Qt::Key_Delete, ""}, {"Tab", Qt::Key_Tab, "\t"}, {"Escape", Qt::Key_Escape, ""},
    {"Insert", Qt::Key_Insert, ""}, {"Left", Qt::Key_Left, ""}, {"Right", Qt::Key_Right, ""},
    {"Up", Qt::Key_Up, ""}, {"Down", Qt::Key_Down, ""}, {"Home", Qt::Key_Home, ""}, {"End", Qt::Key_End, ""},
    {"Prior", Qt::Key_PageUp, ""}, {"Page_Up", Qt::Key_PageUp, ""}, {"Next", Qt::Key_PageDown, ""},
    {"Page_Down", Qt::Key_PageDown, ""}, {"space", Qt::Key_Space, " "}, {"comma", Qt::Key_Comma, ","},
    {"period", Qt::Key_Period, "."}, {"semicolon", Qt::Key_Semicolon, ";"}, {"colon", Qt::Key_Colon, ":"},
    {"minus", Qt::Key_Minus, "-"}, {"plus", Qt::Key_Plus, "+"}, {"equal", Qt::Key_Equal, "="},
    {"slash", Qt::Key_Slash, "/"}, {"backslash", Qt::Key_Backslash, "\\"}, {"apostrophe", Qt::Key_Apostrophe, "'"},
    {"quotedbl", Qt::Key_QuoteDbl, "\""}, {"parenleft", Qt::Key_ParenLeft, "("}, {"parenright", Qt::Key_ParenRight, ")"},
    {"bracketleft", Qt::Key_BracketLeft, "["}, {"bracketright", Qt::Key_BracketRight, "]"},
    {"braceleft", Qt::Key_BraceLeft, "{"}, {"braceright", Qt::Key_BraceRight, "}"}, {"less", Qt::Key_Less, "<"},
    {"greater", Qt::Key_Greater, ">"}, {"underscore", Qt::Key_Underscore, "_"},
    {"numbersign", Qt::Key_NumberSign, "#"}, {"dollar", Qt::Key_Dollar, "$"}, {"percent", Qt::Key_Percent, "%"},
    {"ampersand", Qt::Key_Ampersand, "&"}, {"asterisk", Qt::Key_Asterisk, "*"}, {"exclam", Qt::Key_Exclam, "!"},
    {"question", Qt::Key_Question, "?"}, {"at", Qt::Key_At, "@"}, {"bar", Qt::Key_Bar, "|"},
    {"asciicircum", Qt::Key_AsciiCircum, "^"}, {"asciitilde", Qt::Key_AsciiTilde, "~"}, {"grave", Qt::Key_QuoteLeft, "`"},
};

// One key press as the user makes it: a key name after any of ctrl+, shift+ and alt+.
QKeyEvent KeyEventOf(const QString &Spec)
{
    Qt::KeyboardModifiers mods;
    QString name = Spec;
    for (;;) {
        if (name.startsWith(QLatin1String("ctrl+")) && name.size() > 5)
            mods |= Qt::ControlModifier;
        else if (name.startsWith(QLatin1String("shift+")) && name.size() > 6)
            mods |= Qt::ShiftModifier;
        else if (name.startsWith(QLatin1String("alt+")) && name.size() > 4)
            mods |= Qt::AltModifier;
        else
            break;
        name = name.mid(name.indexOf(u'+') + 1);
    }
    int key = 0;
    QString text;
    if (name.size() == 1 && name[0].unicode() < 128 && name[0].isLetterOrNumber()) {
        key = name[0].toUpper().unicode();
        text = mods.testFlag(Qt::ShiftModifier) ? name.toUpper() : name;
        if (name[0].isUpper())
            mods |= Qt::ShiftModifier;
    } else {
        const auto *it = std::find_if(std::begin(kKeyNames), std::end(kKeyNames),
                                      [&](const TKeyName &k) { return name == QLatin1String(k.Name); });
        if (it == std::end(kKeyNames))
            throw TScriptError{QStringLiteral("unknown key '%1'").arg(Spec)};
        key = it->Key;
        text = QString::fromLatin1(it->Text);
    }
    // Ctrl types nothing; the key map still sees the key.
    if (mods.testFlag(Qt::ControlModifier))
        text.clear();
    return QKeyEvent(QEvent::KeyPress, key, mods, text);
}

// The script's commands; lines Y and columns X count from 0, a column past
// a line's end is virtual space:
//   caret Y X | select Y1 X1 Y2 X2 | block Y1 X1 Y2 X2 | insert TEXT |
//   blockinsert TEXT | delete | key NAME | undo | redo |
//   click Y X [left|right] [shift|alt|ctrl] | drag Y1 X1 Y2 X2 [alt] |
//   dblclick Y X | tripleclick Y X
// The mouse commands are mouse events on the editor's window: a click hits
// the left or right half of the cell, a drag presses and releases on left
// halves, and the view scrolls to the first cell as a person would.
class TReplay {
public:
    explicit TReplay(TFormatEdit &Edit)
        : FEdit(Edit)
    {
    }

    // Runs one script line; the command word, or nothing for a blank or comment line.
    std::optional<QString> Run(const QString &Line)
    {
        if (Line.trimmed().isEmpty() || Line.startsWith(u'#'))
            return std::nullopt;
        const qsizetype space = Line.indexOf(u' ');
        const QString word = Line.left(space < 0 ? Line.size() : space);
        const QString rest = space < 0 ? QString() : Line.mid(space + 1);
        if (word == QLatin1String("caret")) {
            const TPoint p = Point(Numbers(rest, 2), 0);
            FEdit.SelectBlock(p, p);
            FEdit.SetSelPoint(p);
        } else if (word == QLatin1String("select") || word == QLatin1String("block")) {
            const QList<int> n = Numbers(rest, 4);
            const TPoint a = Point(n, 0), b = Point(n, 2);
            if (word == QLatin1String("block"))
                FEdit.SelectColumns(a, b);
            else
                FEdit.SelectBlock(a, b);
        } else if (word == QLatin1String("insert") || word == QLatin1String("blockinsert")) {
            Paste(Unescape(rest), word == QLatin1String("blockinsert"));
        } else if (word == QLatin1String("delete") && rest.isEmpty()) {
            FEdit.DeleteSelText();
        } else if (word == QLatin1String("key") && !rest.isEmpty() && !rest.contains(u' ')) {
            QKeyEvent event = KeyEventOf(rest);
            QApplication::sendEvent(&FEdit, &event);
        } else if (word == QLatin1String("undo") && rest.isEmpty()) {
            FEdit.Undo();
        } else if (word == QLatin1String("redo") && rest.isEmpty()) {
            FEdit.Redo();
        } else if (!RunMouse(word, rest)) {
            throw TScriptError{QStringLiteral("unknown command or arguments: %1").arg(Line)};
        }
        return word;
    }

private:
    // The mouse commands, at 0-based lines and columns like the others; false for another word.
    bool RunMouse(const QString &Word, const QString &Rest)
    {
        using CellMouse::THalf;
        if (Word == QLatin1String("click")) {
            const QStringList options = Options(Rest, 2, {{"left", "right"}, {"shift", "alt", "ctrl"}});
            const THalf half = options[0] == QLatin1String("right") ? THalf::Right : THalf::Left;
            CellMouse::Click(FEdit, CellPixel(Point(LeadingNumbers(Rest, 2), 0), half), Modifier(options[1]));
        } else if (Word == QLatin1String("drag")) {
            const QStringList options = Options(Rest, 4, {{"alt"}});
            const QList<int> n = LeadingNumbers(Rest, 4);
            const TPoint to = Point(n, 2);
            const QPoint from = CellPixel(Point(n, 0), THalf::Left);
            // The view follows the first cell; the mouse moves within it.
            if (!CellMouse::InView(FEdit, to))
                throw TScriptError{QStringLiteral("line %1 column %2 is out of view").arg(to.Y).arg(to.X)};
            CellMouse::Drag(FEdit, from, CellMouse::Pixel(FEdit, to, THalf::Left), Modifier(options[0]));
        } else if (Word == QLatin1String("dblclick") || Word == QLatin1String("tripleclick")) {
            Options(Rest, 2, {});
            const int count = Word == QLatin1String("dblclick") ? 2 : 3;
            CellMouse::Click(FEdit, CellPixel(Point(LeadingNumbers(Rest, 2), 0), THalf::Left), Qt::NoModifier, count);
        } else {
            return false;
        }
        return true;
    }
    // The cell's pixel after scrolling it into view.
    QPoint CellPixel(TPoint Cell, CellMouse::THalf Half)
    {
        CellMouse::ScrollIntoView(FEdit, Cell);
        return CellMouse::Pixel(FEdit, Cell, Half);
    }
    static Qt::KeyboardModifiers Modifier(const QString &Name)
    {
        if (Name == QLatin1String("shift"))
            return Qt::ShiftModifier;
        if (Name == QLatin1String("alt"))
            return Qt::AltModifier;
        return Name == QLatin1String("ctrl") ? Qt::ControlModifier : Qt::NoModifier;
    }
    // The words after the first COUNT of TEXT: at most one of each list, in
    // the lists' order; an empty string for each list not used.
    static QStringList Options(const QString &Text, int Count, std::initializer_list<QStringList> Lists)
    {
        QStringList words = Text.split(u' ', Qt::SkipEmptyParts).mid(Count);
        QStringList chosen;
        for (const QStringList &list : Lists)
            chosen.append(!words.isEmpty() && list.contains(words.first()) ? words.takeFirst() : QString());
        if (!words.isEmpty())
            throw TScriptError{QStringLiteral("unknown word '%1'").arg(words.first())};
        return chosen;
    }
    // The first COUNT words of TEXT, which must be numbers.
    static QList<int> LeadingNumbers(const QString &Text, int Count)
    {
        return Numbers(Text.split(u' ', Qt::SkipEmptyParts).mid(0, Count).join(u' '), Count);
    }
    static QList<int> Numbers(const QString &Text, int Count)
    {
        const QStringList parts = Text.split(u' ', Qt::SkipEmptyParts);
        QList<int> numbers;
        for (const QString &part : parts) {
            bool ok = false;
            numbers.append(part.toInt(&ok));
            if (!ok)
                throw TScriptError{QStringLiteral("'%1' is no number").arg(part)};
        }
        if (numbers.size() != Count)
            throw TScriptError{QStringLiteral("%1 numbers expected").arg(Count)};
        return numbers;
    }
    // Line and column from N at At; a line past the last or a negative value is out of range.
    TPoint Point(const QList<int> &N, int At) const
    {
        const TPoint p{N[At + 1], N[At]};
        if (p.Y < 0 || p.X < 0 || p.Y >= FEdit.Lines().Count())
            throw TScriptError{QStringLiteral("line %1 column %2 is out of range").arg(p.Y).arg(p.X)};
        return p;
    }
    void Paste(const QString &Text, bool Block)
    {
        const QString text = NormalizeLineBreaks(Text);
        auto *mime = new QMimeData;
        mime->setText(text);
        if (Block)
            BlockClipboard::SetClipboardBlock(*mime, true, text);
        QApplication::clipboard()->setMimeData(mime);
        FEdit.PasteFromClipBoard();
    }

    TFormatEdit &FEdit;
};

// The script's lines, LF or CR LF ended; false when it cannot be read.
bool ReadScript(const QString &FileName, QStringList &Lines)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    Lines = QString::fromUtf8(bytes).split(u'\n');
    for (QString &line : Lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return true;
}

int RunReplay(const QStringList &arguments)
{
    QStringList args = arguments;
    const bool times = args.removeAll(QStringLiteral("--times")) > 0;
    if (args.size() != 3)
        return CliCommands::UsageError(QStringLiteral("replay"));
    QStringList script;
    if (!ReadScript(args[1], script)) {
        CliCommands::Err() << "tolvane-cli replay: cannot read " << args[1] << Qt::endl;
        return 1;
    }
    TFormatEdit edit;
    edit.SetFormatType(FormatTypeOf(args[0]));
    edit.resize(1000, 700);
    edit.show();
    if (!edit.Lines().LoadFromFile(args[0])) {
        CliCommands::Err() << "tolvane-cli replay: " << edit.Lines().ErrorString() << Qt::endl;
        return 1;
    }
    QApplication::processEvents();
    TReplay replay(edit);
    for (int i = 0; i < script.size(); ++i) {
        QElapsedTimer timer;
        timer.start();
        try {
            const std::optional<QString> word = replay.Run(script[i]);
            // The time runs until the view has been painted again.
            QApplication::processEvents();
            if (word && times)
                CliCommands::Out() << *word << '\t' << timer.nsecsElapsed() / 1000 << '\n';
        } catch (const TScriptError &error) {
            CliCommands::Err() << "tolvane-cli replay: " << args[1] << ':' << i + 1 << ": " << error.Message
                               << Qt::endl;
            return 2;
        }
    }
    if (!edit.Lines().SaveToFile(args[2])) {
        CliCommands::Err() << "tolvane-cli replay: " << edit.Lines().ErrorString() << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace

std::vector<CliCommand> CliCommands::EditorCommands()
{
    return {
        {"replay", "FILE SCRIPT OUT [--times]", &RunReplay},
        {"resave", "IN OUT [--encoding NAME]", &RunResave},
        {"info", "FILE [--encoding NAME]", &RunInfo},
        {"cat", "FILE [--encoding NAME]", &RunCat},
    };
}
