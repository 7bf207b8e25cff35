#include "platform/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<Application> g_app;
std::unique_ptr<QApplication> g_qtApp;

QStringList& journal()
{
    static QStringList entries;
    return entries;
}

} // namespace

namespace RuntimeJournal {
void note(const QString& what)
{
    journal().append(what);
}
QStringList entries()
{
    return journal();
}
void clear()
{
    journal().clear();
}
} // namespace RuntimeJournal

Application* RuntimeApplication()
{
    return g_app.get();
}

void RuntimeInstallFrenchTranslation()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* base : { "qtbase_fr", "qt_fr" }) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QString::fromLatin1(base), dir))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void RuntimeKeepNoSettings()
{
    // Qt's file dialog records its history (visited folders, side bar) in the user's settings
    // each time one closes, and has no switch for it. Qt's user settings are pointed below a
    // device, where no folder can ever be made: they read as empty and every write fails
    // quietly, so the program leaves nothing in the user's home.
    const QString nowhere = QStringLiteral("/dev/null/ombrelix-keeps-no-settings");
    for (const auto format : { QSettings::NativeFormat, QSettings::IniFormat })
        QSettings::setPath(format, QSettings::UserScope, nowhere);
}

void RuntimeInit(int& argc, char** argv)
{
    // The program takes no argument: Qt is handed the program's name alone, so that no
    // option on the command line (a style, a layout direction) changes how it behaves.
    static int qtArgc = 1;
    static char* qtArgv[] = { argc > 0 ? argv[0] : const_cast<char*>("ombrelix"), nullptr };
    if (!QCoreApplication::instance())
        g_qtApp = std::make_unique<QApplication>(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    RuntimeKeepNoSettings();
    RuntimeInstallFrenchTranslation();
}

void RuntimeRegisterAppObject(Application* app)
{
    g_app.reset(app);
    RuntimeJournal::note(QStringLiteral("application object registered"));
}

void RunFrameworkInitialization(void (*startup)())
{
    startup();
    if (g_app) {
        RuntimeJournal::note(QStringLiteral("application open"));
        g_app->Event_Open();
    }
}

int RuntimeRun()
{
    return QApplication::exec();
}

int RuntimeExit(int status)
{
    g_app.reset();
    // Qt's own application object goes last, once every window is gone, and before main
    // returns: destroyed among the C library's exit handlers it would outlive the platform
    // plug-in and the statics it relies on.
    g_qtApp.reset();
    return status;
}

void Quit(int code)
{
    RuntimeJournal::note(QStringLiteral("quit %1").arg(code));
    QCoreApplication::exit(code);
}
