// The card page: its bytes from a card, and "Créer la fiche html" writing it.
#include "app/Module1.h"
#include "cardfiles/CardPage.h"
#include "editor/Window1.h"
#include "platform/Controls.h"
#include "platform/Folders.h"
#include "platform/ModalScript.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// Compared whole with the recorded message, so a change to the program's wording has to be made
// here as well.
const QString Success = QStringLiteral(
    "Votre nouvelle fiche se trouve dans le répertoire dans lequel vous avez placé le programme Ombrelix");
const QByteArray EmptyPicture = "./imagedupoisson.jpg";
constexpr int PictureHeadSize = 107;
constexpr int DefaultRowSize = 314;

// Cuts a fixture into lines without their line ends. The file has to end in a line end: split then
// leaves one empty piece at the back to drop, and without it the last real line would be lost
// instead.
QList<QByteArray> fixtureLines(const char* name)
{
    QList<QByteArray> lines = readBytes(QStringLiteral(OMBRELIX_FIXTURES "/") + QLatin1String(name)).split('\n');
    lines.removeLast(); // after the last line end
    return lines;
}

// The expected page, built from the hand-written page of the empty card: there each line
// from 9 to 28 is its bare row piece, line 8 holds the empty card's picture name and line
// 29 the default difficulty row.
QByteArray expectedPage(const QStringList& fields, const QByteArray& picture, int difficulty)
{
    QList<QByteArray> lines = fixtureLines("stupide-empty.html");
    // Index 0 is the default row and 1 to 5 the rows of the five buttons, so difficulty must stay
    // within 0 to 5.
    const QList<QByteArray> rows = fixtureLines("difficulty-rows.txt");
    // The tail starts at byte 127 of the fixture's line (107 + 20) whatever the length of the new
    // name.
    lines[7] = lines[7].left(PictureHeadSize) + picture + lines[7].mid(PictureHeadSize + EmptyPicture.size());
    // value(i) gives an empty text past the end of the list, so {} stands for an empty card. A
    // line break inside a field does not shift the indexes, because the lines are joined only
    // afterwards.
    for (int i = 0; i < 20; ++i)
        lines[8 + i] = fields.value(i).toUtf8() + lines[8 + i];
    // The whole default row is cut out, not overwritten, since the new row may differ in length:
    // the one for 3 has 313 bytes instead of 314.
    lines[28] = rows[difficulty] + lines[28].mid(DefaultRowSize);
    // join puts line ends between the lines only, so the one fixtureLines took off the end is
    // added back.
    return lines.join('\n') + '\n';
}

// Builds a card without a window, for the composer cases. Fields missing from the list become
// empty, and the picture name goes in exactly as given.
FishCard cardOf(const QStringList& fields, const QString& picture, int difficulty)
{
    FishCard card;
    for (int i = 0; i < FishCard::FieldCount; ++i)
        card.fields[size_t(i)] = fields.value(i);
    card.fliename = picture;
    card.difficulty = difficulty;
    return card;
}

// Reads the fields back from the window in the order of CardFieldNames, which is also the order
// expectedPage needs. The picture name is not among them and has to be read from "fliename".
QStringList cardFields(const CardFixture& f)
{
    QStringList fields;
    for (const char* name : CardFieldNames)
        fields << f.text(QLatin1String(name));
    return fields;
}

// Hidden entries are included, so that pages such as "..html" and leftovers with a leading dot are
// seen; sorting by name keeps the comparisons stable.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class CardPageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The composer alone.
    void emptyCardMatchesFixture();
    // Qt Test does not run a slot ending in _data as a case: it fills the table for the slot of
    // the same name, which then runs once per row.
    void difficultyRows_data();
    void difficultyRows();
    void fieldTextsGoInUnchanged();
    void programNameAtBytes118To125_data();
    void programNameAtBytes118To125();

    // "Créer la fiche html".
    void emptyCardWritesStupide();
    void hintTextsRightAfterStartup();
    void difficultyButtonChoosesRow_data();
    void difficultyButtonChoosesRow();
    void pictureNamePrefixAccumulates_data();
    void pictureNamePrefixAccumulates();
    void namesThatStayInTheFolder_data();
    void namesThatStayInTheFolder();
    void namesThatCannotNameAPage_data();
    void namesThatCannotNameAPage();
    void nameTooLong_data();
    void nameTooLong();
    void longNameWrittenWholeShownShort();
    void nameAtTheLimitReplacedTwice_data();
    void nameAtTheLimitReplacedTwice();
    void folderNotWritable();
    void diskFullKeepsOldPage();

private:
    // shownAs: the name as the message shows it, when not whole.
    void checkRefused(const QString& pageName, const QString& shownAs = QString());
    std::unique_ptr<CardFixture> f;
};

// Qt Test calls this before each case and each data row, so every row starts with its own folder
// and window.
void CardPageTest::init()
{
    f = std::make_unique<CardFixture>();
}
void CardPageTest::cleanup()
{
    f.reset();
}

void CardPageTest::emptyCardMatchesFixture()
{
    // The default name is passed in with its "./", as the composer is expected to write the
    // picture name as it stands; the button's action is what supplies both.
    const QByteArray page = CardPage::Bytes(cardOf({}, QString::fromLatin1(EmptyPicture), 0));
    QCOMPARE(page.size(), 5135);
    QCOMPARE(page, readBytes(QStringLiteral(OMBRELIX_FIXTURES "/stupide-empty.html")));
    QCOMPARE(CardPage::Lines(cardOf({}, QString(), 0)).size(), 29);
}

// The sizes are written out by hand so that they do not depend on expectedPage, which builds the
// bytes compared afterwards.
void CardPageTest::difficultyRows_data()
{
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("size");
    QTest::newRow("none: default row") << 0 << 5135;
    QTest::newRow("1") << 1 << 5135;
    QTest::newRow("2") << 2 << 5135;
    QTest::newRow("3: one byte shorter") << 3 << 5134;
    QTest::newRow("4") << 4 << 5135;
    QTest::newRow("5") << 5 << 5135;
}

void CardPageTest::difficultyRows()
{
    QFETCH(int, difficulty);
    QFETCH(int, size);
    const QByteArray page = CardPage::Bytes(cardOf({}, QString::fromLatin1(EmptyPicture), difficulty));
    QCOMPARE(page.size(), size);
    QCOMPARE(page, expectedPage({}, EmptyPicture, difficulty));
}

// Markup, ampersands, outer spaces and line breaks must reach the page without escaping or
// trimming.
void CardPageTest::fieldTextsGoInUnchanged()
{
    QStringList fields;
    for (int i = 0; i < 20; ++i)
        fields << QStringLiteral("valeur %1").arg(i);
    fields[0] = QStringLiteral("Scalaire <b>altum</b>");
    fields[5] = QStringLiteral("Cichlidés & co");
    fields[12] = QStringLiteral("fond\nsurface"); // zv
    fields[15] = QStringLiteral("  espacé  \n\nfin "); // desc
    const QByteArray page = CardPage::Bytes(cardOf(fields, QStringLiteral("./scalaire.jpg"), 2));
    QCOMPARE(page, expectedPage(fields, "./scalaire.jpg", 2));
    QVERIFY(page.contains("<I>\nScalaire <b>altum</b></I></font>"));
    // 29 line ends of the page itself, one from zv and two from desc.
    QCOMPARE(page.count('\n'), 29 + 3);
}

void CardPageTest::programNameAtBytes118To125_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("picture");
    QTest::newRow("empty") << QStringList() << QString();
    QTest::newRow("accents and breaks") << QStringList { QStringLiteral("Poisson-chat éà\nü"), QStringLiteral("x\ny") }
                                        << QStringLiteral("././été.jpg");
}

// The program's name must keep its place whatever the card holds. mid counts from 0, so 117 is
// byte 118, and 8 is the length of "Ombrelix".
void CardPageTest::programNameAtBytes118To125()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, picture);
    QCOMPARE(CardPage::Bytes(cardOf(fields, picture, 4)).mid(117, 8), QByteArray("Ombrelix"));
}

void CardPageTest::emptyCardWritesStupide()
{
    for (const char* name : CardFieldNames)
        f->setText(QLatin1String(name), QString());
    // The picture name is not in CardFieldNames, so the loop above does not empty it.
    f->setText(QStringLiteral("fliename"), QString());
    for (int i = 0; i < 5; ++i)
        QVERIFY(!f->difficulty(i)->Value());

    f->click(QStringLiteral("BevelButton3"));

    // An empty fish name falls back to "stupide", with the same ".html" added as for any other
    // name.
    QCOMPARE(Module1::thename, QStringLiteral("stupide.html"));
    QCOMPARE(readBytes(f->path(QStringLiteral("stupide.html"))),
        readBytes(QStringLiteral(OMBRELIX_FIXTURES "/stupide-empty.html")));
    QCOMPARE(f->text(QStringLiteral("fliename")), QStringLiteral("./imagedupoisson.jpg"));
    QCOMPARE(ModalScript::messages(), QStringList { Success });
    QVERIFY(Module1::iscreated);
    QCOMPARE(entries(f->programFolder()), QStringList { QStringLiteral("stupide.html") });
}

void CardPageTest::hintTextsRightAfterStartup()
{
    f->click(QStringLiteral("BevelButton3"));

    const QStringList hints = cardFields(*f);
    QCOMPARE(hints.first(), QStringLiteral("Titre de la fiche"));
    QCOMPARE(Module1::thename, QStringLiteral("Titre de la fiche.html"));
    const QByteArray page = readBytes(f->path(QStringLiteral("Titre de la fiche.html")));
    QCOMPARE(page, expectedPage(hints, EmptyPicture, 0));
    // No button is on at this point, yet the default row has 3 checked in the page.
    QVERIFY(page.contains(R"(VALUE="3" CHECKED>)"));
    QVERIFY(Module1::iscreated);
}

void CardPageTest::difficultyButtonChoosesRow_data()
{
    QTest::addColumn<int>("element");
    for (int i = 0; i < 5; ++i)
        QTest::addRow("element %d", i) << i;
}

void CardPageTest::difficultyButtonChoosesRow()
{
    QFETCH(int, element);
    f->setText(QStringLiteral("np"), QStringLiteral("Nemo"));
    f->difficulty(element)->SetValue(true);
    f->click(QStringLiteral("BevelButton3"));
    // Elements count from 0 and rows from 1, so element 2 must give the row for difficulty 3.
    QCOMPARE(readBytes(f->path(QStringLiteral("Nemo.html"))), expectedPage(cardFields(*f), EmptyPicture, element + 1));
}

void CardPageTest::pictureNamePrefixAccumulates_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("afterFirst");
    QTest::addColumn<QString>("afterSecond");
    QTest::newRow("empty") << QString() << QStringLiteral("./imagedupoisson.jpg")
                           << QStringLiteral("././imagedupoisson.jpg");
    QTest::newRow("a picture") << QStringLiteral("nemo.jpg") << QStringLiteral("./nemo.jpg")
                               << QStringLiteral("././nemo.jpg");
}

// Each click puts "./" in front of the picture name and writes the result back to the field, so
// the next click starts from the longer name: "nemo.jpg", "./nemo.jpg", "././nemo.jpg".
void CardPageTest::pictureNamePrefixAccumulates()
{
    QFETCH(QString, picture);
    QFETCH(QString, afterFirst);
    QFETCH(QString, afterSecond);
    f->setText(QStringLiteral("np"), QStringLiteral("Nemo"));
    f->setText(QStringLiteral("fliename"), picture);
    const QString page = f->path(QStringLiteral("Nemo.html"));

    f->click(QStringLiteral("BevelButton3"));
    QCOMPARE(f->text(QStringLiteral("fliename")), afterFirst);
    QCOMPARE(readBytes(page), expectedPage(cardFields(*f), afterFirst.toUtf8(), 0));

    f->click(QStringLiteral("BevelButton3"));
    QCOMPARE(f->text(QStringLiteral("fliename")), afterSecond);
    QCOMPARE(readBytes(page), expectedPage(cardFields(*f), afterSecond.toUtf8(), 0));
    // One page, replaced whole, and nothing left over from writing it.
    QCOMPARE(entries(f->programFolder()), QStringList { QStringLiteral("Nemo.html") });
    QCOMPARE(ModalScript::messages(), QStringList({ Success, Success }));
}

void CardPageTest::namesThatStayInTheFolder_data()
{
    QTest::addColumn<QString>("fishName");
    QTest::addColumn<QString>("pageName");
    // With ".html" added these are plain file names with leading dots, no longer the folder itself
    // or its parent.
    QTest::newRow("dot") << QStringLiteral(".") << QStringLiteral("..html");
    QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("...html");
    QTest::newRow("spaces and accents") << QStringLiteral(" Poisson-clown à bandes ")
                                        << QStringLiteral(" Poisson-clown à bandes .html");
}

void CardPageTest::namesThatStayInTheFolder()
{
    QFETCH(QString, fishName);
    QFETCH(QString, pageName);
    f->setText(QStringLiteral("np"), fishName);
    f->click(QStringLiteral("BevelButton3"));
    QCOMPARE(Module1::thename, pageName);
    QCOMPARE(entries(f->programFolder()), QStringList { pageName });
    QCOMPARE(readBytes(f->path(pageName)), expectedPage(cardFields(*f), EmptyPicture, 0));
    QCOMPARE(ModalScript::messages(), QStringList { Success });
}

// The failure message names the page, nothing is shown as a success, and the changes made
// before the write (the name, the picture prefix) stay.
void CardPageTest::checkRefused(const QString& pageName, const QString& shownAs)
{
    const QStringList messages = ModalScript::messages();
    QCOMPARE(messages.size(), 1);
    const QString prefix
        = QStringLiteral("Impossible d'écrire la fiche « %1 » : ").arg(shownAs.isEmpty() ? pageName : shownAs);
    QVERIFY2(messages.first().startsWith(prefix), qPrintable(messages.first()));
    QVERIFY2(messages.first().size() > prefix.size(), "the reason is missing");
    QVERIFY(!Module1::iscreated);
    QCOMPARE(Module1::thename, pageName);
    QCOMPARE(f->text(QStringLiteral("fliename")), QStringLiteral("./imagedupoisson.jpg"));
}

void CardPageTest::namesThatCannotNameAPage_data()
{
    QTest::addColumn<QString>("fishName");
    QTest::newRow("parent") << QStringLiteral("../dehors");
    QTest::newRow("sub-folder") << QStringLiteral("a/b");
    QTest::newRow("absolute") << QStringLiteral("/tmp/dehors");
    // A control character would stand in the file name itself.
    QTest::newRow("line break") << QStringLiteral("Tetra neon\n");
    QTest::newRow("tab") << QStringLiteral("Tetra\tneon");
    QTest::newRow("NUL") << QStringLiteral("Tetra") + QChar(0) + QStringLiteral("neon");
    QTest::newRow("DEL") << QStringLiteral("Tetra\x7f");
}

void CardPageTest::namesThatCannotNameAPage()
{
    QFETCH(QString, fishName);
    // The parent of the program folder is watched too, because that is where "../dehors" would put
    // its page.
    const QString root = QFileInfo(f->programFolder()).path();
    const QStringList before = entries(root);
    // A file left by an earlier run would make the last check fail.
    QFile::remove(QStringLiteral("/tmp/dehors.html"));
    f->setText(QStringLiteral("np"), fishName);

    f->click(QStringLiteral("BevelButton3"));

    checkRefused(fishName + QStringLiteral(".html"));
    QCOMPARE(entries(root), before);
    QVERIFY(entries(f->programFolder()).isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/dehors.html")));
}

void CardPageTest::nameTooLong_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("300 characters") << 300;
    QTest::newRow("1 MB") << 1000000;
}

// The file system refuses the name; the message shows it shortened, its start and its end.
void CardPageTest::nameTooLong()
{
    QFETCH(int, length);
    const QString fishName = QStringLiteral("Début") + QString(length, QLatin1Char('x')) + QStringLiteral("Fin");
    f->setText(QStringLiteral("np"), fishName);
    f->click(QStringLiteral("BevelButton3"));
    checkRefused(fishName + QStringLiteral(".html"),
        QStringLiteral("Début") + QString(19, QLatin1Char('x')) + QStringLiteral("…") + QString(27, QLatin1Char('x'))
            + QStringLiteral("Fin.html"));
    const QString message = ModalScript::messages().first();
    QVERIFY2(message.size() < 150, qPrintable(message.left(200)));
    QVERIFY2(message.contains(QStringLiteral("« Débutxxx")) && message.contains(QStringLiteral("xxxFin.html »")),
        qPrintable(message));
    QVERIFY(entries(f->programFolder()).isEmpty());
}

// A long name that the file system takes: the page is written under the whole name, and a
// message about that page shows the name shortened.
void CardPageTest::longNameWrittenWholeShownShort()
{
    // 8 + 190 + 4 characters, and 5 for ".html", make 207: long enough to be shortened in a
    // message, yet within the usual 255 bytes.
    const QString fishName = QStringLiteral("Poisson-") + QString(190, QLatin1Char('x')) + QStringLiteral("-fin");
    const QString pageName = fishName + QStringLiteral(".html");
    f->setText(QStringLiteral("np"), fishName);
    f->click(QStringLiteral("BevelButton3"));
    QCOMPARE(entries(f->programFolder()), QStringList { pageName });
    QCOMPARE(Module1::thename, pageName);

    // Drops the success message of the first click, so that the failure below is the only one
    // counted. checkRefused does not fit here: the first click has already prefixed the picture
    // name once.
    ModalScript::clearRecords();
    const QString blocker = QFileInfo(f->programFolder()).path() + QStringLiteral("/fichier");
    writeBytes(blocker, "pas un dossier\n");
    Folders::setProgramFolder(blocker + QStringLiteral("/bin"));
    f->click(QStringLiteral("BevelButton3"));
    const QStringList messages = ModalScript::messages();
    QCOMPARE(messages.size(), 1);
    const QString message = messages.first();
    QVERIFY2(message.startsWith(QStringLiteral("Impossible d'écrire la fiche ")), qPrintable(message));
    QVERIFY2(message.size() < 150, qPrintable(message));
    QCOMPARE(Module1::thename, pageName);
    QVERIFY2(message.contains(QStringLiteral("« Poisson-xxx")) && message.contains(QStringLiteral("xxx-fin.html »")),
        qPrintable(message));
}

void CardPageTest::nameAtTheLimitReplacedTwice_data()
{
    QTest::addColumn<int>("bytes");
    QTest::newRow("250 bytes") << 250;
    QTest::newRow("255 bytes, the most a name holds") << 255;
}

// A page whose name nearly fills the file system's limit is replaced like any other: whole,
// and with nothing left beside it.
void CardPageTest::nameAtTheLimitReplacedTwice()
{
    QFETCH(int, bytes);
    const QString fishName = QString(bytes - 5, QLatin1Char('p'));
    const QString pageName = fishName + QStringLiteral(".html");
    f->setText(QStringLiteral("np"), fishName);
    for (const QString& desc : { QStringLiteral("première"), QStringLiteral("seconde") }) {
        f->setText(QStringLiteral("desc"), desc);
        f->click(QStringLiteral("BevelButton3"));
        QCOMPARE(readBytes(f->path(pageName)),
            expectedPage(cardFields(*f), f->text(QStringLiteral("fliename")).toUtf8(), 0));
        QCOMPARE(entries(f->programFolder()), QStringList { pageName });
    }
    QCOMPARE(ModalScript::messages(), QStringList({ Success, Success }));
}

void CardPageTest::folderNotWritable()
{
    // Under a regular file no folder can be made, whoever runs the test.
    const QString blocker = QFileInfo(f->programFolder()).path() + QStringLiteral("/fichier");
    writeBytes(blocker, "pas un dossier\n");
    Folders::setProgramFolder(blocker + QStringLiteral("/bin"));
    f->setText(QStringLiteral("np"), QStringLiteral("Nemo"));

    f->click(QStringLiteral("BevelButton3"));

    checkRefused(QStringLiteral("Nemo.html"));
    // The file standing in the way must not be replaced or changed by the attempt.
    QCOMPARE(readBytes(blocker), QByteArray("pas un dossier\n"));
}

void CardPageTest::diskFullKeepsOldPage()
{
    const QByteArray old = "<html>ancienne fiche\n";
    writeBytes(f->path(QStringLiteral("Nemo.html")), old);
    f->setText(QStringLiteral("np"), QStringLiteral("Nemo"));
    // 25 bytes times 5000 is 125000, well past the 16384 allowed below.
    f->setText(QStringLiteral("desc"), QStringLiteral("une ligne de description\n").repeated(5000));

    // A cap on file size makes the write fail part way, as a full disk would.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit cap = saved;
    // Only the soft limit is lowered. The hard one stays, so the process may raise it again
    // without special rights.
    cap.rlim_cur = 16 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &cap), 0);
    f->click(QStringLiteral("BevelButton3"));
    // Put back before any check on the result: a failed check leaves the function at once, and the
    // cap would then hold for the cases that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    checkRefused(QStringLiteral("Nemo.html"));
    // The old page must survive byte for byte, and the listing after it shows that no partly
    // written file stays beside it.
    QCOMPARE(readBytes(f->path(QStringLiteral("Nemo.html"))), old);
    QCOMPARE(entries(f->programFolder()), QStringList { QStringLiteral("Nemo.html") });
}

QTEST_MAIN(CardPageTest)
#include "tst_cardpage.moc"
