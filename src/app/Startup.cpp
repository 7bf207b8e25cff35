#include "app/Startup.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/Module1.h"
#include "editor/MenuBar1.h"
#include "editor/Window1.h"
#include "platform/FileType.h"

void _RuntimeInitExternalClasses()
{
    // Our controls are all built in: nothing to make usable.
}

void _InitPluginEntrypoints()
{
    // No plug-ins either: the HTML viewer is Qt's own.
}

void _InitFileTypes()
{
    FileTypes::_Initialize();
}

void _NewAppInstance()
{
    RuntimeRegisterAppObject(new App);
}

void _ApplicationAddMenuHandlers()
{
    // The application object answers no menu item.
}

void _MakeDefaultView()
{
    // The window shows itself (it is Visible) and stays open: nothing keeps the reference.
    Accessor::Window1();
}

void _Startup()
{
    _RuntimeInitExternalClasses();
    _InitPluginEntrypoints();
    _InitFileTypes();
    _NewAppInstance();
    _ApplicationAddMenuHandlers();
    _MakeDefaultView();
}

void _ReleaseProgramValues()
{
    FileTypes::pTextPlain.reset();
    FileTypes::pOmbrelix.reset();
    ReleaseMenuBar1();
    Module1::thename.clear();
}
