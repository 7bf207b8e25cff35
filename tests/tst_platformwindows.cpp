// Windows, modal waits, timers and the real boxes and dialogs of the framework layer.
#include "editor/Window1.h"
#include "platform/Application.h"
#include "platform/ControlRow.h"
#include "platform/Controls.h"
#include "platform/FolderItemDialog.h"
#include "platform/ModalScript.h"
#include "platform/MsgBox.h"
#include "platform/Window.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// A small window class of the test's own, made through the same accessor mechanism.
class Probe : public Window
{
public:
    Probe()
        : Window(QStringLiteral("Probe.Probe"))
    {
        ++made;
    }
    void Layout() override
    {
        WindowProperties p;
        p.title = QStringLiteral("Probe");
        p.width = 120;
        p.height = 80;
        p.closeButton = true;
        p.frame = WindowProperties::Frame::Floating;
        p.resizeable = false;
        SetProperties(p);
    }
    void CreateControls() override
    {
        BuildControls(this,
            { ControlRow::timer(QStringLiteral("Ticker")).schedule(0, 50).onAction(handler(&Probe::Ticker_Action)),
                ControlRow::push(QStringLiteral("PushButton1"))
                    .at(10, 10, 80, 24)
                    .caption(QStringLiteral("fermer"))
                    .onAction(handler(&Probe::PushButton1_Action)) });
    }
    void Event_Open() override { ++opened; }
    void Ticker_Action()
    {
        ++ticks;
        if (closeOnTick)
            Close();
    }
    void PushButton1_Action() { ImplicitInstance<Probe>(QStringLiteral("Probe.Probe"))->Close(); }

    // Static, because tests read these values after the window they describe is closed or deleted.
    // They outlast a test as well, so init() has to put them back.
    static inline int made = 0;
    static inline int opened = 0;
    static inline int ticks = 0;
    static inline bool closeOnTick = false;
};

// Gives the open Probe or makes one, unlike GetImplicitWindow, which only looks. Use the latter to
// check that no window is left: calling this one would create it.
static Probe* probe()
{
    return ImplicitInstance<Probe>(QStringLiteral("Probe.Probe"));
}

// These tests drive the real boxes and dialogs. Such a call blocks until it is answered, so the
// pattern is to arm a timer first and then make the call; the timer's callback runs in the nested
// event loop, reads the box and dismisses it.
class PlatformWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. The translation must be in place before a dialog is built,
    // as realOpenDialogCancelled expects a French button text.
    void initTestCase()
    {
        RuntimeKeepNoSettings();
        RuntimeInstallFrenchTranslation();
    }
    void init()
    {
        Probe::made = Probe::opened = Probe::ticks = 0;
        Probe::closeOnTick = false;
    }
    void cleanup()
    {
        // Closed windows may still wait for deletion, so the pending deletions are flushed after
        // DestroyAll; otherwise they would happen in the middle of the next test.
        Window::DestroyAll();
        flushDeletes();
        ModalScript::stop();
    }

    void accessorKeepsOneWindowPerClass();
    void closeBoxClosesAClosableWindow();
    void showModalWaitsForTheCloseWhileTimersRun();
    void timerModes();
    void realMessageBox();
    void realOpenDialogCancelled();
    void realSaveDialogAccepted();
    void quitItemEndsTheEventLoop();
};

void PlatformWindowsTest::accessorKeepsOneWindowPerClass()
{
    Probe* first = probe();
    // Two calls give the same pointer, one construction and one Open event: the second call must
    // neither rebuild the window nor open it again.
    QCOMPARE(probe(), first);
    QCOMPARE(Probe::made, 1);
    QCOMPARE(Probe::opened, 1);
    QVERIFY(first->isVisible());

    // Its own button closes it through the accessor; the next call makes a new one.
    QTest::mouseClick(first->Find<PushButton>(QStringLiteral("PushButton1")), Qt::LeftButton);
    QVERIFY(!GetImplicitWindow(QStringLiteral("Probe.Probe")));
    flushDeletes();
    Probe* second = probe();
    QCOMPARE(Probe::made, 2);
    QCOMPARE(Probe::opened, 2);
    QVERIFY(second->Find<PushButton>(QStringLiteral("PushButton1")));
}

void PlatformWindowsTest::closeBoxClosesAClosableWindow()
{
    QPointer<Probe> w = probe();
    // close() returns true only if the window accepts it; Layout() gives the Probe its close
    // button.
    QVERIFY(w->close()); // what the window manager's close box does
    QVERIFY(!GetImplicitWindow(QStringLiteral("Probe.Probe")));
    flushDeletes();
    QVERIFY(!w);
}

void PlatformWindowsTest::showModalWaitsForTheCloseWhileTimersRun()
{
    Probe* w = probe();
    // Everything that will end the wait has to be set up before ShowModal, since no line below
    // that call runs until the window has closed.
    Probe::closeOnTick = true;
    bool modalSeen = false;
    // Fires at 10 ms, ahead of the tick at 50 ms that closes the window, so it looks while the
    // modal state is in force.
    QTimer::singleShot(10, [&] { modalSeen = QApplication::activeModalWidget() == w; });
    w->Find<Timer>(QStringLiteral("Ticker"))->SetMode(1);
    QElapsedTimer clock;
    clock.start();
    w->ShowModal();
    // The limit is a little under the 50 ms period to allow for timer tolerance, yet far above
    // what a ShowModal that returned at once would take.
    QVERIFY(clock.elapsed() >= 40);
    // From here on only the static counters and the accessor are used; `w` points to a window that
    // has closed.
    QCOMPARE(Probe::ticks, 1);
    QVERIFY(modalSeen);
    QVERIFY(!GetImplicitWindow(QStringLiteral("Probe.Probe")));
}

void PlatformWindowsTest::timerModes()
{
    Probe* w = probe();
    Timer* t = w->Find<Timer>(QStringLiteral("Ticker"));
    // More than two periods of 50 ms, so a timer that was running would have shown itself.
    QTest::qWait(120);
    QCOMPARE(Probe::ticks, 0); // mode 0 never fires
    t->SetMode(1);
    // Polls for up to two seconds instead of sleeping for a fixed time, so a slow machine does not
    // fail the test. The wait of three periods that follows then rules out a second tick.
    QTRY_COMPARE_WITH_TIMEOUT(Probe::ticks, 1, 2000);
    QTest::qWait(150);
    QCOMPARE(Probe::ticks, 1); // once only
    // After its single shot the timer puts itself back to mode 0, so SetMode(1) is needed for
    // another one.
    QCOMPARE(t->Mode(), 0);
}

void PlatformWindowsTest::realMessageBox()
{
    QString shown;
    // A zero timer cannot fire before an event loop turns, and the next one to do so is the box's
    // own. By then the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    MsgBox(QStringLiteral("Lecture des données terminées"));
    QCOMPARE(shown, QStringLiteral("Lecture des données terminées"));
}

void PlatformWindowsTest::realOpenDialogCancelled()
{
    QTemporaryDir dir;
    QString title, folder, cancelText;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        // The text is read while the dialog exists. If no button box is found, the string stays
        // empty and the comparison with "Annuler" fails.
        if (auto* box = dialog->findChild<QDialogButtonBox*>())
            cancelText = box->button(QDialogButtonBox::Cancel)->text();
        dialog->reject();
    });
    OpenDialog open;
    open.SetInitialDirectory(FolderItem(dir.path()));
    open.SetTitle(QStringLiteral("Chargez un fichier image"));
    const FolderItem chosen = open.ShowModal();
    // Cancelling is reported as an invalid item, and callers have to ask IsValid() before using
    // the result.
    QVERIFY(!chosen.IsValid());
    QCOMPARE(title, QStringLiteral("Chargez un fichier image"));
    QCOMPARE(folder, QDir(dir.path()).absolutePath());
    QCOMPARE(cancelText.remove(QLatin1Char('&')), QStringLiteral("Annuler")); // Qt's own texts speak French
}

void PlatformWindowsTest::realSaveDialogAccepted()
{
    QTemporaryDir dir;
    QString suggested;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(dialog->acceptMode() == QFileDialog::AcceptSave);
        // "fileNameEdit" is the object name Qt gives the name field of its own file dialog.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            suggested = name->text();
        // QFileDialog::accept is protected, so it is called by name through the meta-object. The
        // direct connection runs it at once, inside this callback.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    });
    SaveAsDialog save;
    save.SetInitialDirectory(FolderItem(dir.path()));
    save.SetSuggestedFileName(QStringLiteral("ombrelix"));
    save.SetTitle(QStringLiteral("Sauver"));
    const FolderItem chosen = save.ShowModal();
    QCOMPARE(suggested, QStringLiteral("ombrelix"));
    QVERIFY(chosen.IsValid());
    // The name comes back as suggested, with no extension added; adding one is the business of the
    // caller.
    QCOMPARE(chosen.Name(), QStringLiteral("ombrelix"));
    QCOMPARE(chosen.Parent().Path(), QDir(dir.path()).absolutePath());
}

void PlatformWindowsTest::quitItemEndsTheEventLoop()
{
    CardFixture card;
    // The card now holds unsaved text. Quitting must still go through without a question, which
    // the empty lists of messages and dialogs confirm at the end.
    card.setText(QStringLiteral("np"), QStringLiteral("non sauvé"));
    QAction* quit = card.window->menuBar()->findChild<QAction*>(QStringLiteral("FileQuit"));
    QVERIFY(quit);
    // The trigger has to wait for the event loop: a request to quit made before the loop runs has
    // no effect in Qt.
    QTimer::singleShot(0, quit, &QAction::trigger);
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); }); // a broken Quit fails, not hangs
    QCOMPARE(RuntimeRun(), 0);
    QVERIFY(ModalScript::messages().isEmpty());
    QVERIFY(ModalScript::dialogs().isEmpty());
}

QTEST_MAIN(PlatformWindowsTest)
#include "tst_platformwindows.moc"
