#pragma once
// What a view window gets from the program that opens it: the editor
// options and the styles of the style file, the search settings, and its
// questions and file dialogs. The views know nothing of the main window; it
// fills this in.

#include "FormatStyles.h"

#include <QFont>
#include <QMessageBox>
#include <QString>
#include <Qt>

#include <cstdint>
#include <functional>

class QDialog;
class QWidget;
class TFormContext;
class TFormatEdit;
struct TSearchSettings;

// The options a new editor takes.
struct TEditorSettings {
    bool ReadOnly = true;
    int32_t CharCount = 1024;
    QString FontName = QStringLiteral("Courier New");
    int32_t FontSize = 10;

    // The font named, fixed-pitch as a fallback; a size below 1 gives 10.
    QFont Font() const;
};

// A view's questions and dialogs; tests replace them.
struct TViewDialogs {
    // Yes or No (anything else counts as No).
    std::function<QMessageBox::StandardButton(const QString &Text)> AskYesNo;
    std::function<void(const QString &Text)> ShowError;
    // An information box with OK.
    std::function<void(const QString &Text)> ShowInfo;
    // The file chosen to open, empty on Cancel; the dialog starts in FOLDER.
    std::function<QString(const QString &Folder)> OpenFile;
    // The name to save under: as typed, or with the chosen filter's
    // extension when typed without one; empty on Cancel. START is the
    // current name; its extension presets the filter.
    std::function<QString(const QString &Start)> SaveAs;
    // Shows DIALOG modally and returns its result.
    std::function<int(QDialog &Dialog)> Exec;
};

struct TViewHost {
    // The context the view windows and their dialogs join: their texts
    // follow its language.
    TFormContext *Context = nullptr;
    TEditorSettings Editor;
    // What the style file gives, as the program read it.
    TPasTokenStyles TokenStyles;
    // The find text and options, shared with the main window's searches.
    TSearchSettings *Search = nullptr;
    // The questions and dialogs of a view, owned by the view window OWNER.
    std::function<TViewDialogs(QWidget *Owner)> Dialogs;
    // The pages' key handling (the routine jump), after the editor's own.
    std::function<void(TFormatEdit &Editor, int Key, Qt::KeyboardModifiers Shift)> KeyDown;
};
