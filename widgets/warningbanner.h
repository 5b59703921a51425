// SPDX-License-Identifier: MIT
// A warning painted over another widget, such as the status bar, without ever showing, hiding or resizing itself.
#pragma once

#include <QString>
#include <QWidget>

// Showing, hiding or laying out a widget sends events that count as user
// activity; a warning about inactivity must not cancel itself that way. The
// banner therefore stays visible over its host from the start, lets the mouse
// through, and paints nothing while it has no text: changing the text only
// repaints.
class WarningBanner : public QWidget {
    Q_OBJECT

public:
    explicit WarningBanner(QWidget *host);

    QString text() const { return message; }
    // An empty text clears the banner.
    void setText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString message;
};
