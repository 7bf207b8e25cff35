// Without its pictures the program opens and works; nothing tells the user about them.
// A process of its own, since pictures once read are kept for the run.
#include "editor/Window1.h"
#include "platform/Controls.h"
#include "platform/ModalScript.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTest>

class NoPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void mainWindowOpensWithoutBackdrop();
    void pictureFoundLaterIsShownOnTheNextWindow();
};

void NoPicturesTest::mainWindowOpensWithoutBackdrop()
{
    CardFixture card(CardFixture::Pictures::Missing);
    QVERIFY(card.window->Backdrop().isNull());
    QVERIFY(card.window->isVisible());
    QVERIFY(ModalScript::messages().isEmpty());
    card.click(QStringLiteral("BevelButton9")); // "Clear" still works
    QCOMPARE(card.text(QStringLiteral("np")), QString());
    QVERIFY(card.difficulty(2)->Value());
}

void NoPicturesTest::pictureFoundLaterIsShownOnTheNextWindow()
{
    CardFixture card(CardFixture::Pictures::Missing);
    QVERIFY(card.window->Backdrop().isNull());
    QVERIFY(QFile::copy(
        QStringLiteral(OMBRELIX_SOURCE_RESOURCES "/fond1.jpg"), card.resourcesFolder() + QStringLiteral("/fond1.jpg")));
    card.window->Close();
    flushDeletes();
    Window1* again = Accessor::Window1();
    QVERIFY(again);
    QVERIFY(!again->Backdrop().isNull());
}

QTEST_MAIN(NoPicturesTest)
#include "tst_nopictures.moc"
