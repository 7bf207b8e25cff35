// Reading a page the browsers' way and writing it back for the text view.
#include "platform/RepairedHtml.h"

#include <QTest>

namespace {

// What goes between <body> and </body>.
QString bodyOf(const QString& html)
{
    // The frame FromPage puts around a page with nothing for its head. A page with a style sheet
    // has a filled head and does not fit this helper.
    const QString head = QStringLiteral("<html><head></head><body>");
    const QString tail = QStringLiteral("</body></html>");
    // An unexpected frame is returned with a mark in front instead of being cut blindly, so the
    // comparison fails and prints the whole page.
    if (!html.startsWith(head) || !html.endsWith(tail))
        return QStringLiteral("unexpected frame: ") + html;
    // The head is 25 characters and the tail 14. For a page of 48 characters around "<p>ab</p>",
    // this takes the 48 - 25 - 14 = 9 characters from position 25.
    return html.mid(head.size(), html.size() - head.size() - tail.size());
}

} // namespace

// The tests compare exact strings, so they fix both halves of the work: how faulty markup is read
// into a tree, and how that tree is written out again.
class RepairedHtmlTest : public QObject
{
    Q_OBJECT

private slots:
    void body_data();
    void body();
    void styleSheetKeptAsWritten();
    void deepNestingAndLongText();
};

void RepairedHtmlTest::body_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("expected");
    QTest::newRow("comments dropped") << QByteArray("<p>a<!-- Created by -->b</p>") << QStringLiteral("<p>ab</p>");
    // In running text &, < and > are written as entities, while double quotes stay as they are.
    QTest::newRow("text escaped") << QByteArray("a &lt; b &amp; c > d \"e\"")
                                  << QStringLiteral("a &lt; b &amp; c &gt; d \"e\"");
    QTest::newRow("entities read, nbsp kept apart")
        << QByteArray("Duret&eacute;&nbsp;x") << QStringLiteral("Dureté&nbsp;x");
    // Values are written between double quotes whatever the page used, so a double quote inside
    // must become &quot; or it would end the value early.
    QTest::newRow("attribute values escaped")
        << QByteArray("<img alt='say \"hi\" & <bye>' src=a.png>")
        << QStringLiteral("<img alt=\"say &quot;hi&quot; &amp; &lt;bye&gt;\" src=\"a.png\">");
    // Tag and attribute names are lowered but values keep their case, as RIGHT shows. The missing
    // tbody and end tags are supplied, and an attribute without a value gets an empty one.
    QTest::newRow("names in lower case, bare attribute")
        << QByteArray("<TABLE><TR><TD NOWRAP ALIGN=RIGHT>x")
        << QStringLiteral("<table><tbody><tr><td nowrap=\"\" align=\"RIGHT\">x</td></tr></tbody></table>");
    QTest::newRow("void elements have no end tag")
        << QByteArray("<p>a<br/>b<BR>c") << QStringLiteral("<p>a<br>b<br>c</p>");
    // The end of b closes the i inside it too, and i is opened again for the text that follows, so
    // the output is properly nested and y stays italic.
    QTest::newRow("misnested formatting")
        << QByteArray("<b><i>x</b>y</i>") << QStringLiteral("<b><i>x</i></b><i>y</i>");
    QTest::newRow("cell outside a row") << QByteArray("<table><td>x</table>")
                                        << QStringLiteral("<table><tbody><tr><td>x</td></tr></tbody></table>");
    QTest::newRow("stray end tags before a picture")
        << QByteArray("<table><tr><td></I></font><img src=p.jpg>")
        << QStringLiteral("<table><tbody><tr><td><img src=\"p.jpg\"></td></tr></tbody></table>");
    // A tag name runs up to a space, a slash or the closing bracket, so the name here is
    // "border=0", which could not be written back as a tag. The tags go and the text between them
    // stays.
    QTest::newRow("element with an unreadable name left out, content kept")
        << QByteArray("a<BORDER=0>b</BORDER=0>c") << QStringLiteral("abc");
    QTest::newRow("unknown element with a plain name kept")
        << QByteArray("<Foo>x</Foo>") << QStringLiteral("<foo>x</foo>");
    QTest::newRow("attribute with an unreadable name dropped")
        << QByteArray("<p a\"b=1 c=2>x") << QStringLiteral("<p c=\"2\">x</p>");
    // Radio buttons become plain characters, an empty circle or a filled one when checked; the
    // checkbox in the next row remains an input element.
    QTest::newRow("radio buttons") << QByteArray(R"x(<INPUT TYPE="RADIO" VALUE="1" ><input type=radio CHECKED>)x")
                                   << QStringLiteral("○◉");
    QTest::newRow("other inputs kept") << QByteArray("<input type=checkbox checked>")
                                       << QStringLiteral("<input type=\"checkbox\" checked=\"\">");
    // The byte FF cannot occur in UTF-8 and is replaced by U+FFFD. The literal is split because
    // the b would otherwise be read as a third hex digit.
    QTest::newRow("bytes that are not UTF-8") << QByteArray("a\xFF"
                                                            "b")
                                              << QStringLiteral("a\uFFFDb");
}

void RepairedHtmlTest::body()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, expected);
    QCOMPARE(bodyOf(RepairedHtml::FromPage(page)), expected);
}

void RepairedHtmlTest::styleSheetKeptAsWritten()
{
    // The > in the rule stays bare, where body text would have it escaped: a style element's
    // content is not read as markup, so an entity there would spoil the rule. The element also
    // moves into the head although the page names none.
    const QString html = RepairedHtml::FromPage("<style>td > b { color: red }</style><b>x</b>");
    QCOMPARE(
        html, QStringLiteral("<html><head><style>td > b { color: red }</style></head><body><b>x</b></body></html>"));
}

void RepairedHtmlTest::deepNestingAndLongText()
{
    // Far deeper than the call stack would take with one call per level.
    constexpr int Depth = 100000;
    // All 100000 spans are left open on purpose, so the end tags must be supplied to the same
    // depth.
    const QString nested = bodyOf(RepairedHtml::FromPage(QByteArray("<span>").repeated(Depth) + "x"));
    QCOMPARE(nested,
        QStringLiteral("<span>").repeated(Depth) + QStringLiteral("x") + QStringLiteral("</span>").repeated(Depth));

    // A field of megabytes, one unbroken run: it comes out whole, escaped.
    const QByteArray run = QByteArray("a&b<1>").repeated(300000);
    // Six bytes times 300000 make 1.8 million. The & starts no known entity and the < is followed
    // by a digit, which cannot begin a tag name, so the whole run has to count as text.
    QCOMPARE(bodyOf(RepairedHtml::FromPage(run)), QStringLiteral("a&amp;b&lt;1&gt;").repeated(300000));
}

QTEST_MAIN(RepairedHtmlTest)
#include "tst_repairedhtml.moc"
