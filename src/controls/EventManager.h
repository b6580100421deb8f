#pragma once
// TEventManager: watches one widget and reports every event the widget
// receives, after the widget has handled it, so that a window can follow
// what happens in a control it does not own without deriving from it.
// Destroying the manager ends the watch; the widget goes on as before.
//
// The manager lets the widget handle each event from inside its event
// filter. Filters installed on the widget later than the manager run before
// it as usual, but filters installed earlier are passed over: install the
// manager first. A scroll area's viewport, whose events its scroll area
// handles through such a filter, cannot be watched this way.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QEvent;

class TEventManager : public QObject {
    Q_OBJECT
public:
    using TMessageEvent = std::function<void(TEventManager *Sender, QEvent *Message)>;

    explicit TEventManager(QWidget *Handle, QObject *Parent = nullptr);
    ~TEventManager() override;

    // The widget watched; none once it is gone.
    QWidget *Handle() const { return FHandle; }

    // Every event of the widget, after the widget's own handling.
    TMessageEvent OnMessage;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QPointer<QWidget> FHandle;
};
