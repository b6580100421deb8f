#pragma once
// TFolderDialog: the folder chooser of find in files, the platform's folder
// dialog starting at a given folder.

#include <QString>

#include <functional>

class QWidget;

class TFolderDialog {
public:
    // Asks for a folder: (parent, caption, start folder) -> the chosen
    // folder, empty when cancelled. Tests put their answer here.
    using TChooser = std::function<QString(QWidget *Parent, const QString &Caption, const QString &Folder)>;

    explicit TFolderDialog(QWidget *Owner);

    // Runs the chooser with ACAPTION (else ATITLE, else "Wählen Sie einen
    // Ordner") as its caption, starting at AFOLDER. True with Folder() set
    // when a folder was chosen; false with Folder() empty when not.
    bool Execute(const QString &ACaption, const QString &ATitle, const QString &AFolder);

    QString Folder() const { return FFolder; }

    TChooser Chooser;

private:
    QWidget *FOwner;
    QString FFolder;
};
