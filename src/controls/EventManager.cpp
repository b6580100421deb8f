#include "EventManager.h"

#include <QEvent>

TEventManager::TEventManager(QWidget *Handle, QObject *Parent)
    : QObject(Parent), FHandle(Handle)
{
    if (FHandle)
        FHandle->installEventFilter(this);
}

TEventManager::~TEventManager()
{
    if (FHandle)
        FHandle->removeEventFilter(this);
}

bool TEventManager::eventFilter(QObject *Watched, QEvent *Event)
{
    // A deferred delete ends the widget: it goes its usual way, unreported.
    if (Watched != FHandle || Event->type() == QEvent::DeferredDelete)
        return false;
    const QPointer<TEventManager> alive(this);
    // QObject::event is public, so the widget's own handling can run here,
    // ahead of the report; the event is then complete and goes no further.
    static_cast<QObject *>(Watched)->event(Event);
    if (alive && OnMessage)
        OnMessage(this, Event);
    return true;
}
