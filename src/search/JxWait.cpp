/*
 * Runs one find in files inside a modal dialog and reports on it as it goes. showEvent starts the
 * search once and a 40 ms timer then drives Drain. Each tick takes one batch of file outcomes,
 * hands that batch's result lines to the list callback in a single call, updates the counts, the
 * caption, the current file label and the skipped count, and accepts the dialog once the batch
 * reports that the search has finished. Closing, Escape and the cancel button go through Cancel,
 * which asks the search to stop. The dialog itself stays open until FFindDone is set.
 */
#include "JxWait.h"

#include "FormManager.h"
#include "FormTable.h"
#include "LangStr.h"
#include "PathUtils.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

// Often enough to look live, seldom enough to cost nothing.
constexpr int DrainInterval = 40;

} // namespace

// ShortenPath works from the first "/" onward. For "C:/dir/sub/f.txt", if the text is too wide,
// one step gives "C:/../sub/f.txt" and the next gives "C:/../../f.txt". The loop stops when the
// text fits or when only the file name is left after the last "/".
QString ShortenPath(const QString &Path, int Width, const QFontMetrics &Metrics)
{
    QString text = RemoveBackslash(Path);
    qsizetype off = text.indexOf(u'/');
    if (off < 0)
        return text;
    for (;;) {
        const qsizetype next = text.indexOf(u'/', off + 1);
        if (Metrics.horizontalAdvance(text) <= Width || next < 0)
            return text;
        text = text.left(off + 1) + QStringLiteral("..") + text.mid(next);
        // The "/" that follows the inserted ".." is now 3 places after off, so the next step
        // starts there.
        off += 3;
    }
}

TWaitForm::TWaitForm(const TWaitJob &Job, TAppendLines List, TFormContext &Context, QWidget *Parent)
    : QDialog(Parent), FJob(Job), FList(std::move(List))
{
    setObjectName(QStringLiteral("WaitForm"));
    setWindowTitle(QString());
    setModal(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The fixed width is the width that Drain passes to ShortenPath, so the path label's size does
    // not change as the paths change.
    Label1->setFixedWidth(471);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Button1 = new QPushButton(QStringLiteral("&Abbruch"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &TWaitForm::Cancel);
    auto *row = new QHBoxLayout;
    row->addWidget(Label2, 1);
    row->addWidget(Button1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(Label1);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The form manager is not kept here; it is only used to apply the button's text from the text
    // table.
    auto *manager = new TFormManager(this, Context);
    manager->SetStrings(TextEntries({{"Button1", 1002}}));
    manager->Loaded();
}

TWaitForm::~TWaitForm() = default;

void TWaitForm::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // A second show of the same dialog does not start another search.
    if (FSearch)
        return;
    FFindDone = false;
    FSearch = std::make_unique<TFindInFiles>(FJob.Options);
    if (FJob.Project)
        FSearch->StartFiles(FJob.Files);
    else
        FSearch->StartFolder(FJob.Directory, FJob.Filters, FJob.SubFolders);
    FTimer.start(DrainInterval, this);
}

void TWaitForm::timerEvent(QTimerEvent *Event)
{
    if (Event->timerId() == FTimer.timerId())
        Drain();
    else
        QDialog::timerEvent(Event);
}

void TWaitForm::Drain()
{
    // Every outcome in the batch passes through Show before the caption is built, so the counts
    // already include this batch.
    TFindBatch batch = FSearch->Take(false);
    QStringList lines;
    for (const TFileOutcome &outcome : batch.Files) {
        lines += outcome.Lines;
        Show(outcome);
    }
    // One call per tick with all of the batch's lines, in file order; a tick that finds nothing
    // makes no call.
    if (!lines.isEmpty())
        FList(lines);
    if (!batch.Files.empty()) {
        setWindowTitle(FormatLangStr(GetLangStr(21417, QStringLiteral("Gefunden in %d Dateien von %d")) +
                                         QStringLiteral(" (") + GetLangStr(21416, QStringLiteral("%d Einträge")) +
                                         QLatin1Char(')'),
                                     {QString::number(FFindFileCount), QString::number(FFileCount),
                                      QString::number(FEntryCount)}));
        // Only the last file of the batch is shown.
        Label1->setText(ShortenPath(batch.Files.back().FileName, Label1->width(), Label1->fontMetrics()));
    }
    if (!FSkipped.isEmpty())
        Label2->setText(FormatLangStr(GetLangStr(21418, QStringLiteral("%d Dateien übersprungen")),
                                      {QString::number(FSkipped.size())}));
    if (batch.Finished) {
        FTimer.stop();
        FFindDone = true;
        // accept is the only way the dialog closes, and it happens only after the search reports
        // that it has finished.
        accept();
    }
}

void TWaitForm::Show(const TFileOutcome &Outcome)
{
    if (Outcome.Skipped) {
        // A skipped file counts in neither the file count nor the hit counts.
        FSkipped << Outcome.FileName + QStringLiteral(": ") + Outcome.Reason;
        return;
    }
    ++FFileCount;
    // For example, a file with three result lines adds 1 to the files searched, 1 to the files
    // with hits and 3 to the entries.
    FFindFileCount += Outcome.Lines.isEmpty() ? 0 : 1;
    FEntryCount += int(Outcome.Lines.size());
}

void TWaitForm::Cancel()
{
    if (FSearch)
        FSearch->Cancel();
}

void TWaitForm::closeEvent(QCloseEvent *Event)
{
    Cancel();
    // Until the search has finished the close is refused, so the window stays open while the
    // search winds down.
    if (!FFindDone)
        Event->ignore();
}

void TWaitForm::reject()
{
    // Escape, like closing, only asks the search to stop.
    if (FFindDone)
        QDialog::reject();
    else
        Cancel();
}
