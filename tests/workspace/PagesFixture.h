#pragma once
// A main window whose questions and file dialogs are answered by the test:
// each answer comes from a queue and each question is logged, so a test sees
// exactly what the user would have been asked.

#include "AppPaths.h"
#include "FormContext.h"
#include "FormatEdit.h"
#include "JxFrame.h"
#include "JxMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

class TPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // No recent files stored by an earlier window: a fresh program.
        QFile::remove(AppPaths::WritableDataFile(RecentFilesFileName));
        Form = std::make_unique<TMainForm>(Context);
        TMainDialogs &d = Form->Dialogs;
        d.AskYesNoCancel = [this](const QString &text) { return Answer(text); };
        d.AskYesNo = [this](const QString &text) { return Answer(text); };
        d.ShowError = [this](const QString &text) { Errors << text; };
        d.ShowInfo = [this](const QString &text) { Infos << text; };
        d.OpenFiles = [this](const QString &folder) {
            OpenFolders << folder;
            return OpenAnswer;
        };
        d.OpenProject = [this](const QString &folder) {
            OpenFolders << folder;
            return ProjectAnswer;
        };
        d.SaveAs = [this](const QString &start, int filter, TSaveAsAnswer &answer) {
            SaveAsAsked << QStringLiteral("%1|%2").arg(start).arg(filter);
            answer = SaveAsAnswer;
            return SaveAsOk;
        };
        d.NewItem = [this] { return NewKind; };
        d.Print = [](QPrinter &) { return false; };
    }

    void TearDown() override { Form.reset(); }

    // The next queued answer; an unexpected question counts as Cancel.
    QMessageBox::StandardButton Answer(const QString &text)
    {
        Asked << text;
        if (Answers.empty())
            return QMessageBox::Cancel;
        const QMessageBox::StandardButton answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    QString Path(const QString &name) const { return Dir.filePath(name); }

    QString Write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
        return file.fileName();
    }

    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Opens a new file NAME holding BYTES; the page it lands in.
    TEditFrame *Open(const QString &name, const QByteArray &bytes = "unit A;\r\n")
    {
        Form->OpenFileByName(Write(name, bytes));
        return Form->CurrentFrame;
    }

    // Types TEXT at the caret of the active page, as the editor's command does.
    void Type(const QString &text) const { Form->CurrentFrame->Editor->SetSelText(text); }

    // Types one character through a key event.
    void Key(QChar c) const
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(Form->CurrentFrame->Editor, &press);
    }

    QStringList Captions() const
    {
        QStringList names;
        for (int i = 0; i < Form->PageCount(); ++i)
            names << Form->Frame(i)->DisplayName();
        return names;
    }

    QTemporaryDir Dir;
    TFormContext Context;
    std::unique_ptr<TMainForm> Form;
    std::deque<QMessageBox::StandardButton> Answers;
    QStringList Asked;
    QStringList Errors;
    QStringList Infos;
    QStringList OpenAnswer;
    QString ProjectAnswer;
    QStringList OpenFolders;
    QStringList SaveAsAsked;
    TSaveAsAnswer SaveAsAnswer;
    bool SaveAsOk = true;
    int NewKind = -1;
};
