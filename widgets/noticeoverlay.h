// SPDX-License-Identifier: MIT
// A notice laid over another widget: a veil that dims the widget and a framed text in its middle.
#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

class NoticeOverlay : public QWidget {
    Q_OBJECT

public:
    // Covers `host` and follows its size. `veil` is painted over the host
    // (transparent: the host stays as it is around the text). The text label
    // gets `labelName` as its object name.
    NoticeOverlay(QWidget *host, const QString &labelName, const QColor &veil);

    QLabel *label() const { return text; }
    void setText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *text;
    QColor veil;
};
