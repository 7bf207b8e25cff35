#include "platform/EditCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBrowser>
#include <QTextCursor>

namespace {

struct Handlers
{
    QPointer<QWidget> control;
    QHash<QString, std::function<void()>> byItem;
};

QHash<QWidget*, Handlers>& registry()
{
    static QHash<QWidget*, Handlers> handlers;
    return handlers;
}

// The focused control that answers menu items itself: the focus widget or one it lies in.
const Handlers* answeringControl(const QString& item)
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        const auto it = registry().constFind(w);
        if (it != registry().constEnd() && it->control && it->byItem.contains(item))
            return &*it;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool clipboardHasText()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

namespace EditCommands {

void AddMenuHandler(QWidget* control, const QString& item, std::function<void()> handler)
{
    Handlers& h = registry()[control];
    if (!h.control) {
        h.control = control;
        QObject::connect(control, &QObject::destroyed, [control] { registry().remove(control); });
    }
    h.byItem.insert(item, std::move(handler));
}

bool Applies(const QString& item)
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        const bool editable = !line->isReadOnly();
        if (item == QLatin1String("EditUndo"))
            return editable && line->isUndoAvailable();
        if (item == QLatin1String("EditCut") || item == QLatin1String("EditClear"))
            return editable && line->hasSelectedText();
        if (item == QLatin1String("EditCopy"))
            return line->hasSelectedText();
        if (item == QLatin1String("EditPaste"))
            return editable && clipboardHasText();
        if (item == QLatin1String("EditSelectAll"))
            return !line->text().isEmpty();
        return false;
    }
    if (const Handlers* h = answeringControl(item)) {
        Q_UNUSED(h);
        auto* browser = qobject_cast<QTextEdit*>(focus);
        if (item == QLatin1String("EditCopy"))
            return browser && browser->textCursor().hasSelection();
        if (item == QLatin1String("EditSelectAll"))
            return browser && !browser->document()->isEmpty();
        return !browser || !browser->isReadOnly();
    }
    auto* plain = qobject_cast<QPlainTextEdit*>(focus);
    auto* rich = qobject_cast<QTextEdit*>(focus);
    if (!plain && !rich)
        return false;
    const bool editable = plain ? !plain->isReadOnly() : !rich->isReadOnly();
    const QTextCursor cursor = plain ? plain->textCursor() : rich->textCursor();
    const QTextDocument* doc = plain ? plain->document() : rich->document();
    if (item == QLatin1String("EditUndo"))
        return editable && doc->isUndoAvailable();
    if (item == QLatin1String("EditCut") || item == QLatin1String("EditClear"))
        return editable && cursor.hasSelection();
    if (item == QLatin1String("EditCopy"))
        return cursor.hasSelection();
    if (item == QLatin1String("EditPaste"))
        return editable && clipboardHasText();
    if (item == QLatin1String("EditSelectAll"))
        return !doc->isEmpty();
    return false;
}

bool Perform(const QString& item)
{
    if (!Applies(item))
        return false;
    if (const Handlers* h = answeringControl(item)) {
        h->byItem.value(item)();
        return true;
    }
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        if (item == QLatin1String("EditUndo"))
            line->undo();
        else if (item == QLatin1String("EditCut"))
            line->cut();
        else if (item == QLatin1String("EditCopy"))
            line->copy();
        else if (item == QLatin1String("EditPaste"))
            line->paste();
        else if (item == QLatin1String("EditClear"))
            line->del();
        else if (item == QLatin1String("EditSelectAll"))
            line->selectAll();
        return true;
    }
    auto run = [&](auto* edit) {
        if (item == QLatin1String("EditUndo"))
            edit->undo();
        else if (item == QLatin1String("EditCut"))
            edit->cut();
        else if (item == QLatin1String("EditCopy"))
            edit->copy();
        else if (item == QLatin1String("EditPaste"))
            edit->paste();
        else if (item == QLatin1String("EditClear"))
            edit->textCursor().removeSelectedText();
        else if (item == QLatin1String("EditSelectAll"))
            edit->selectAll();
    };
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        run(plain);
    else if (auto* rich = qobject_cast<QTextEdit*>(focus))
        run(rich);
    return true;
}

} // namespace EditCommands
