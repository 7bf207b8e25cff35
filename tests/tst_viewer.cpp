// "Voir la fiche" and the viewer window.
#include "app/Module1.h"
#include "cardfiles/FishCard.h"
#include "cardfiles/htmlshow.h"
#include "editor/Window1.h"
#include "platform/Controls.h"
#include "platform/EditCommands.h"
#include "platform/ModalScript.h"
#include "support/TestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextTable>

#include <memory>

namespace {

// These texts are compared whole with the recorded messages, accents, spelling and punctuation
// included, so they have to change together with the application's own.
const QString NotCreated = QStringLiteral("Impossible d'afficher une fiche que vous n'avez pas créé!!");
const QString NoName = QStringLiteral("Désolé, mais je ne trouve aucune fiche à ce nom");
const QString Warning
    = QStringLiteral("L'outil de rendu HTML de Quarlen n'est pas très fiable. Si votre fiche s'affice "
                     "bizarement, vérifiez avec un vrai navigateur avant de la jetter !!");

// Gives null when no viewer is open, which the tests use to tell a closed viewer from an open one.
// The cast is unchecked and relies on the name belonging to an htmlshow.
htmlshow* openViewer()
{
    return static_cast<htmlshow*>(GetImplicitWindow(QStringLiteral("htmlshow.htmlshow")));
}
HTMLViewer* viewOf(htmlshow* w)
{
    return w->Find<HTMLViewer>(QStringLiteral("HTMLViewer1"));
}
// The field keeps the name of the page the viewer was opened on, while Module1::thename moves on
// with each click of BevelButton4.
QString cheeckOf(htmlshow* w)
{
    return w->Find<EditField>(QStringLiteral("cheeck"))->Text();
}

// The labels of the page's rows, as a browser shows them.
const QStringList RowLabels = { QStringLiteral("Nom scientifique"), QStringLiteral("Nom commun (F.)"),
    QStringLiteral("Nom commun (D.)"), QStringLiteral("Descripteur"), QStringLiteral("Famille"),
    QStringLiteral("Synonyme(s)"), QStringLiteral("Taille"), QStringLiteral("Origine"), QStringLiteral("Température"),
    QStringLiteral("pH"), QStringLiteral("Dureté"), QStringLiteral("Zone de vie"),
    QStringLiteral("Longueur min. de l'aquarium"), QStringLiteral("Nourriture"), QStringLiteral("Description"),
    QStringLiteral("Espérance de vie"), QStringLiteral("Comportement"), QStringLiteral("Reproduction"),
    QStringLiteral("Dimorphisme"), QStringLiteral("Difficulté") };

// A cell's text as read on screen: runs of blanks as one space.
QString textOf(const QTextTableCell& cell)
{
    // Selects from the first to the last position of the cell, so a cell of several blocks is read
    // whole.
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // Breaks between blocks come out as line ends and simplified() turns them into single spaces,
    // so a value of two lines compares equal to its field simplified in the same way.
    return c.selection().toPlainText().replace(QChar::Nbsp, QLatin1Char(' ')).simplified();
}

// Looks at direct children only, in document order. A table is itself a frame, so passing the
// table found here to a second call finds the one nested in it.
QTextTable* firstTableIn(QTextFrame* frame)
{
    for (QTextFrame* child : frame->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(child))
            return table;
    return nullptr;
}

// Where the page's one picture lies in the view, or an empty rect when there is none.
QRect pictureRect(HTMLViewer* view, QTextImageFormat* format)
{
    // Walking the blocks from begin() also passes through the cells of nested tables, so the
    // picture is found wherever the page places it.
    for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (!it.fragment().charFormat().isImageFormat())
                continue;
            *format = it.fragment().charFormat().toImageFormat();
            // An inline picture is one character in the document. The cursor before it gives the
            // left edge and the cursor after it the right edge; their difference is the width on
            // screen, in viewport coordinates.
            QTextCursor at(view->document());
            at.setPosition(it.fragment().position());
            const QRect left = view->cursorRect(at);
            at.movePosition(QTextCursor::NextCharacter);
            const QRect right = view->cursorRect(at);
            return QRect(left.left(), left.top(), right.left() - left.left(), left.height());
        }
    }
    // The caller's format is left as it was in this case.
    return QRect();
}

// The smallest rect holding every pixel of that colour.
QRect boundsOf(const QImage& image, QRgb colour)
{
    // A null rect united with a pixel's rect gives that pixel's rect, so the first match starts
    // the bounds. With no match the result stays null. Colours must be equal exactly, alpha
    // included.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class ViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusals_data();
    void refusals();
    void showsThePageAfterTheWarning();
    void windowAndControls();
    void singleInstanceThenNewAfterFermer();
    void pageThatCannotBeRead_data();
    void pageThatCannotBeRead();
    void editCommandsOnTheView();
    void laidOutAsABrowserDoes_data();
    void laidOutAsABrowserDoes();
    void longRunWrapsWordsDoNot_data();
    void longRunWrapsWordsDoNot();
    void deepMarkupShownAsText_data();
    void deepMarkupShownAsText();

private:
    // Writes the page of the card with this fish name, as the user would.
    void writePage(const QString& fishName);
    // Made in init and dropped in cleanup, which Qt Test calls around each data row as well, so no
    // row sees the fields or pages of another.
    std::unique_ptr<CardFixture> f;
};

void ViewerTest::init()
{
    f = std::make_unique<CardFixture>();
}
void ViewerTest::cleanup()
{
    // Dropped here and not left to the next init, where make_unique would build the new fixture
    // while the old one still existed.
    f.reset();
}

// A failed QVERIFY in here returns from this helper only; the calling test goes on, already marked
// as failed. The records are cleared last, so a test that reads messages sees just those of its
// own later clicks.
void ViewerTest::writePage(const QString& fishName)
{
    f->setText(QStringLiteral("np"), fishName);
    f->click(QStringLiteral("BevelButton3"));
    QVERIFY(Module1::iscreated);
    ModalScript::clearRecords();
}

void ViewerTest::refusals_data()
{
    QTest::addColumn<bool>("created");
    QTest::addColumn<QString>("fishName");
    QTest::addColumn<QString>("message");
    // The file is on disk but this run has not written it: the refusal depends on
    // Module1::iscreated and not on the file.
    QTest::newRow("no page written, one from an earlier run") << false << QStringLiteral("Nemo") << NotCreated;
    // Both reasons to refuse hold here, and the expected text shows that the missing page is
    // tested before the empty name.
    QTest::newRow("no page written, no name") << false << QString() << NotCreated;
    QTest::newRow("page written, name emptied") << true << QString() << NoName;
}

void ViewerTest::refusals()
{
    QFETCH(bool, created);
    QFETCH(QString, fishName);
    QFETCH(QString, message);
    // Present in every row, so a refusal cannot come from the file being absent.
    writeBytes(f->path(QStringLiteral("Nemo.html")), "<html>Nemo</html>\n");
    if (created)
        writePage(QStringLiteral("Nemo"));
    // Set after writePage, which puts its own name in the same field.
    f->setText(QStringLiteral("np"), fishName);

    f->click(QStringLiteral("BevelButton4"));

    QCOMPARE(ModalScript::messages(), QStringList { message });
    // The name is stored even when the click is refused; an empty fish name leaves just ".html".
    QCOMPARE(Module1::thename, fishName + QStringLiteral(".html"));
    QVERIFY(!openViewer());
}

void ViewerTest::showsThePageAfterTheWarning()
{
    // The family goes in before the page is written, because the page takes its values from the
    // fields at that moment.
    f->setText(QStringLiteral("fam"), QStringLiteral("Pomacentridae"));
    writePage(QStringLiteral("Nemo"));

    f->click(QStringLiteral("BevelButton4"));

    QCOMPARE(ModalScript::messages(), QStringList { Warning });
    htmlshow* viewer = openViewer();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(cheeckOf(viewer), QStringLiteral("Nemo.html"));
    const QString shown = viewOf(viewer)->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Poisson :")) && shown.contains(QStringLiteral("Pomacentridae")),
        qPrintable(shown));
}

void ViewerTest::windowAndControls()
{
    writePage(QStringLiteral("Nemo"));
    f->click(QStringLiteral("BevelButton4"));
    htmlshow* viewer = openViewer();
    QVERIFY(viewer);

    QCOMPARE(viewer->windowTitle(), QStringLiteral("HTML Viewer"));
    QCOMPARE(viewer->Content()->size(), QSize(825, 652));
    // The window offers no close or maximize button, only minimize; the way out tested here is the
    // "Fermer" button.
    QVERIFY(!(viewer->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(viewer->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(viewer->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!viewer->GetMenuBar());
    QVERIFY(!viewer->isModal());

    struct Row
    {
        const char* name;
        const char* className;
        QRect rect;
        int tab;
    };
    // Listed in the order Controls() returns them, which is also the tab order, since each row's
    // tab equals its index.
    const Row rows[] = {
        { "HTMLViewer1", "HTMLViewer", QRect(0, 2, 825, 620), 0 },
        { "PushButton1", "PushButton", QRect(656, 626, 149, 26), 1 },
        { "cheeck", "EditField", QRect(109, 626, 328, 21), 2 },
        { "StaticText1", "StaticText", QRect(18, 626, 91, 21), 3 },
    };
    const auto controls = viewer->Controls();
    // Compared first, because the loop runs over controls and would read past rows if there were
    // more than four.
    QCOMPARE(int(controls.size()), 4);
    for (size_t i = 0; i < controls.size(); ++i) {
        auto* w = qobject_cast<QWidget*>(controls[i]);
        QCOMPARE(w->objectName(), QLatin1String(rows[i].name));
        QCOMPARE(w->metaObject()->className(), rows[i].className);
        QCOMPARE(w->geometry(), rows[i].rect);
        QCOMPARE(w->property("TabIndex").toInt(), rows[i].tab);
    }
    QCOMPARE(viewer->Find<PushButton>(QStringLiteral("PushButton1"))->text(), QStringLiteral("Fermer"));
    auto* cheeck = viewer->Find<EditField>(QStringLiteral("cheeck"));
    QVERIFY(!cheeck->IsMultiline());
    QVERIFY(!cheeck->IsReadOnly());
    QCOMPARE(cheeck->Editor()->palette().color(QPalette::Text), QColor(0xF30E34));
    // The field takes the focus from a click but is passed over by the Tab key, although it can be
    // edited.
    QCOMPARE(cheeck->Editor()->focusPolicy(), Qt::ClickFocus);
    auto* label = viewer->Find<StaticText>(QStringLiteral("StaticText1"));
    QCOMPARE(label->text(), QStringLiteral("Fiche poisson:"));
    QVERIFY(label->font().bold() && label->font().italic());
    QVERIFY(viewOf(viewer)->isReadOnly());
}

void ViewerTest::singleInstanceThenNewAfterFermer()
{
    writePage(QStringLiteral("Nemo"));
    f->click(QStringLiteral("BevelButton4"));
    htmlshow* first = openViewer();
    QVERIFY(first);
    // Kept as HTML, so that a change in formatting would show as well as a change in text.
    const QString firstPage = viewOf(first)->toHtml();

    // Another page is written and asked for: the open viewer only comes forward.
    writePage(QStringLiteral("Dory"));
    f->click(QStringLiteral("BevelButton4"));
    // writePage cleared the earlier records, so this one warning comes from the second click: it
    // is shown again even when the viewer is already open.
    QCOMPARE(ModalScript::messages(), QStringList { Warning });
    QCOMPARE(openViewer(), first);
    // The second click changes the shared name, but the open viewer does not load it: its field
    // and its page stay on Nemo.
    QCOMPARE(Module1::thename, QStringLiteral("Dory.html"));
    QCOMPARE(cheeckOf(first), QStringLiteral("Nemo.html"));
    QCOMPARE(viewOf(first)->toHtml(), firstPage);

    QTest::mouseClick(first->Find<PushButton>(QStringLiteral("PushButton1")), Qt::LeftButton);
    // The closed window may still be waiting for its deferred deletion; without this step the
    // lookup below could still find it.
    flushDeletes();
    QVERIFY(!openViewer());

    // No page is written again: the fish name is still Dory, so the new viewer opens on the page
    // that the first one did not load.
    f->click(QStringLiteral("BevelButton4"));
    htmlshow* second = openViewer();
    QVERIFY(second);
    QCOMPARE(cheeckOf(second), QStringLiteral("Dory.html"));
    QVERIFY(viewOf(second)->toPlainText().contains(QStringLiteral("Dory")));
}

void ViewerTest::pageThatCannotBeRead_data()
{
    QTest::addColumn<QString>("fishName");
    QTest::newRow("missing") << QStringLiteral("Inconnu");
    // Adding ".html" gives "../Nemo.html", which from the program folder leads to the file the
    // test puts in the parent folder.
    QTest::newRow("outside the folder") << QStringLiteral("../Nemo");
}

void ViewerTest::pageThatCannotBeRead()
{
    QFETCH(QString, fishName);
    // Without a written page the click would end in a refusal and no viewer would open at all.
    writePage(QStringLiteral("Nemo"));
    // A page beside the program folder must not be reached through the name.
    writeBytes(QFileInfo(f->programFolder()).path() + QStringLiteral("/Nemo.html"), "<html>dehors</html>\n");
    f->setText(QStringLiteral("np"), fishName);

    f->click(QStringLiteral("BevelButton4"));

    htmlshow* viewer = openViewer();
    QVERIFY(viewer);
    // The viewer opens all the same and shows the name asked for; only its view stays empty.
    QCOMPARE(cheeckOf(viewer), fishName + QStringLiteral(".html"));
    QVERIFY(viewOf(viewer)->toPlainText().isEmpty());
}

void ViewerTest::editCommandsOnTheView()
{
    writePage(QStringLiteral("Nemo"));
    f->click(QStringLiteral("BevelButton4"));
    htmlshow* viewer = openViewer();
    HTMLViewer* view = viewOf(viewer);
    // The edit commands act on the widget with the focus, so the window has to be active first.
    // The focus arrives through events, hence the waiting comparison below.
    QApplication::setActiveWindow(viewer);
    view->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
    const QString page = view->toHtml();

    QVERIFY(EditCommands::Perform(QStringLiteral("EditSelectAll")));
    QVERIFY(view->textCursor().hasSelection());
    // Emptied first, so that the text found afterwards can only come from EditCopy.
    QApplication::clipboard()->clear();
    QVERIFY(EditCommands::Perform(QStringLiteral("EditCopy")));
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("Poisson :")));

    // Everything is still selected and the clipboard holds text, so each command would have
    // something to change in a view that could be edited. The result of Perform is left unchecked;
    // what counts is that the page stays the same.
    for (const char* item : { "EditCut", "EditPaste", "EditClear" }) {
        EditCommands::Perform(QLatin1String(item));
        QCOMPARE(view->toHtml(), page);
    }
}

void ViewerTest::laidOutAsABrowserDoes_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("difficulty");
    // The values follow CardFieldNames: first the fish name for the heading, then the rows in the
    // page's order. There must be FieldCount of them, as the test reads one for each field.
    const QStringList card = { QStringLiteral("Scalaire"), QStringLiteral("Pterophyllum scalare"),
        QStringLiteral("Scalaire"), QStringLiteral("Segelflosser"), QStringLiteral("Schultze, 1823"),
        QStringLiteral("Cichlidae"), QStringLiteral("Platax scalaris"), QStringLiteral("15 cm"),
        QStringLiteral("Amazonie"), QStringLiteral("24-30 °C"), QStringLiteral("6-7"), QStringLiteral("douce"),
        QStringLiteral("milieu, entre les plantes"), QStringLiteral("100 cm"),
        QStringLiteral("omnivore, vivant et congelé"),
        QStringLiteral("Corps haut et comprimé latéralement,\nnageoires dorsale et anale très longues, "
                       "ventrales filiformes. Robe argentée barrée de quatre bandes verticales noires, "
                       "plus ou moins marquées selon l'humeur du poisson."),
        QStringLiteral("10 ans"), QStringLiteral("Paisible, mais mange les petits poissons."),
        QStringLiteral("Pond sur un support vertical; les parents gardent les œufs."),
        QStringLiteral("Difficile à voir hors de la ponte.") };
    QTest::newRow("real card, picture beside the page") << card << QStringLiteral("nemo.png") << 4;
    // No file of this name is written, so the page refers to a picture that cannot be loaded.
    QTest::newRow("real card, picture missing") << card << QStringLiteral("absent.png") << 4;
    // The page is "stupide.html", of 5135 bytes, with the default row (3 checked).
    QTest::newRow("empty card") << QStringList(FishCard::FieldCount, QString()) << QString() << 3;
}

void ViewerTest::laidOutAsABrowserDoes()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, picture);
    QFETCH(int, difficulty);
    // One plain colour survives both the PNG file and the scaling unchanged, so the drawn area can
    // be found by exact comparison.
    const QRgb blue = qRgb(0x20, 0x60, 0xC0);
    QImage sample(40, 30, QImage::Format_RGB32);
    sample.fill(blue);
    QVERIFY(sample.save(f->path(QStringLiteral("nemo.png"))));
    for (int i = 0; i < FishCard::FieldCount; ++i)
        f->setText(QLatin1String(CardFieldNames[size_t(i)]), fields[i]);
    f->setText(QStringLiteral("fliename"), picture);
    const bool emptyCard = fields.first().isEmpty();
    // The buttons count from zero: difficulty 4 clicks index 3. The empty card is left alone, to
    // show the default choice.
    if (!emptyCard)
        f->difficulty(difficulty - 1)->click();
    writePage(fields.first());
    if (emptyCard) {
        // "Voir la fiche" refuses an empty fish name: open the viewer on the page as it would.
        QCOMPARE(readBytes(f->path(QStringLiteral("stupide.html"))).size(), 5135);
        // Set before Show, as the button would do, because the viewer takes the page to load from
        // this name.
        Module1::thename = QStringLiteral("stupide.html");
        Accessor::htmlshow()->Show();
    } else {
        f->click(QStringLiteral("BevelButton4"));
    }
    htmlshow* window = openViewer();
    QVERIFY(window);
    HTMLViewer* view = viewOf(window);
    // Positions and the grabbed image further down are meaningful only once the window is on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    view->document()->documentLayout()->documentSize(); // lays the whole page out

    // The heading, then one table of the rows in the page's order: label, value.
    QTextTable* outer = firstTableIn(view->document()->rootFrame());
    QVERIFY(outer);
    // The picture counts as one U+FFFC character in the text. With an empty fish name the heading
    // ends in a blank, which textOf removes, so it is trimmed here too.
    const QString heading = QString(QChar::ObjectReplacementCharacter) + QStringLiteral(" Poisson : ") + fields.first();
    QCOMPARE(textOf(outer->cellAt(0, 0)), heading.trimmed());
    // The rows are in a table nested in the outer one, hence the search inside outer.
    QTextTable* rows = firstTableIn(outer);
    QVERIFY(rows);
    QCOMPARE(rows->rows(), int(RowLabels.size()));
    for (int r = 0; r < rows->rows(); ++r) {
        const QTextTableCell label = rows->cellAt(r, 0);
        QCOMPARE(textOf(label), RowLabels[r]);
        // NOWRAP: a label never breaks, let alone inside a word.
        for (QTextBlock b = label.firstCursorPosition().block(); b.isValid(); b = b.next()) {
            QVERIFY2(b.layout()->lineCount() <= 1, qPrintable(RowLabels[r]));
            // next() does not stop at the cell's edge, so the walk ends at the label's last block
            // and does not run on into the value.
            if (b == label.lastCursorPosition().block())
                break;
        }
        // The heading used up fields[0], so row r holds fields[r + 1]: row 0, "Nom scientifique",
        // shows fields[1]. The last row has the difficulty buttons and is compared separately.
        if (r + 1 < rows->rows())
            QCOMPARE(textOf(rows->cellAt(r, 1)), fields[r + 1].simplified());
    }
    QStringList radios;
    // Difficulty 4 gives "○ 1 ○ 2 ○ 3 ◉ 4 ○ 5".
    for (int i = 1; i <= 5; ++i)
        radios << (i == difficulty ? QStringLiteral("◉ ") : QStringLiteral("○ ")) + QString::number(i);
    QCOMPARE(textOf(rows->cellAt(rows->rows() - 1, 1)), radios.join(QLatin1Char(' ')));

    // The picture holds its place at the page's size, drawn when found, blank when not.
    QTextImageFormat image;
    // Also fills image with the picture's format, which the next check reads.
    const QRect place = pictureRect(view, &image);
    QCOMPARE(QSizeF(image.width(), image.height()), QSizeF(396, 300));
    QCOMPARE(place.width(), 396);
    // Grabbing the viewport gives pixels in the same coordinates as place. RGB32 makes every pixel
    // opaque, as qRgb colours are.
    const QImage shown = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (picture == QLatin1String("nemo.png")) {
        const QRect drawn = boundsOf(shown, blue);
        // The sample is 40 by 30, so this size also proves that it was stretched to the page's
        // measures.
        QCOMPARE(drawn.size(), QSize(396, 300));
        QVERIFY(place.contains(drawn));
    } else {
        // Reached for the missing picture and for the empty card, which names none: every pixel of
        // the place must have the background colour, so a broken-image icon or a frame would fail.
        const QRgb paper = view->palette().color(QPalette::Base).rgb();
        const QImage area = shown.copy(place);
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                QVERIFY2(area.pixel(x, y) == paper, "something drawn where the missing picture goes");
    }
}

void ViewerTest::longRunWrapsWordsDoNot_data()
{
    QTest::addColumn<QString>("desc");
    QTest::addColumn<bool>("words");
    // 20000 characters without a blank leave no word boundary to wrap at.
    QTest::newRow("one long run") << QString(20000, QLatin1Char('x')) << false;
    // Short words: the page's value column can be narrow.
    QTest::newRow("words") << QStringLiteral("eau vive ").repeated(400).trimmed() << true;
}

// A description of one long run is wrapped anywhere (Qt wraps it at word boundaries too, but
// looks over the whole run for every line), shown whole inside the view with nothing to scroll
// sideways; a description of words still wraps at word boundaries.
void ViewerTest::longRunWrapsWordsDoNot()
{
    QFETCH(QString, desc);
    QFETCH(bool, words);
    f->setText(QStringLiteral("desc"), desc);
    writePage(QStringLiteral("Nemo"));
    f->click(QStringLiteral("BevelButton4"));
    htmlshow* viewer = openViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    HTMLViewer* view = viewOf(viewer);
    QCOMPARE(view->wordWrapMode(), words ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
    const QTextDocument* document = view->document();
    QVERIFY(document->size().width() <= view->viewport()->width()); // lays the page out whole
    QCoreApplication::processEvents();
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);

    QTextBlock block = document->begin();
    while (block.isValid() && !block.text().contains(desc))
        block = block.next();
    QVERIFY2(block.isValid(), "the description is not shown whole");
    const int offset = int(block.text().indexOf(desc));
    const QTextLayout* layout = block.layout();
    QVERIFY2(layout->lineCount() > 10, qPrintable(QString::number(layout->lineCount())));
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        QVERIFY(line.naturalTextWidth() <= view->viewport()->width());
        if (words && i > 0 && line.textStart() > offset)
            QVERIFY2(block.text().at(line.textStart() - 1) == QLatin1Char(' '), qPrintable(QString::number(i)));
    }
}

void ViewerTest::deepMarkupShownAsText_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("depth");
    QTest::newRow("bold, 100 000") << QStringLiteral("<b>") << 100000;
    QTest::newRow("bold, 400 000") << QStringLiteral("<b>") << 400000;
    QTest::newRow("span, 400 000") << QStringLiteral("<span>") << 400000;
}

// Markup nested far too deep to lay out: the card is shown as its text, in order, and the
// window works as with any page.
void ViewerTest::deepMarkupShownAsText()
{
    QFETCH(QString, tag);
    QFETCH(int, depth);
    f->setText(QStringLiteral("fam"), QStringLiteral("Pomacentridae"));
    f->setText(QStringLiteral("desc"), tag.repeated(depth) + QStringLiteral("Vit en banc"));
    f->setText(QStringLiteral("repro"), QStringLiteral("Pondeur"));
    writePage(QStringLiteral("Nemo"));

    f->click(QStringLiteral("BevelButton4"));

    QCOMPARE(ModalScript::messages(), QStringList { Warning });
    htmlshow* viewer = openViewer();
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(cheeckOf(viewer), QStringLiteral("Nemo.html"));
    const QTextDocument* document = viewOf(viewer)->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        QVERIFY2(!QTextCursor(block).currentTable(), "laid out as a table");
    const QString shown = document->toPlainText();
    qsizetype at = 0;
    for (const QString& text : { QStringLiteral("Poisson :"), QStringLiteral("Famille"),
             QStringLiteral("Pomacentridae"), QStringLiteral("Description"), QStringLiteral("Vit en banc"),
             QStringLiteral("Reproduction"), QStringLiteral("Pondeur"), QStringLiteral("Difficulté") }) {
        at = shown.indexOf(text, at);
        QVERIFY2(at >= 0, qPrintable(text + QStringLiteral(" not shown in order: ") + shown));
    }
    QVERIFY2(!shown.contains(QLatin1Char('&')), qPrintable(shown)); // references read

    QTest::mouseClick(viewer->Find<PushButton>(QStringLiteral("PushButton1")), Qt::LeftButton);
    flushDeletes();
    QVERIFY(!openViewer());
}

// Creates the QApplication that windows, focus and the clipboard need before the first test runs.
QTEST_MAIN(ViewerTest)
#include "tst_viewer.moc"
