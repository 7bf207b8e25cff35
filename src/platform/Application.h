#pragma once

#include <QStringList>

// The program's application object. Exactly one is registered; the framework raises its
// Open event once during start-up.
class Application
{
public:
    Application() = default;
    virtual ~Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual void Event_Open() { }
};

// The registered application object, or null.
Application* RuntimeApplication();

// Makes the Qt application object (when there is none yet) and loads Qt's French texts.
// The arguments are not used: the program takes none.
void RuntimeInit(int& argc, char** argv);
// Keeps Qt from writing settings of its own (the file dialogs' history) anywhere.
void RuntimeKeepNoSettings();
// Loads Qt's own French texts (dialog buttons, field context menus) whatever the locale.
void RuntimeInstallFrenchTranslation();
// Takes ownership of the application object.
void RuntimeRegisterAppObject(Application* app);
// Runs the start-up routine, then raises the application's Open event.
void RunFrameworkInitialization(void (*startup)());
// The event loop; returns the exit code given to Quit.
int RuntimeRun();
// Destroys the application object, then Qt's; returns the status the process should exit with.
int RuntimeExit(int status);

// Ends the application with that exit status, asking nothing. Every running event loop,
// modal waits included, returns.
void Quit(int code);

// A record of what the framework did at start-up and shut-down, in order. It lets the
// start-up order be checked; nothing shows it to the user.
namespace RuntimeJournal {
void note(const QString& what);
QStringList entries();
void clear();
} // namespace RuntimeJournal
