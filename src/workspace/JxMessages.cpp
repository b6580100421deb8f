// The main window's messages panel: the list of a build's lines with its
// stop button, moving between the errors and warnings, and opening the
// place a message names.
#include "JxMain.h"

#include "FormatEdit.h"
#include "JxFrame.h"
#include "LineBits.h"
#include "MessageBoxes.h"
#include "MessageList.h"
#include "XDockPanel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>

#include <algorithm>

// The stop button's bar is inserted before the list, so it sits above it; MessageOpened goes to
// OpenMessage, the same path the next and previous actions take.
void TMainForm::CreateMessageList()
{
    auto *bar = new QWidget(MessagePanel);
    bar->setObjectName(QStringLiteral("MessageBar"));
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 2, 2, 2);
    FMessageStop = new QToolButton(bar);
    FMessageStop->setObjectName(QStringLiteral("MessageStopButton"));
    FMessageStop->setDefaultAction(Action(QStringLiteral("StopAction1")));
    FMessageStop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(FMessageStop);
    layout->addStretch(1);
    MessagePanel->InsertControl(bar);
    MessageList = new TMessageList(MessagePanel);
    MessageList->setObjectName(QStringLiteral("MessageList"));
    MessagePanel->InsertControl(MessageList);
    connect(MessageList, &TMessageList::MessageOpened, this, &TMainForm::OpenMessage);
}

void TMainForm::MessagesActionExecute()
{
    // UpdateActions runs after the toggle so the actions follow the panel's new state.
    MessagePanel->SetDockShowing(!MessagePanel->DockShowing());
    UpdateActions();
}

void TMainForm::NextMessageActionExecute()
{
    MoveToMessage(1);
}

void TMainForm::PreviousMessageActionExecute()
{
    MoveToMessage(-1);
}

void TMainForm::MoveToMessage(int step)
{
    // A negative row means no issue in that direction: nothing changes, and a hidden panel stays
    // hidden.
    const int row = MessageList->NextIssue(step);
    if (row < 0)
        return;
    MessagePanel->SetDockShowing(true);
    OpenMessage(row);
}

void TMainForm::OpenMessage(int row)
{
    // Rows out of range or without a Message are ignored.
    if (row < 0 || row >= MessageList->Count() || !MessageList->Line(row).Message)
        return;
    MessageList->setCurrentRow(row);
    const TBuildLine &line = MessageList->Line(row);
    // An empty Path means the message's file was not found; the error names the file as the
    // message gives it.
    if (line.Path.isEmpty()) {
        Dialogs.ShowError(FileNotFoundText(line.Message->File));
        return;
    }
    // The place is read before opening: a new page could take the list's rows.
    const int lineIndex = std::max(line.Message->Line, 1) - 1;
    const int column = std::max(line.Message->Column, 1) - 1;
    if (!OpenListedFile(line.Path) || !CurrentFrame)
        return;
    TFormatEdit &memo = *CurrentFrame->Editor;
    // The top line is read before the caret moves and is passed to ShowLineCentred with the target
    // line.
    const int top = memo.TopIndex();
    // A line past the end of the file falls back to its last line; the column is used as it
    // stands.
    const TPoint caret{column, std::min(lineIndex, memo.Lines().Count() - 1)};
    memo.SelectBlock(caret, caret);
    memo.SetSelPoint(caret);
    memo.ShowLineCentred(caret.Y, top);
    // One marked line at a time, in every page.
    for (int i = 0; i < PageCount(); ++i) {
        TFormatEdit &editor = *Frame(i)->Editor;
        for (int y = 0; y < editor.Lines().Count(); ++y) {
            if (editor.Marks(y, LineBit::MarkLineBit))
                editor.SetMarks(y, LineBit::MarkLineBit, false);
        }
    }
    // Set only after every page is cleared, so this line keeps its mark.
    memo.SetMarks(caret.Y, LineBit::MarkLineBit, true);
    memo.setFocus();
    UpdateAll();
}
