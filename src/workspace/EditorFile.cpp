#include "EditorFile.h"

#include "FileKinds.h"
#include "FormFile.h"
#include "FormatEdit.h"
#include "LangStr.h"

namespace {

bool ReadLines(TFormatEdit &editor, const QString &path, QString &error)
{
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
        error = editor.Lines().ErrorString();
        return false;
    }
    return true;
}

} // namespace

bool ReadEditorFile(TFormatEdit &editor, const QString &path, QString &error)
{
    const TFormatType previous = editor.FormatType();
    editor.SetFormatType(FormatTypeOf(path));
    if (ReadLines(editor, path, error))
        return true;
    editor.SetFormatType(previous);
    return false;
}

bool WriteEditorFile(TFormatEdit &editor, const QString &path,
                     const std::function<QMessageBox::StandardButton(const QString &text)> &askYesNo,
                     const std::function<void(const QString &text)> &showError)
{
    TEditList &lines = editor.Lines();
    if (lines.SaveToFile(path))
        return true;
    if (lines.ErrorLine() <= 0) {
        showError(lines.ErrorString());
        return false;
    }
    const QString question = GetLangStr(20540, QStringLiteral(
        "Zeile %d enthält Zeichen, die die Kodierung der Datei nicht speichern kann. Als UTF-8 speichern?"));
    if (askYesNo(FormatLangStr(question, {QString::number(lines.ErrorLine())})) != QMessageBox::Yes)
        return false;
    TTextFileFormat format = lines.Format();
    format.Encoding = TTextEncoding::Utf8;
    lines.SetFormat(format);
    return WriteEditorFile(editor, path, askYesNo, showError);
}
