// The main window's encoding commands: the tab menu's lists to reopen the
// active page's file in another encoding and to save it in another one.
#include "JxMain.h"

#include "EditorFile.h"
#include "EditorStatus.h"
#include "FormatEdit.h"
#include "JxFrame.h"
#include "LangStr.h"
#include "TextEncoding.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include <vector>

namespace {

// An encoding, together with whether a byte order mark is written.
struct TSaveChoice {
    TTextEncoding Encoding;
    bool Mark;
};

// The encodings a file is reopened in: Unicode first, then the code pages.
std::vector<TTextEncoding> ReopenChoices()
{
    // The three Unicode encodings come first, then the code pages in the order CodePages gives
    // them.
    std::vector<TTextEncoding> choices = {TTextEncoding::Utf8, TTextEncoding::Utf16LE, TTextEncoding::Utf16BE};
    for (const TTextEncoding page : TextEncoding::CodePages())
        choices.push_back(page);
    return choices;
}

// The encodings a file is saved in: UTF-16 always with its mark, so that it
// reads back as UTF-16.
std::vector<TSaveChoice> SaveChoices()
{
    // UTF-8 is offered both with and without a mark; UTF-16 is offered only as little-endian with
    // a mark.
    std::vector<TSaveChoice> choices = {
        {TTextEncoding::Utf8, false}, {TTextEncoding::Utf8, true}, {TTextEncoding::Utf16LE, true}};
    for (const TTextEncoding page : TextEncoding::CodePages())
        choices.push_back({page, false});
    return choices;
}

} // namespace

void TMainForm::FillEncodingMenus()
{
    FEncodingMenu->setTitle(GetLangStr(20600, QStringLiteral("Kodierung")));
    FReopenMenu->setTitle(GetLangStr(20601, QStringLiteral("Erneut öffnen als")));
    FSaveInMenu->setTitle(GetLangStr(20602, QStringLiteral("Speichern in")));
    // The menus are rebuilt on each call, so clearing keeps old actions from piling up.
    FReopenMenu->clear();
    FSaveInMenu->clear();
    const TEditFrame *page = CurrentFrame;
    // The encoding menu needs a named page; reopening also needs the file to exist on disk.
    FEncodingMenu->setEnabled(page && !page->FileName.isEmpty());
    FReopenMenu->setEnabled(page && QFileInfo(page->FileName).isFile());
    // With no page the menus stay empty, after their titles and enabled states are set.
    if (!page)
        return;
    const TTextFileFormat &format = page->Editor->Lines().Format();
    for (const TTextEncoding encoding : ReopenChoices()) {
        QAction *action = FReopenMenu->addAction(EncodingText(encoding, false));
        action->setCheckable(true);
        // The page's current encoding gets the check mark.
        action->setChecked(encoding == format.Encoding);
        // The encoding is captured by value, so each action keeps its own choice.
        connect(action, &QAction::triggered, this, [this, encoding] { ReopenPageIn(encoding); });
    }
    for (const TSaveChoice &choice : SaveChoices()) {
        QAction *action = FSaveInMenu->addAction(EncodingText(choice.Encoding, choice.Mark));
        action->setCheckable(true);
        // An entry is checked only when both the encoding and the mark match, so UTF-8 with a mark
        // checks only the second entry.
        action->setChecked(choice.Encoding == format.Encoding && choice.Mark == format.ByteOrderMark);
        connect(action, &QAction::triggered, this, [this, choice] { SavePageIn(choice.Encoding, choice.Mark); });
    }
}

bool TMainForm::ReopenPageIn(TTextEncoding encoding)
{
    TEditFrame *frame = CurrentFrame;
    if (!frame || !QFileInfo(frame->FileName).isFile())
        return false;
    // Reopening drops unsaved changes, so the user is asked first; any answer but Yes cancels.
    if (frame->HasChanged()) {
        const QString question =
            FormatLangStr(GetLangStr(20604, QStringLiteral("\"%s\" wurde geändert. Die Änderungen gehen beim erneuten "
                                                           "Öffnen verloren. Trotzdem als %s öffnen?")),
                          {frame->FileName, EncodingText(encoding, false)});
        if (Dialogs.AskYesNo(question) != QMessageBox::Yes)
            return false;
    }
    QString error, notice;
    if (!frame->ReadFile(frame->FileName, error, notice, encoding)) {
        Dialogs.ShowError(error);
        return false;
    }
    UpdateAll();
    // The notice from reading is shown after the window is updated.
    if (!notice.isEmpty())
        Dialogs.ShowInfo(notice);
    return true;
}

bool TMainForm::SavePageIn(TTextEncoding encoding, bool mark)
{
    TEditFrame *frame = CurrentFrame;
    if (!frame || frame->FileName.isEmpty())
        return false;
    // Only the encoding and the mark are replaced; the rest of the page's format, such as its line
    // breaks, stays as it was.
    TTextFileFormat format = frame->Editor->Lines().Format();
    format.Encoding = encoding;
    format.ByteOrderMark = mark;
    // WriteEditorFileAs reports a failure itself through Dialogs.ShowError.
    if (!WriteEditorFileAs(*frame->Editor, frame->FileName, format, Dialogs.ShowError))
        return false;
    // PageWritten runs only after a successful write.
    PageWritten(frame);
    UpdateAll();
    return true;
}
