#pragma once
// TEditFrame: one page of the main window, holding one editor and what the
// workspace knows about the page's file.

#include <QString>
#include <QWidget>

class TFormContext;
class TFormatEdit;
class TFormManager;
struct TWorkspaceSettings;

class TEditFrame : public QWidget {
    Q_OBJECT
public:
    // A new frame: unnamed, unchanged, not part of the project, with the
    // editor options of SETTINGS, which must outlive it.
    TEditFrame(const TWorkspaceSettings &settings, TFormContext &context, QWidget *parent = nullptr);

    TFormatEdit *Editor = nullptr;
    TFormManager *FormManager = nullptr;
    // Full path of the file; empty for a page that was never saved.
    QString FileName;
    // The file belongs to the open project.
    bool IsProject = false;

    // Gives the editor the font of the settings.
    void ApplyFontSettings();

    // Reads PATH into the editor (a binary form converted to text) and sets
    // the format type from its extension. On failure returns false with
    // ERROR set; the editor is then empty.
    bool ReadFile(const QString &path, QString &error);

    // The text differs from the one last read or saved, following the undo
    // history, as the editor's document tells it.
    bool HasChanged() const;
    // Declares the current text the one on disk.
    void SetUnchanged();

    // The file name part of FileName, or the text for an unnamed page.
    QString DisplayName() const;

private:
    const TWorkspaceSettings &FSettings;
};

// The file name part of FILENAME, or the text for an unnamed file.
QString DisplayNameOf(const QString &fileName);
