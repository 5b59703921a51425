// SPDX-License-Identifier: MIT
// Mouse events sent straight to a widget, with the held buttons spelt out.
#pragma once

// QTest's widget mouseMove moves the cursor instead of sending an event and
// cannot say which buttons are held.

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

// A press, one move with the left button held, and a release.
inline void drag(QWidget *w, QPoint from, QPoint to)
{
    press(w, from);
    move(w, to);
    release(w, to);
}

inline void leave(QWidget *w)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

} // namespace TestMouse
