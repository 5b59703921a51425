// SPDX-License-Identifier: MIT
// A notice laid over another widget: a veil that dims the widget and a framed text in its middle.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

class NoticeOverlay : public QWidget {
    Q_OBJECT

public:
    // Covers `host` and follows its size. `veil` is painted over the host
    // (transparent: the host stays as it is around the text). The text label
    // gets `labelName` as its object name, the copy button `labelName`_copy.
    NoticeOverlay(QWidget *host, const QString &labelName, const QColor &veil);

    QLabel *label() const { return text; }
    QPushButton *copyButton() const { return copy; }
    // `code`: parts of the text (paths, command lines) shown in a fixed-width
    // font and broken only at their spaces. `commands`: what the copy button
    // puts on the clipboard; no button without them.
    void setText(const QString &text, const QStringList &code = {}, const QString &commands = {});
    void setCopyText(const QString &buttonText);
    // The text as given, without the markup that sets the code apart.
    QString plainText() const { return plain; }
    QString commands() const { return commandsToCopy; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void render();
    void place();
    int textWidth() const;

    QLabel *text;
    QPushButton *copy;
    QColor veil;
    QString plain;
    QStringList codeParts;
    QString commandsToCopy;
};
