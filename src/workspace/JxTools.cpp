// The main window's commands that reach outside the editor: handing two
// files to the compare program, building the project through the console
// runner, and counting the project's lines.
#include "JxMain.h"

#include "AppPaths.h"
#include "CompileRun.h"
#include "FileErrorText.h"
#include "FormManager.h"
#include "JxEdit.h"
#include "JxFrame.h"
#include "WorkspaceSettings.h"
#include "LangStr.h"
#include "PathUtils.h"
#include "ProgramLookup.h"
#include "ProjectNodes.h"
#include "ProjectTree.h"
#include "SourceLines.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>

namespace {

// Looked up among the provided code files when compiling starts, not at start-up.
const QString RunnerName = QStringLiteral("ConsoleStay");
const QString ConfigTemplateName = QStringLiteral("default.cfg");

bool IsExistingFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString NotFoundText(const QString &what)
{
    // FormatLangStr fills %s with the missing program's name or path.
    return FormatLangStr(GetLangStr(21847, QStringLiteral("\"%s\" wurde nicht gefunden.")), {what});
}

QString CannotStartText(const QString &program, const QString &reason)
{
    return FormatLangStr(GetLangStr(21848, QStringLiteral("\"%s\" kann nicht gestartet werden: %s")), {program, reason});
}

// A file name inside a menu caption, where a single "&" would mark a key.
QString MenuText(const QString &text)
{
    // Doubling keeps a file name's ampersand visible. For example, "A&B.c" becomes "A&&B.c", which
    // the menu shows as "A&B.c".
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

void TMainForm::ConnectTools()
{
    // Ties the compare, compile and line-count actions to their handlers.
    ConnectHandlers({
        {"LeftCompareFileAction1", &TMainForm::LeftCompareFileActionExecute},
        {"RightCompareFileAction1", &TMainForm::RightCompareFileActionExecute},
        {"CompileAction1", &TMainForm::CompileActionExecute},
        {"CountLinesAction1", &TMainForm::CountLinesActionExecute},
    });
    connect(FTabMenu, &QMenu::aboutToShow, this, &TMainForm::TabMenuPopup);
    // FCompileRun exists only from here on. Until then CompileRunning answers false through its
    // null check.
    FCompileRun = new TCompileRun(this);
    connect(FCompileRun, &TCompileRun::Finished, this, &TMainForm::CompileFinished);
}

QString TMainForm::ProjectFileOnDisk() const
{
    // An empty result stands for "no project on disk", whether there is no project node or its
    // file is missing. The compile and line-count commands rely on that.
    const TNodeData *project = NodeData(ProjectNode(ProjectTree));
    return project && IsExistingFile(project->FileName) ? project->FileName : QString();
}

bool TMainForm::CompileRunning() const
{
    return FCompileRun && FCompileRun->IsRunning();
}

bool TMainForm::StartProgram(const QString &program, const QStringList &arguments, const QString &folder)
{
    // startDetached leaves the program running on its own. The QProcess object only serves to
    // carry its settings and, on failure, its errorString.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    if (process.startDetached())
        return true;
    // On failure the user sees the reason and the caller gets false.
    Dialogs.ShowError(CannotStartText(program, process.errorString()));
    return false;
}

// --- Compare ------------------------------------------------------------------

void TMainForm::TabMenuPopup()
{
    // Runs just before the tab menu opens, so the compare and dual-view entries reflect the
    // current page and the stored left files.
    const bool compareProgram = !FindProgram(Settings.CompareProgram).isEmpty();
    QAction *left = Action(QStringLiteral("LeftCompareFileAction1"));
    QAction *right = Action(QStringLiteral("RightCompareFileAction1"));
    // The right-hand entry names the remembered left file, for example "Dateivergleich mit a.c".
    // It is hidden below when that file is gone.
    right->setText(FormatLangStr(GetLangStr(21821, QStringLiteral("Dateivergleich mit %s")),
                                 {MenuText(QFileInfo(LeftCompareFileName).fileName())}));
    // Selecting a left file or opening a popup needs the current page to exist as a file on disk.
    const bool pageFile = CurrentFrame && IsExistingFile(CurrentFrame->FileName);
    left->setEnabled(compareProgram && pageFile);
    right->setVisible(compareProgram && IsExistingFile(LeftCompareFileName));

    Action(QStringLiteral("RightDualFileAction1"))
        ->setText(FormatLangStr(GetLangStr(21802, QStringLiteral("Dual-Anzeige mit %s")),
                                {MenuText(QFileInfo(LeftDualFileName).fileName())}));
    Action(QStringLiteral("LeftDualFileAction1"))->setEnabled(pageFile);
    Action(QStringLiteral("RightDualFileAction1"))->setVisible(IsExistingFile(LeftDualFileName));
    Action(QStringLiteral("PopupFileAction1"))->setEnabled(pageFile);
}

void TMainForm::LeftCompareFileActionExecute()
{
    // This only remembers the name; both files are checked when the right side is chosen.
    if (CurrentFrame)
        LeftCompareFileName = CurrentFrame->FileName;
}

void TMainForm::RightCompareFileActionExecute()
{
    // The right name is stored even when the comparison cannot run.
    RightCompareFileName = CurrentFrame ? CurrentFrame->FileName : QString();
    const QString program = FindProgram(Settings.CompareProgram);
    if (program.isEmpty() || !IsExistingFile(LeftCompareFileName) || !IsExistingFile(RightCompareFileName))
        return;
    // Absolute paths start with "/", so the program never takes one for an option.
    StartProgram(program,
                 {QFileInfo(LeftCompareFileName).absoluteFilePath(), QFileInfo(RightCompareFileName).absoluteFilePath()},
                 QString());
}

// --- Compile ------------------------------------------------------------------

void TMainForm::CompileActionExecute()
{
    // Steps run in order: a project on disk, no compile already running, compiler and runner
    // found, the optional config edit, then the start. Each failing step ends the command.
    const QString project = ProjectFileOnDisk();
    if (project.isEmpty() || CompileRunning())
        return;
    const QString compiler = FindProgram(Settings.CompilerProgram);
    const QString runner = AppPaths::FindProvidedFile(RunnerName, AppPaths::ProvidedKind::Code);
    if (compiler.isEmpty() || runner.isEmpty()) {
        // When both are missing, the compiler's setting is the one reported.
        Dialogs.ShowError(NotFoundText(compiler.isEmpty() ? Settings.CompilerProgram : RunnerName));
        return;
    }
    // Cancelling or failing the config edit stops the compile.
    if (Settings.CompilerConfig && !EditCompilerConfig(project))
        return;
    QString error;
    if (!FCompileRun->Start(runner, compiler, project, error)) {
        Dialogs.ShowError(CannotStartText(runner, error));
        return;
    }
    // Refreshes the commands so Compile is disabled while the run goes on.
    UpdateActions();
}

// Loads the project's .cfg from the provided default.cfg template, lets the user edit it, and
// saves it. Returns true only when all three succeed.
bool TMainForm::EditCompilerConfig(const QString &projectFile)
{
    TEditForm form(FormManager->Context(), this);
    QString error;
    if (!form.LoadConfig(ChangeExtension(projectFile, QStringLiteral(".cfg")),
                         AppPaths::FindProvidedFile(ConfigTemplateName), error)) {
        Dialogs.ShowError(error);
        return false;
    }
    if (!Dialogs.EditConfig(form))
        return false;
    if (!form.SaveConfig(error)) {
        Dialogs.ShowError(error);
        return false;
    }
    return true;
}

// Runs when the runner reports the end. The program is started from the project's folder only when
// the output is fresh. Otherwise the message depends on whether the run succeeded.
void TMainForm::CompileFinished(const QString &note)
{
    UpdateActions();
    const QFileInfo project(FCompileRun->ProjectFile());
    if (FCompileRun->OutputIsFresh()) {
        StartProgram(FCompileRun->OutputFile(), {}, project.absolutePath());
        return;
    }
    // The runner's own words (where its log is, the compiler's last lines)
    // follow below, as the tools wrote them.
    const QString said =
        FCompileRun->Succeeded()
            ? GetLangStr(20592, QStringLiteral("Das Kompilieren von \"%s\" hat kein Programm erzeugt."))
            : GetLangStr(20589, QStringLiteral("Das Kompilieren von \"%s\" ist fehlgeschlagen."));
    const QString message = FormatLangStr(said, {project.fileName()});
    // The runner's note follows after a blank line only when it has text.
    Dialogs.ShowInfo(note.isEmpty() ? message : message + QStringLiteral("\n\n") + note);
}

// --- Count lines --------------------------------------------------------------

void TMainForm::CountLinesActionExecute()
{
    // Like Compile, this needs the project file on disk. The searched files come from the project
    // tree.
    if (ProjectFileOnDisk().isEmpty())
        return;
    const TLineCount count = CountSourceLines(ProjectSearchFiles(ProjectTree));
    if (!count.Ok) {
        Dialogs.ShowError(FileErrorText(count.Error));
        return;
    }
    // Shows the total and the word, for example "1234 Zeilen".
    Dialogs.ShowInfo(QString::number(count.Total) + QLatin1Char(' ') + GetLangStr(21845, QStringLiteral("Zeilen")));
}
