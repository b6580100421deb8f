#pragma once
// TMessageList: the list in the messages panel. It holds the lines a build
// and the built program printed, one row each, in the order they came; a
// line that is a compiler's message shows the icon of its kind and opens
// its file on a double-click or Enter.

#include "ProjectBuild.h"

#include <QListWidget>

#include <vector>

class TMessageList : public QListWidget {
    Q_OBJECT
public:
    // Beyond this many rows the oldest tenth goes, so that a program that
    // prints without end never fills the memory.
    static constexpr int MaxRows = 100000;

    explicit TMessageList(QWidget *parent = nullptr);

    void Clear();
    // Appends LINES; a view scrolled to its end stays there.
    void AppendLines(const QList<TBuildLine> &lines);
    // Appends lines that are no compiler's: the program's own, such as the
    // summary, or what the built program printed.
    void AppendText(const QString &text);
    void AppendTexts(const QStringList &texts);
    int Count() const { return int(FLines.size()); }
    const TBuildLine &Line(int row) const { return FLines.at(size_t(row)); }
    // The row of the next (STEP 1) or previous (STEP -1) error or warning
    // from the current row, round past either end; -1 when there is none.
    int NextIssue(int step) const;

signals:
    // A double-click or Enter on a row that holds a message.
    void MessageOpened(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OpenRow(int row);
    QIcon KindIcon(TMessageKind kind) const;

    std::vector<TBuildLine> FLines;
};
