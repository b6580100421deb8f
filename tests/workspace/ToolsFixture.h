#pragma once
// The main window with its questions answered, for the commands that start
// other programs. Stand-in programs record what they were given; the runner
// has no display, so it writes the build's output to its log.

#include "AppPaths.h"
#include "JxEdit.h"
#include "PagesFixture.h"
#include "ProjectTree.h"
#include "ScopedEnv.h"
#include "TestFiles.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>

#include <functional>
#include <optional>

class TToolsTest : public TPagesTest {
protected:
    void SetUp() override
    {
        TPagesTest::SetUp();
        Form->Dialogs.ShowInfo = [this](const QString &text) { Infos << text; };
        Form->Dialogs.EditConfig = [this](TEditForm &form) {
            ConfigShown << form.Label1->text() + QLatin1Char('|') + form.TextBox->toPlainText();
            if (ConfigText)
                form.TextBox->setPlainText(*ConfigText);
            return ConfigOk;
        };
    }

    // Processes events until DONE holds; false after MS milliseconds.
    static bool WaitUntil(const std::function<bool()> &done, int ms = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > ms)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    static bool WaitForFile(const QString &path, int ms = 20000)
    {
        return WaitUntil([&path] { return QFile::exists(path); }, ms);
    }

    // Loads PROJECTFILE into the tree as "Projekt öffnen..." does.
    void LoadProject(const QString &projectFile)
    {
        QString error;
        ASSERT_TRUE(Form->ProjectTree->LoadProject(projectFile, error)) << error.toStdString();
    }

    QStringList Infos;
    // "label|text" for each time the configuration dialog showed.
    QStringList ConfigShown;
    // The text the user leaves in the configuration dialog; none keeps it.
    std::optional<QString> ConfigText;
    bool ConfigOk = true;
    const TScopedEnv NoDisplay{"DISPLAY"};
};
