// The splash at start-up, and the help and about windows opened from the main window.
#include "support/TestSupport.h"

#include "app/App.h"
#include "editor/Window1.h"
#include "infowindows/Ombrelixinfo.h"
#include "infowindows/Splash.h"
#include "infowindows/helpwin.h"
#include "platform/Controls.h"
#include "platform/ModalScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// These keys find a window that is already open. GetImplicitWindow answers null once the window is
// closed, and the tests rely on that to tell "closed" from "still there" without creating a window
// by asking.
const QString kSplashKey = QStringLiteral("Splash.Splash");
const QString kHelpKey = QStringLiteral("helpwin.helpwin");
const QString kAboutKey = QStringLiteral("Ombrelixinfo.Ombrelixinfo");

// The static_cast does no check of its own, so the result is right only as long as the window
// registered under kSplashKey is a Splash. With no splash open the null pointer passes through the
// cast unchanged, and callers test for it.
Splash* openSplash()
{
    return static_cast<Splash*>(GetImplicitWindow(kSplashKey));
}

// Runs the application's Open event; `during` runs inside its wait, `at` ms after it began.
// Returns how long the Open event took.
qint64 runOpenEvent(int at = 0, const std::function<void()>& during = {})
{
    // The timer must be armed before Event_Open is called, because that call returns only when the
    // splash's wait is over; the callback runs from the event loop turning inside it. A callback
    // may refer to the caller's locals, so `at` has to fall inside the wait: the tests use 300 ms
    // of about 2000.
    if (during)
        QTimer::singleShot(at, during);
    // App is built before the clock starts, so the returned milliseconds cover Event_Open alone.
    App app;
    QElapsedTimer clock;
    clock.start();
    app.Event_Open();
    return clock.elapsed();
}

// Share of the pixels of an image close to a colour.
double shareOf(const QImage& image, QRgb color, int tolerance = 12)
{
    // A null image has no pixels, and the division at the end would be 0.0 / 0.0, which is not a
    // number. Returning 0 makes a comparison on the share fail plainly instead.
    if (image.isNull())
        return 0;
    qint64 hits = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Each channel is compared on its own and the limit is inclusive; alpha plays no part.
            // With colour 0x05 and tolerance 2, channel values 3 to 7 count as a hit and 8 does
            // not.
            if (qAbs(qRed(p) - qRed(color)) <= tolerance && qAbs(qGreen(p) - qGreen(color)) <= tolerance
                && qAbs(qBlue(p) - qBlue(color)) <= tolerance)
                ++hits;
        }
    }
    // Both sides are converted first, since an integer division would give 0 for anything short of
    // a full match. If all pixels match, the quotient is exactly 1.0, so a caller may compare it
    // with QCOMPARE.
    return double(hits) / double(image.width() * image.height());
}

// A click delivered like one from the screen, so that a modal window can refuse it.
void screenClick(QWidget* widget)
{
    // The click goes to the native window handle and so takes Qt's window-system path, where input
    // to a window blocked by a modal one is dropped. QTest's widget overload sends the event
    // straight to the widget and would bypass that block. The position must therefore be in the
    // top window's coordinates, and that window must already have a handle.
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
}

// The literals are cut after some \x escapes because such an escape swallows all the hex digits
// that follow: "\xA9" directly followed by "ditables" would be read as \xA9d. Keep those cuts when
// editing the text. Paragraphs are separated by two carriage returns, not line feeds, as Text()
// reports them.
QString helpExpected()
{
    return QString::fromUtf8(
        "Aide pour Ombrelix. \r"
        "\r"
        "La fen\xC3\xAAtre principale de Ombrelix contient les champs \xC3\xA9"
        "ditables.\r"
        "\r"
        "Vous pouvez remplacer les textes par d\xC3\xA9"
        "faut, ou utiliser le bouton \"Clear\" pour les vider tous "
        "(sauf le chemin de l'image, qui se modifie via le bouton \"Choisir le fichier image\").\r"
        "\r"
        "Tout texte qui apparait se retrouvera dans la fiche html qui sera cr\xC3\xA9\xC3\xA9"
        "e dans le "
        "r\xC3\xA9pertoire ou se trouve le programme.\r"
        "\r"
        "Le bouton \"Cr\xC3\xA9"
        "er la fiche\" g\xC3\xA9n\xC3\xA8re une fiche html.\r"
        "\r"
        "Le nom du fichier est construit \xC3\xA0 partir du champ \"Nom du poisson\". L'image n'est pas "
        "int\xC3\xA9gr\xC3\xA9"
        "e au fichier html et doit \xC3\xAAtre plac\xC3\xA9"
        "e dans le m\xC3\xAAme "
        "r\xC3\xA9pertoire que celui-ci. Attention \xC3\xA0 ne pas utiliser de trop grosses images (640x480 "
        "suffit!)\r"
        "\r"
        "Les informations peuvent \xC3\xAAtre sauvegard\xC3\xA9"
        "es dans un fichier texte (sauf le chemin de "
        "l'image et la difficult\xC3\xA9) pour servir de base \xC3\xA0 une autre fiche (bouton \"sauver\"). Ce "
        "fichier texte peut donc \xC3\xA9galement \xC3\xAAtre lu (bouton \"Lire\"). Le fichier par d\xC3\xA9"
        "faut "
        "est \"ombrelix.sav\".\r"
        "\r"
        "Il est possible d'afficher le fichier html (bouton voir la fiche), mais l'afficheur int\xC3\xA9gr\xC3\xA9 "
        "a souvent de la peine \xC3\xA0 rendre le fichier correctement. V\xC3\xA9rifiez avec un navigateur avant de "
        "jeter la fiche!");
}

QString aboutExpected()
{
    // The line holding a single space is part of the expected text. The carriage returns come in
    // three pairs, 2 + 2 + 2, which is the 6 that texts() counts.
    return QString::fromUtf8("Ombrelix version 0.97\r\r \r\rG\xC3\xA9n\xC3\xA9rateur de fiche poisson en html.\r\r");
}

} // namespace

// A test builds a CardFixture, then either clicks a button of the main window or runs the Open
// event, and looks up the resulting window by key. Checks on the splash have to be made while
// Event_Open is still waiting, so they are gathered in a callback given to runOpenEvent and judged
// after it returns.
class InfoWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot of this name after each test function and after each data row, also
    // when the test has failed.
    void cleanup();

    // The pictures are kept for the run once read: the cases without them come first.
    void splashWithoutPicture();
    // Qt Test pairs slots by name: the one ending in _data fills a table, and the slot without the
    // ending then runs once per row. Renaming one of the two breaks the pair.
    void missingPictureTriedAgain_data();
    void missingPictureTriedAgain();

    void splashClosesItselfAfterTwoSeconds_data();
    void splashClosesItselfAfterTwoSeconds();
    void splashBlocksTheMainWindow();
    void closeBoxEndsTheWaitAtOnce();

    void buttonShowsOneWindow_data();
    void buttonShowsOneWindow();
    void bothWindowsBesideTheMainWindow();
    void texts();
    void aboutTextLegible();

private:
    // Null between tests. Each test makes its own, because some need the pictures to be missing
    // and the others need them present.
    std::unique_ptr<CardFixture> m_card;
};

void InfoWindowsTest::cleanup()
{
    // The card goes before the next test or row builds another, so two main windows never overlap.
    // Resetting an empty pointer does nothing.
    m_card.reset();
}

// The callback only records what it sees, and the verdicts come after the wait. A failing QVERIFY
// inside the lambda would leave the lambda alone, and the test would run on. The start values are
// the failing ones, so a splash that is not found fails the first check.
void InfoWindowsTest::splashWithoutPicture()
{
    m_card = std::make_unique<CardFixture>(CardFixture::Pictures::Missing);
    bool shown = false;
    bool noBackdrop = false;
    double dark = 0;
    runOpenEvent(300, [&] {
        Splash* splash = openSplash();
        if (!splash)
            return;
        shown = splash->isVisible();
        noBackdrop = splash->Backdrop().isNull();
        // The tolerance is kept at 2 and the share must be exactly 1.0: without its picture the
        // splash has to be one even dark surface, with not a single pixel of anything else.
        dark = shareOf(splash->Content()->grab().toImage(), qRgb(0x05, 0x05, 0x05), 2);
    });
    QVERIFY(shown);
    QVERIFY(noBackdrop);
    QCOMPARE(dark, 1.0);
    QVERIFY(ModalScript::messages().isEmpty());
    QVERIFY(!openSplash());
}

void InfoWindowsTest::missingPictureTriedAgain_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    // The file must be the picture that this row's window loads, as it is the only one the test
    // puts back.
    QTest::newRow("help") << "BevelButton8" << kHelpKey << "help.jpg";
    QTest::newRow("about") << "BevelButton1" << kAboutKey << "zol2.jpg";
}

void InfoWindowsTest::missingPictureTriedAgain()
{
    QFETCH(QString, button);
    QFETCH(QString, key);
    QFETCH(QString, file);
    m_card = std::make_unique<CardFixture>(CardFixture::Pictures::Missing);

    m_card->click(button);
    // First pass: the window opens although its picture is absent, its canvas has no backdrop, and
    // no message box reports it.
    Window* first = GetImplicitWindow(key);
    QVERIFY(first);
    QVERIFY(first->Find<Canvas>(QStringLiteral("Canvas1"))->Backdrop().isNull());
    QVERIFY(ModalScript::messages().isEmpty());
    // The first window has to be closed and deleted, since a click while it is open gives back the
    // same window, as buttonShowsOneWindow shows. Only a newly made window loads its picture
    // again.
    first->close();
    flushDeletes();

    // QFile::copy refuses to overwrite, so its success also confirms that the picture was absent
    // until now.
    QVERIFY(QFile::copy(
        QStringLiteral(OMBRELIX_SOURCE_RESOURCES "/") + file, m_card->resourcesFolder() + QLatin1Char('/') + file));
    m_card->click(button);
    Window* second = GetImplicitWindow(key);
    QVERIFY(second);
    // A failed read must not be remembered: the same process now finds the picture, although
    // pictures that were read successfully are kept for the run.
    QVERIFY(!second->Find<Canvas>(QStringLiteral("Canvas1"))->Backdrop().isNull());
}

void InfoWindowsTest::splashClosesItselfAfterTwoSeconds_data()
{
    QTest::addColumn<bool>("minimise");
    QTest::newRow("left alone") << false;
    QTest::newRow("minimised") << true;
}

void InfoWindowsTest::splashClosesItselfAfterTwoSeconds()
{
    QFETCH(bool, minimise);
    m_card = std::make_unique<CardFixture>();
    bool seen = false;
    bool stillWaiting = false;
    const qint64 took = runOpenEvent(300, [&] {
        Splash* splash = openSplash();
        if (!splash)
            return;
        // All conditions are folded into one flag because the window will be gone when the flag is
        // checked. The picture must be present and the content exactly 200 by 200.
        seen = splash->isVisible() && !splash->Backdrop().isNull() && splash->windowTitle() == "Ombrelix"
            && splash->Content()->size() == QSize(200, 200);
        // Minimising must not count as closing. The second look comes 200 ms later, about 500 ms
        // after the start and well before the two seconds are up, so the splash still has to be
        // there.
        if (minimise) {
            splash->showMinimized();
            QTimer::singleShot(200, [&] { stillWaiting = openSplash() != nullptr; });
        }
    });
    QVERIFY(seen);
    if (minimise)
        QVERIFY(stillWaiting);
    // The lower bound leaves 100 ms under the two seconds, as Qt's default coarse timers may be
    // off by 5 per cent: 2000 ms can come out as 1900. The upper bound is wide to allow for a slow
    // machine.
    QVERIFY2(took >= 1900 && took <= 4000, qPrintable(QString::number(took)));
    QVERIFY(!openSplash());
}

void InfoWindowsTest::splashBlocksTheMainWindow()
{
    m_card = std::make_unique<CardFixture>();
    QWidget* modal = nullptr;
    Splash* splash = nullptr;
    // Starts as true so that a callback that never runs, or stops early, makes the test fail
    // instead of pass.
    bool helpOpened = true;
    runOpenEvent(300, [&] {
        splash = openSplash();
        modal = QApplication::activeModalWidget();
        screenClick(m_card->button(QStringLiteral("BevelButton8")));
        // Anything the click may have queued is handled here, so a help window that opens with a
        // slight delay is still noticed on the next line.
        QCoreApplication::processEvents();
        helpOpened = GetImplicitWindow(kHelpKey) != nullptr;
    });
    QVERIFY(splash);
    // The splash is closed by now; the stored pointer serves for comparison only and must not be
    // dereferenced.
    QCOMPARE(modal, static_cast<QWidget*>(splash));
    QVERIFY(!helpOpened);
    // Asked again after the wait: the refused click must be dropped, not held back and acted on
    // when the splash goes.
    QVERIFY(!GetImplicitWindow(kHelpKey));

    // Once the splash has gone, the same click works.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    screenClick(m_card->button(QStringLiteral("BevelButton8")));
    QVERIFY(GetImplicitWindow(kHelpKey));
}

void InfoWindowsTest::closeBoxEndsTheWaitAtOnce()
{
    m_card = std::make_unique<CardFixture>();
    // A QPointer turns null when its object is destroyed. The timer goes with its window at a
    // moment the test doesn't control, so the check after the wait accepts both a deleted timer
    // and one that is still there but off.
    QPointer<Timer> timer;
    int fired = 0;
    const qint64 took = runOpenEvent(300, [&] {
        Splash* splash = openSplash();
        if (!splash)
            return;
        timer = splash->Find<Timer>(QStringLiteral("Splashtimer"));
        // The counter is connected before the close, so a timer event arriving at any later moment
        // is counted.
        if (timer)
            QObject::connect(timer, &Timer::action, [&] { ++fired; });
        splash->close(); // what the close box does
    });
    // The close comes at about 300 ms. The limit of 1500 lies below the normal two seconds, so a
    // wait that ignored the close and ran its full length cannot pass.
    QVERIFY2(took < 1500, qPrintable(QString::number(took)));
    QVERIFY(!openSplash());
    // The closed window lingers until the event loop deletes it; its timer is off already.
    QVERIFY(!timer || timer->Mode() == 0);
    // Longer than the whole two-second period, counted from after the close: a timer that was
    // still running would have to fire within this time.
    QTest::qWait(2500);
    QCOMPARE(fired, 0);
}

// Two windows times two ways of closing give four rows. Both ways must leave the same state
// behind: no window, and a fresh one on the next click.
void InfoWindowsTest::buttonShowsOneWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("help, fermer") << "BevelButton8" << kHelpKey << "Aide" << QSize(484, 504) << false;
    QTest::newRow("help, close box") << "BevelButton8" << kHelpKey << "Aide" << QSize(484, 504) << true;
    QTest::newRow("about, fermer") << "BevelButton1" << kAboutKey << "Informations sur Ombrelix" << QSize(299, 339)
                                   << false;
    QTest::newRow("about, close box") << "BevelButton1" << kAboutKey << "Informations sur Ombrelix" << QSize(299, 339)
                                      << true;
}

void InfoWindowsTest::buttonShowsOneWindow()
{
    QFETCH(QString, button);
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(bool, byCloseBox);
    m_card = std::make_unique<CardFixture>();
    // Counts by walking Qt's own list of top-level widgets instead of asking GetImplicitWindow,
    // which returns one window per key and would hide a duplicate. The visibility test leaves out
    // a window that is closed but not yet deleted.
    const auto openCount = [&] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* win = qobject_cast<Window*>(w); win && win->Key() == key && win->isVisible())
                ++n;
        return n;
    };

    m_card->click(button);
    // Held in a QPointer so that the test can later see the actual deletion, not only the closing.
    QPointer<Window> first = GetImplicitWindow(key);
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowTitle(), title);
    QCOMPARE(first->Content()->size(), size);
    QVERIFY(!first->Find<Canvas>(QStringLiteral("Canvas1"))->Backdrop().isNull());
    // Unlike the splash, these windows are not modal: the main window stays usable while they are
    // open.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    m_card->click(button);
    // A second click while the window is open must give back the same object and not add another
    // to the screen.
    QCOMPARE(GetImplicitWindow(key), first.data());
    QCOMPARE(openCount(), 1);

    if (byCloseBox) {
        first->close();
    } else {
        auto* fermer = first->Find<PushButton>(QStringLiteral("PushButton1"));
        QCOMPARE(fermer->text(), QStringLiteral("fermer"));
        QTest::mouseClick(fermer, Qt::LeftButton);
    }
    // The key is free as soon as the window closes, before the object is deleted. Only after
    // flushDeletes does the QPointer go null, which shows that closing also destroys the window.
    QVERIFY(!GetImplicitWindow(key));
    flushDeletes();
    QVERIFY(!first);
    QCOMPARE(openCount(), 0);

    // After the deletion the same button must build a complete new window, picture included.
    m_card->click(button);
    Window* second = GetImplicitWindow(key);
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QVERIFY(!second->Find<Canvas>(QStringLiteral("Canvas1"))->Backdrop().isNull());
    QCOMPARE(openCount(), 1);
}

void InfoWindowsTest::bothWindowsBesideTheMainWindow()
{
    m_card = std::make_unique<CardFixture>();
    m_card->click(QStringLiteral("BevelButton8"));
    m_card->click(QStringLiteral("BevelButton1"));
    QVERIFY(GetImplicitWindow(kHelpKey));
    QVERIFY(GetImplicitWindow(kAboutKey));
    // The main window still takes typing.
    m_card->setText(QStringLiteral("np"), QString());
    // The keys go to the editor inside the field, emptied just before, so the result can only be
    // what was typed while both windows were open.
    QTest::keyClicks(m_card->field(QStringLiteral("np"))->Editor(), QStringLiteral("Betta"));
    QCOMPARE(m_card->text(QStringLiteral("np")), QStringLiteral("Betta"));
}

void InfoWindowsTest::texts()
{
    m_card = std::make_unique<CardFixture>();
    m_card->click(QStringLiteral("BevelButton8"));
    m_card->click(QStringLiteral("BevelButton1"));
    auto* help = GetImplicitWindow(kHelpKey)->Find<StaticText>(QStringLiteral("StaticText1"));
    auto* about = GetImplicitWindow(kAboutKey)->Find<StaticText>(QStringLiteral("StaticText1"));
    QVERIFY(help && about);

    QCOMPARE(help->Text(), helpExpected());
    // Eight paragraphs are separated by seven pairs of carriage returns, which gives 14. The count
    // below for the line feeds must be the same, as each return becomes one break.
    QCOMPARE(help->Text().count(QLatin1Char('\r')), 14);
    QCOMPARE(about->Text(), aboutExpected());
    QCOMPARE(about->Text().count(QLatin1Char('\r')), 6);
    // Each carriage return is a line break on screen.
    QCOMPARE(help->text().count(QLatin1Char('\n')), 14);
    // Text() keeps the carriage returns while text() is what the label draws; a return left in
    // there would mean that a break was not converted.
    QVERIFY(!help->text().contains(QLatin1Char('\r')));

    // All of the help text shows, whatever the width of the system's face.
    QVERIFY2(help->heightForWidth(help->width()) <= help->height(),
        qPrintable(QString::number(help->heightForWidth(help->width()))));
    QVERIFY(help->font().bold());
    QVERIFY(help->alignment() & Qt::AlignHCenter);
    QVERIFY(help->wordWrap());
    QVERIFY(help->isEnabled());
    QVERIFY(about->alignment() & Qt::AlignHCenter);
    QVERIFY(!about->font().bold());
    QVERIFY(!about->isEnabled());
}

// The about text is drawn disabled, white on blue: it must still come out white, not in
// the style's grey for disabled text.
void InfoWindowsTest::aboutTextLegible()
{
    m_card = std::make_unique<CardFixture>();
    m_card->click(QStringLiteral("BevelButton1"));
    Window* about = GetImplicitWindow(kAboutKey);
    QVERIFY(about);
    // Only the part of the window holding the text on its blue ground is grabbed; other white
    // areas of the window must not take part in the search for the brightest pixel.
    const QImage image = about->Content()->grab(QRect(28, 163, 243, 121)).toImage();
    int brightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The smallest of the three channels is high only for colours near white. The blue
            // ground 3D 0C CD scores just 12, its green value, and a mid grey of 128 scores 128,
            // so neither reaches the 245 asked for.
            brightest = qMax(brightest, qMin(qRed(p), qMin(qGreen(p), qBlue(p))));
        }
    QVERIFY2(brightest >= 245, qPrintable(QString::number(brightest)));
    // The ground must fill more than half of the area. This proves that the text was drawn on
    // blue: a region that is white all over would pass the brightness check but fails here.
    QVERIFY(shareOf(image, qRgb(0x3D, 0x0C, 0xCD), 4) > 0.5);
}

QTEST_MAIN(InfoWindowsTest)
#include "tst_infowindows.moc"
