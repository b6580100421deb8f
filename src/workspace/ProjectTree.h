#pragma once
// TProjectTree: the project panel's tree and the commands that fill it. It
// keeps the open project's file name; the main window connects its signals
// to the pages (closing them, opening a node's file, activating a page) and
// to the recent-files list.

#include <QPoint>
#include <QTreeWidget>

class TEditFrame;

class TProjectTree : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int ItemHeight = 21;
    static constexpr int ChildIndent = 21;
    // How far the mouse moves with the button held before a file drag starts.
    static constexpr int DragDistance = 4;

    explicit TProjectTree(QWidget *parent = nullptr);

    // The open project's file, empty when none is open.
    QString ProjectFileName() const { return FProjectFileName; }

    // Root and project captions in the current language: at first show and
    // after each language change.
    void UpdateTexts();

    // "Projekt öffnen...": asks for the project with the open-project dialog
    // when FILENAME is empty (a recent-files entry supplies it), then loads
    // it; a file that cannot be read is named in an error box and the open
    // project stays.
    void OpenProject(const QString &fileName);
    // Reads FILENAME and, when that worked, closes everything (asking the
    // pages through CloseAllPagesRequested) and shows the new project. On a
    // read error returns false with ERROR set and changes nothing.
    bool LoadProject(const QString &fileName, QString &error);
    // Removes the project from the tree ("Alles schließen").
    void CloseProject();

    // OpenFileAction: asks for the selected node's file to be opened in a
    // new page, unless nothing below the root is selected or the node
    // already has its page (activated by the selection). A file that is not
    // there greys its node and is reported through NodeFileNotFound.
    void OpenSelectedNode();
    // A double-click or Enter on the selected node: the project node unfolds
    // when it is folded, then the node's file opens.
    void ActivateSelectedNode();

    // Links a page opened by name to the node of FILENAME, if there is one:
    // the node is selected and shown and keeps FRAME. Returns the node.
    QTreeWidgetItem *LinkPage(const QString &fileName, TEditFrame *frame);
    // Forgets FRAME (a page that closes) in every node.
    void UnlinkPage(const TEditFrame *frame);

    // Whether the mouse cursor is over NODE's caption text right now.
    bool IsCursorOverCaption(QTreeWidgetItem *node) const;

signals:
    // Every page is to be asked to close; those whose question is
    // cancelled stay open, unlinked. Emitted before a new project shows.
    void CloseAllPagesRequested();
    // A project was opened: it belongs in the recent files, then UpdateAll.
    void ProjectOpened(const QString &fileName);
    // The project was closed: UpdateAll.
    void ProjectClosed();
    // NODE's existing FILENAME is to be read into a new page, which the
    // receiver stores in NodeData(NODE)->EditFrame (and marks IsProject).
    void NodeFileOpenRequested(QTreeWidgetItem *node, const QString &fileName);
    // The selected node's FILENAME was to be opened but is not there.
    void NodeFileNotFound(const QString &fileName);
    // NODE was selected and has a page, NodeData(NODE)->EditFrame, which
    // is to become the active page.
    void NodePageActivated(QTreeWidgetItem *node);

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void CurrentNodeChange(QTreeWidgetItem *current);
    void ShowNodeMenu(QTreeWidgetItem *node, const QPoint &globalPos);
    bool CopySelectedPath();
    // Levels 1 and 2 fold only while the cursor is not over the caption.
    bool MayToggle(QTreeWidgetItem *node) const;

    QString FProjectFileName;
    QTreeWidgetItem *FDragTreeNode = nullptr;
    QPoint FDragStartPos;
};
