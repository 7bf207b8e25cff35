#pragma once

#include "platform/Window.h"

// The help window: a picture above the program's help text.
class helpwin : public Window
{
    Q_OBJECT

public:
    helpwin();

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void PushButton1_Action(); // "fermer"

    // The text shown, its lines joined by carriage returns.
    static QString HelpText();

private:
};

namespace Accessor {
// The open help window, or a new one.
::helpwin* helpwin();
} // namespace Accessor
