/*
 * Joins an editor to the page-file reader and writer. Reading sets the format type from the path
 * and puts the old one back when the read fails. Writing passes the encoding question to the
 * caller's AskYesNo and reports errors and replacements through ShowError and ShowInfo. Every text
 * comes from the language strings, with its numbers filled in by FormatLangStr.
 */
#include "EditorFile.h"

#include "FileErrorText.h"
#include "FileKinds.h"
#include "FormatEdit.h"
#include "LangStr.h"
#include "PageFile.h"

namespace {

QString EncodingQuestionText(const TEncodingQuestion &question)
{
    // ToUtf8 chooses between the encoding question and the lone-surrogate question; either way the
    // line number fills the single %d.
    const QString text =
        question.ToUtf8
            ? GetLangStr(20540, QStringLiteral("Zeile %d enthält Zeichen, die die Kodierung der Datei nicht "
                                               "speichern kann. Als UTF-8 speichern?"))
            : GetLangStr(20580, QStringLiteral("Zeile %d enthält ein ungültiges Zeichen (ein einzelnes "
                                               "UTF-16-Surrogat), das keine Kodierung speichern kann. Durch "
                                               "U+FFFD ersetzen und speichern?"));
    return FormatLangStr(text, {QString::number(question.Line)});
}

} // namespace

bool ReadEditorFile(TFormatEdit &editor, const QString &path, QString &error)
{
    const TFormatType previous = editor.FormatType();
    editor.SetFormatType(FormatTypeOf(path));
    TFileError failure;
    if (ReadPageFile(editor.Lines(), path, failure))
        return true;
    editor.SetFormatType(previous);
    error = FileErrorText(failure);
    return false;
}

bool WriteEditorFile(TFormatEdit &editor, const QString &path, const TWritePrompts &prompts)
{
    const TPageWrite write = WritePageFile(editor.Document(), path, [&prompts](const TEncodingQuestion &question) {
        return prompts.AskYesNo(EncodingQuestionText(question)) == QMessageBox::Yes;
    });
    // An error and the replacement message can both appear; the error is shown first.
    if (write.Error.Kind != TFileError::None)
        prompts.ShowError(FileErrorText(write.Error));
    // Replaced counts the characters turned into U+FFFD; the message gives that count and the line
    // of the first one.
    if (write.Replaced > 0) {
        prompts.ShowInfo(FormatLangStr(
            GetLangStr(20581, QStringLiteral("%d ungültige Zeichen wurden beim Speichern durch U+FFFD ersetzt, das "
                                             "erste in Zeile %d.")),
            {QString::number(write.Replaced), QString::number(write.FirstReplacedLine)}));
    }
    return write.Written;
}
