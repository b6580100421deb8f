// The main window's commands that reach outside the editor: handing two
// files to the compare program, building the project with its output in the
// messages panel and starting the program it made, and counting the
// project's lines.
#include "JxMain.h"

#include "AppPaths.h"
#include "FileErrorText.h"
#include "FormManager.h"
#include "JxEdit.h"
#include "JxFrame.h"
#include "LineProcess.h"
#include "MessageList.h"
#include "ProjectBuild.h"
#include "WorkspaceSettings.h"
#include "LangStr.h"
#include "PathUtils.h"
#include "ProgramLookup.h"
#include "ProjectNodes.h"
#include "ProjectTree.h"
#include "SourceLines.h"
#include "XDockPanel.h"

#include <QAction>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QProcess>

namespace {

const QString RunnerName = QStringLiteral("ConsoleStay");
const QString ConfigTemplateName = QStringLiteral("default.cfg");

bool IsExistingFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString NotFoundText(const QString &what)
{
    return FormatLangStr(GetLangStr(21847, QStringLiteral("\"%s\" wurde nicht gefunden.")), {what});
}

QString CannotStartText(const QString &program, const QString &reason)
{
    return FormatLangStr(GetLangStr(21848, QStringLiteral("\"%s\" kann nicht gestartet werden: %s")), {program, reason});
}

// A file name inside a menu caption, where a single "&" would mark a key.
QString MenuText(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

void TMainForm::ConnectTools()
{
    ConnectHandlers({
        {"LeftCompareFileAction1", &TMainForm::LeftCompareFileActionExecute},
        {"RightCompareFileAction1", &TMainForm::RightCompareFileActionExecute},
        {"CompileAction1", &TMainForm::CompileActionExecute},
        {"CountLinesAction1", &TMainForm::CountLinesActionExecute},
    });
    connect(FTabMenu, &QMenu::aboutToShow, this, &TMainForm::TabMenuPopup);
    ConnectHandlers({
        {"StopAction1", &TMainForm::StopActionExecute},
        {"NextMessageAction1", &TMainForm::NextMessageActionExecute},
        {"PreviousMessageAction1", &TMainForm::PreviousMessageActionExecute},
        {"MessagesAction1", &TMainForm::MessagesActionExecute},
    });
    FProjectBuild = new TProjectBuild(this);
    connect(FProjectBuild, &TProjectBuild::LinesRead, MessageList, &TMessageList::AppendLines);
    connect(FProjectBuild, &TProjectBuild::Finished, this, &TMainForm::CompileFinished);
    FProgramRun = new TLineProcess(this);
    connect(FProgramRun, &TLineProcess::LinesRead, MessageList, &TMessageList::AppendTexts);
    connect(FProgramRun, &TLineProcess::Finished, this, &TMainForm::ProgramFinished);
}

QString TMainForm::ProjectFileOnDisk() const
{
    const TNodeData *project = NodeData(ProjectNode(ProjectTree));
    return project && IsExistingFile(project->FileName) ? project->FileName : QString();
}

bool TMainForm::CompileRunning() const
{
    return (FProjectBuild && FProjectBuild->IsRunning()) || (FProgramRun && FProgramRun->IsRunning());
}

bool TMainForm::StartProgram(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    if (process.startDetached())
        return true;
    Dialogs.ShowError(CannotStartText(program, process.errorString()));
    return false;
}

// --- Compare ------------------------------------------------------------------

void TMainForm::TabMenuPopup()
{
    const bool compareProgram = !FindProgram(Settings.CompareProgram).isEmpty();
    QAction *left = Action(QStringLiteral("LeftCompareFileAction1"));
    QAction *right = Action(QStringLiteral("RightCompareFileAction1"));
    right->setText(FormatLangStr(GetLangStr(21821, QStringLiteral("Dateivergleich mit %s")),
                                 {MenuText(QFileInfo(LeftCompareFileName).fileName())}));
    const bool pageFile = CurrentFrame && IsExistingFile(CurrentFrame->FileName);
    left->setEnabled(compareProgram && pageFile);
    right->setVisible(compareProgram && IsExistingFile(LeftCompareFileName));

    Action(QStringLiteral("RightDualFileAction1"))
        ->setText(FormatLangStr(GetLangStr(21802, QStringLiteral("Dual-Anzeige mit %s")),
                                {MenuText(QFileInfo(LeftDualFileName).fileName())}));
    Action(QStringLiteral("LeftDualFileAction1"))->setEnabled(pageFile);
    Action(QStringLiteral("RightDualFileAction1"))->setVisible(IsExistingFile(LeftDualFileName));
    Action(QStringLiteral("PopupFileAction1"))->setEnabled(pageFile);
    FillEncodingMenus();
}

void TMainForm::LeftCompareFileActionExecute()
{
    if (CurrentFrame)
        LeftCompareFileName = CurrentFrame->FileName;
}

void TMainForm::RightCompareFileActionExecute()
{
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
    const QString project = ProjectFileOnDisk();
    if (project.isEmpty() || CompileRunning())
        return;
    const QString compiler = FindProgram(Settings.CompilerProgram);
    if (compiler.isEmpty()) {
        Dialogs.ShowError(NotFoundText(Settings.CompilerProgram));
        return;
    }
    if (Settings.CompilerConfig && !EditCompilerConfig(project))
        return;
    MessageList->Clear();
    MessagePanel->SetDockShowing(true);
    MessageList->AppendText(compiler + QLatin1Char(' ') + project);
    QString error;
    if (!FProjectBuild->Start(compiler, project, error)) {
        Dialogs.ShowError(CannotStartText(compiler, error));
        return;
    }
    UpdateActions();
}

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

void TMainForm::CompileFinished()
{
    const TLineProcess &process = FProjectBuild->Process();
    if (process.Succeeded() && !FProjectBuild->OutputIsFresh())
        MessageList->AppendText(
            FormatLangStr(GetLangStr(20592, QStringLiteral("Das Kompilieren von \"%s\" hat kein Programm erzeugt.")),
                          {QFileInfo(FProjectBuild->ProjectFile()).fileName()}));
    const TMessageCounts counts = FProjectBuild->Counts();
    MessageList->AppendText(FormatLangStr(
        GetLangStr(21864, QStringLiteral("Fehler: %d, Warnungen: %d, Hinweise: %d, Zeit: %s s, Exit-Status: %s")),
        {QString::number(counts.Errors), QString::number(counts.Warnings), QString::number(counts.Hints),
         SecondsText(process.Seconds()), EndText(process)}));
    if (FProjectBuild->OutputIsFresh())
        RunBuiltProgram();
    UpdateActions();
}

void TMainForm::RunBuiltProgram()
{
    const QString program = FProjectBuild->OutputFile();
    const QString folder = QFileInfo(program).absolutePath();
    if (Settings.RunInTerminal) {
        const QString runner = AppPaths::FindProvidedFile(RunnerName, AppPaths::ProvidedKind::Code);
        if (runner.isEmpty())
            Dialogs.ShowError(NotFoundText(RunnerName));
        else
            StartProgram(runner, {program}, folder);
        return;
    }
    MessageList->AppendText(program);
    QString error;
    if (!FProgramRun->Start(program, {}, folder, error))
        MessageList->AppendText(CannotStartText(program, error));
}

void TMainForm::ProgramFinished()
{
    MessageList->AppendText(
        FormatLangStr(GetLangStr(21867, QStringLiteral("\"%s\" beendet, Zeit: %s s, Exit-Status: %s")),
                      {QFileInfo(FProjectBuild->OutputFile()).fileName(), SecondsText(FProgramRun->Seconds()),
                       EndText(*FProgramRun)}));
    UpdateActions();
}

QString TMainForm::EndText(const TLineProcess &process) const
{
    return process.EndText(GetLangStr(21866, QStringLiteral("abgestürzt")),
                           GetLangStr(21865, QStringLiteral("abgebrochen")));
}

// One decimal, with the decimal sign of the language in use.
QString TMainForm::SecondsText(double seconds) const
{
    const QLocale locale = FormManager->Language() == laGerman ? QLocale(QLocale::German) : QLocale::c();
    return locale.toString(seconds, 'f', 1);
}

void TMainForm::StopActionExecute()
{
    FProjectBuild->Stop();
    FProgramRun->Stop();
}

// --- Count lines --------------------------------------------------------------

void TMainForm::CountLinesActionExecute()
{
    if (ProjectFileOnDisk().isEmpty())
        return;
    const TLineCount count = CountSourceLines(ProjectSearchFiles(ProjectTree));
    if (!count.Ok) {
        Dialogs.ShowError(FileErrorText(count.Error));
        return;
    }
    Dialogs.ShowInfo(QString::number(count.Total) + QLatin1Char(' ') + GetLangStr(21845, QStringLiteral("Zeilen")));
}
