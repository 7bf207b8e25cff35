#include "platform/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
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

void RuntimeInit(int& argc, char** argv)
{
    // The program takes no argument: Qt is handed the program's name alone, so that no
    // option on the command line (a style, a layout direction) changes how it behaves.
    static int qtArgc = 1;
    static char* qtArgv[] = { argc > 0 ? argv[0] : const_cast<char*>("ombrelix"), nullptr };
    if (!QCoreApplication::instance())
        g_qtApp = std::make_unique<QApplication>(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);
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
    return status;
}

void Quit(int code)
{
    RuntimeJournal::note(QStringLiteral("quit %1").arg(code));
    QCoreApplication::exit(code);
}
