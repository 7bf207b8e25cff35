#pragma once

#include <QString>

#include <memory>
#include <vector>

class QMenuBar;
class QWidget;

// A node of a menu tree: a menu, an item or a separator ("-"). An "&" in the text marks
// the access key. Shortcut texts are written "Cmd+X" and mean Ctrl+X on this desktop.
class MenuItem
{
public:
    MenuItem() = default;
    virtual ~MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    void Constructor() { }

    void SetName(const QString& name) { m_name = name; }
    void SetAutoEnable(bool on) { m_autoEnable = on; }
    void SetText(const QString& text) { m_text = text; }
    void SetKeyboardShortcut(const QString& shortcut) { m_shortcut = shortcut; }

    QString Name() const { return m_name; }
    bool AutoEnable() const { return m_autoEnable; }
    QString Text() const { return m_text; }
    QString KeyboardShortcut() const { return m_shortcut; }

    // Takes ownership; children keep the order they were appended in.
    void Append(MenuItem* child);
    // The direct child of that name, or null.
    MenuItem* Child(const QString& name) const;
    int Count() const { return int(m_children.size()); }
    MenuItem* Item(int i) const { return m_children.at(size_t(i)).get(); }

    virtual bool IsQuitItem() const { return false; }

private:
    QString m_name;
    bool m_autoEnable = false;
    QString m_text;
    QString m_shortcut;
    std::vector<std::unique_ptr<MenuItem>> m_children;
};

// The item that quits the application, asking nothing.
class QuitMenuItem : public MenuItem
{
public:
    bool IsQuitItem() const override { return true; }
};

// The root of a window's menus.
class MenuBar : public MenuItem
{
};

// Qt's menu bar for a window, built from the tree. Each action is named like its node.
// Edit items act on the focused text field (or on a control that answers them itself) and
// are enabled only when they apply.
QMenuBar* BuildQtMenuBar(const MenuBar& bar, QWidget* window);
