#include "platform/LimitedPlainTextEdit.h"

#include "platform/TextLimits.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

LimitedPlainTextEdit::LimitedPlainTextEdit(qsizetype limit, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_limit(limit)
{ }

qsizetype LimitedPlainTextEdit::Room() const
{
    // The document counts one more character than its text: the end of its last paragraph.
    const QTextCursor cursor = textCursor();
    const qsizetype length = document()->characterCount() - 1;
    return m_limit - (length - (cursor.selectionEnd() - cursor.selectionStart()));
}

void LimitedPlainTextEdit::insertFromMimeData(const QMimeData* source)
{
    const QString text = source->text();
    const QString fits = TextLimits::Fitting(text, Room());
    if (fits.size() == text.size()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    if (fits.isEmpty())
        return;
    QMimeData fitting;
    fitting.setText(fits);
    QPlainTextEdit::insertFromMimeData(&fitting);
}

void LimitedPlainTextEdit::keyPressEvent(QKeyEvent* event)
{
    // What a key would type: a printable text, or a line break for Return and Enter.
    const QString text = event->text();
    const bool types
        = (!text.isEmpty() && text.at(0).isPrint()) || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (types && !isReadOnly() && qMax<qsizetype>(text.size(), 1) > Room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedPlainTextEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().size() > Room()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(event->commitString().left(qMax<qsizetype>(Room(), 0)), event->replacementStart(),
            event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}
