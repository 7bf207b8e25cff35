#include "app/App.h"

#include "infowindows/Splash.h"
#include "platform/Timer.h"

void App::Event_Open()
{
    Accessor::Splash();
    // The two seconds count from here, just before the splash starts its modal wait.
    if (auto* timer = Accessor::Splash()->Find<Timer>(QStringLiteral("Splashtimer")))
        timer->SetMode(1);
    Accessor::Splash()->ShowModal();
}
