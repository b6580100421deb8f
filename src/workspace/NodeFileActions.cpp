/*
 * Builds the project tree's file menu, clipboard text and drag payload for one path. The menu's
 * actions capture copies of the name and folder, so they do not refer back to the node that asked.
 */
#include "NodeFileActions.h"

#include "LangStr.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDrag>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

// Only absolute paths name something here: a drive-letter path from a
// Windows project would otherwise be taken relative to the working folder.
bool IsExistingFile(const QFileInfo &info)
{
    return info.isAbsolute() && info.isFile();
}

bool HasExistingFolder(const QFileInfo &info)
{
    // Only the folder part is tested, so "show containing folder" stays available for a missing
    // file whose folder exists.
    return info.isAbsolute() && QFileInfo(info.path()).isDir();
}

} // namespace

QMenu *CreateNodeFileMenu(const QString &fileName, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const QFileInfo file(fileName);
    // Using MENU as the context object ends each connection when the menu is deleted.
    QAction *open = menu->addAction(GetLangStr(20230, QStringLiteral("Mit Standardprogramm öffnen")), menu,
                                    [fileName] { QDesktopServices::openUrl(QUrl::fromLocalFile(fileName)); });
    open->setEnabled(IsExistingFile(file));
    const QString folderPath = file.path();
    QAction *show = menu->addAction(GetLangStr(20231, QStringLiteral("Enthaltenden Ordner anzeigen")), menu,
                                    [folderPath] { QDesktopServices::openUrl(QUrl::fromLocalFile(folderPath)); });
    show->setEnabled(HasExistingFolder(file));
    // Copying needs no existing file, so this action is not disabled.
    menu->addAction(GetLangStr(20232, QStringLiteral("Pfad kopieren")), menu, [fileName] { CopyFilePath(fileName); });
    return menu;
}

void CopyFilePath(const QString &fileName)
{
    QGuiApplication::clipboard()->setText(fileName);
}

QMimeData *FileDragData(const QString &fileName)
{
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(fileName)});
    return data;
}

void StartFileDrag(QWidget *source, const QString &fileName)
{
    auto *drag = new QDrag(source);
    // The drag takes ownership of the data.
    drag->setMimeData(FileDragData(fileName));
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}
