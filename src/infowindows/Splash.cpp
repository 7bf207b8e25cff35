#include "infowindows/Splash.h"

#include "infowindows/ProjectPictures.h"
#include "platform/ControlRow.h"

Splash::Splash()
    : Window(QStringLiteral("Splash.Splash"))
{ }

namespace Accessor {
::Splash* Splash()
{
    return ImplicitInstance<::Splash>(QStringLiteral("Splash.Splash"));
}
} // namespace Accessor

void Splash::Layout()
{
    // Without its picture the splash still shows, as a dark square.
    SetBackdrop(ProjectPictures::vrxinv());

    WindowProperties p;
    p.title = QStringLiteral("Ombrelix");
    p.width = 200;
    p.height = 200;
    p.minWidth = 200;
    p.minHeight = 200;
    p.maxWidth = 200;
    p.maxHeight = 200;
    p.placement = WindowProperties::Placement::MainScreenCentred;
    p.frame = WindowProperties::Frame::GlobalFloating;
    p.hasBackColor = true;
    p.backColor = QColor(0x05, 0x05, 0x05);
    p.menuBarVisible = true;
    p.resizeable = false;
    p.maximizeButton = false;
    SetProperties(p);
}

void Splash::CreateControls()
{
    _CreateControls0();
}

void Splash::_CreateControls0()
{
    BuildControls(this,
        {
            ControlRow::timer(QStringLiteral("Splashtimer"))
                .schedule(0, 2000)
                .onAction(handler(&Splash::Splashtimer_Action)),
        });
}

void Splash::Splashtimer_Action()
{
    Close();
}
