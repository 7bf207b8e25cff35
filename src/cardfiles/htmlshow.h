#pragma once

#include "platform/Window.h"

// The built-in viewer of the card page: shows the page named by Module1::thename, from
// the program's folder, as it was when the window opened.
class htmlshow : public Window
{
    Q_OBJECT

public:
    htmlshow();

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void PushButton1_Action(); // "Fermer"
    void Event_Open() override;
};

namespace Accessor {
// The open viewer, or a new one.
::htmlshow* htmlshow();
} // namespace Accessor
