// The event watch: each event of the widget reported once, after the widget
// handled it, with the widget's behaviour unchanged.
#include "EventManager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A widget that logs the events it handles and ignores every key.
class TLogWidget : public QWidget {
public:
    using QWidget::QWidget;
    std::vector<QEvent::Type> Handled;

protected:
    bool event(QEvent *e) override
    {
        Handled.push_back(e->type());
        return QWidget::event(e);
    }
};

// Stops the events of one type before anything else sees them.
class TStopper : public QObject {
public:
    explicit TStopper(QEvent::Type type) : FType(type) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override { return e->type() == FType; }

private:
    QEvent::Type FType;
};

void SendKey(QWidget &widget, int key, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
}

TEST(EventManagerTest, ReportsEachEventOnceAfterTheWidgetHandledIt)
{
    QLineEdit edit;
    TEventManager manager(&edit);
    QStringList textsSeen;
    int reports = 0;
    manager.OnMessage = [&](TEventManager *sender, QEvent *message) {
        EXPECT_EQ(sender, &manager);
        ++reports;
        if (message->type() == QEvent::KeyPress)
            textsSeen << edit.text();
    };
    SendKey(edit, Qt::Key_A, QStringLiteral("a"));
    SendKey(edit, Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(textsSeen, QStringList({QStringLiteral("a"), QStringLiteral("ab")}));
    EXPECT_EQ(edit.text(), QStringLiteral("ab")) << "each key handled once";
    EXPECT_GE(reports, 2);
    EXPECT_EQ(manager.Handle(), &edit);
}

TEST(EventManagerTest, TheWidgetBehavesAsWithoutTheWatch)
{
    TLogWidget parent;
    auto *child = new TLogWidget(&parent);
    TEventManager manager(child);
    std::vector<QEvent::Type> reported;
    manager.OnMessage = [&](TEventManager *, QEvent *message) { reported.push_back(message->type()); };
    const auto keys = [](const std::vector<QEvent::Type> &types) {
        return std::count(types.begin(), types.end(), QEvent::KeyPress);
    };
    child->Handled.clear();
    SendKey(*child, Qt::Key_F5);
    EXPECT_EQ(keys(child->Handled), 1);
    EXPECT_EQ(reported, child->Handled) << "each event the widget handled, in order";
    EXPECT_EQ(keys(parent.Handled), 1) << "a key the widget ignores reaches the parent once";

    // A filter installed later runs first; what it stops is never handled nor reported.
    TStopper stopper(QEvent::KeyPress);
    child->installEventFilter(&stopper);
    SendKey(*child, Qt::Key_F6);
    EXPECT_EQ(keys(child->Handled), 1);
    EXPECT_EQ(keys(reported), 1);
    child->removeEventFilter(&stopper);
}

TEST(EventManagerTest, EndsWithTheManagerOrTheWidget)
{
    auto edit = std::make_unique<QLineEdit>();
    auto manager = std::make_unique<TEventManager>(edit.get());
    int reports = 0;
    manager->OnMessage = [&](TEventManager *, QEvent *) { ++reports; };
    SendKey(*edit, Qt::Key_A, QStringLiteral("a"));
    EXPECT_GT(reports, 0);
    reports = 0;
    manager.reset();
    SendKey(*edit, Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));

    TEventManager orphan(edit.get());
    edit.reset();
    EXPECT_EQ(orphan.Handle(), nullptr);
}

// A widget may end the window that owns the manager while it handles an event.
TEST(EventManagerTest, AManagerEndedByTheWidgetsOwnHandlingReportsNothing)
{
    QLineEdit edit;
    auto *manager = new TEventManager(&edit);
    bool reported = false;
    manager->OnMessage = [&](TEventManager *, QEvent *message) { reported = message->type() == QEvent::KeyPress; };
    QObject::connect(&edit, &QLineEdit::textEdited, [manager] { delete manager; });
    SendKey(edit, Qt::Key_A, QStringLiteral("a"));
    EXPECT_FALSE(reported);
    EXPECT_EQ(edit.text(), QStringLiteral("a"));
}

} // namespace
