#pragma once
// View windows built as the main window builds them, with their questions
// and file dialogs answered by the test: each answer comes from a queue and
// each question is logged, so a test sees what the user would be asked.

#include "FormManager.h"
#include "FormatEdit.h"
#include "JxFind.h"
#include "JxMain.h"
#include "JxVariables.h"
#include "ViewHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

class TViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        TFormManager::SetRegistryKey(ApplicationRegistryKey);
        Form = std::make_unique<TMainForm>();
    }

    void TearDown() override { Form.reset(); }

    void Script(TViewDialogs &Dialogs)
    {
        Dialogs.AskYesNo = [this](const QString &Text) {
            Asked << Text;
            if (Answers.empty())
                return QMessageBox::No;
            const QMessageBox::StandardButton answer = Answers.front();
            Answers.pop_front();
            return answer;
        };
        Dialogs.ShowError = [this](const QString &Text) { Errors << Text; };
        Dialogs.ShowInfo = [this](const QString &Text) { Infos << Text; };
        Dialogs.OpenFile = [this](const QString &) {
            ++OpenDialogs;
            return OpenAnswer;
        };
        Dialogs.SaveAs = [this](const QString &Start) {
            SaveAsStarts << Start;
            return SaveAnswer;
        };
        Dialogs.Exec = [this](QDialog &Dialog) { return Exec(Dialog); };
    }

    // Lets the next find dialog search for TEXT with the options STEP sets.
    void AnswerFind(const QString &Text, const std::function<void(TFindForm &)> &Step = {})
    {
        Exec = [Text, Step](QDialog &Dialog) {
            auto &form = dynamic_cast<TFindForm &>(Dialog);
            form.show();
            form.ComboBox1->setEditText(Text);
            if (Step)
                Step(form);
            form.Button1->click();
            return form.result();
        };
    }

    QString Path(const QString &Name) const { return Dir.filePath(Name); }

    QString Write(const QString &Name, const QByteArray &Bytes) const
    {
        QFile file(Path(Name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << Name.toStdString();
        file.write(Bytes);
        return file.fileName();
    }

    static QByteArray Read(const QString &FileName)
    {
        QFile file(FileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // COUNT lines "NAME 1" to "NAME COUNT".
    static QByteArray Lines(const char *Name, int Count)
    {
        QByteArray text;
        for (int i = 1; i <= Count; ++i)
            text += QByteArray(Name) + ' ' + QByteArray::number(i) + "\r\n";
        return text;
    }

    // Drops FILES on WINDOW with the pointer at AT (window coordinates).
    static void Drop(QWidget &Window, const QStringList &Files, QPoint At)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &file : Files)
            urls << QUrl::fromLocalFile(file);
        data.setUrls(urls);
        QDragEnterEvent enter(At, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Window, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(At, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Window, &drop);
    }

    // The centre of EDITOR in WINDOW's coordinates.
    static QPoint Over(QWidget &Window, const QWidget &Editor)
    {
        return Editor.mapTo(&Window, Editor.rect().center());
    }

    static void Wheel(TFormatEdit &Editor, int Delta)
    {
        const QPointF at(50, 50);
        QWheelEvent wheel(at, Editor.viewport()->mapToGlobal(at), QPoint(), QPoint(0, Delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Editor.viewport(), &wheel);
    }

    static void Key(TFormatEdit &Editor, int K, Qt::KeyboardModifiers Mods = Qt::NoModifier,
                    const QString &Text = {})
    {
        QKeyEvent press(QEvent::KeyPress, K, Mods, Text);
        QApplication::sendEvent(&Editor, &press);
    }

    QTemporaryDir Dir;
    std::unique_ptr<TMainForm> Form;
    std::deque<QMessageBox::StandardButton> Answers;
    QStringList Asked;
    QStringList Errors;
    QStringList Infos;
    QString OpenAnswer;
    int OpenDialogs = 0;
    QString SaveAnswer;
    QStringList SaveAsStarts;
    std::function<int(QDialog &)> Exec = [](QDialog &) { return int(QDialog::Rejected); };
};
