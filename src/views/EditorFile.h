#pragma once
// Reading a file into an editor and writing an editor's text to a file, as
// the main window's pages and the view windows both do: the file rules of
// the Delphi library, with the editor's format type and the questions and
// messages in the language of the interface.

#include "TextFormat.h"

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

// Reads PATH into EDITOR by RULE: the format type first, from the
// extension, so that the line states computed while loading are its
// highlighter's; a binary form file arrives as its text form. On failure
// returns false with ERROR set and the lines and the format type unchanged.
bool ReadEditorFile(TFormatEdit &editor, const QString &path, const TReadEncoding &rule, QString &error);

// After a read of PATH: a file its encoding could not read exactly (a byte
// invalid in a multi-byte code page) is made read-only in EDITOR, since a
// save in that encoding would change its bytes. The message saying so,
// naming the first bad byte's offset; empty when the file read exactly.
QString ProtectInexactFile(TFormatEdit &editor, const QString &path);

// Writes EDITOR's lines to PATH in FORMAT's encoding and mark, which they
// keep from then on. A character the encoding cannot hold goes to ShowError
// by line and column, and nothing is written. True when the file was written.
bool WriteEditorFileAs(TFormatEdit &editor, const QString &path, const TTextFileFormat &format,
                       const std::function<void(const QString &text)> &showError);

// Writes EDITOR's lines to PATH in the encoding they were read in. When
// that encoding cannot hold a character, one question asks whether to
// write UTF-8 instead, or, where the text holds characters no encoding
// stores (lone UTF-16 surrogates), whether to replace them. After Yes such
// characters become U+FFFD in the editor as one undoable edit, the file is
// written and a message says what was replaced; any failure then, as any
// other, goes to ShowError. True when the file was written.
bool WriteEditorFile(TFormatEdit &editor, const QString &path, const TWritePrompts &prompts);
