/*
 * Writes a translated text into a Qt object by testing, with qobject_cast, each kind the object
 * can be. One object can match several rules. Apply looks up the caption text first and stops when
 * it is empty. ApplyCaptions then sets captions, titles or caption-and-hint pairs. ApplyLists
 * gives item k the text of id resId + k. Lookups pass an empty default, so a missing text comes
 * back empty.
 */
#include "FormTexts.h"

#include "LangStr.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <limits>

namespace FormTexts {

namespace {

// The text of the K-th id from RESID, empty past the id range.
QString TextAt(int32_t resId, int k)
{
    // The sum is taken in 64 bits so that ids near the 32-bit maximum never wrap around. For
    // example, the maximum plus 1 gives an empty text instead of a negative id.
    const int64_t id = int64_t(resId) + k;
    if (id > std::numeric_limits<int32_t>::max())
        return {};
    return GetLangStr(static_cast<int32_t>(id), QString());
}

template <typename SetText>
void ApplyRange(int32_t resId, int count, SetText setText)
{
    for (int k = 0; k < count; ++k)
        setText(k, TextAt(resId, k));
}

void ApplyLists(QObject *object, int32_t resId)
{
    // With resId 500, a combo with three items reads ids 500, 501 and 502, so item 0 shares the
    // caption's id. An id without a text writes an empty string into its item.
    if (auto *combo = qobject_cast<QComboBox *>(object))
        ApplyRange(resId, combo->count(), [combo](int k, const QString &t) { combo->setItemText(k, t); });
    if (auto *list = qobject_cast<QListWidget *>(object))
        ApplyRange(resId, list->count(), [list](int k, const QString &t) { list->item(k)->setText(t); });
    if (auto *tabs = qobject_cast<QTabBar *>(object))
        ApplyRange(resId, tabs->count(), [tabs](int k, const QString &t) { tabs->setTabText(k, t); });
    if (auto *tree = qobject_cast<QTreeWidget *>(object))
        ApplyRange(resId, tree->columnCount(), [tree](int k, const QString &t) { tree->headerItem()->setText(k, t); });
    if (auto *table = qobject_cast<QTableWidget *>(object)) {
        // A header item can be null until one is set, so a new one is created and handed to the
        // table.
        ApplyRange(resId, table->columnCount(), [table](int k, const QString &t) {
            if (QTableWidgetItem *header = table->horizontalHeaderItem(k))
                header->setText(t);
            else
                table->setHorizontalHeaderItem(k, new QTableWidgetItem(t));
        });
    }
    // property returns a copy, so the list is edited and then written back as a whole.
    const QVariant items = object->property("Items");
    if (items.typeId() == QMetaType::QStringList) {
        QStringList texts = items.toStringList();
        ApplyRange(resId, int(texts.size()), [&texts](int k, const QString &t) { texts[k] = t; });
        object->setProperty("Items", texts);
    }
}

// A page of a tab widget shows its caption on the widget's tab.
void ApplyTabPage(QObject *object, const QString &text)
{
    // A QTabWidget keeps its pages inside an internal stacked widget, so the tab widget is the
    // page's grandparent. indexOf gives -1 for any widget that is not one of its pages.
    auto *page = qobject_cast<QWidget *>(object);
    QObject *stack = page ? page->parent() : nullptr;
    auto *tabWidget = stack ? qobject_cast<QTabWidget *>(stack->parent()) : nullptr;
    const int index = tabWidget ? tabWidget->indexOf(page) : -1;
    if (index >= 0)
        tabWidget->setTabText(index, text);
}

void ApplyCaptions(QObject *object, const QString &text)
{
    const auto [caption, hint] = SplitCaptionHint(text);
    // QToolButton is also a QAbstractButton, so it is tested first. It splits the text into
    // caption and tooltip, while other buttons take the whole text.
    if (auto *tool = qobject_cast<QToolButton *>(object)) {
        tool->setText(caption);
        tool->setToolTip(hint);
    } else if (auto *button = qobject_cast<QAbstractButton *>(object)) {
        button->setText(text);
    }
    if (auto *label = qobject_cast<QLabel *>(object))
        label->setText(text);
    if (auto *group = qobject_cast<QGroupBox *>(object))
        group->setTitle(text);
    ApplyTabPage(object, text);
    if (auto *menu = qobject_cast<QMenu *>(object))
        menu->setTitle(text);
    if (auto *action = qobject_cast<QAction *>(object)) {
        action->setText(caption);
        action->setToolTip(hint);
    }
    if (auto *dialog = qobject_cast<QFileDialog *>(object))
        dialog->setWindowTitle(text);
}

} // namespace

void Apply(QObject *object, int32_t resId)
{
    // A ResID of 0 in a form table means no text; negative ids are skipped as well.
    if (object == nullptr || resId <= 0)
        return;
    const QString text = GetLangStr(resId, QString());
    // Returning here also leaves list items untouched, so the texts built into the window stay.
    if (text.isEmpty())
        return;
    ApplyCaptions(object, text);
    ApplyLists(object, resId);
}

std::pair<QString, QString> SplitCaptionHint(const QString &text)
{
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    const QString caption = bar < 0 ? text : text.left(bar);
    const QString hint = bar < 0 ? QString() : text.mid(bar + 1);
    // "Open|Opens a file" gives ("Open", "Opens a file"). "Save" and "Save|" both give ("Save",
    // "Save").
    return {caption, hint.isEmpty() ? caption : hint};
}

} // namespace FormTexts
