#pragma once
// TFindList: the find list, one result line of find in files per entry,
// each drawn as "path (line: position): " followed by the marked line. The
// entries have one fixed height, and the list scrolls sideways as far as its
// widest entry reaches (UpdateFindListExtent), which stays fast for
// hundreds of thousands of entries.

#include <QListView>
#include <QStringList>

#include <memory>

class TFindListModel;
class TFindListDelegate;
class TTextWidths;

class TFindList : public QListView {
    Q_OBJECT
public:
    explicit TFindList(QWidget *Parent = nullptr);
    ~TFindList() override;

    int Count() const;
    // How many files the entries name; a search gives each file's entries
    // together, so a file counts once for each run of its entries.
    int FileCount() const;
    QString Line(int Index) const;
    QStringList Lines() const;
    void Clear();
    void Append(const QStringList &Lines);

    // The entry height in pixels.
    int ItemHeight() const;
    void SetItemHeight(int Height);
    // Lays out every entry and makes the widest the horizontal scroll extent
    // (0 for an empty list).
    void UpdateFindListExtent();
    int Extent() const;

    // The x where the marked text of LINE starts and the right-most x it
    // reaches plus 5, as drawn in an entry starting at x = 0.
    int MarkedTextLeft(const QString &Line);
    int EntryRight(const QString &Line);

protected:
    void changeEvent(QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    TFindListModel *FModel;
    TFindListDelegate *FDelegate;
};
