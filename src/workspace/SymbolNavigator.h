#pragma once
// TSymbolNavigator: the main window's symbol index. It builds the index of
// what the window shows (a project, or the active page's folder, with the
// library folders) in the background, reports the build's progress, keeps
// open pages indexed from their editors' text a moment after each edit,
// and answers go-to-declaration questions. Typing never waits for it: the
// build runs on threads of its own, and a page is re-scanned from a timer.

#include "DeclResolver.h"
#include "IndexBuild.h"
#include "ProjectIndexSources.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class TFormatEdit;

class TSymbolNavigator : public QObject {
    Q_OBJECT
public:
    // How long after the last edit a page is scanned again.
    static constexpr int RescanDelayMs = 300;

    explicit TSymbolNavigator(QObject *parent = nullptr);
    ~TSymbolNavigator() override;

    // Makes SOURCES the index's files and starts scanning them, unless they
    // are the ones given last. A build still running is cancelled first.
    void SetSources(const TIndexSources &sources);
    // Whether a build is running.
    bool Building() const { return FBuild && !FBuild->Finished(); }
    // Waits until the running build, if any, has finished (for tests).
    void WaitForBuild();

    // PATH (the page's file) is read from EDITOR's text from now on; its
    // text is scanned RescanDelayMs after this call, and again after each
    // later call.
    void PageEdited(const QString &path, TFormatEdit *editor);
    // PATH is read from the disk again (its page closed).
    void PageClosed(const QString &path);

    // The declarations of the name at LINE and COLUMN (0-based) of EDITOR's
    // text, the page of PATH.
    TDeclAnswer Resolve(const QString &path, const TFormatEdit &editor, int line, int column);

    TSymbolIndex &Index() { return FIndex; }

signals:
    // The build's state for the status bar: "done of total" while it runs,
    // an empty text once it has finished.
    void Progress(const QString &text);

private:
    void Poll();
    void ScanPendingPages();

    TSymbolIndex FIndex;
    std::unique_ptr<TIndexBuild> FBuild;
    TIndexSources FSources;
    bool FHasSources = false;
    QTimer FPollTimer;
    QTimer FRescanTimer;
    QHash<QString, QPointer<TFormatEdit>> FPending;
};
