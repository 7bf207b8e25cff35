// Reading a page the browsers' way and writing it back for the text view.
#include "cardfiles/CardPage.h"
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

class RepairedHtmlTest : public QObject
{
    Q_OBJECT

private slots:
    void body_data();
    void body();
    void styleSheetKeptAsWritten();
    void deepNestingAndLongText();
    void lightOrHeavy_data();
    void lightOrHeavy();
    void flatPage_data();
    void flatPage();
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
    // Far deeper than the call stack takes with one call per level, to read, to write or to
    // free: the written tree stops nesting at its bound, the text stays whole and in order.
    constexpr int Depth = 400000;
    const QString nested = bodyOf(RepairedHtml::FromPage(
        QByteArray("<span>a").repeated(Depth / 2) + QByteArray("<span>").repeated(Depth / 2) + "b"));
    constexpr int Spans = RepairedHtml::MaxDepth - 2; // inside <html> and <body>
    QCOMPARE(nested,
        QStringLiteral("<span>a").repeated(Spans) + QStringLiteral("a").repeated(Depth / 2 - Spans)
            + QStringLiteral("b") + QStringLiteral("</span>").repeated(Spans));

    // A style sheet below the bound would be taken for text: it goes, the text after stays.
    const QString styled
        = bodyOf(RepairedHtml::FromPage(QByteArray("<div>").repeated(600) + "<style>b { color: red }</style>x"));
    QVERIFY2(!styled.contains(QStringLiteral("color")) && styled.contains(QStringLiteral("<div>x</div>")),
        qPrintable(styled.right(200)));

    // A field of megabytes, one unbroken run: it comes out whole, escaped.
    const QByteArray run = QByteArray("a&b<1>").repeated(300000);
    QCOMPARE(bodyOf(RepairedHtml::FromPage(run)), QStringLiteral("a&amp;b&lt;1&gt;").repeated(300000));
}

void RepairedHtmlTest::lightOrHeavy_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("light");
    FishCard card;
    for (QString& field : card.fields)
        field = QStringLiteral("<b>gras</b> et <i>italique</i><br>").repeated(200);
    card.difficulty = 3;
    QTest::newRow("a card page, fields with markup") << CardPage::Bytes(card) << true;
    QTest::newRow("nested a thousand deep") << QByteArray("<span><b>x").repeated(500) << true;
    QTest::newRow("many tags, flat") << QByteArray("<b>x</b><span>y</span>").repeated(100000) << true;
    QTest::newRow("misnested, flat") << QByteArray("<b><i>x</b>y</i>").repeated(100000) << true;
    QTest::newRow("markup in a script is text")
        << (QByteArray("<script>") + QByteArray("<b>").repeated(400000) + "</script>") << true;
    // Each of these takes the parse or the layout many seconds.
    QTest::newRow("formatting nested") << QByteArray("<b>").repeated(100000) << false;
    QTest::newRow("spans nested") << QByteArray("<span>").repeated(400000) << false;
    QTest::newRow("blocks nested") << QByteArray("<div>").repeated(30000) << false;
    QTest::newRow("stray end tags, deep")
        << QByteArray("<span>").repeated(20000) + QByteArray("</q>").repeated(20000) << false;
    QTest::newRow("many tags, 500 deep") << QByteArray("<span>").repeated(500) + QByteArray("<b>x</b>").repeated(100000)
                                         << false;
    QTest::newRow("end tags a block stops") << QByteArray("<span><div></span>").repeated(20000) << false;
    QTest::newRow("misnested around blocks") << QByteArray("<b><div></b>").repeated(20000) << false;
    QByteArray reopened;
    for (int i = 0; i < 20000; ++i)
        reopened += "<div><b id=" + QByteArray::number(i) + "></div>x";
    QTest::newRow("formatting opened again") << reopened << false;
    QByteArray attributes = "<b";
    for (int i = 0; i < 30000; ++i)
        attributes += " a" + QByteArray::number(i);
    QTest::newRow("one tag, many attributes") << attributes + ">x" << false;
}

void RepairedHtmlTest::lightOrHeavy()
{
    QFETCH(QByteArray, page);
    QFETCH(bool, light);
    QCOMPARE(RepairedHtml::IsLight(page), light);
}

void RepairedHtmlTest::flatPage_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("markup left out, text in order")
        << QByteArray("<html><head><title>T</title><style>b{}</style></head><body><b>a<i>b</b>c</i>")
        << QByteArray("abc");
    QTest::newRow("blocks, rows and breaks") << QByteArray("<h1>a</h1><p>b<br>c<table><tr><td>d<td>e<tr><td>f</table>")
                                             << QByteArray("a<p>b<br>c <p>d e <p>f");
    QTest::newRow("references kept, stray signs escaped")
        << QByteArray("Duret&eacute; &lt; 3 < 4 > 2 &amp;") << QByteArray("Duret&eacute; &lt; 3 &lt; 4 &gt; 2 &amp;");
    QTest::newRow("comments and doctype") << QByteArray("<!DOCTYPE html><!-- <b>x</b> -->y") << QByteArray("y");
    QTest::newRow("a text area's text") << QByteArray("<textarea><b>&</textarea>") << QByteArray("&lt;b&gt;&amp;");
    QTest::newRow("radio buttons") << QByteArray(
        "<INPUT TYPE=\"radio\" NAME=d>1<input type=radio checked name=d>2<input type=text>")
                                   << QByteArray("\u25CB1\u25C92");
    QTest::newRow("markup cut off at the end") << QByteArray("a<b class=\"x") << QByteArray("a");
    QTest::newRow("deep nesting") << QByteArray("<b>").repeated(400000) + "x" << QByteArray("x");
}

void RepairedHtmlTest::flatPage()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, expected);
    QCOMPARE(RepairedHtml::FlatPage(page), expected);
}

QTEST_MAIN(RepairedHtmlTest)
#include "tst_repairedhtml.moc"
