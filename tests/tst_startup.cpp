// Start-up in its order, and what holds right after it.
#include "app/FileTypes.h"
#include "app/Module1.h"
#include "app/Startup.h"
#include "editor/Window1.h"
#include "platform/Application.h"
#include "platform/FileType.h"
#include "platform/Folders.h"
#include "platform/ModalScript.h"

#include <QTemporaryDir>
#include <QTest>

// Runs the whole start-up once in a temporary folder and reads the outcome back from the runtime
// journal, whose entries stand in the order they were written. One test method does it all,
// because start-up works on process-wide state: the registered file types, the implicit window and
// the application object. Folders, scripted modals and an emptied journal come first, then the
// start, the checks, and a shutdown whose results are checked too.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void startsInOrderAndEndsClean();
};

void StartupTest::startsInOrderAndEndsClean()
{
    QTemporaryDir dir;
    Folders::setProgramFolder(dir.path());
    // Nothing creates this folder, so start-up has to get through without any resources to find.
    Folders::setResourcesFolder(dir.path() + QStringLiteral("/none"));
    ModalScript::start();
    // Emptied just before the start, so that every position found below belongs to this run.
    RuntimeJournal::clear();

    RunFrameworkInitialization(_Startup);

    const QStringList journal = RuntimeJournal::entries();
    const int plain = journal.indexOf(QStringLiteral("file type registered: text/plain"));
    const int own = journal.indexOf(QStringLiteral("file type registered: oxType"));
    const int app = journal.indexOf(QStringLiteral("application object registered"));
    const int made = journal.indexOf(QStringLiteral("window made: Window1.Window1"));
    const int shown = journal.indexOf(QStringLiteral("window shown: Window1.Window1"));
    const int opened = journal.indexOf(QStringLiteral("window open: Window1.Window1"));
    const int appOpen = journal.indexOf(QStringLiteral("application open"));
    // A missing entry has index -1. Testing plain for >= 0 is enough, since each later index must
    // exceed the one before it and a -1 further on breaks the chain.
    QVERIFY2(plain >= 0 && plain < own && own < app && app < made && made < shown && shown < opened && opened < appOpen,
        qPrintable(journal.join(QLatin1String(" | "))));

    // Each type registered once, with its four attributes already set.
    const auto types = FileType::Registered();
    // A failed QCOMPARE leaves the method, so types[0] and types[1] are not reached with a shorter
    // list.
    QCOMPARE(types.size(), 2);
    QCOMPARE(types[0]->Name(), QStringLiteral("text/plain"));
    QCOMPARE(types[0]->Extensions(),
        QStringLiteral(".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt;.zol;.sav"));
    QCOMPARE(types[0]->Extensions().split(QLatin1Char(';')).size(), 19);
    QCOMPARE(types[0]->MacType(), QStringLiteral("TEXT"));
    QCOMPARE(types[0]->MacCreator(), QStringLiteral("????"));
    QCOMPARE(types[1]->Name(), QStringLiteral("oxType"));
    QCOMPARE(types[1]->Extensions(), QStringLiteral(".sav"));
    QCOMPARE(types[1]->MacType(), QStringLiteral("TEXT"));
    QCOMPARE(types[1]->MacCreator(), QStringLiteral("Ombrelix"));
    // indexOf above stops at the first match; only the count shows a second registration.
    QCOMPARE(journal.count(QStringLiteral("file type registered: text/plain")), 1);

    // The main window is there and visible, though nothing called Show for it.
    Window1* main = static_cast<Window1*>(GetImplicitWindow(QStringLiteral("Window1.Window1")));
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QVERIFY(RuntimeApplication());
    QVERIFY(Module1::thename.isEmpty());
    QCOMPARE(Module1::iscreated, false);

    // Shutting down withdraws both types.
    Window::DestroyAll();
    _ReleaseProgramValues();
    QVERIFY(FileType::Registered().isEmpty());
    QCOMPARE(RuntimeExit(0), 0);
    QVERIFY(!RuntimeApplication());
    ModalScript::stop();
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
