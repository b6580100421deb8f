/*
 * Chooses a folder through Chooser, by default the platform's folder dialog.
 */
#include "FolderDialog.h"

#include "LangStr.h"

#include <QDir>
#include <QFileDialog>

TFolderDialog::TFolderDialog(QWidget *Owner) : FOwner(Owner)
{
    Chooser = [](QWidget *parent, const QString &caption, const QString &folder) {
        return QFileDialog::getExistingDirectory(parent, caption, folder);
    };
}

bool TFolderDialog::Execute(const QString &ACaption, const QString &ATitle, const QString &AFolder)
{
    QString caption = ACaption.isEmpty() ? ATitle : ACaption;
    if (caption.isEmpty())
        caption = GetLangStr(10302, QStringLiteral("Wählen Sie einen Ordner"));
    // A cancelled chooser answers empty, which stays empty here, so Execute returns false.
    FFolder = QDir::fromNativeSeparators(Chooser(FOwner, caption, AFolder));
    return !FFolder.isEmpty();
}
