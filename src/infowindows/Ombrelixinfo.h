#pragma once

#include "platform/Window.h"

// The about window: a picture above the program's name and version.
class Ombrelixinfo : public Window
{
    Q_OBJECT

public:
    Ombrelixinfo();

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void PushButton1_Action(); // "fermer"

    // The text shown, its lines joined by carriage returns.
    static QString AboutText();
};

namespace Accessor {
// The open about window, or a new one.
::Ombrelixinfo* Ombrelixinfo();
} // namespace Accessor
