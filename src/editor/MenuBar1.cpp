/*
 * Builds the File and Edit menus and keeps one bar for the whole program. The accessor creates the
 * bar on demand and fills it through Constructor(), which adds File first, then Edit; node() makes
 * the single items.
 */
#include "editor/MenuBar1.h"

#include <memory>

namespace {

std::unique_ptr<MenuBar1> g_menuBar;

// Makes one node: name, auto-enable, text, then the shortcut (separators have none).
template <class Item> Item* node(const char* name, const char* text, const char* shortcut)
{
    auto* item = new Item;
    item->Constructor();
    item->SetName(QString::fromUtf8(name));
    item->SetAutoEnable(true);
    item->SetText(QString::fromUtf8(text));
    // Null skips the call, as for the two separator rows; an empty text such as Clear's is still
    // passed on.
    if (shortcut)
        item->SetKeyboardShortcut(QString::fromUtf8(shortcut));
    return item;
}

} // namespace

void MenuBar1::Constructor()
{
    Untitled0();
    Untitled1();
}

void MenuBar1::Untitled0()
{
    Append(node<MenuItem>("FileMenu", "&File", ""));
    // The menu is found again by name, so it must be appended before its items.
    Child(QStringLiteral("FileMenu"))->Append(node<QuitMenuItem>("FileQuit", "Quit", "Cmd+Q"));
}

void MenuBar1::Untitled1()
{
    Append(node<MenuItem>("EditMenu", "&Edit", ""));
    struct Row
    {
        const char* name;
        const char* text;
        const char* shortcut;
    };
    static const Row rows[] = {
        { "EditUndo", "&Undo", "Cmd+Z" },
        { "UntitledMenu1", "-", nullptr },
        { "EditCut", "Cu&t", "Cmd+X" },
        { "EditCopy", "&Copy", "Cmd+C" },
        { "EditPaste", "&Paste", "Cmd+V" },
        { "EditClear", "Clear", "" },
        { "UntitledMenu0", "-", nullptr },
        { "EditSelectAll", "Select &All", "Cmd+A" },
    };
    for (const Row& row : rows)
        Child(QStringLiteral("EditMenu"))->Append(node<MenuItem>(row.name, row.text, row.shortcut));
}

namespace Accessor {
::MenuBar1* MenuBar1()
{
    if (!g_menuBar) {
        g_menuBar = std::make_unique<::MenuBar1>();
        g_menuBar->Constructor();
    }
    return g_menuBar.get();
}
} // namespace Accessor

void ReleaseMenuBar1()
{
    // Pointers handed out earlier dangle after this, and a later accessor call would build a new
    // bar.
    g_menuBar.reset();
}
