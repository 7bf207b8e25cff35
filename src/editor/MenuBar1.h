#pragma once

#include "platform/MenuItem.h"

// The main window's menus: File (Quit) and Edit (the text-editing commands).
class MenuBar1 : public MenuBar
{
public:
    void Constructor();
    void Untitled0(); // the File menu
    void Untitled1(); // the Edit menu
};

namespace Accessor {
// The one shared menu bar, built on the first call.
::MenuBar1* MenuBar1();
} // namespace Accessor

// Drops the shared menu bar when the program ends.
void ReleaseMenuBar1();
