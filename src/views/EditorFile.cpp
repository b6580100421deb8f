#include "EditorFile.h"

#include "FileErrorText.h"
#include "FileKinds.h"
#include "FormatEdit.h"
#include "LangStr.h"
#include "PageFile.h"

namespace {

QString EncodingQuestionText(const TEncodingQuestion &question)
{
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

bool ReadEditorFile(TFormatEdit &editor, const QString &path, const TReadEncoding &rule, QString &error)
{
    const TFormatType previous = editor.FormatType();
    editor.SetFormatType(FormatTypeOf(path));
    TFileError failure;
    if (ReadPageFile(editor.Lines(), path, rule, failure))
        return true;
    editor.SetFormatType(previous);
    error = FileErrorText(failure);
    return false;
}

QString ProtectInexactFile(TFormatEdit &editor, const QString &path)
{
    if (editor.Lines().InvalidByte() < 0)
        return {};
    editor.SetReadOnly(true);
    return FileErrorText(editor.Lines().InvalidByteError(path)) + QStringLiteral("\n\n")
         + GetLangStr(20607, QStringLiteral("Die Seite ist schreibgeschützt."));
}

bool WriteEditorFileAs(TFormatEdit &editor, const QString &path, const TTextFileFormat &format,
                       const std::function<void(const QString &text)> &showError)
{
    if (editor.Lines().SaveToFile(path, format))
        return true;
    showError(FileErrorText(editor.Lines().Error()));
    return false;
}

bool WriteEditorFile(TFormatEdit &editor, const QString &path, const TWritePrompts &prompts)
{
    const TPageWrite write = WritePageFile(editor.Document(), path, [&prompts](const TEncodingQuestion &question) {
        return prompts.AskYesNo(EncodingQuestionText(question)) == QMessageBox::Yes;
    });
    if (write.Error.Kind != TFileError::None)
        prompts.ShowError(FileErrorText(write.Error));
    if (write.Replaced > 0) {
        prompts.ShowInfo(FormatLangStr(
            GetLangStr(20581, QStringLiteral("%d ungültige Zeichen wurden beim Speichern durch U+FFFD ersetzt, das "
                                             "erste in Zeile %d.")),
            {QString::number(write.Replaced), QString::number(write.FirstReplacedLine)}));
    }
    return write.Written;
}
