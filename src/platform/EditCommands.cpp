#include "platform/EditCommands.h"

#include "platform/LimitedLineEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>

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
        // The window itself has been looked up by now. Stopping here keeps a dialog from reaching
        // handlers of the window it belongs to.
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

// What the Edit items depend on, for whichever kind of text control has the focus.
struct TextState
{
    bool editable = false;
    bool selection = false;
    bool text = false;
    bool undo = false;
};

TextState stateOf(const QLineEdit* e)
{
    return { !e->isReadOnly(), e->hasSelectedText(), !e->text().isEmpty(), e->isUndoAvailable() };
}

// Serves QPlainTextEdit and QTextEdit, which offer the same calls; for a QLineEdit the plain
// overload wins.
template <class Edit> TextState stateOf(const Edit* e)
{
    return { !e->isReadOnly(), e->textCursor().hasSelection(), !e->document()->isEmpty(),
        e->document()->isUndoAvailable() };
}

void clearSelection(QLineEdit* e)
{
    // Without a selection del() would remove the character after the cursor; Perform gets here
    // only once Applies has found a selection.
    e->del();
}
template <class Edit> void clearSelection(Edit* e)
{
    e->textCursor().removeSelectedText();
}

// The fields' one-line editor cuts a paste to what it still holds; Qt's own paste would not.
void paste(QLineEdit* e)
{
    if (auto* limited = qobject_cast<LimitedLineEdit*>(e))
        limited->Paste();
    else
        e->paste();
}
template <class Edit> void paste(Edit* e)
{
    e->paste();
}

template <class Edit> void run(Edit* e, const QString& item)
{
    if (item == QLatin1String("EditUndo"))
        e->undo();
    else if (item == QLatin1String("EditCut"))
        e->cut();
    else if (item == QLatin1String("EditCopy"))
        e->copy();
    else if (item == QLatin1String("EditPaste"))
        paste(e);
    else if (item == QLatin1String("EditClear"))
        clearSelection(e);
    else if (item == QLatin1String("EditSelectAll"))
        e->selectAll();
}

// Calls f with the focused text control as its own type; false when no text control has the focus.
template <class F> bool withFocusedText(F&& f)
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        f(line);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        f(plain);
    else if (auto* rich = qobject_cast<QTextEdit*>(focus))
        f(rich);
    else
        return false;
    return true;
}

} // namespace

namespace EditCommands {

void AddMenuHandler(QWidget* control, const QString& item, std::function<void()> handler)
{
    Handlers& h = registry()[control];
    // Null only in a fresh entry, so the cleanup is connected once however many items the control
    // answers.
    if (!h.control) {
        h.control = control;
        QObject::connect(control, &QObject::destroyed, [control] { registry().remove(control); });
    }
    h.byItem.insert(item, std::move(handler));
}

bool Applies(const QString& item)
{
    TextState state;
    if (!withFocusedText([&](auto* edit) { state = stateOf(edit); }))
        return false;
    // A read-only field with a word selected has editable false and selection true: EditCopy
    // applies, while EditCut and EditPaste do not.
    if (item == QLatin1String("EditUndo"))
        return state.editable && state.undo;
    if (item == QLatin1String("EditCut") || item == QLatin1String("EditClear"))
        return state.editable && state.selection;
    if (item == QLatin1String("EditCopy"))
        return state.selection;
    if (item == QLatin1String("EditPaste"))
        return state.editable && clipboardHasText();
    if (item == QLatin1String("EditSelectAll"))
        return state.text;
    return false;
}

bool Perform(const QString& item)
{
    if (!Applies(item))
        return false;
    if (const Handlers* h = answeringControl(item)) {
        // value() returns a copy, so the function outlives the call even if the handler destroys
        // its control and the entry with it.
        h->byItem.value(item)();
        return true;
    }
    return withFocusedText([&](auto* edit) { run(edit, item); });
}

} // namespace EditCommands
