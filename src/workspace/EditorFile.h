#pragma once
// Reading a file into an editor and writing an editor's text to a file, by
// the rules the pages and the view windows share.

#include <QMessageBox>
#include <QString>

#include <functional>

class TFormatEdit;

// Reads PATH into EDITOR: the format type first, from the extension, so that
// the line states computed while loading are its highlighter's; a binary
// form file arrives as its text form. On failure returns false with ERROR
// set and the lines and the format type unchanged.
bool ReadEditorFile(TFormatEdit &editor, const QString &path, QString &error);

// Writes EDITOR's lines to PATH in the encoding they were read in. When that
// encoding cannot hold a character, ASKYESNO asks whether to write UTF-8
// instead; any other failure goes to SHOWERROR. True when the file was written.
bool WriteEditorFile(TFormatEdit &editor, const QString &path,
                     const std::function<QMessageBox::StandardButton(const QString &text)> &askYesNo,
                     const std::function<void(const QString &text)> &showError);
