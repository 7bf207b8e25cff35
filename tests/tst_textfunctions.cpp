// The text helpers: byte positions in UTF-8 for the *B functions, characters for the rest, and
// where a text holds a run too long to wrap word by word.
#include "platform/TextFunctions.h"
#include "platform/TextWrap.h"

#include <QTest>

class TextFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void inStrB_data();
    void inStrB();
    void leftB_data();
    void leftB();
    void leftRightLen_data();
    void leftRightLen();
    void longRuns_data();
    void longRuns();
    void fileBytes_data();
    void fileBytes();
};

void TextFunctionsTest::inStrB_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<int>("expected");

    // The five letters of "carte" fill bytes 1 to 5, so the dot is byte 6. A start of 0 searches
    // from the beginning, just as 1 does.
    QTest::newRow("ascii") << 0 << "carte.sav"
                           << ".sav" << 6;
    QTest::newRow("first of two") << 0 << "x.sav.sav"
                                  << ".sav" << 2;
    QTest::newRow("absent") << 0 << "notes.txt"
                            << ".sav" << 0;
    QTest::newRow("case matters") << 0 << "CARTE.SAV"
                                  << ".sav" << 0;
    // é is two bytes: the dot stands at byte 6, though it is the fifth character.
    QTest::newRow("after accent") << 0 << QStringLiteral("Néon.sav") << ".sav" << 6;
    QTest::newRow("accent itself") << 0 << QStringLiteral("aéb") << QStringLiteral("é") << 2;
    // The fish takes four bytes in UTF-8, bytes 1 to 4, though a QString holds it as two units; x
    // is therefore byte 5.
    QTest::newRow("four-byte char") << 0 << QStringLiteral("🐟x") << "x" << 5;
    QTest::newRow("from start 1") << 1 << "abcabc"
                                  << "abc" << 1;
    // Starting at byte 2 skips the match at 1. The result, 4, still counts from the beginning of
    // the text and not from the start position.
    QTest::newRow("from later start") << 2 << "abcabc"
                                      << "abc" << 4;
    QTest::newRow("start past end") << 10 << "abc"
                                    << "a" << 0;
    QTest::newRow("empty text") << 0 << ""
                                << ".sav" << 0;
    // Three bytes for U+FEFF and five for "carte" make 8, so the dot is byte 9.
    QTest::newRow("after byte-order mark") << 0 << QStringLiteral("\uFEFFcarte.sav") << ".sav" << 9;
}

void TextFunctionsTest::inStrB()
{
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(int, expected);
    QCOMPARE(InStrB(start, text, find), expected);
}

void TextFunctionsTest::leftB_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    QTest::newRow("cut") << "carte.sav.bak" << 6 << "carte.";
    QTest::newRow("zero") << "abc" << 0 << "";
    QTest::newRow("negative") << "abc" << -3 << "";
    QTest::newRow("past end") << "abc" << 10 << "abc";
    // N is one byte, é two, and o, n and the dot one each: six bytes hold five characters.
    QTest::newRow("after accent") << QStringLiteral("Néon.sav") << 6 << QStringLiteral("Néon.");
    // U+FEFF is three bytes like any other character of its range, and stays.
    QTest::newRow("byte-order mark kept") << QStringLiteral("\uFEFFcarte.sav") << 9 << QStringLiteral("\uFEFFcarte.");
    QTest::newRow("byte-order mark alone") << QStringLiteral("\uFEFFab") << 3 << QStringLiteral("\uFEFF");
}

void TextFunctionsTest::leftB()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(LeftB(text, n), expected);
}

void TextFunctionsTest::leftRightLen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("length");

    QTest::newRow("ascii") << "Ombrelix" << 3 << "Omb"
                           << "lix" << 8;
    QTest::newRow("zero") << "abc" << 0 << ""
                          << "" << 3;
    QTest::newRow("negative") << "abc" << -1 << ""
                              << "" << 3;
    QTest::newRow("exact length") << "abc" << 3 << "abc"
                                  << "abc" << 3;
    QTest::newRow("past length") << "abc" << 99 << "abc"
                                 << "abc" << 3;
    QTest::newRow("accents count once") << QStringLiteral("Néon") << 2 << QStringLiteral("Né") << "on" << 4;
    // Each fish is a surrogate pair, so the QString has six units but four characters. Cutting by
    // units would split a pair: two units from the left would end in half a fish.
    QTest::newRow("outside the BMP") << QStringLiteral("a🐟b🐠") << 2 << QStringLiteral("a🐟") << QStringLiteral("b🐠")
                                     << 4;
    QTest::newRow("empty") << "" << 2 << ""
                           << "" << 0;
}

void TextFunctionsTest::leftRightLen()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, length);
    QCOMPARE(Left(text, n), left);
    QCOMPARE(Right(text, n), right);
    QCOMPARE(Len(text), length);
}

void TextFunctionsTest::longRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inText");
    QTest::addColumn<bool>("outsideTags");
    const QString run(TextWrap::LongRun, QLatin1Char('x'));
    const QString almost(TextWrap::LongRun - 1, QLatin1Char('x'));
    QTest::newRow("words") << QStringLiteral("eau vive ").repeated(500) << false << false;
    QTest::newRow("a run") << QStringLiteral("<td>") + run + QStringLiteral("</td>") << true << true;
    // Read as plain text, the tags join the run: 4 + (LongRun - 1) + 5 is LongRun + 8, which is
    // long enough. Outside tags only LongRun - 1 characters are left.
    QTest::newRow("one short of a run") << QStringLiteral("<td>") + almost + QStringLiteral("</td>") << true << false;
    // Each side gives at most 500 characters, so the joined run is at most 1001 long; the row
    // needs a LongRun no greater than that.
    QTest::newRow("no-break spaces hold a run together")
        << almost.left(500) + QChar(0x00A0) + almost.left(500) << true << true;
    // Either half is one character short, so the result is true only if the line break fails to
    // separate them.
    QTest::newRow("a line break ends a run") << almost + QStringLiteral("\n") + almost << false << false;
    // Read as plain text, markup is text; outside tags, a tag's own text is not shown.
    QTest::newRow("long attribute") << QStringLiteral("<img src=\"") + run + QStringLiteral("\">") << true << false;
    // As plain text, "<br>" has no blank and glues both halves into one run. Outside tags it
    // separates them, and each half stays one short.
    QTest::newRow("a tag ends a run") << almost + QStringLiteral("<br>") + almost << true << false;
}

// Where a text holds a run too long to wrap word by word.
void TextFunctionsTest::longRuns()
{
    QFETCH(QString, text);
    QFETCH(bool, inText);
    QFETCH(bool, outsideTags);
    QCOMPARE(TextWrap::HasLongRun(text), inText);
    QCOMPARE(TextWrap::HasLongRunOutsideTags(text), outsideTags);
}

void TextFunctionsTest::fileBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QByteArray from80;
    for (int b = 0x80; b < 0xA0; ++b)
        from80 += char(b);
    QTest::newRow("ASCII") << QByteArray("Neon\r") << QStringLiteral("Neon\r");
    QTest::newRow("UTF-8") << QByteArray("N\xc3\xa9on \xf0\x9f\x90\x9f") << QStringLiteral("Néon 🐟");
    QTest::newRow("UTF-8 with a bad byte") << QByteArray("\xe9t\xc3\xa9") << QStringLiteral("\uFFFDté");
    QTest::newRow("byte-order mark, then a bad byte")
        << QByteArray("\xef\xbb\xbf\xe9") << QStringLiteral("\uFEFF\uFFFD");
    QTest::newRow("Latin-1") << QByteArray("N\xe9on \xe0 \xdf\xff\xa0") << QStringLiteral("Néon à ßÿ\u00A0");
    // After a long ASCII run, read eight bytes at a time.
    QTest::newRow("Latin-1 after ASCII") << QByteArray(37, 'a') + "\xe9" << QString(37, QLatin1Char('a')) + "é";
    // The five holes are the control characters of their numbers.
    QTest::newRow("0x80 to 0x9F")
        << from80
        << QStringLiteral(
               "\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D\u017D\u008F"
               "\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D\u017E\u0178");
    // Not valid UTF-8: an overlong form, a surrogate, past U+10FFFF, cut short.
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << QStringLiteral("À¯");
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QStringLiteral("í\u00A0€");
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QStringLiteral("ô\u0090€€");
    QTest::newRow("cut short") << QByteArray("ab\xc3") << QStringLiteral("abÃ");
}

// Bytes read from a file: UTF-8 unless they hold bytes of 0x80 or more and no valid UTF-8
// sequence, then Windows-1252.
void TextFunctionsTest::fileBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextFromFileBytes(bytes), text);
}

// No application object is created; these tests handle text values only and open no window.
QTEST_APPLESS_MAIN(TextFunctionsTest)
#include "tst_textfunctions.moc"
