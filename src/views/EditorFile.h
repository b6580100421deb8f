#pragma once
// Reading a file into an editor and writing an editor's text to a file, as
// the main window's pages and the view windows both do: the file rules of
// the Delphi library, with the editor's format type and the questions and
// messages in the language of the interface.

#include <QMessageBox>
#include <QString>

#include <functional>

class TFormatEdit;

// The questions and messages a write may need.
struct TWritePrompts {
    std::function<QMessageBox::StandardButton(const QString &text)> AskYesNo;
    std::function<void(const QString &text)> ShowError;
    std::function<void(const QString &text)> ShowInfo;
};

// Reads PATH into EDITOR: the format type first, from the extension, so that
// the line states computed while loading are its highlighter's; a binary
// form file arrives as its text form. On failure returns false with ERROR
// set and the lines and the format type unchanged.
bool ReadEditorFile(TFormatEdit &editor, const QString &path, QString &error);

// Writes EDITOR's lines to PATH in the encoding they were read in. When
// that encoding cannot hold a character, one question asks whether to
// write UTF-8 instead, or, where the text holds characters no encoding
// stores (lone UTF-16 surrogates), whether to replace them. After Yes such
// characters become U+FFFD in the editor as one undoable edit, the file is
// written and a message says what was replaced; any failure then, as any
// other, goes to ShowError. True when the file was written.
bool WriteEditorFile(TFormatEdit &editor, const QString &path, const TWritePrompts &prompts);
