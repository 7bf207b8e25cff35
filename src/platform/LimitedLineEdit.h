#pragma once

#include <QClipboard>
#include <QLineEdit>

// A one-line editor that never holds more than its maximum length. Qt's own editor cuts an
// insertion that passes that length one character at a time, copying the whole insertion for
// each: a paste of megabytes froze the program for minutes. Here every paste and drop is cut
// to the room left before the editor sees it; typing stops at the limit as usual.
class LimitedLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    LimitedLineEdit(int limit, QWidget* parent);

    // What paste() does, the text cut to what is left.
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The text cut to what may still come in, with `replaced` characters going out.
    QString Fitting(const QString& text, qsizetype replaced) const;
};
