/*
 * Drives the symbol index. SetSources starts a background build whose progress a 100 ms timer
 * reports until it finishes; PageEdited collects page paths in FPending, and the single-shot
 * rescan timer sends their text to the index once edits pause. Resolve answers declaration lookups
 * against the same index.
 */
#include "SymbolNavigator.h"

#include "FormatEdit.h"
#include "LangStr.h"

#include <QThread>

#include <algorithm>

namespace {

bool SameSources(const TIndexSources &a, const TIndexSources &b)
{
    const auto sameFolder = [](const TIndexFolder &x, const TIndexFolder &y) {
        return x.Path == y.Path && x.WithSubfolders == y.WithSubfolders;
    };
    // Folder order counts: the same folders in another order are new sources and start a new
    // build.
    return a.Files == b.Files && std::equal(a.Folders.begin(), a.Folders.end(), b.Folders.begin(), b.Folders.end(), sameFolder);
}

} // namespace

TSymbolNavigator::TSymbolNavigator(QObject *parent) : QObject(parent), FIndex(SharedPathFinder())
{
    FPollTimer.setInterval(100);
    connect(&FPollTimer, &QTimer::timeout, this, &TSymbolNavigator::Poll);
    FRescanTimer.setSingleShot(true);
    FRescanTimer.setInterval(RescanDelayMs);
    connect(&FRescanTimer, &QTimer::timeout, this, &TSymbolNavigator::ScanPendingPages);
}

TSymbolNavigator::~TSymbolNavigator() = default;

void TSymbolNavigator::SetSources(const TIndexSources &sources)
{
    // The same sources again leave a running or finished build alone.
    if (FHasSources && SameSources(sources, FSources))
        return;
    FSources = sources;
    FHasSources = true;
    FBuild.reset();
    // One core stays free for the window.
    const int threads = std::max(1, QThread::idealThreadCount() - 1);
    FBuild = std::make_unique<TIndexBuild>(FIndex, sources, threads);
    FPollTimer.start();
    // Polled at once so progress shows without waiting for the first tick.
    Poll();
}

void TSymbolNavigator::WaitForBuild()
{
    if (FBuild)
        FBuild->Wait();
    // Polling after the wait stops the timer and clears the progress text.
    Poll();
}

void TSymbolNavigator::Poll()
{
    if (!FBuild || FBuild->Finished()) {
        FPollTimer.stop();
        // An empty progress text means no build is running.
        emit Progress(QString());
        return;
    }
    emit Progress(FormatLangStr(GetLangStr(22806, QStringLiteral("Index: %s von %s Units")),
                                {QString::number(FBuild->Done()), QString::number(FBuild->Total())}));
}

void TSymbolNavigator::PageEdited(const QString &path, TFormatEdit *editor)
{
    if (path.isEmpty())
        return;
    // A page edited again replaces its entry, so it is scanned once with its latest editor;
    // restarting the timer delays the scan until edits pause for RescanDelayMs.
    FPending.insert(path, editor);
    FRescanTimer.start();
}

void TSymbolNavigator::PageClosed(const QString &path)
{
    FPending.remove(path);
    if (!path.isEmpty())
        FIndex.DropText(path);
}

void TSymbolNavigator::ScanPendingPages()
{
    // The map is taken before scanning, so pages edited during the scan land in a fresh one.
    const auto pending = std::exchange(FPending, {});
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if (it.value())
            FIndex.SetText(it.key(), it.value()->Text());
    }
}

TDeclAnswer TSymbolNavigator::Resolve(const QString &path, const TFormatEdit &editor, int line, int column)
{
    // The page's pending rescan is dropped because the resolver reads the editor's current text
    // directly.
    FPending.remove(path);
    TDeclResolver resolver(FIndex);
    return resolver.Resolve(path, editor.Text(), line, column);
}
