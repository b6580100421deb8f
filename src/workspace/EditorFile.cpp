/*
 * Reads a file into a TFormatEdit and writes its lines back. Reading sets the format type from the
 * file name before any text arrives and puts the old type back when reading fails; form files go
 * through LoadFormFile first. Writing tries the lines' own encoding, and when that fails at a line
 * it asks once whether to go on, then switches a non-UTF-8 file to UTF-8, replaces lone surrogates
 * with U+FFFD and saves a second time.
 */
#include "EditorFile.h"

#include "FileErrorText.h"
#include "FileKinds.h"
#include "FormFile.h"
#include "FormatEdit.h"
#include "LangStr.h"

#include <vector>

namespace {

bool ReadLines(TFormatEdit &editor, const QString &path, QString &error)
{
    // A form load that neither failed nor loaded leaves the file to be read as it is by
    // LoadFromFile below.
    if (IsFormFile(path)) {
        const TFormLoad form = LoadFormFile(path);
        if (form.status == TFormLoadStatus::Failed) {
            error = form.error;
            return false;
        }
        if (form.status == TFormLoadStatus::Loaded) {
            editor.Lines().SetText(form.text);
            return true;
        }
    }
    if (!editor.Lines().LoadFromFile(path)) {
        error = FileErrorText(editor.Lines().Error());
        return false;
    }
    return true;
}

// Each UTF-16 surrogate of LINES that is not half of a pair, as a range of
// one character to become U+FFFD, in text order.
std::vector<TRangeReplacement> LoneSurrogates(const TEditList &lines)
{
    std::vector<TRangeReplacement> ranges;
    lines.ForEachLine([&ranges](int y, const TLineView &line) {
        // A null Wide buffer skips the line. A high surrogate at x followed by a low one at x+1 is
        // a pair and both are passed over; a low surrogate, or a high one not followed by a low,
        // becomes a one-character range, so a lone low at x=7 gives 7 to 8 on that line.
        for (qsizetype x = 0; line.Wide && x < line.Size; ++x) {
            const char16_t c = line.Wide[x];
            if (QChar::isHighSurrogate(c) && x + 1 < line.Size && QChar::isLowSurrogate(line.Wide[x + 1]))
                ++x;
            else if (QChar::isSurrogate(c))
                ranges.push_back({TPoint{int(x), y}, TPoint{int(x) + 1, y}, QString(QChar(QChar::ReplacementCharacter))});
        }
    });
    return ranges;
}

// The one question asked when the file's encoding falls short at LINE.
QString EncodingQuestion(bool toUtf8, int line)
{
    const QString question =
        toUtf8 ? GetLangStr(20540, QStringLiteral("Zeile %d enthält Zeichen, die die Kodierung der Datei nicht "
                                                  "speichern kann. Als UTF-8 speichern?"))
               : GetLangStr(20580, QStringLiteral("Zeile %d enthält ein ungültiges Zeichen (ein einzelnes "
                                                  "UTF-16-Surrogat), das keine Kodierung speichern kann. Durch "
                                                  "U+FFFD ersetzen und speichern?"));
    // LINE fills the %d of whichever question was chosen.
    return FormatLangStr(question, {QString::number(line)});
}

} // namespace

bool ReadEditorFile(TFormatEdit &editor, const QString &path, QString &error)
{
    // Kept so that a failed read leaves the editor's format type as it was.
    const TFormatType previous = editor.FormatType();
    editor.SetFormatType(FormatTypeOf(path));
    if (ReadLines(editor, path, error))
        return true;
    editor.SetFormatType(previous);
    return false;
}

bool WriteEditorFile(TFormatEdit &editor, const QString &path, const TWritePrompts &prompts)
{
    TEditList &lines = editor.Lines();
    if (lines.SaveToFile(path))
        return true;
    // An error line of 0 or less means the failure was not about a character, so there is nothing
    // to ask and the error is shown.
    if (lines.ErrorLine() <= 0) {
        prompts.ShowError(FileErrorText(lines.Error()));
        return false;
    }
    // UTF-8 stores every character but a lone surrogate; a file already in
    // UTF-8 (UTF-16 stores everything) failed on one of those.
    const bool toUtf8 = lines.Format().Encoding != TTextEncoding::Utf8;
    // Any answer but Yes returns with the file unwritten and the text and encoding unchanged.
    if (prompts.AskYesNo(EncodingQuestion(toUtf8, lines.ErrorLine())) != QMessageBox::Yes)
        return false;
    if (toUtf8) {
        TTextFileFormat format = lines.Format();
        format.Encoding = TTextEncoding::Utf8;
        lines.SetFormat(format);
    }
    // Runs on both paths: a lone surrogate fails in UTF-8 as well, so after the switch to UTF-8
    // this may still find some, or none.
    const std::vector<TRangeReplacement> replaced = LoneSurrogates(lines);
    // The replacement is made on the editor's document before the second save, so the saved text
    // and the shown text agree.
    if (!replaced.empty())
        editor.Document().ReplaceRanges(replaced);
    if (!lines.SaveToFile(path)) {
        prompts.ShowError(FileErrorText(lines.Error()));
        return false;
    }
    if (!replaced.empty()) {
        prompts.ShowInfo(FormatLangStr(
            GetLangStr(20581, QStringLiteral("%d ungültige Zeichen wurden beim Speichern durch U+FFFD ersetzt, das "
                                             "erste in Zeile %d.")),
            {QString::number(replaced.size()), QString::number(replaced.front().A.Y + 1)}));
    }
    return true;
}
