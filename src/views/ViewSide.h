#pragma once
// TViewSide: one editor of a view window together with its file: the editor
// set up from the editor options, reading and writing by the program's
// rules, the commands of its context menu (open, save, read only, mark all,
// find) and whether its text was changed. The window around it shows the
// side's state and decides what else opening a file does.

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;
class TFormatEdit;
struct TViewDialogs;
struct TViewHost;

class TViewSide : public QObject {
    Q_OBJECT
public:
    // The editor is a child of PARENT; SUFFIX ends the names of the menu's
    // items ("Open1"). SYNCH, when given, is offered after "Save...".
    TViewSide(const TViewHost &Host, const TViewDialogs &Dialogs, const QString &Suffix, QWidget *Parent,
              QAction *Synch = nullptr);

    TFormatEdit *Editor = nullptr;
    QMenu *Menu = nullptr;
    QAction *Open = nullptr;
    QAction *Save = nullptr;
    QAction *Readonly = nullptr;
    QAction *Markall = nullptr;
    QAction *Find = nullptr;

    // Whether the editor lies under POS, given in WINDOW's coordinates.
    bool Holds(const QWidget &Window, QPoint Pos) const;
    // The file shown; empty until one was read.
    QString FileName() const { return FFileName; }
    // The text differs from the one last read or written (undo included).
    bool Changed() const;

    // Reads PATH when it names an existing file; a file that cannot be read
    // is named in an error box and the side stays as it was.
    bool Load(const QString &Path);
    // Asks QUESTION when the text was changed; true when it may be replaced.
    bool MayReplace(const QString &Question) const;
    // The open dialog, then Load; false when nothing was read.
    bool OpenWithDialog();
    // The save dialog, then SaveTo; false when nothing was written.
    bool SaveWithDialog();
    // Writes the text to PATH, which becomes the side's file.
    bool SaveTo(const QString &Path);
    // Writes the text to its own file, or asks for one when it has none.
    bool SaveFile();
    void ToggleReadOnly();
    // The find dialog, centred over the editor, then FindNext.
    void FindWithDialog(QWidget *Window);
    // The next hit of the find text by the find options, from the selection.
    void FindNext();

    // After the caret, the text, the mode or the file changed.
    std::function<void()> OnStateChange;

private:
    QAction *AddItem(const QString &Name, const char *Text);
    void StateChanged();

    const TViewHost &FHost;
    const TViewDialogs &FDialogs;
    QString FFileName;
};
