#pragma once

#include "platform/Window.h"

// The greeting shown at start-up: the program's picture, for two seconds, before anything
// else takes input.
class Splash : public Window
{
    Q_OBJECT

public:
    Splash();

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void Splashtimer_Action();
};

namespace Accessor {
// The open splash, or a new one.
::Splash* Splash();
} // namespace Accessor
