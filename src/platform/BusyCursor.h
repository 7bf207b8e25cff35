#pragma once

// Shows the busy pointer for as long as it lives, while a handler works on a large text with
// the window still. A message box is the user's turn again: it puts the pointer back first,
// for good (see RestoreAll).
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Puts the usual pointer back, whatever busy cursors are still alive.
    static void RestoreAll();

private:
    bool m_shown = false;
};
