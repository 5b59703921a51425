#pragma once
// Mouse events with explicit held buttons. QTest's widget mouseMove moves the
// cursor instead of sending an event and cannot say which buttons are held.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace TestMouse {

inline void send(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline void press(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonPress, pos, button, button);
}

inline void release(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    send(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void move(QWidget *w, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    send(w, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}

inline void leave(QWidget *w)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

} // namespace TestMouse
