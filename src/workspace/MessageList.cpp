/*
 * Shows build output rows, while FLines keeps the TBuildLine behind each row, so that widget row i
 * and FLines[i] describe the same line. Each method here that adds or removes rows changes both by
 * the same amount. Double-click and Enter both go through OpenRow, which emits MessageOpened only
 * for rows that hold a compiler message.
 */
#include "MessageList.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

TMessageList::TMessageList(QWidget *parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { OpenRow(row(item)); });
}

void TMessageList::Clear()
{
    clear();
    FLines.clear();
}

QIcon TMessageList::KindIcon(TMessageKind kind) const
{
    switch (kind) {
    case TMessageKind::Fatal:
    case TMessageKind::Error: return style()->standardIcon(QStyle::SP_MessageBoxCritical);
    case TMessageKind::Warning: return style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case TMessageKind::Note:
    case TMessageKind::Hint: return style()->standardIcon(QStyle::SP_MessageBoxInformation);
    }
    return {};
}

void TMessageList::AppendLines(const QList<TBuildLine> &lines)
{
    // Read before appending, since new rows raise the scroll bar's maximum. A view at its end
    // before the call keeps following new output.
    const bool atEnd = verticalScrollBar()->value() == verticalScrollBar()->maximum();
    for (const TBuildLine &line : lines) {
        auto *item = new QListWidgetItem(line.Text, this);
        if (line.Message)
            item->setIcon(KindIcon(line.Message->Kind));
        FLines.push_back(line);
    }
    // Trimming runs once per call. Example: with 100,005 rows, 10,000 go from the top and 90,005
    // stay.
    if (Count() > MaxRows) {
        const int drop = MaxRows / 10;
        for (int i = 0; i < drop; ++i)
            delete takeItem(0);
        FLines.erase(FLines.begin(), FLines.begin() + drop);
    }
    if (atEnd)
        scrollToBottom();
}

void TMessageList::AppendText(const QString &text)
{
    AppendTexts({text});
}

void TMessageList::AppendTexts(const QStringList &texts)
{
    QList<TBuildLine> lines;
    lines.reserve(texts.size());
    // Each line gets no message and an empty third field, so these rows get no icon, never open
    // and are skipped by NextIssue.
    for (const QString &text : texts)
        lines << TBuildLine{text, std::nullopt, QString()};
    AppendLines(lines);
}

int TMessageList::NextIssue(int step) const
{
    const int count = Count();
    if (count == 0)
        return -1;
    // Without a current row, the first step lands on the first or last row.
    int row = currentRow() >= 0 ? currentRow() : (step > 0 ? count - 1 : 0);
    for (int i = 0; i < count; ++i) {
        // Adding COUNT keeps a backward step positive: row 0, step -1 and five rows give 4. Over
        // COUNT steps each row is visited once, the start row last.
        row = (row + step + count) % count;
        if (FLines[size_t(row)].Message && IsErrorOrWarning(FLines[size_t(row)].Message->Kind))
            return row;
    }
    return -1;
}

void TMessageList::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        OpenRow(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TMessageList::OpenRow(int row)
{
    if (row >= 0 && row < Count() && FLines[size_t(row)].Message)
        emit MessageOpened(row);
}
