// Go to declaration from the main window: F12, Ctrl+click and the editor's
// context menu resolve the name at the caret through the window's symbol
// index, open the declaration's file in a page and select the name there;
// Alt+Left and Alt+Right walk the places the jumps started from.
#include "JxMain.h"

#include "FormatEdit.h"
#include "JxDeclChoice.h"
#include "JxFrame.h"
#include "LangStr.h"
#include "SourceText.h"
#include "SymbolNavigator.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>

namespace {

// Line LINE (0-based) of the file PATH as it is on disk; empty when it
// cannot be read.
QString LineOfFile(const QString &path, int line)
{
    TSourceText source;
    if (!ReadSourceFile(path, source))
        return {};
    // Decoded with the Utf8 flag ReadSourceFile set; section picks the LINE-th newline-separated
    // part, empty when the file is shorter, and CRLF's '\r' is dropped.
    const QString text = DecodeBytes(source.Bytes.constData(), source.Bytes.size(), source.Utf8);
    return text.section(QLatin1Char('\n'), line, line).remove(QLatin1Char('\r'));
}

} // namespace

void TMainForm::ConnectNavigation()
{
    Navigator = new TSymbolNavigator(this);
    FNavigateStatus = new QLabel(this);
    FNavigateStatus->setObjectName(QStringLiteral("NavigateStatus"));
    statusBar()->addPermanentWidget(FNavigateStatus);
    // The label shows each Progress text of the navigator, and later the not-found message.
    connect(Navigator, &TSymbolNavigator::Progress, FNavigateStatus, &QLabel::setText);
    ConnectHandlers({
        {"GotoDeclarationAction1", &TMainForm::GotoDeclarationActionExecute},
        {"NavigateBackAction1", &TMainForm::NavigateBackActionExecute},
        {"NavigateForwardAction1", &TMainForm::NavigateForwardActionExecute},
    });
}

QString TMainForm::NavigateStatusText() const
{
    return FNavigateStatus->text();
}

void TMainForm::RefreshIndexSources()
{
    // Without a project the index covers the active page's folder.
    const QString project = ProjectFileOnDisk();
    const QString page = CurrentFrame && !CurrentFrame->FileName.isEmpty()
                             ? QFileInfo(CurrentFrame->FileName).absolutePath()
                             : QString();
    // The index is only rebuilt when this key changes: no project, page /src/a.pas and library
    // /lib give "/src\n/lib".
    const QString key = (project.isEmpty() ? page : project) + QLatin1Char('\n') + Settings.LibraryFolders.join(QLatin1Char('\n'));
    // With no project, no named page and no library folders the previous sources and key stay.
    if (key == FIndexKey || (project.isEmpty() && page.isEmpty() && Settings.LibraryFolders.isEmpty()))
        return;
    FIndexKey = key;
    TIndexSources sources;
    TFileError error;
    // The sources are handed on whatever ERROR holds.
    if (!project.isEmpty())
        AddProjectSources(project, SharedPathFinder(), sources, error);
    else
        sources.Folders.push_back({page, false});
    AddLibraryFolders(Settings.LibraryFolders, sources);
    Navigator->SetSources(sources);
}

void TMainForm::PageTextEdited(TEditFrame *frame)
{
    Navigator->PageEdited(frame->FileName, frame->Editor);
}

void TMainForm::GotoDeclarationActionExecute()
{
    if (CurrentFrame)
        GotoDeclarationAt(CurrentFrame->Editor->SelPoint());
}

void TMainForm::GotoDeclarationAt(TPoint at)
{
    // Pages without a file name cannot be resolved; sources are refreshed first so the index
    // matches the current project or page.
    if (!CurrentFrame || CurrentFrame->FileName.isEmpty())
        return;
    RefreshIndexSources();
    const QString path = QDir::cleanPath(CurrentFrame->FileName);
    const TDeclAnswer answer = Navigator->Resolve(path, *CurrentFrame->Editor, at.Y, at.X);
    // An empty Name means no name at that place: nothing happens.
    if (answer.Name.isEmpty())
        return;
    if (answer.Targets.empty()) {
        FNavigateStatus->setText(FormatLangStr(GetLangStr(22803, QStringLiteral("Keine Deklaration für '%s' gefunden")),
                                               {answer.Name}));
        return;
    }
    int chosen = 0;
    // Each row shows the native path, the 1-based line and its text, taken from an open page when
    // there is one, so unsaved edits show, else from disk.
    if (answer.Targets.size() > 1) {
        std::vector<TDeclChoiceRow> rows;
        for (const TDeclTarget &target : answer.Targets) {
            const int page = PageIndexOfFile(target.Path);
            const QString text = page >= 0 ? Frame(page)->Editor->TextLine(target.Line) : LineOfFile(target.Path, target.Line);
            rows.push_back({QDir::toNativeSeparators(target.Path), target.Line + 1, text});
        }
        chosen = Dialogs.ChooseDeclaration(rows);
        // A result outside the rows ends without a jump.
        if (chosen < 0 || chosen >= int(rows.size()))
            return;
    }
    FNavigateStatus->clear();
    const TDeclTarget &target = answer.Targets[size_t(chosen)];
    // Recorded before GoToPlace moves the caret, so Back returns to where the jump started.
    JumpHistory.Jumped(CurrentPlace());
    GoToPlace({target.Path, target.Line, target.Column}, target.Length);
}

TJumpPlace TMainForm::CurrentPlace() const
{
    // No page gives an empty place, which GoToPlace ignores.
    if (!CurrentFrame)
        return {};
    const TPoint caret = CurrentFrame->Editor->SelPoint();
    return {CurrentFrame->FileName, caret.Y, caret.X};
}

void TMainForm::GoToPlace(const TJumpPlace &place, int length)
{
    if (place.Path.isEmpty())
        return;
    OpenFileByName(place.Path);
    // OpenFileByName may fail or leave another page current; only the page holding PATH is
    // touched.
    if (!CurrentFrame || PageIndexOfFrame(CurrentFrame) != PageIndexOfFile(place.Path))
        return;
    TFormatEdit &editor = *CurrentFrame->Editor;
    const int top = editor.TopIndex();
    const TPoint start{place.Column, place.Line};
    // With a length the name is selected from Column to Column+length; history steps pass 0 and
    // only place the caret.
    if (length > 0)
        editor.SelectBlock(start, TPoint{place.Column + length, place.Line});
    else
        editor.SetSelPoint(start);
    editor.ShowLineCentred(place.Line, top);
    editor.setFocus();
}

void TMainForm::NavigateBackActionExecute()
{
    TJumpPlace to;
    // A false result leaves the caret where it is; Forward works the same way.
    if (JumpHistory.Back(CurrentPlace(), to))
        GoToPlace(to, 0);
}

void TMainForm::NavigateForwardActionExecute()
{
    TJumpPlace to;
    if (JumpHistory.Forward(CurrentPlace(), to))
        GoToPlace(to, 0);
}
