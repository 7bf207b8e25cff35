#pragma once

#include <QString>

#include <functional>

class QWidget;

// The standard editing commands of the Edit menu, by item name: EditUndo, EditCut,
// EditCopy, EditPaste, EditClear (delete the selection), EditSelectAll. They act on the
// focused text field, or on the focused control when it answers the item itself.
namespace EditCommands {

// Whether the command applies to the focused control now.
bool Applies(const QString& item);
// Carries it out; false when nothing took it.
bool Perform(const QString& item);

// The control answers that item itself while it has the focus (for as long as it lives).
void AddMenuHandler(QWidget* control, const QString& item, std::function<void()> handler);

} // namespace EditCommands
