#pragma once
// View windows built as the main window builds them, with their questions
// and file dialogs answered by the test as the main window's are: each
// answer comes from a queue and each question is logged.

#include "DragFiles.h"
#include "FormManager.h"
#include "FormatEdit.h"
#include "JxFind.h"
#include "WorkspaceSettings.h"
#include "PagesFixture.h"
#include "ViewHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>

class TViewsTest : public TPagesTest {
protected:
    void SetUp() override
    {
        Context.SetRegistryKey(ApplicationRegistryKey);
        TPagesTest::SetUp();
    }

    void Script(TViewDialogs &Dialogs)
    {
        Dialogs.AskYesNo = [this](const QString &Text) { return Answer(Text); };
        Dialogs.ShowError = [this](const QString &Text) { Errors << Text; };
        Dialogs.ShowInfo = [this](const QString &Text) { Infos << Text; };
        Dialogs.OpenFile = [this](const QString &) {
            ++OpenDialogs;
            return OpenFileAnswer;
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

    // COUNT lines "NAME 1" to "NAME COUNT".
    static QByteArray Lines(const char *Name, int Count)
    {
        QByteArray text;
        for (int i = 1; i <= Count; ++i)
            text += QByteArray(Name) + ' ' + QByteArray::number(i) + "\r\n";
        return text;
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

    QString OpenFileAnswer;
    int OpenDialogs = 0;
    QString SaveAnswer;
    QStringList SaveAsStarts;
    std::function<int(QDialog &)> Exec = [](QDialog &) { return int(QDialog::Rejected); };
};
