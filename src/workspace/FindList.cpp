/*
 * Shows find-in-files result lines in a list view through a model that holds the raw lines and a
 * delegate that draws each one. The model keeps the lines and counts runs of entries that share a
 * path. The delegate splits each line into path, line, position and marked text, draws the prefix,
 * and then draws the marked text after it with DrawTaggedText. All widths come from a TTextWidths
 * that the delegate owns and rebuilds on each font change. Append leaves the scroll extent as it
 * was; UpdateFindListExtent recomputes it, and Clear and a font change call it themselves.
 */
#include "FindList.h"

#include "ResultLine.h"
#include "TaggedText.h"

#include <QAbstractItemDelegate>
#include <QAbstractListModel>
#include <QEvent>
#include <QPainter>

namespace {

// The fields of a result line as views into it: laying out a long list
// copies nothing.
struct TEntryFields {
    QStringView Path;
    QString LineNumber; // the line index plus 1
    QStringView Position;
    QStringView Marked; // up to a tab of the line itself
};

// The views point into LINE, so LINE must outlive the result. The second field is the zero-based
// line index: "41" is shown as "42".
TEntryFields SplitEntry(QStringView Line)
{
    const std::array<QStringView, 4> parts = ResultFieldViews(Line);
    // LineNumber is a QString rather than a view because the number is changed before it is shown.
    return {parts[0], QString::number(parts[1].toLongLong() + 1), parts[2], parts[3]};
}

// "path (line+1: position): "
QString EntryPrefix(const TEntryFields &Fields)
{
    return Fields.Path.toString() + QStringLiteral(" (") + Fields.LineNumber + QStringLiteral(": ") +
           Fields.Position.toString() + QStringLiteral("): ");
}

// Where the marked text starts, from the row's left edge: the prefix with
// two pixels before and after it.
int MarkedLeft(TTextWidths &Widths, const TEntryFields &Fields)
{
    // Measures the same pieces that EntryPrefix joins, one by one, in style 0.
    const qreal prefix = Widths.Width(Fields.Path, 0) + Widths.Width(u" (", 0) + Widths.Width(Fields.LineNumber, 0) +
                         Widths.Width(u": ", 0) + Widths.Width(Fields.Position, 0) + Widths.Width(u"): ", 0);
    // The delegate draws the prefix at left + 2, so this also leaves 2 pixels after it. For
    // example, a prefix of 120.7 pixels gives 2 + 120 + 2 = 124.
    return 2 + int(prefix) + 2;
}

} // namespace

class TFindListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // The list is flat: a valid parent has no rows.
    int rowCount(const QModelIndex &Parent) const override { return Parent.isValid() ? 0 : int(Lines.size()); }
    QVariant data(const QModelIndex &Index, int Role) const override
    {
        // Only the display role has data; rows out of range give an empty QVariant.
        if (Role != Qt::DisplayRole || Index.row() < 0 || Index.row() >= Lines.size())
            return {};
        return Lines.at(Index.row());
    }
    void Append(const QStringList &More)
    {
        // An empty list returns early, because its insert range would end before it starts.
        if (More.isEmpty())
            return;
        // Rows are added at the end: with 10 lines and 3 more, rows 10 to 12.
        beginInsertRows({}, int(Lines.size()), int(Lines.size() + More.size() - 1));
        for (const QString &line : More) {
            const QStringView path = ResultFieldViews(line)[0];
            // A path that differs from the previous entry's path starts a new run and counts as a
            // file, so "a, a, b, a" counts 3. The isEmpty test makes the first entry count even
            // though Clear leaves LastPath as it was.
            if (Lines.isEmpty() || path != LastPath) {
                ++Files;
                LastPath = path.toString();
            }
            Lines.append(line);
        }
        endInsertRows();
    }
    void Clear()
    {
        beginResetModel();
        Lines.clear();
        Files = 0;
        endResetModel();
    }
    // These fields are public so that TFindList reads them directly.
    QStringList Lines;
    int Files = 0;
    QString LastPath; // of the last entry
};

class TFindListDelegate : public QAbstractItemDelegate {
public:
    explicit TFindListDelegate(QObject *Parent) : QAbstractItemDelegate(Parent) {}

    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        // The background and pen follow the selection state; the clip rect keeps long entries
        // inside their row.
        const bool selected = Option.state & QStyle::State_Selected;
        const QPalette &palette = Option.palette;
        const QRect rect = Option.rect;
        // save and restore keep the font, pen and clip from reaching the next row's painting.
        Painter->save();
        Painter->fillRect(rect, palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        Painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        Painter->setFont(Widths().StyledFont(0));
        Painter->setClipRect(rect);
        const QString line = Index.data().toString();
        const TEntryFields fields = SplitEntry(line);
        // Centres one text line in the row: a 19-pixel row with a 15-pixel line gives y = top + 2.
        const int y = rect.top() + (rect.height() - Widths().LineHeight()) / 2;
        Painter->drawText(QRectF(rect.left() + 2, y, rect.width(), Widths().LineHeight()),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, EntryPrefix(fields));
        // The marked text starts where MarkedLeft puts it, so a click position can be matched with
        // MarkedTextLeft.
        const int x = rect.left() + MarkedLeft(Widths(), fields);
        DrawTaggedText(Painter, Widths(), x, y, fields.Marked);
        Painter->restore();
    }
    // Entries reach at least across the view, so that a click anywhere in
    // a row hits its entry and a selected row is marked to the edge.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // With uniform item sizes, this one size serves every row.
        return QSize(std::max(Extent, ViewWidth), ItemHeight);
    }

    // FWidths is set by SetFont, which the list's constructor calls before anything is painted.
    TTextWidths &Widths() const { return *FWidths; }
    void SetFont(const QFont &Font) { FWidths = std::make_unique<TTextWidths>(Font); }
    // An invalid index makes the view lay out every row again.
    void Changed() { emit sizeHintChanged(QModelIndex()); }

    int ItemHeight = 19;
    // The widest entry's right edge, set by UpdateFindListExtent.
    int Extent = 0;
    // The viewport width, kept up to date by resizeEvent.
    int ViewWidth = 0;

private:
    std::unique_ptr<TTextWidths> FWidths;
};

TFindList::TFindList(QWidget *Parent)
    : QListView(Parent), FModel(new TFindListModel(this)), FDelegate(new TFindListDelegate(this))
{
    setModel(FModel);
    setItemDelegate(FDelegate);
    // Uniform sizes let the view skip measuring each row, which matters for very long lists.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Creates the delegate's widths before the first paint.
    FDelegate->SetFont(font());
}

TFindList::~TFindList() = default;

int TFindList::Count() const
{
    return int(FModel->Lines.size());
}

int TFindList::FileCount() const
{
    return FModel->Files;
}

QString TFindList::Line(int Index) const
{
    // value gives an empty string for an index out of range.
    return FModel->Lines.value(Index);
}

QStringList TFindList::Lines() const
{
    return FModel->Lines;
}

void TFindList::Clear()
{
    FModel->Clear();
    // After the clear there are no lines, so this sets the extent to 0.
    UpdateFindListExtent();
}

void TFindList::Append(const QStringList &Lines)
{
    FModel->Append(Lines);
}

int TFindList::ItemHeight() const
{
    return FDelegate->ItemHeight;
}

void TFindList::SetItemHeight(int Height)
{
    FDelegate->ItemHeight = Height;
    FDelegate->Changed();
}

int TFindList::MarkedTextLeft(const QString &Line)
{
    return MarkedLeft(FDelegate->Widths(), SplitEntry(Line));
}

int TFindList::EntryRight(const QString &Line)
{
    const TEntryFields fields = SplitEntry(Line);
    // A null painter only measures: the call returns the right edge without drawing.
    return DrawTaggedText(nullptr, FDelegate->Widths(), MarkedLeft(FDelegate->Widths(), fields), 0, fields.Marked);
}

void TFindList::UpdateFindListExtent()
{
    int extent = 0;
    // std::as_const keeps the loop from detaching the shared list. Every line is measured, so the
    // cost grows with the list.
    for (const QString &line : std::as_const(FModel->Lines))
        extent = std::max(extent, EntryRight(line));
    FDelegate->Extent = extent;
    FDelegate->Changed();
}

int TFindList::Extent() const
{
    return FDelegate->Extent;
}

void TFindList::resizeEvent(QResizeEvent *Event)
{
    QListView::resizeEvent(Event);
    // Relayout is asked for only when the width really changed.
    if (FDelegate->ViewWidth != viewport()->width()) {
        FDelegate->ViewWidth = viewport()->width();
        FDelegate->Changed();
    }
}

void TFindList::changeEvent(QEvent *Event)
{
    if (Event->type() == QEvent::FontChange) {
        // A new font changes every width, so the widths are rebuilt before the extent is measured
        // again.
        FDelegate->SetFont(font());
        UpdateFindListExtent();
    }
    QListView::changeEvent(Event);
}
