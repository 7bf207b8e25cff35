#include "platform/LimitedLineEdit.h"

#include "platform/TextLimits.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

LimitedLineEdit::LimitedLineEdit(int limit, QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(limit);
}

QString LimitedLineEdit::Fitting(const QString& text, qsizetype replaced) const
{
    return TextLimits::Fitting(text, maxLength() - (this->text().size() - replaced));
}

void LimitedLineEdit::Paste(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString text = Fitting(QGuiApplication::clipboard()->text(mode), selectionLength());
    if (!text.isEmpty() || hasSelectedText())
        insert(text);
}

void LimitedLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LimitedLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the system has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()
        && rect().contains(event->position().toPoint())) {
        deselect();
        Paste(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void LimitedLineEdit::dropEvent(QDropEvent* event)
{
    const QString text = event->mimeData()->text();
    // A move within the field takes its selection out; any other drop only adds.
    const qsizetype replaced = event->source() == this ? selectionLength() : 0;
    const QString fitting = Fitting(text, replaced);
    if (fitting.size() == text.size()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData cut;
    cut.setText(fitting);
    QDropEvent drop(event->position(), event->dropAction(), &cut, event->buttons(), event->modifiers(), event->type());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

void LimitedLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The menu's paste is the one action wired to the paste() slot (by name, as Qt wires it); it is
    // named as the multi-line editor's menu names its own.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
            action->setObjectName(QStringLiteral("edit-paste"));
            connect(action, &QAction::triggered, this, [this] { Paste(); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
