#pragma once

#include <QPlainTextEdit>

// A plain-text editor that never holds more than a set number of characters: a paste or a
// drop that would pass it goes in cut to what is left, and typing stops at it. Its owner sets
// whole texts only within the limit.
class LimitedPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    LimitedPlainTextEdit(qsizetype limit, QWidget* parent);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many characters may still come in in place of the selection.
    qsizetype Room() const;

    qsizetype m_limit;
};
