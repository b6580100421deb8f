#pragma once
// TWaitForm: the modal window that runs a find in files. It starts the
// search when shown, hands the result lines to the find list in file order
// as they come, and shows the counts in its caption, the file just searched
// and how many files had to be skipped. Closing it (or its cancel button)
// asks the search to stop; the window stays until the search has ended, and
// the lines found so far remain. The main window takes no input meanwhile.

#include "FindInFiles.h"

#include <QBasicTimer>
#include <QDialog>
#include <QFontMetrics>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TFormContext;

// What to search: the project's files, or a folder.
struct TWaitJob {
    TFindInFilesOptions Options;
    bool Project = false;
    QStringList Files; // the project search's files
    QString Directory;
    QString Filters;
    bool SubFolders = false;
};

class TWaitForm : public QDialog {
    Q_OBJECT
public:
    using TAppendLines = std::function<void(const QStringList &Lines)>;

    TWaitForm(const TWaitJob &Job, TAppendLines List, TFormContext &Context, QWidget *Parent = nullptr);
    ~TWaitForm() override;

    QLabel *Label1 = nullptr; // the file just searched, shortened to fit
    QLabel *Label2 = nullptr; // the skipped files
    QPushButton *Button1 = nullptr;

    int EntryCount() const { return FEntryCount; }
    // The files (and folders) that could not be read, each with the reason.
    const QStringList &SkippedFiles() const { return FSkipped; }
    bool FindDone() const { return FFindDone; }

    // Asks the search to stop, as closing the window does.
    void Cancel();

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void timerEvent(QTimerEvent *Event) override;
    void reject() override;

private:
    void Drain();
    void Show(const TFileOutcome &Outcome);

    TWaitJob FJob;
    TAppendLines FList;
    std::unique_ptr<TFindInFiles> FSearch;
    QBasicTimer FTimer;
    bool FFindDone = false;
    int FFileCount = 0;
    int FFindFileCount = 0;
    int FEntryCount = 0;
    QStringList FSkipped;
};

// PATH shortened to WIDTH pixels of METRICS: from the first "/" on, folder
// names become ".." one after another while the text is too wide; the
// file name is never shortened.
QString ShortenPath(const QString &Path, int Width, const QFontMetrics &Metrics);
