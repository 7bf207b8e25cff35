// "Sauver" and "Lire": the card save file on disk, the dialogs, and what the card holds after.
#include "app/Module1.h"
#include "cardfiles/CardSaveFile.h"
#include "editor/Window1.h"
#include "platform/Controls.h"
#include "platform/ModalScript.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// The messages and titles are compared letter for letter, so a change of wording in the program
// has to be repeated here.
const QString NoFile = QStringLiteral("Aucun fichier sélectionné!");
const QString Loaded = QStringLiteral("Lecture des données terminées");
const QString Refused = QStringLiteral(
    "Etes -vous certains d'avoir cliqué sur le bon fichier? Ombrelix est incapable d'utiliser des fichiers de "
    "sauvegarde autre que les siens (extension *.sav)! Merci de choisir un fichier Ombrelix la prochaine fois. Ce "
    "dialogue va se fermer.");
const QString SaveTitle
    = QStringLiteral("Sauver les paramètres de la fiche en cours dans le répertoire de l'application");
const QString LoadTitle = QStringLiteral("Chargez un fichier de sauvegarde Ombrelix (*.sav)");

// The card right after start-up, as the file must hold it.
const QByteArray HintFile = "Titre de la fiche\n"
                            "Genre et espèce\n"
                            "Si connu\n"
                            "Falls bekannt\n"
                            "Qui a décrit ce poisson?\n"
                            "par exemple: cichlidae\n"
                            "Anciens noms tombés en synonymie\n"
                            "Taille maximale adulte\n"
                            "Pays ou région(s) d'origine\n"
                            "Plage de températures\n"
                            "Type d'eau\n"
                            "GH, dure, douce...\n"
                            "Poisson de fond, de surface, aimant la végétation ou la mangeant...\n"
                            "longueur en cm\n"
                            "omnivore, carnivore, alguivore, sec, congelé\n"
                            "A quoi ressemble ce poisson?\n"
                            "Nombre d'années\n"
                            "Est-il social, territorial, incompatibilités...\n"
                            "Facile, difficile, vivipare...\n"
                            "Comment différencier mâles et femelles...  Détails scabreux autorisés!\n";

// The file ends in a line feed, so splitting gives 21 parts with an empty one at the end; mid(0,
// 20) drops that one and leaves a text per field.
QStringList hintTexts()
{
    return QString::fromUtf8(HintFile).split(QLatin1Char('\n')).mid(0, 20);
}

// The index is the field's place in the card and also its line in the save file, counted from 0:
// field 0 is on the first line and field 19 on the last. It must stay below FishCard::FieldCount.
QString fieldName(int k)
{
    return QString::fromLatin1(CardFieldNames[size_t(k)]);
}

// Files in a folder, hidden ones (a left-over temporary file) included.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Makes every write past `bytes` in a file fail the way a full disk does, for as long as
// it lives.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The present limit is read first, so that the destructor can put it back.
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Going past the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored, the write fails with EFBIG instead, and the program gets to handle it as
        // an error. This must be in place before the limit is lowered.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from a copy keeps the hard limit as it is. Only the soft limit is lowered,
        // since an ordinary process could not raise a lowered hard limit again.
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undone in reverse order: the limit is lifted before the signal gets its old handling back,
    // so there is no moment in which a write could end the process.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class SaveFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveName_data();
    void saveName();
    void savesHintTextsAfterStart();
    void savesEmptyCardAsTwentyLineEnds();
    void savesLettersAsUtf8Bytes();
    void savingTwiceKeepsOnlySecondCard();
    void lineBreaks_data();
    void lineBreaks();
    void typedLineBreaksRoundTrip_data();
    void typedLineBreaksRoundTrip();
    void pastedLineEndsKeepOneLinePerField();
    void saveThenLoadGivesBackEveryField();
    void cancelBothDialogs();
    void loadNameTest_data();
    void loadNameTest();
    void loadReadsTwentyLines_data();
    void loadReadsTwentyLines();
    void crLfFileMakesTheSamePageAsItsLfTwin();
    void importedEmptyCardRoundTrips();
    void saveInFolderRefusingNewFiles();
    void fullDiskInFolderRefusingNewFilesKeepsOlderFile();
    void saveFailure_data();
    void saveFailure();
    void saveFailureKeepsOlderFile_data();
    void saveFailureKeepsOlderFile();
    void loadFailure_data();
    void loadFailure();
    void readErrorChangesNothing();

private:
    void saveAs(const QString& path);
    void loadFrom(const QString& path);
    QStringList fields() const;

    std::unique_ptr<CardFixture> f;
};

void SaveFileTest::init()
{
    // Called before each test and each data row, so a row never sees the files, messages or texts
    // left by the one before.
    f = std::make_unique<CardFixture>();
}
void SaveFileTest::cleanup()
{
    f.reset();
}

void SaveFileTest::saveAs(const QString& path)
{
    // The answer has to be given before the click, because the dialog is opened and answered while
    // the click is being handled.
    ModalScript::answerFile(path);
    f->click(QStringLiteral("BevelButton5"));
}

void SaveFileTest::loadFrom(const QString& path)
{
    ModalScript::answerFile(path);
    f->click(QStringLiteral("BevelButton6"));
}

// Collects the texts in file order, so the result can be compared directly with the lines of a
// file. The picture name and the difficulty are not among them and are checked separately.
QStringList SaveFileTest::fields() const
{
    QStringList texts;
    for (int k = 0; k < FishCard::FieldCount; ++k)
        texts << f->text(fieldName(k));
    return texts;
}

// The rows pin down one rule: the name is cut right after its first ".sav", and if there is none,
// ".sav" is added. Capitals count as different letters.
void SaveFileTest::saveName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("suggestion") << "ombrelix"
                                << "ombrelix.sav";
    QTest::newRow("already normalised") << "carte.sav"
                                        << "carte.sav";
    // The first ".sav" stands at position 1, so what is kept is "a" plus ".sav", and the rest,
    // "on", is lost.
    QTest::newRow(".sav inside a word") << "a.savon"
                                        << "a.sav";
    QTest::newRow("cut after first .sav") << "carte.sav.bak"
                                          << "carte.sav";
    QTest::newRow("twice .sav") << "x.sav.sav"
                                << "x.sav";
    // The ".sav" inside ".save" is the first one, so the cut falls there: "b" plus ".sav". The
    // real ending further on has no say.
    QTest::newRow(".save before .sav") << "b.save.sav"
                                       << "b.sav";
    QTest::newRow("other extension") << "poisson.txt"
                                     << "poisson.txt.sav";
    QTest::newRow("capitals do not match") << "x.SAV"
                                           << "x.SAV.sav";
    QTest::newRow("sav without dot") << "sav"
                                     << "sav.sav";
    // A dot alone is no match, so the full ending is added after it, which gives two dots.
    QTest::newRow("trailing dot") << "a."
                                  << "a..sav";
    QTest::newRow("accented letter") << "Néon"
                                     << "Néon.sav";
    QTest::newRow("leading byte-order mark") << QStringLiteral("\uFEFFcarte") << QStringLiteral("\uFEFFcarte.sav");
}

// The file lands under the normalised name in the folder chosen, not in the program's folder,
// and a file bearing the typed name is left alone.
void SaveFileTest::saveName()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QCOMPARE(CardSaveFile::SaveName(typed), saved);

    // A folder beside the program's own, so that a save wrongly placed in the program folder would
    // show up in the last check.
    const QString other = QDir::cleanPath(f->programFolder() + QStringLiteral("/../autre"));
    QVERIFY(QDir().mkpath(other));
    // A file under the typed name is laid down only if saving should use another one; in the
    // remaining rows the save itself makes that file.
    if (typed != saved)
        writeBytes(other + QLatin1Char('/') + typed, "intact\n");

    saveAs(other + QLatin1Char('/') + typed);

    QCOMPARE(ModalScript::messages(), QStringList());
    QCOMPARE(readBytes(other + QLatin1Char('/') + saved), HintFile);
    if (typed != saved)
        QCOMPARE(readBytes(other + QLatin1Char('/') + typed), QByteArray("intact\n"));
    // Two files where a decoy was written and one where it was not; a left-over temporary file
    // would raise the number.
    QCOMPARE(entries(other).size(), typed != saved ? 2 : 1);
    QCOMPARE(entries(f->programFolder()), QStringList());
}

void SaveFileTest::savesHintTextsAfterStart()
{
    // The picture name and the difficulty are changed from their start values, yet the file must
    // still equal HintFile: neither of the two is saved.
    f->setText(QStringLiteral("fliename"), QStringLiteral("poisson.jpg"));
    f->difficulty(3)->SetValue(true);

    saveAs(f->path(QStringLiteral("ombrelix")));

    QCOMPARE(readBytes(f->path(QStringLiteral("ombrelix.sav"))), HintFile);
    QCOMPARE(entries(f->programFolder()), QStringList { QStringLiteral("ombrelix.sav") });
    QCOMPARE(ModalScript::messages(), QStringList());

    const auto dialogs = ModalScript::dialogs();
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(dialogs[0].save);
    QCOMPARE(dialogs[0].title, SaveTitle);
    QCOMPARE(dialogs[0].initialDirectory, QDir::cleanPath(f->programFolder()));
    // The suggestion has no extension; it is added when the name is normalised, so accepting it
    // gives ombrelix.sav.
    QCOMPARE(dialogs[0].suggestedFileName, QStringLiteral("ombrelix"));

    // The save only reads the card.
    QCOMPARE(fields(), hintTexts());
    QCOMPARE(f->text(QStringLiteral("fliename")), QStringLiteral("poisson.jpg"));
    QVERIFY(f->difficulty(3)->Value());
    // Saving the card is not the same as making a page, so the flag has to stay false.
    QCOMPARE(Module1::iscreated, false);
}

void SaveFileTest::savesEmptyCardAsTwentyLineEnds()
{
    for (int k = 0; k < FishCard::FieldCount; ++k)
        f->setText(fieldName(k), QString());
    saveAs(f->path(QStringLiteral("vide.sav")));
    // An empty field still takes up its line. Without that, the fields after it would move up when
    // the file is read.
    QCOMPARE(readBytes(f->path(QStringLiteral("vide.sav"))), QByteArray(20, '\n'));
}

void SaveFileTest::savesLettersAsUtf8Bytes()
{
    f->setText(QStringLiteral("np"), QStringLiteral("Néon"));
    f->setText(QStringLiteral("nd"), QStringLiteral("Grüner Großflosser"));
    saveAs(f->path(QStringLiteral("carte.sav")));
    const QList<QByteArray> lines = readBytes(f->path(QStringLiteral("carte.sav"))).split('\n');
    // Twenty lines that each end in a line feed split into 21 parts, the last one empty.
    QCOMPARE(lines.size(), 21);
    QCOMPARE(lines[0], QByteArray("N\xc3\xa9on"));
    // The literal is split before the f, which would otherwise be taken as a further hex digit of
    // \x9f.
    QCOMPARE(lines[3],
        QByteArray("Gr\xc3\xbcner Gro\xc3\x9f"
                   "flosser"));
}

void SaveFileTest::savingTwiceKeepsOnlySecondCard()
{
    for (int k = 0; k < FishCard::FieldCount; ++k)
        f->setText(fieldName(k), QString(200, QLatin1Char('x')));
    saveAs(f->path(QStringLiteral("carte.sav")));
    // Each field gives 200 letters and one line feed: 20 * 201 = 4020 bytes. The first file is
    // made long so that the short second one would show any remainder of it.
    QCOMPARE(readBytes(f->path(QStringLiteral("carte.sav"))).size(), 20 * 201);

    for (int k = 0; k < FishCard::FieldCount; ++k)
        f->setText(fieldName(k), QString::number(k + 1));
    // Typed without its extension, the name is normalised to carte.sav and meets the file already
    // there.
    saveAs(f->path(QStringLiteral("carte")));

    QCOMPARE(readBytes(f->path(QStringLiteral("carte.sav"))),
        QByteArray("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n"));
    QCOMPARE(entries(f->programFolder()), QStringList { QStringLiteral("carte.sav") });
    QCOMPARE(ModalScript::dialogs().size(), 2); // a fresh dialog for each press
    // The suggestion is fixed: it does not follow the name used for the previous save.
    QCOMPARE(ModalScript::dialogs()[1].suggestedFileName, QStringLiteral("ombrelix"));
}

// Each row gives the text in the field, the line written to the file, and the field's text after
// reading that line. A field must fit on one line, so breaks are stored as CR and come back as LF.
void SaveFileTest::lineBreaks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("no break") << "Vit en banc, 20 cm\t"
                              << "Vit en banc, 20 cm\t"
                              << "Vit en banc, 20 cm\t";
    QTest::newRow("LF") << "haut\nbas"
                        << "haut\rbas"
                        << "haut\nbas";
    QTest::newRow("CR LF is one break") << "haut\r\nbas"
                                        << "haut\rbas"
                                        << "haut\nbas";
    QTest::newRow("lone CR") << "haut\rbas"
                             << "haut\rbas"
                             << "haut\nbas";
    // Only CR followed by LF is taken as a pair. In the order LF CR each one counts for itself, so
    // two breaks are stored.
    QTest::newRow("LF CR is two breaks") << "a\n\rb"
                                         << "a\r\rb"
                                         << "a\n\nb";
    // Read from the left: CR LF gives one CR, the next LF a second one, then come the word, an LF
    // and a CR. That makes two breaks before the word and two after it.
    QTest::newRow("empty lines and ends") << "\r\n\nmilieu\n\r"
                                          << "\r\rmilieu\r\r"
                                          << "\n\nmilieu\n\n";
}

void SaveFileTest::lineBreaks()
{
    QFETCH(QString, field);
    QFETCH(QString, line);
    QFETCH(QString, loaded);
    QCOMPARE(CardSaveFile::LineFromField(field), line);
    QCOMPARE(CardSaveFile::FieldFromLine(line), loaded);

    CardSaveFile::Lines fields;
    fields[12] = field;
    const CardSaveFile::Lines lines = CardSaveFile::LinesFromFields(fields);
    QCOMPARE(lines[12], line);
    // The line feed separates the fields in the file, so a single one left inside a line would
    // shift all the fields after it.
    for (const QString& l : lines)
        QVERIFY(!l.contains(QLatin1Char('\n')));
}

void SaveFileTest::typedLineBreaksRoundTrip_data()
{
    // The index selects the field to type into and also the line of the file that is expected to
    // change.
    QTest::addColumn<int>("index");
    QTest::newRow("zv") << 12;
    QTest::newRow("desc") << 15;
    QTest::newRow("comp") << 17;
    QTest::newRow("dip") << 19;
}

// Return typed in a multi-line field is stored as one CR and comes back as a line break,
// at the very end of the text too.
void SaveFileTest::typedLineBreaksRoundTrip()
{
    QFETCH(int, index);
    EditField* field = f->field(fieldName(index));
    field->SetText(QString());
    QTest::keyClicks(field->PlainEditor(), QStringLiteral("Pres du fond"));
    QTest::keyClick(field->PlainEditor(), Qt::Key_Return);
    QTest::keyClick(field->PlainEditor(), Qt::Key_Return);
    QTest::keyClicks(field->PlainEditor(), QStringLiteral("parmi les plantes"));
    QTest::keyClick(field->PlainEditor(), Qt::Key_Return);
    const QString typed = QStringLiteral("Pres du fond\n\nparmi les plantes\n");
    QCOMPARE(field->Text(), typed);

    saveAs(f->path(QStringLiteral("carte.sav")));

    QList<QByteArray> expected = HintFile.split('\n');
    expected[index] = "Pres du fond\r\rparmi les plantes\r";
    QCOMPARE(readBytes(f->path(QStringLiteral("carte.sav"))), expected.join('\n'));

    field->SetText(QStringLiteral("autre"));
    loadFrom(f->path(QStringLiteral("carte.sav")));
    QCOMPARE(field->Text(), typed);
    QStringList others = hintTexts();
    others[index] = typed;
    QCOMPARE(fields(), others);
}

// CR LF or a lone CR pasted into a field never adds a line to the file.
void SaveFileTest::pastedLineEndsKeepOneLinePerField()
{
    f->setText(QStringLiteral("zv"), QStringLiteral("un\r\ndeux\rtrois"));
    f->setText(QStringLiteral("np"), QStringLiteral("Néon\r\nbleu"));
    // Read back from the field instead of being written out, since the editor may turn pasted line
    // ends into its own before the text is saved.
    const QString zvBefore = f->text(QStringLiteral("zv"));

    saveAs(f->path(QStringLiteral("carte.sav")));
    const QByteArray bytes = readBytes(f->path(QStringLiteral("carte.sav")));
    // One line feed per field and no more, although two of the fields hold breaks of their own.
    QCOMPARE(bytes.count('\n'), 20);
    QVERIFY(bytes.startsWith("N\xc3\xa9on\rbleu\n"));

    for (int k = 0; k < FishCard::FieldCount; ++k)
        f->setText(fieldName(k), QString());
    loadFrom(f->path(QStringLiteral("carte.sav")));

    QCOMPARE(f->text(QStringLiteral("zv")), zvBefore);
    // The pasted CR LF is stored as one CR and returns as one LF, so this field comes back with a
    // break of a different form from the one put in.
    QCOMPARE(f->text(QStringLiteral("np")), QStringLiteral("Néon\nbleu"));
    QStringList expected = hintTexts();
    expected[0] = f->text(QStringLiteral("np"));
    expected[12] = zvBefore;
    QCOMPARE(fields(), expected);
}

void SaveFileTest::saveThenLoadGivesBackEveryField()
{
    QStringList card;
    // Leading spaces, a trailing tab, markup, an entity and letters outside ASCII: nothing may be
    // trimmed, escaped or decoded on the way to the file and back.
    for (int k = 0; k < FishCard::FieldCount; ++k)
        card << QStringLiteral("  %1 : l'œuf <b>&amp; ß\t").arg(fieldName(k));
    // One empty field in the middle and one with an inner break, the two cases most likely to
    // shift the lines below them. The break is not at the end of the text, where it would be lost.
    card[6] = QString();
    card[15] = QStringLiteral("première ligne\nseconde ligne");
    for (int k = 0; k < FishCard::FieldCount; ++k)
        f->setText(fieldName(k), card[k]);

    saveAs(f->path(QStringLiteral("ombrelix")));
    for (int k = 0; k < FishCard::FieldCount; ++k)
        f->setText(fieldName(k), QStringLiteral("autre"));
    // The load needs the normalised name, as saving under "ombrelix" produced ombrelix.sav.
    loadFrom(f->path(QStringLiteral("ombrelix.sav")));

    QCOMPARE(fields(), card);
    QCOMPARE(ModalScript::messages(), QStringList { Loaded });
}

void SaveFileTest::cancelBothDialogs()
{
    // One answer is laid down for each click. Both buttons report a cancelled dialog with the same
    // message and touch neither the disk nor the card.
    ModalScript::answerCancel();
    f->click(QStringLiteral("BevelButton5"));
    ModalScript::answerCancel();
    f->click(QStringLiteral("BevelButton6"));

    QCOMPARE(ModalScript::messages(), (QStringList { NoFile, NoFile }));
    QCOMPARE(entries(f->programFolder()), QStringList());
    QCOMPARE(fields(), hintTexts());

    const auto dialogs = ModalScript::dialogs();
    QCOMPARE(dialogs.size(), 2);
    // The second dialog is the one for opening: it starts in the program's folder like the first
    // but suggests no file name.
    QVERIFY(!dialogs[1].save);
    QCOMPARE(dialogs[1].title, LoadTitle);
    QCOMPARE(dialogs[1].initialDirectory, QDir::cleanPath(f->programFolder()));
    QCOMPARE(dialogs[1].suggestedFileName, QString());
}

// A name is accepted if ".sav" occurs anywhere in it, in small letters. So carte.sav.txt and
// x.savon pass, while CARTE.SAV is turned away.
void SaveFileTest::loadNameTest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("notes.txt") << "notes.txt" << false;
    QTest::newRow("CARTE.SAV") << "CARTE.SAV" << false;
    QTest::newRow("carte.sav") << "carte.sav" << true;
    QTest::newRow("carte.sav.txt") << "carte.sav.txt" << true;
    QTest::newRow("x.savon") << "x.savon" << true;
}

void SaveFileTest::loadNameTest()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // The content would load without trouble in all rows, so a refusal can only be due to the
    // name.
    writeBytes(f->path(name), QByteArray("chargé\n").repeated(20));

    loadFrom(f->path(name));

    if (accepted) {
        QCOMPARE(ModalScript::messages(), QStringList { Loaded });
        QCOMPARE(fields(), QStringList(20, QStringLiteral("chargé")));
    } else {
        QCOMPARE(ModalScript::messages(), QStringList { Refused });
        QCOMPARE(fields(), hintTexts());
    }
}

void SaveFileTest::loadReadsTwentyLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");

    QByteArray longFile;
    QStringList first20;
    for (int i = 1; i <= 25; ++i) {
        longFile += "ligne " + QByteArray::number(i) + '\n';
        if (i <= 20)
            first20 << QStringLiteral("ligne %1").arg(i);
    }
    QStringList five = QStringList { "un", "deux", "trois", "quatre", "cinq" } + QStringList(15, QString());
    QStringList hintsWithout7 = hintTexts();
    hintsWithout7[6] = QString();
    QByteArray hintFileWithout7 = HintFile;
    hintFileWithout7.replace("Anciens noms tomb\xc3\xa9s en synonymie\n", "\n");
    QStringList noFinalLineEnd = first20;
    QByteArray first20File = longFile.left(longFile.indexOf("ligne 21"));
    first20File.chop(1);
    QStringList replaced = hintTexts();
    replaced[0] = QStringLiteral("\uFFFD\uFFFD bleu é");
    // Each line is read alone: Windows-1252 where it holds no UTF-8 sequence.
    QByteArray latin1 = QString::fromUtf8(HintFile).toLatin1();
    latin1.replace("Titre de la fiche", "N\xe9on, l'\x9cuf");
    QStringList latin1Fields = hintTexts();
    latin1Fields[0] = QStringLiteral("Néon, l'œuf");
    QByteArray oneLatin1 = HintFile;
    oneLatin1.replace("Titre de la fiche", "N\xe9on");
    QStringList oneLatin1Fields = hintTexts();
    oneLatin1Fields[0] = QStringLiteral("Néon");
    QByteArray crLf = HintFile;
    crLf.replace("\n", "\r\n");
    // zv holds a line break of its own, stored as one CR.
    QByteArray ownCr = HintFile;
    ownCr.replace("de fond, de surface", "de fond,\rde surface");
    QByteArray ownCrCrLf = ownCr;
    ownCrCrLf.replace("\n", "\r\n");
    QStringList ownCrFields = hintTexts();
    ownCrFields[12].replace(QStringLiteral("de fond, de surface"), QStringLiteral("de fond,\nde surface"));
    QByteArray bomLater = HintFile;
    bomLater.replace("\nGenre", "\n\xEF\xBB\xBFGenre");
    QStringList bomFirstFields = hintTexts();
    bomFirstFields[0].prepend(QChar(0xFEFF));
    QStringList bomLaterFields = hintTexts();
    bomLaterFields[1].prepend(QChar(0xFEFF));

    QTest::newRow("empty file") << QByteArray() << QStringList(20, QString());
    QTest::newRow("5 lines") << QByteArray("un\ndeux\ntrois\nquatre\ncinq\n") << five;
    QTest::newRow("25 lines") << longFile << first20;
    QTest::newRow("empty line 7") << hintFileWithout7 << hintsWithout7;
    QTest::newRow("no final line end") << first20File << noFinalLineEnd;
    QTest::newRow("not UTF-8") << HintFile.mid(HintFile.indexOf('\n')).prepend("\xff\xfe bleu \xc3\xa9") << replaced;
    QTest::newRow("Latin-1") << latin1 << latin1Fields;
    QTest::newRow("one Latin-1 line") << oneLatin1 << oneLatin1Fields;
    QTest::newRow("LF") << HintFile << hintTexts();
    QTest::newRow("CR LF") << crLf << hintTexts();
    QTest::newRow("a field's own CR") << ownCr << ownCrFields;
    QTest::newRow("a field's own CR, CR LF") << ownCrCrLf << ownCrFields;
    QTest::newRow("BOM on line 1") << "\xEF\xBB\xBF" + HintFile << bomFirstFields;
    QTest::newRow("BOM on a later line") << bomLater << bomLaterFields;
}

// Whatever the file's length, each field gets its line (or the empty text past the end);
// the picture name, the difficulty and iscreated stay as they were.
void SaveFileTest::loadReadsTwentyLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    writeBytes(f->path(QStringLiteral("carte.sav")), content);
    // These values all differ from those of a new card, so a load that reset any of them would be
    // caught below.
    f->setText(QStringLiteral("fliename"), QStringLiteral("poisson.jpg"));
    f->difficulty(3)->SetValue(true);
    Module1::iscreated = true;
    Module1::thename = QStringLiteral("Neon.html");

    loadFrom(f->path(QStringLiteral("carte.sav")));

    QCOMPARE(ModalScript::messages(), QStringList { Loaded });
    QCOMPARE(fields(), expected);
    QCOMPARE(f->text(QStringLiteral("fliename")), QStringLiteral("poisson.jpg"));
    // Exactly one button, number 3, may be on; the loop would also catch a second one switched on
    // by the load.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f->difficulty(i)->Value(), i == 3);
    QCOMPARE(Module1::iscreated, true);
    QCOMPARE(Module1::thename, QStringLiteral("Neon.html"));
    // Loading must leave the file as it is, byte for byte, even when its content is too short, too
    // long or not valid text.
    QCOMPARE(readBytes(f->path(QStringLiteral("carte.sav"))), content);
}

// A card file whose lines end in CR LF (saved again on another system, sent by mail) is the
// same card as its LF twin, down to the page made from it.
void SaveFileTest::crLfFileMakesTheSamePageAsItsLfTwin()
{
    QByteArray lf = HintFile;
    // The title decides the name of the page: "Tetra neon" leads to Tetra neon.html, the path set
    // up below.
    lf.replace("Titre de la fiche", "Tetra neon");
    lf.replace("de fond, de surface", "de fond,\rde surface");
    QByteArray crLf = lf;
    crLf.replace("\n", "\r\n");
    const QString page = f->path(QStringLiteral("Tetra neon.html"));

    QList<QByteArray> pages;
    for (const QByteArray& file : { lf, crLf }) {
        writeBytes(f->path(QStringLiteral("carte.sav")), file);
        loadFrom(f->path(QStringLiteral("carte.sav")));
        // The picture name is not part of the save file, so it is set by hand to the same value on
        // both rounds.
        f->setText(QStringLiteral("fliename"), QStringLiteral("neon.jpg"));
        f->click(QStringLiteral("BevelButton3"));
        QCOMPARE(entries(f->programFolder()), (QStringList { "carte.sav", QStringLiteral("Tetra neon.html") }));
        pages << readBytes(page);
        // The page is removed after its bytes are taken, so the second round cannot be compared by
        // mistake with the page from the first.
        QVERIFY(QFile::remove(page));
    }

    QCOMPARE(pages[1], pages[0]);
    // The page has 29 line feeds of its own, and the break inside zv adds the thirtieth. A break
    // that was lost or doubled would change the sum.
    QCOMPARE(pages[0].count('\n'), 29 + 1); // zv's own line break
    const QString success = QStringLiteral(
        "Votre nouvelle fiche se trouve dans le répertoire dans lequel vous avez placé le programme Ombrelix");
    QCOMPARE(ModalScript::messages(), (QStringList { Loaded, success, Loaded, success }));
}

// The page of an empty card gives several fields that end in a line break; saved and loaded
// again, each keeps it.
void SaveFileTest::importedEmptyCardRoundTrips()
{
    f->click(QStringLiteral("BevelButton9")); // "Clear"
    f->click(QStringLiteral("BevelButton3")); // "Créer la fiche html"
    ModalScript::answerFile(f->path(QStringLiteral("stupide.html")));
    f->click(QStringLiteral("BevelButton7")); // "Import"
    const QStringList imported = fields();
    QStringList breaks = QStringList(20, QString());
    for (const int k : { 2, 5, 7, 10, 15, 18 }) // nf, fam, tp, ph, desc, repro
        breaks[k] = QStringLiteral("\n");
    breaks[13] = QStringLiteral(">\n"); // taillaqua
    QCOMPARE(imported, breaks);

    saveAs(f->path(QStringLiteral("vide.sav")));
    for (int k = 0; k < FishCard::FieldCount; ++k)
        f->setText(fieldName(k), QStringLiteral("autre"));
    loadFrom(f->path(QStringLiteral("vide.sav")));

    QCOMPARE(fields(), imported);
    QCOMPARE(ModalScript::messages().last(), Loaded);
}

// A shared folder that takes no new file still lets a save replace a card file there; a new
// name there is refused with the system's reason.
void SaveFileTest::saveInFolderRefusingNewFiles()
{
    const QString shared = f->path(QStringLiteral("partage"));
    QVERIFY(QDir().mkpath(shared));
    writeBytes(shared + QStringLiteral("/carte.sav"), "ancienne carte\n");
    // The card file itself is made writable, so what is refused is a new name in the folder and
    // not writing to this file.
    QVERIFY(QFile::setPermissions(shared + QStringLiteral("/carte.sav"),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    {
        const FolderRefusingNewFiles refusing(shared);
        // If the folder could not be set up to refuse new files, the test is skipped, as its
        // result would mean nothing.
        if (!refusing.failure().isEmpty())
            QSKIP(qPrintable(refusing.failure()));
        // Two saves under the same restriction: the first meets an existing file and must succeed,
        // the second needs a new one and must fail.
        saveAs(shared + QStringLiteral("/carte.sav"));
        saveAs(shared + QStringLiteral("/autre"));
    }

    QCOMPARE(readBytes(shared + QStringLiteral("/carte.sav")), HintFile);
    QCOMPARE(entries(shared), QStringList { QStringLiteral("carte.sav") });
    const QStringList messages = ModalScript::messages();
    // Just one message for two saves: replacing the existing file went through silently.
    QCOMPARE(messages.size(), 1);
    const QString prefix
        = QStringLiteral("Impossible d'enregistrer le fichier « %1/autre.sav » : ").arg(QDir::cleanPath(shared));
    QVERIFY2(messages[0].startsWith(prefix) && messages[0].size() > prefix.size(), qPrintable(messages[0]));
}

// Where the card file can only be written over, a disk that has no room for the new card
// leaves the older one whole, and the message gives the system's reason.
void SaveFileTest::fullDiskInFolderRefusingNewFilesKeepsOlderFile()
{
    const QString shared = f->path(QStringLiteral("partage"));
    const QString card = shared + QStringLiteral("/carte.sav");
    QVERIFY(QDir().mkpath(shared));
    writeBytes(card, HintFile);
    QVERIFY(QFile::setPermissions(card, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    f->setText(QStringLiteral("desc"), QString(100000, QLatin1Char('d')));
    {
        const FolderRefusingNewFiles refusing(shared);
        if (!refusing.failure().isEmpty())
            QSKIP(qPrintable(refusing.failure()));
        const FileSizeLimit full { 4096 };
        saveAs(card);
    }

    const QString expected
        = QStringLiteral("Impossible d'enregistrer le fichier « %1 » : fichier trop grand").arg(QDir::cleanPath(card));
    QCOMPARE(ModalScript::messages(), QStringList { expected });
    QCOMPARE(readBytes(card), HintFile);
    QCOMPARE(entries(shared), QStringList { QStringLiteral("carte.sav") });
}

void SaveFileTest::saveFailure_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder is a file") << "fichier/carte"
                                      << "fichier/carte.sav"
                                      << "un élément du chemin n'est pas un dossier";
    QTest::newRow("name too long") << QString(300, QLatin1Char('n')) << QString(300, QLatin1Char('n')) + ".sav"
                                   << "nom de fichier trop long";
    QTest::newRow("name taken by a folder") << "dossier"
                                            << "dossier.sav"
                                            << "c'est un dossier";
}

// A save that cannot be written says so, naming the file, and leaves what was there.
void SaveFileTest::saveFailure()
{
    QFETCH(QString, typed);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    writeBytes(f->path(QStringLiteral("fichier")), "x");
    QVERIFY(QDir(f->programFolder()).mkpath(QStringLiteral("dossier.sav/dedans")));
    const QStringList before = entries(f->programFolder());

    saveAs(f->path(typed));

    // A long path is named by its first 24 characters and its last 35.
    const QString path = f->path(target);
    const QString named = path.size() > 60 ? path.left(24) + QStringLiteral("…") + path.right(35) : path;
    QCOMPARE(ModalScript::messages(),
        QStringList { QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2").arg(named, reason) });
    QCOMPARE(entries(f->programFolder()), before);
    QCOMPARE(readBytes(f->path(QStringLiteral("fichier"))), QByteArray("x"));
    QVERIFY(QFileInfo(f->path(QStringLiteral("dossier.sav/dedans"))).isDir());
}

void SaveFileTest::saveFailureKeepsOlderFile_data()
{
    QTest::addColumn<int>("descLength");
    QTest::addColumn<int>("limit");
    // With 100000 letters the limit of 4096 bytes is passed in the middle of the field. In the
    // second row the whole card is only a few hundred bytes, still more than 100, so even a short
    // card runs into the limit.
    QTest::newRow("full while writing a long field") << 100000 << 4096;
    QTest::newRow("full when the last bytes go out") << 5 << 100;
}

// The disk fills up while the new card is written: the older card file stays as it was, the
// message gives the system's reason, and no temporary file is left beside it.
void SaveFileTest::saveFailureKeepsOlderFile()
{
    QFETCH(int, descLength);
    QFETCH(int, limit);
    saveAs(f->path(QStringLiteral("carte.sav")));
    QCOMPARE(readBytes(f->path(QStringLiteral("carte.sav"))), HintFile);

    f->setText(QStringLiteral("desc"), QString(descLength, QLatin1Char('d')));
    {
        const FileSizeLimit full { rlim_t(limit) };
        saveAs(f->path(QStringLiteral("carte.sav")));
    }

    const QString expected = QStringLiteral("Impossible d'enregistrer le fichier « %1 » : fichier trop grand")
                                 .arg(f->path(QStringLiteral("carte.sav")));
    QCOMPARE(ModalScript::messages(), QStringList { expected });
    QCOMPARE(readBytes(f->path(QStringLiteral("carte.sav"))), HintFile);
    QCOMPARE(entries(f->programFolder()), QStringList { QStringLiteral("carte.sav") });
}

void SaveFileTest::loadFailure_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // Both names contain ".sav" and so pass the check on the name; the failure comes from reading.
    // An empty reason in the table means that the system's wording is not compared.
    QTest::newRow("a folder") << "dossier.sav"
                              << "c'est un dossier";
    // Qt words this reason itself, in French where its translation is installed.
    QTest::newRow("a file that vanished") << "disparu.sav" << QString();
}

// A chosen file that cannot be read is named in a message, and the card stays as it was.
void SaveFileTest::loadFailure()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(QDir(f->programFolder()).mkpath(QStringLiteral("dossier.sav")));
    f->setText(QStringLiteral("np"), QStringLiteral("Néon"));
    const QStringList before = fields();

    loadFrom(f->path(name));

    const QStringList messages = ModalScript::messages();
    QCOMPARE(messages.size(), 1);
    const QString prefix = QStringLiteral("Impossible de lire le fichier « %1 » : ").arg(f->path(name));
    QVERIFY2(messages[0].startsWith(prefix) && messages[0].size() > prefix.size(), qPrintable(messages[0]));
    if (!reason.isEmpty())
        QCOMPARE(messages[0], prefix + reason);
    QCOMPARE(fields(), before);
}

// A file that opens but cannot be read (a link to the process's own memory, whose first page
// is not mapped) is reported as unreadable, and no field changes.
void SaveFileTest::readErrorChangesNothing()
{
    const QString link = f->path(QStringLiteral("x.sav"));
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), link));
    f->setText(QStringLiteral("np"), QStringLiteral("Néon"));
    const QStringList before = fields();

    loadFrom(link);

    QCOMPARE(ModalScript::messages(),
        QStringList { QStringLiteral("Impossible de lire le fichier « %1 » : erreur d'entrée-sortie. Aucun champ n'a "
                                     "été modifié.")
                          .arg(link) });
    QCOMPARE(fields(), before);
}

QTEST_MAIN(SaveFileTest)
#include "tst_savefile.moc"
