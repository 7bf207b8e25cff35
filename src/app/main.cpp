/*
 * Starts the program, runs its event loop, and destroys windows before releasing shared values.
 */
#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/Window.h"

int main(int argc, char** argv)
{
    RuntimeInit(argc, argv);
    RunFrameworkInitialization(_Startup);
    const int status = RuntimeRun();
    Window::DestroyAll();
    _ReleaseProgramValues();
    return RuntimeExit(status);
}
