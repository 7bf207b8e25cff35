/*
 * Holds the menu tree and turns it into Qt widgets. BuildQtMenuBar makes one QMenu for each top
 * node, and addItems fills it with that node's direct children, wiring an action to Quit or, by
 * its node's name, to EditCommands. The tree is read only while the bar is built, so later changes
 * to it do not reach the Qt menus.
 */
#include "platform/MenuItem.h"

#include "platform/Application.h"
#include "platform/EditCommands.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

void MenuItem::Append(MenuItem* child)
{
    m_children.emplace_back(child);
}

MenuItem* MenuItem::Child(const QString& name) const
{
    for (const auto& c : m_children)
        if (c->Name() == name)
            return c.get();
    return nullptr;
}

namespace {

QKeySequence shortcutOf(const QString& text)
{
    if (text.isEmpty())
        return QKeySequence();
    // Qt's portable form says Ctrl where the tree says Cmd, so "Cmd+Z" is parsed as "Ctrl+Z".
    QString portable = text;
    portable.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"), Qt::CaseInsensitive);
    return QKeySequence(portable, QKeySequence::PortableText);
}

void addItems(QMenu* menu, const MenuItem& node)
{
    for (int i = 0; i < node.Count(); ++i) {
        const MenuItem* item = node.Item(i);
        if (item->Text() == QLatin1String("-")) {
            menu->addSeparator()->setObjectName(item->Name());
            continue;
        }
        QAction* action = menu->addAction(item->Text());
        action->setObjectName(item->Name());
        action->setShortcut(shortcutOf(item->KeyboardShortcut()));
        if (item->IsQuitItem()) {
            action->setShortcutContext(Qt::ApplicationShortcut);
            action->setMenuRole(QAction::QuitRole);
            QObject::connect(action, &QAction::triggered, [] { Quit(0); });
        } else {
            // The handler keeps its own copy of the name, so it does not need the node to outlive
            // the build.
            const QString name = item->Name();
            QObject::connect(action, &QAction::triggered, [name] { EditCommands::Perform(name); });
        }
    }
    if (node.Count() > 0) {
        // What applies can change between two openings, so it is asked again each time the menu is
        // about to show.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator() && action->menuRole() != QAction::QuitRole)
                    action->setEnabled(EditCommands::Applies(action->objectName()));
            }
        });
    }
}

} // namespace

QMenuBar* BuildQtMenuBar(const MenuBar& bar, QWidget* window)
{
    auto* qtBar = new QMenuBar(window);
    qtBar->setObjectName(QStringLiteral("menubar"));
    qtBar->setNativeMenuBar(false);
    for (int i = 0; i < bar.Count(); ++i) {
        const MenuItem* menuNode = bar.Item(i);
        QMenu* menu = qtBar->addMenu(menuNode->Text());
        menu->setObjectName(menuNode->Name());
        // The menu and the action that stands for it in the bar are separate objects; both carry
        // the name.
        menu->menuAction()->setObjectName(menuNode->Name());
        addItems(menu, *menuNode);
    }
    return qtBar;
}
