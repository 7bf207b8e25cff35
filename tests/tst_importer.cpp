// "Import": the cut of a card page into the 20 fields, and the button that runs it.
#include "app/Module1.h"
#include "cardfiles/CardPageImporter.h"
#include "editor/Window1.h"
#include "platform/Controls.h"
#include "platform/FolderItem.h"
#include "platform/ModalScript.h"
#include "platform/TextInputStream.h"
#include "support/SampleCardPage.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using Fields = std::array<QString, FishCard::FieldCount>;

namespace {

// The message texts are compared character for character, spacing and punctuation included, so a
// change of wording in the program must be repeated here.
const QString Opening = QStringLiteral(
    "Le module d'importation essaie de récupérer les informations dans une fiche Ombrelix déjà sauvée en HTML. Il "
    "ne peut le faire que si la fiche a été créée avec une version de Ombrelix 0.97 ou postérieure. De plus, "
    "l'importation des champs n'est pas toujours parfaite et il sera le plus souvent nécessaire d'éditer le "
    "résultat. Ceci n'est pas considéré comme un bug! J'espère toutefois que cette fonctionalité vous sera utile.");
const QString Refusal = QStringLiteral(
    "Etes -vous certains d'avoir cliqué sur le bon fichier? Ombrelix est incapable d'importer des données de "
    "fichiers HTML autre que les fiches créées par ses soins. Tout autre fichier ( HTML ou non ) ne donnerait "
    "qu'un texte sans queue ni tête - ce qui ne donnerait pas un beau poisson, juste des arrêtes!");
const QString Done = QStringLiteral("Lecture des données terminées");
// Holds "poisson" in lower case, which the search for the marker "Poisson" must pass over. A test
// that wants the clash supplies its own picture name.
const QString Picture = QStringLiteral("./imagedupoisson.jpg");

// Turns a field name into its position in CardFieldNames. A misspelt name aborts the run through
// qFatal, so callers may index with the result unchecked.
int fieldIndex(const QString& name)
{
    for (int i = 0; i < FishCard::FieldCount; ++i)
        if (name == QLatin1String(CardFieldNames[size_t(i)]))
            return i;
    qFatal("unknown field");
}

// Plain ASCII values of more than five characters, none holding a marker.
Fields plainFields()
{
    Fields f;
    // The name is part of the value, as in "valeur-np", so no two fields are equal and a value
    // that lands in the wrong field is recognised.
    for (int i = 0; i < FishCard::FieldCount; ++i)
        f[size_t(i)] = QStringLiteral("valeur-") + QLatin1String(CardFieldNames[size_t(i)]);
    return f;
}

// What a field of at least five plain characters comes back as.
QString comesBackAs(const QString& field, const QString& v)
{
    // The cut does not return values unchanged: depending on the field it drops a fixed number of
    // characters at the end, puts a line break in front, or both. With the plain values,
    // "valeur-dip" comes back as "valeur", "valeur-zv" as "valeur-" and "valeur-temp" as a line
    // break followed by "valeur-tem". Shorter values have their own table in shortTexts_data.
    const QString nl = QStringLiteral("\n");
    if (field == "np" || field == "nd" || field == "dur")
        return v;
    if (field == "ns" || field == "dscp" || field == "syn" || field == "orig" || field == "nourriture"
        || field == "vie")
        return v.chopped(1);
    if (field == "zv")
        return v.chopped(2);
    if (field == "dip")
        return v.chopped(4);
    if (field == "nf" || field == "fam" || field == "tp" || field == "ph" || field == "desc" || field == "repro")
        return nl + v;
    if (field == "temp" || field == "comp")
        return nl + v.chopped(1);
    if (field == "taillaqua")
        return QStringLiteral(">") + nl + v;
    // Reached when a name has no rule above, so a field added to the table needs a rule here
    // before the tests can run.
    qFatal("unknown field");
}

// Checks every field from `from` on against the table, so a row out of step shows.
void verifyInStep(const Fields& cut, const Fields& values, int from = 0, int except = -1)
{
    // Leaves out the fields before `from` and the one at `except`, for tests that disturb those on
    // purpose. QCOMPARE returns from this helper alone on a mismatch: the test is marked as
    // failed, but the caller carries on with its next statement.
    for (int i = from; i < FishCard::FieldCount; ++i) {
        if (i == except)
            continue;
        const QString name = QLatin1String(CardFieldNames[size_t(i)]);
        QCOMPARE(cut[size_t(i)], comesBackAs(name, values[size_t(i)]));
    }
}

// Every character outside ASCII as one '?', counted in code points.
QString asciiOfSameLength(const QString& s)
{
    QString out;
    // Going through UCS-4 makes a surrogate pair one element. "Néon" becomes "N?on", and a fish
    // emoji becomes a single '?' instead of two.
    for (char32_t c : s.toUcs4())
        out += c < 0x80 ? QChar(char16_t(c)) : QLatin1Char('?');
    return out;
}

} // namespace

class ImporterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The page builder this test relies on.
    void sampleHasTheWrittenSize();

    // The cut, without widgets.
    void comesBackAs_data();
    void comesBackAs();
    void shortTexts_data();
    void shortTexts();
    void accentedLikeAscii();
    void pictureNameHoldingPoisson();
    void nextMarkerInValue();
    void endTagInValue();
    void markupInValue();
    void lineBreakInMultiLineField();
    void markerMissing();
    void signature_data();
    void signature();

    // The button.
    void importsPageUnderAnyName();
    void cancelled();
    void refused_data();
    void refused();
    void onlyProgramName();
    void unreadable_data();
    void unreadable();
    void invalidUtf8();
    void latin1Page();
    void readError();

private:
    // Rebuilt by init for each test function and data row, so the window and its folder carry
    // nothing over from one to the next.
    std::unique_ptr<CardFixture> m_fx;
    Fields cardNow() const;
};

void ImporterTest::init()
{
    m_fx = std::make_unique<CardFixture>();
}
void ImporterTest::cleanup()
{
    m_fx.reset();
}

// Returns a copy, so a value taken before a click serves as a snapshot to compare with afterwards.
Fields ImporterTest::cardNow() const
{
    return m_fx->window->Card().fields;
}

// Guards the sample page itself. The expectations elsewhere depend on its exact layout, and a
// stray change in the builder would otherwise show up as puzzling failures of the cut.
void ImporterTest::sampleHasTheWrittenSize()
{
    const QByteArray bytes = SampleCardPage::page(Fields(), Picture).toUtf8();
    QCOMPARE(bytes.size(), 5135);
    // The name has 117 characters before it and occupies positions 117 to 124. The signature rows
    // are built around this number.
    QCOMPARE(bytes.mid(117, 8), QByteArray("Ombrelix"));
}

// One row per field, so that a failure names the field and the others are still checked.
void ImporterTest::comesBackAs_data()
{
    QTest::addColumn<QString>("field");
    for (const char* name : CardFieldNames)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void ImporterTest::comesBackAs()
{
    QFETCH(QString, field);
    const Fields values = plainFields();
    const Fields cut = CardPageImporter::Cut(SampleCardPage::page(values, Picture));
    const int i = fieldIndex(field);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // this class.
    QCOMPARE(cut[size_t(i)], ::comesBackAs(field, values[size_t(i)]));
}

// Covers values no longer than the characters dropped at the end. "abcd" in dip loses all four and
// becomes empty, while "abcde" keeps its "a".
void ImporterTest::shortTexts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    const QString nl = QStringLiteral("\n");
    QTest::newRow("dip 4") << "dip"
                           << "abcd"
                           << "";
    QTest::newRow("dip 5") << "dip"
                           << "abcde"
                           << "a";
    QTest::newRow("zv 2") << "zv"
                          << "ab"
                          << "";
    QTest::newRow("zv 3") << "zv"
                          << "abc"
                          << "a";
    for (const char* name : { "ns", "dscp", "syn", "orig", "nourriture", "vie" })
        QTest::newRow(qPrintable(QStringLiteral("%1 1").arg(QLatin1String(name)))) << name << "a"
                                                                                   << "";
    // The line break in front counts as part of the text being trimmed. "a" loses its one letter
    // and leaves the line break; an empty temp loses the line break itself and comes back empty,
    // as the last group of rows expects.
    QTest::newRow("temp 1") << "temp"
                            << "a" << nl;
    for (const char* name : { "nf", "fam", "tp", "ph", "desc", "repro" })
        QTest::newRow(qPrintable(QStringLiteral("%1 empty").arg(QLatin1String(name)))) << name << "" << nl;
    QTest::newRow("taillaqua empty") << "taillaqua"
                                     << "" << QStringLiteral(">\n");
    // These fields come back wholly empty, unlike nf or taillaqua above, where the characters in
    // front survive an empty value.
    for (const char* name :
        { "np", "ns", "nd", "dscp", "syn", "orig", "temp", "dur", "zv", "nourriture", "vie", "comp", "dip" })
        QTest::newRow(qPrintable(QStringLiteral("%1 empty").arg(QLatin1String(name)))) << name << ""
                                                                                       << "";
}

void ImporterTest::shortTexts()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    Fields values = plainFields();
    const int i = fieldIndex(field);
    values[size_t(i)] = value;
    const Fields cut = CardPageImporter::Cut(SampleCardPage::page(values, Picture));
    QCOMPARE(cut[size_t(i)], expected);
    // A very short value must not pull the search for the following rows out of step, so the other
    // nineteen fields are checked as well.
    verifyInStep(cut, values, 0, i);
}

// Checks that positions are counted in characters, not in bytes or UTF-16 units, in two ways: with
// fixed results, and by cutting a second page in which each character outside ASCII is a single
// '?'.
void ImporterTest::accentedLikeAscii()
{
    Fields values = plainFields();
    values[fieldIndex("np")] = QStringLiteral("Néon");
    values[fieldIndex("ns")] = QStringLiteral("Paracheirodon innesi");
    values[fieldIndex("nd")] = QStringLiteral("Neonsalmler schön");
    values[fieldIndex("fam")] = QStringLiteral("Characidés");
    values[fieldIndex("orig")] = QStringLiteral("Amérique du Sud");
    values[fieldIndex("temp")] = QStringLiteral("22-28");
    values[fieldIndex("desc")] = QStringLiteral("Écailles bleues");
    // A character outside the BMP is one character too, not two: here it lies in the part
    // that the trim leaves out.
    values[fieldIndex("dip")] = QStringLiteral("Mâle plus coloré 🐟");
    const Fields cut = CardPageImporter::Cut(SampleCardPage::page(values, Picture));

    QCOMPARE(cut[fieldIndex("np")], QStringLiteral("Néon"));
    QCOMPARE(cut[fieldIndex("ns")], QStringLiteral("Paracheirodon innes"));
    QCOMPARE(cut[fieldIndex("orig")], QStringLiteral("Amérique du Su"));
    QCOMPARE(cut[fieldIndex("temp")], QStringLiteral("\n22-2"));
    QCOMPARE(cut[fieldIndex("desc")], QStringLiteral("\nÉcailles bleues"));
    // Four characters go: "r", "é", the blank and the fish. Counting the fish as two UTF-16 units
    // would have left "Mâle plus color".
    QCOMPARE(cut[fieldIndex("dip")], QStringLiteral("Mâle plus colo"));

    Fields ascii;
    for (int i = 0; i < FishCard::FieldCount; ++i)
        ascii[size_t(i)] = asciiOfSameLength(values[size_t(i)]);
    const Fields asciiCut = CardPageImporter::Cut(SampleCardPage::page(ascii, Picture));
    // The accented result is reduced in the same way before comparing, so equality means that both
    // pages were cut at the same places.
    for (int i = 0; i < FishCard::FieldCount; ++i)
        QCOMPARE(asciiOfSameLength(cut[size_t(i)]), asciiCut[size_t(i)]);
}

// The first "Poisson" found wins, even inside the picture's file name. Row 1 then starts too early
// and drags markup along, but it still ends with its own value, so the rows after it stay in step.
void ImporterTest::pictureNameHoldingPoisson()
{
    const Fields values = plainFields();
    const Fields cut = CardPageImporter::Cut(SampleCardPage::page(values, QStringLiteral("./Poisson-rouge.jpg")));
    // Row 1 starts 18 characters into "Poisson-rouge.jpg" and the tail's leading blank.
    QCOMPARE(cut[0], QString::fromLatin1(SampleCardPage::PictureTail).mid(1) + QLatin1Char('\n') + values[0]);
    verifyInStep(cut, values, 1);
}

// The value of ns contains "Nom", the marker the next row searches for. That row stops inside ns
// and takes in the markup up to and including the value of nf. The row for nd then finds the nf
// value again, so the text of nd is lost. From dscp on the rows agree with the page again.
void ImporterTest::nextMarkerInValue()
{
    Fields values = plainFields();
    values[fieldIndex("ns")] = QStringLiteral("Nom latin");
    const Fields cut = CardPageImporter::Cut(SampleCardPage::page(values, Picture));
    const QString afterNs = SampleCardPage::rowPiece(fieldIndex("ns"));
    const QString nf = values[fieldIndex("nf")];
    QCOMPARE(cut[fieldIndex("ns")], QStringLiteral("Nom lati"));
    QCOMPARE(cut[fieldIndex("nf")], afterNs.right(122) + QLatin1Char('\n') + nf);
    QCOMPARE(cut[fieldIndex("nd")], afterNs.right(2) + QLatin1Char('\n') + nf);
    verifyInStep(cut, values, fieldIndex("dscp"));
}

// The cut ends at the first end tag, which here belongs to the value. Three more characters are
// dropped before it, so the nine letters of "Cichlidae" shrink to the six of "Cichli", and the "x"
// behind the tag is lost. The other fields are not affected.
void ImporterTest::endTagInValue()
{
    Fields values = plainFields();
    values[fieldIndex("fam")] = QStringLiteral("Cichlidae</I>x");
    const Fields cut = CardPageImporter::Cut(SampleCardPage::page(values, Picture));
    QCOMPARE(cut[fieldIndex("fam")], QStringLiteral("\nCichli"));
    verifyInStep(cut, values, 0, fieldIndex("fam"));
}

// Markup typed into a field puts many a "<" before the field's end tag.
void ImporterTest::markupInValue()
{
    Fields values = plainFields();
    values[fieldIndex("desc")] = QStringLiteral("<b>Corps</b> <i>haut</i>, ").repeated(5);
    const Fields cut = CardPageImporter::Cut(SampleCardPage::page(values, Picture));
    QCOMPARE(cut[fieldIndex("desc")], QStringLiteral("\n") + values[fieldIndex("desc")]);
    verifyInStep(cut, values);
}

void ImporterTest::lineBreakInMultiLineField()
{
    Fields values = plainFields();
    for (const char* name : { "zv", "desc", "comp", "dip" })
        values[fieldIndex(name)] = QStringLiteral("premiere ligne\nseconde ligne de ") + QLatin1String(name);
    const Fields cut = CardPageImporter::Cut(SampleCardPage::page(values, Picture));
    // Line breaks inside a value are kept, and the trim counts from the end of the whole value,
    // not of a line: the two characters dropped are the "zv" at the very end.
    QCOMPARE(cut[fieldIndex("zv")], QStringLiteral("premiere ligne\nseconde ligne de "));
    verifyInStep(cut, values);
}

void ImporterTest::markerMissing()
{
    // No "Poisson": row 1 skips 17 characters and cuts to the end tag; row 2 finds no "Nom"
    // either, its skip runs past the end, and every later row gets the empty text.
    const Fields cut = CardPageImporter::Cut(QStringLiteral("0123456789ABCDEFGvaleur</I>suite"));
    QCOMPARE(cut[0], QStringLiteral("valeur"));
    // A page that runs out gives empty fields, not an error, so the caller has to test the
    // signature first to recognise a foreign file.
    for (int i = 1; i < FishCard::FieldCount; ++i)
        QVERIFY(cut[size_t(i)].isEmpty());
}

// The rows agree with one rule: take the first 125 characters, or all of a shorter text, and the
// last eight of them must be "Ombrelix". That is why "fiche Ombrelix" passes and "Ombrelix fiche"
// does not, and why 118 characters in front are one too many. The comparison is case-sensitive.
void ImporterTest::signature_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    const QString page = SampleCardPage::page(plainFields(), Picture);
    QTest::newRow("card page") << page << true;
    // Each line end before the name brings one extra character, which moves the name out of its
    // place.
    QTest::newRow("CRLF line ends") << SampleCardPage::page(plainFields(), Picture, QStringLiteral("\r\n")) << false;
    QTest::newRow("byte-order mark") << QChar(0xFEFF) + page << false;
    QTest::newRow("name alone") << "Ombrelix" << true;
    QTest::newRow("short, name last") << "fiche Ombrelix" << true;
    QTest::newRow("short, name first") << "Ombrelix fiche" << false;
    QTest::newRow("lower case") << "ombrelix" << false;
    QTest::newRow("seven letters") << "Ombreli" << false;
    QTest::newRow("empty") << "" << false;
    // Characters are counted, not bytes.
    QTest::newRow("accents before") << QString(117, QChar(0xE9)) + "Ombrelix</html>" << true;
    // 117 fish are 234 UTF-16 units but still 117 characters, so the name is where it is expected.
    QTest::newRow("pairs before") << QString::fromUcs4(std::u32string(117, U'🐟').c_str()) + "Ombrelix" << true;
    QTest::newRow("one too far") << QString(118, QLatin1Char('x')) + "Ombrelix" << false;
}

void ImporterTest::signature()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QCOMPARE(CardPageImporter::IsCardPage(text), accepted);
}

// ---- the button ----

void ImporterTest::importsPageUnderAnyName()
{
    const Fields values = plainFields();
    // The extension is .txt on purpose: the content decides whether a file is accepted, not its
    // name.
    writeBytes(m_fx->path("fiche.txt"), SampleCardPage::page(values, Picture).toUtf8());
    // These four settings lie outside the 20 fields. They are given unusual values first, so that
    // the checks at the end can show the import left them alone.
    m_fx->setText("fliename", "poisson.jpg");
    m_fx->difficulty(3)->SetValue(true);
    Module1::thename = QStringLiteral("Autre.html");
    Module1::iscreated = true;
    ModalScript::answerFile(m_fx->path("fiche.txt"));

    m_fx->click("BevelButton7");

    QCOMPARE(ModalScript::messages(), QStringList({ Opening, Done }));
    const auto dialogs = ModalScript::dialogs();
    QCOMPARE(dialogs.size(), 1);
    QVERIFY(!dialogs[0].save);
    QCOMPARE(dialogs[0].title,
        QStringLiteral("Récupérer les données d'une fiche poisson Ombrelix, disponible sous forme de fichier HTML"));
    // Compared as QDir objects so that two spellings of the same folder count as equal.
    QCOMPARE(QDir(dialogs[0].initialDirectory), QDir(m_fx->programFolder()));
    QVERIFY(dialogs[0].suggestedFileName.isEmpty());

    // The fields reach the window exactly as Cut returns them, added line breaks and dropped
    // characters included.
    verifyInStep(cardNow(), values);
    QCOMPARE(m_fx->text("fliename"), QStringLiteral("poisson.jpg"));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(m_fx->difficulty(i)->Value(), i == 3);
    QCOMPARE(Module1::thename, QStringLiteral("Autre.html"));
    QCOMPARE(Module1::iscreated, true);
}

// Cancelling is answered with a message of its own and must leave the card as it was.
void ImporterTest::cancelled()
{
    const Fields before = cardNow();
    ModalScript::answerCancel();
    m_fx->click("BevelButton7");
    QCOMPARE(ModalScript::messages(), QStringList({ Opening, QStringLiteral("Aucun fichier sélectionné!") }));
    QCOMPARE(cardNow(), before);
}

// All of these files can be read but fail the signature, so they lead to the refusal and not to
// the message about an unreadable file.
void ImporterTest::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CRLF line ends") << SampleCardPage::page(plainFields(), Picture, QStringLiteral("\r\n")).toUtf8();
    // The mark is one more character before the program's name.
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + SampleCardPage::page(plainFields(), Picture).toUtf8();
    // Contains the markers "Poisson" and "Nom", which shows that these words alone do not make a
    // card page.
    QTest::newRow("other HTML") << QByteArray("<html><head><title>Poisson</title></head><body>Nom</body></html>\n");
    QTest::newRow("empty file") << QByteArray();
}

void ImporterTest::refused()
{
    QFETCH(QByteArray, bytes);
    writeBytes(m_fx->path("page.html"), bytes);
    const Fields before = cardNow();
    ModalScript::answerFile(m_fx->path("page.html"));
    m_fx->click("BevelButton7");
    QCOMPARE(ModalScript::messages(), QStringList({ Opening, Refusal }));
    // The signature must be tested before any field is written, or a wrong choice of file would
    // cost the user the current card.
    QCOMPARE(cardNow(), before);
}

// The smallest accepted file: the signature holds, yet there is nothing to cut. The import ends
// with its normal final message and a card whose fields are all empty.
void ImporterTest::onlyProgramName()
{
    writeBytes(m_fx->path("nom.txt"), "Ombrelix");
    ModalScript::answerFile(m_fx->path("nom.txt"));
    m_fx->click("BevelButton7");
    QCOMPARE(ModalScript::messages(), QStringList({ Opening, Done }));
    QCOMPARE(cardNow(), Fields());
}

// The folder is created by the test, while the second name is chosen in the dialog without ever
// existing on disk.
void ImporterTest::unreadable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::newRow("a folder") << "dossier.html" << true;
    QTest::newRow("vanished") << "disparu.html" << false;
}

void ImporterTest::unreadable()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    if (folder)
        QVERIFY(QDir(m_fx->programFolder()).mkdir(name));
    const Fields before = cardNow();
    ModalScript::answerFile(m_fx->path(name));
    m_fx->click("BevelButton7");
    const QStringList messages = ModalScript::messages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0], Opening);
    // Only the start of the message is fixed, as far as the quoted file name; the text that may
    // follow is left open. QVERIFY2 prints the full message on failure.
    QVERIFY2(messages[1].startsWith(QStringLiteral("Impossible de lire le fichier « ") + name + QStringLiteral(" »")),
        qPrintable(messages[1]));
    QCOMPARE(cardNow(), before);
}

// A page in UTF-8 with a bad byte: that byte alone is lost.
void ImporterTest::invalidUtf8()
{
    Fields values = plainFields();
    values[0] = QStringLiteral("N@on");
    values[1] = QStringLiteral("Néon bleu");
    QByteArray bytes = SampleCardPage::page(values, Picture).toUtf8();
    bytes.replace('@', "\xFF");
    writeBytes(m_fx->path("abime.html"), bytes);
    ModalScript::answerFile(m_fx->path("abime.html"));
    m_fx->click("BevelButton7");
    QCOMPARE(ModalScript::messages(), QStringList({ Opening, Done }));
    QCOMPARE(m_fx->text("np"), QStringLiteral("N\uFFFDon"));
    verifyInStep(cardNow(), values, 1);
}

// A page written in an 8-bit encoding (no valid UTF-8 sequence in it) is read as Windows-1252.
void ImporterTest::latin1Page()
{
    Fields values = plainFields();
    values[0] = QStringLiteral("N@on");
    values[fieldIndex("desc")] = QStringLiteral("l'~uf d'un bleu vif");
    QByteArray bytes = SampleCardPage::page(values, Picture).toUtf8();
    bytes.replace('@', "\xE9");
    bytes.replace('~', "\x9C");
    writeBytes(m_fx->path("ancienne.html"), bytes);
    ModalScript::answerFile(m_fx->path("ancienne.html"));
    m_fx->click("BevelButton7");
    QCOMPARE(ModalScript::messages(), QStringList({ Opening, Done }));
    values[0] = QStringLiteral("Néon");
    values[fieldIndex("desc")] = QStringLiteral("l'œuf d'un bleu vif");
    verifyInStep(cardNow(), values);
}

// A file that opens but cannot be read (a link to the process's own memory, whose first page
// is not mapped) is reported as unreadable, and no field changes.
void ImporterTest::readError()
{
    const QString link = m_fx->path("x.html");
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), link));
    QVERIFY(FolderItem(link).OpenAsTextFile());
    const Fields before = cardNow();
    ModalScript::answerFile(link);
    m_fx->click("BevelButton7");
    QCOMPARE(ModalScript::messages(),
        QStringList({ Opening,
            QStringLiteral("Impossible de lire le fichier « x.html » : erreur d'entrée-sortie. Aucun champ n'a été "
                           "modifié.") }));
    QCOMPARE(cardNow(), before);
}

// Starts the application object that the window under test needs, then runs the slots. The moc
// include has to follow, since the class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(ImporterTest)
#include "tst_importer.moc"
