// The main window's own actions: difficulty, picture choice, Clear, "Quitter", opening.
#include "app/FileTypes.h"
#include "app/Module1.h"
#include "app/Startup.h"
#include "cardfiles/FishCard.h"
#include "editor/Window1.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/FileType.h"
#include "platform/ModalScript.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

class ActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void difficultyClicks_data();
    void difficultyClicks();
    void programmaticValueRaisesNoAction();
    void pictureChoice_data();
    void pictureChoice();
    void clearEmptiesTheCard();
    void openingClearsCreated();
    void quitterEndsTheLoop();

private:
    // Which difficulty buttons are on, as their captions ("" when none).
    QString onButtons() const;
    void clickDifficulty(int index) const;

    std::unique_ptr<CardFixture> fx;
};

void ActionsTest::init()
{
    fx = std::make_unique<CardFixture>();
}

void ActionsTest::cleanup()
{
    fx.reset();
}

QString ActionsTest::onButtons() const
{
    QString on;
    for (int i = 0; i < 5; ++i) {
        if (fx->difficulty(i)->Value())
            on += fx->difficulty(i)->text();
    }
    return on;
}

void ActionsTest::clickDifficulty(int index) const
{
    QTest::mouseClick(fx->difficulty(index), Qt::LeftButton);
}

void ActionsTest::difficultyClicks_data()
{
    QTest::addColumn<QList<int>>("clicks"); // element indexes, in order
    QTest::addColumn<QString>("on");

    QTest::newRow("nothing clicked") << QList<int> {} << QString();
    QTest::newRow("4 then 2") << QList<int> { 3, 1 } << QStringLiteral("2");
    QTest::newRow("an on button clicked again") << QList<int> { 1, 1 } << QStringLiteral("2");
    QTest::newRow("1 then 5") << QList<int> { 0, 4 } << QStringLiteral("5");
    // Element 1 is made before element 0: the index, not the creation order, decides.
    QTest::newRow("1 alone") << QList<int> { 0 } << QStringLiteral("1");
}

void ActionsTest::difficultyClicks()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, on);

    Module1::iscreated = true; // a page written before: clicks must not forget it
    for (int index : clicks)
        clickDifficulty(index);

    QCOMPARE(onButtons(), on);
    QCOMPARE(Module1::iscreated, true);
    QCOMPARE(fx->text(QStringLiteral("np")), QStringLiteral("Titre de la fiche"));
    QVERIFY(ModalScript::messages().isEmpty());
}

void ActionsTest::programmaticValueRaisesNoAction()
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (int i = 0; i < 5; ++i)
        spies.push_back(std::make_unique<QSignalSpy>(fx->difficulty(i), &QAbstractButton::clicked));

    fx->click(QStringLiteral("BevelButton9")); // Clear turns "3" on by program
    fx->difficulty(2)->SetValue(true); // ... and again, to the state it has
    fx->click(QStringLiteral("BevelButton9"));
    for (const auto& spy : spies)
        QCOMPARE(spy->count(), 0);
    QCOMPARE(onButtons(), QStringLiteral("3"));

    // A real click raises its one event; turning the button on inside it raises none more.
    clickDifficulty(3);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(spies[size_t(i)]->count(), i == 3 ? 1 : 0);
    QCOMPARE(onButtons(), QStringLiteral("4"));
}

void ActionsTest::pictureChoice_data()
{
    QTest::addColumn<QString>("before"); // fliename before the choice
    QTest::addColumn<QString>("chosen"); // file name in another folder; empty: cancelled
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    const QStringList cancelled { QStringLiteral("Aucun fichier sélectionné!") };
    QTest::newRow("from another folder") << QString() << QStringLiteral("scalaire.jpg")
                                         << QStringLiteral("scalaire.jpg") << none;
    QTest::newRow("over a ./ name") << QStringLiteral("./ancien.jpg") << QStringLiteral("néon bleu.png")
                                    << QStringLiteral("néon bleu.png") << none;
    QTest::newRow("not a picture") << QStringLiteral("a.jpg") << QStringLiteral("notes.txt")
                                   << QStringLiteral("notes.txt") << none;
    QTest::newRow("cancelled, empty") << QString() << QString() << QString() << cancelled;
    QTest::newRow("cancelled over a ./ name")
        << QStringLiteral("./ancien.jpg") << QString() << QStringLiteral("./ancien.jpg") << cancelled;
}

void ActionsTest::pictureChoice()
{
    QFETCH(QString, before);
    QFETCH(QString, chosen);
    QFETCH(QString, after);
    QFETCH(QStringList, messages);

    QTemporaryDir elsewhere;
    QDir(elsewhere.path()).mkpath(QStringLiteral("photos"));
    const QString folder = elsewhere.path() + QStringLiteral("/photos");
    if (chosen.isEmpty()) {
        ModalScript::answerCancel();
    } else {
        writeBytes(folder + QLatin1Char('/') + chosen, QByteArray("\xFF\xD8\xFF"));
        ModalScript::answerFile(folder + QLatin1Char('/') + chosen);
    }
    fx->setText(QStringLiteral("fliename"), before);
    fx->setText(QStringLiteral("np"), QStringLiteral("Scalaire"));
    Module1::iscreated = true;

    fx->click(QStringLiteral("BevelButton2"));

    QCOMPARE(fx->text(QStringLiteral("fliename")), after);
    QCOMPARE(ModalScript::messages(), messages);
    QCOMPARE(Module1::iscreated, true);
    QCOMPARE(fx->text(QStringLiteral("np")), QStringLiteral("Scalaire"));
    QCOMPARE(ModalScript::pendingAnswers(), 0);

    const auto dialogs = ModalScript::dialogs();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs[0].save, false);
    QCOMPARE(dialogs[0].title, QStringLiteral("Chargez un fichier image"));
    QCOMPARE(QDir(dialogs[0].initialDirectory).canonicalPath(), QDir(fx->programFolder()).canonicalPath());
    // The chosen file is left where it is: nothing lands in the program's folder.
    QCOMPARE(QDir(fx->programFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void ActionsTest::clearEmptiesTheCard()
{
    // On a fresh card (hint texts, no difficulty) and then once more on the cleared card.
    fx->setText(QStringLiteral("fliename"), QStringLiteral("./scalaire.jpg"));
    fx->setText(QStringLiteral("dip"), QStringLiteral("Mâle plus coloré\nFemelle plus ronde"));
    for (int round = 1; round <= 2; ++round) {
        Module1::iscreated = true;
        fx->click(QStringLiteral("BevelButton9"));

        const FishCard card = fx->window->Card();
        for (int i = 0; i < FishCard::FieldCount; ++i)
            QVERIFY2(card.fields[size_t(i)].isEmpty(), CardFieldNames[size_t(i)]);
        QCOMPARE(card.fliename, QStringLiteral("./scalaire.jpg"));
        QCOMPARE(onButtons(), QStringLiteral("3"));
        QCOMPARE(Module1::iscreated, false);
        QVERIFY(ModalScript::messages().isEmpty());
        QVERIFY(ModalScript::dialogs().isEmpty());
    }
}

void ActionsTest::openingClearsCreated()
{
    Window::DestroyAll();
    flushDeletes();
    Module1::iscreated = true;
    fx->window = Accessor::Window1();
    QCOMPARE(Module1::iscreated, false);
}

void ActionsTest::quitterEndsTheLoop()
{
    // Made as start-up makes them: the file types first, then the main window.
    fx.reset();
    FileTypes::_Initialize();
    QCOMPARE(FileType::Registered().size(), 2);
    fx = std::make_unique<CardFixture>();
    fx->setText(QStringLiteral("np"), QStringLiteral("Carte non sauvée"));

    QTimer::singleShot(0, this, [this] { fx->click(QStringLiteral("BevelButton10")); });
    // Should "Quitter" fail to end the loop, this ends it with another status.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);

    const int status = RuntimeRun();
    guard.stop();
    QCOMPARE(status, 0);
    QVERIFY(ModalScript::messages().isEmpty());
    QVERIFY(ModalScript::dialogs().isEmpty());
    QCOMPARE(QDir(fx->programFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

    // What the program does once the loop has returned.
    Window::DestroyAll();
    _ReleaseProgramValues();
    QVERIFY(FileType::Registered().isEmpty());
}

QTEST_MAIN(ActionsTest)
#include "tst_actions.moc"
