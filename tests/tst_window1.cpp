// The main card window as start-up leaves it: its frame, its 62 controls, focus, the
// difficulty group and the menu bar.
#include "editor/MenuBar1.h"
#include "editor/Window1.h"
#include "platform/Controls.h"
#include "platform/EditCommands.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

// Drives a real card window through its public controls and checks what a user would see. Qt Test
// runs init() and cleanup() around each test function, and around each row where a matching _data
// function supplies rows, so the window and its fields start fresh while the system clipboard
// carries over. Tests find controls by name through the fixture, send keys, clicks or edit
// commands, and read the text back through the field. A failed QVERIFY or QCOMPARE returns from
// the function, so later steps may rely on the state that earlier ones have proved.
class Window1Test : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_card = std::make_unique<CardFixture>(); }
    void cleanup() { m_card.reset(); }

    void frame();
    void closeRequestIsIgnored();
    void accessorGivesTheOpenWindow();
    void controlsInCreationOrder();
    void hintTexts_data();
    void hintTexts();
    void differenceChoiceByIndexNotCreationOrder();
    void differenceButtonsFormOneGroup();
    void tabVisitsFieldsInTabIndexOrder();
    void returnBreaksLinesOnlyInMultiLineFields();
    void multiLineFieldsKeepTheirCharacters();
    void clicksPassThroughLabels();
    void pictureNameIsReadOnly();
    void buttonsNeverTakeTheFocus();
    void fieldsAreNamedByTheirLabels();
    void longTextStaysWhole();
    void multiLineWrap_data();
    void multiLineWrap();
    void oneLineLongText_data();
    void oneLineLongText();
    void labelsDrawNoBackground();
    void menuBarTree();
    void editItemsActOnTheFocusedField();
    void editItemsAreEnabledOnlyWhenTheyApply();

private:
    // Searches the whole object tree under the menu bar by object name, not by caption, and gives
    // null when no action has that name.
    QAction* action(const QString& name) const { return m_card->window->menuBar()->findChild<QAction*>(name); }
    // Owns the window under test for the length of one test or one data row; it is null in
    // between.
    std::unique_ptr<CardFixture> m_card;
};

void Window1Test::frame()
{
    Window1* w = m_card->window;
    QCOMPARE(w->windowTitle(), QStringLiteral("Outil de génération de fiches poisson"));
    QCOMPARE(w->Content()->size(), QSize(877, 626));
    // The menu bar sits above the card area, not over it.
    QVERIFY(w->menuBar()->isVisible());
    // The origin of the card area, measured in window coordinates, falls exactly at the menu bar's
    // lower edge, so neither a gap nor an overlap passes.
    QCOMPARE(w->Content()->mapTo(w, QPoint(0, 0)).y(), w->menuBar()->height());
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!w->Backdrop().isNull());
    QCOMPARE(w->Backdrop().size(), QSize(877, 626));

    // Centred on the main screen.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // manhattanLength() adds the two offsets, so 2 pixels across and 2 down still pass, while 3
    // across and 2 down fail.
    QVERIFY2((w->geometry().center() - screenCentre).manhattanLength() <= 4,
        qPrintable(
            QStringLiteral("window centre %1,%2").arg(w->geometry().center().x()).arg(w->geometry().center().y())));
}

void Window1Test::closeRequestIsIgnored()
{
    QCloseEvent event;
    // A new QCloseEvent counts as accepted, so finding it not accepted afterwards proves that the
    // window refused it. QWidget::close() reports the same refusal by returning false.
    QApplication::sendEvent(m_card->window, &event);
    QVERIFY(!event.isAccepted());
    QVERIFY(!m_card->window->close());
    flushDeletes();
    QVERIFY(GetImplicitWindow(QStringLiteral("Window1.Window1")) == m_card->window);
    QVERIFY(m_card->window->isVisible());
}

void Window1Test::accessorGivesTheOpenWindow()
{
    QCOMPARE(Accessor::Window1(), m_card->window);
    // The second call must give the same window again and not make another.
    QCOMPARE(Accessor::Window1(), m_card->window);
}

void Window1Test::controlsInCreationOrder()
{
    QStringList names;
    for (QObject* c : m_card->window->Controls()) {
        const QVariant index = c->property("Index");
        // Controls that share a name are told apart by their Index property: the name diffchoice
        // with Index 1 is written as "diffchoice1". Controls without a valid Index keep their
        // plain name, whose digits are part of it, as in "Rectangle2".
        names << (index.isValid() ? c->objectName() + QString::number(index.toInt()) : c->objectName());
    }
    const QString expected = QStringLiteral(
        "Rectangle2 BevelButton5 BevelButton6 BevelButton7 Rectangle1 diffchoice1 diffchoice0 diffchoice2 "
        "diffchoice3 diffchoice4 np ns nf nd dscp fam syn StaticText2 StaticText3 StaticText4 StaticText5 "
        "StaticText6 StaticText7 StaticText8 tp StaticText9 orig vie dip comp repro dur temp ph StaticText10 "
        "StaticText11 StaticText12 StaticText13 StaticText14 StaticText15 StaticText16 StaticText17 StaticText18 "
        "StaticText19 StaticText20 zv desc StaticText21 fliename StaticText22 taillaqua nourriture StaticText23 "
        "StaticText24 StaticText1 BevelButton1 BevelButton2 BevelButton3 BevelButton4 BevelButton8 BevelButton9 "
        "BevelButton10");
    // Any control that is added, removed or created at another point changes this string. The
    // difficulty buttons are made in the order 1, 0, 2, 3, 4, which a later test relies on.
    QCOMPARE(names.join(QLatin1Char(' ')), expected);
    QCOMPARE(names.size(), 62);

    // Controls made later lie above earlier ones (the data buttons on their rectangle).
    auto* sauver = m_card->button(QStringLiteral("BevelButton5"));
    QCOMPARE(sauver->parentWidget()->objectName(), QStringLiteral("Rectangle2"));
    // The button is a child of the rectangle, so its own pos() counts from there; mapTo() converts
    // its corner to card coordinates.
    QCOMPARE(sauver->mapTo(m_card->window->Content(), QPoint(0, 0)), QPoint(492, 591));
}

void Window1Test::hintTexts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("multiline");
    // The third cell is "m" for a multi-line field. In the other rows it is an empty string, whose
    // first character is the terminating zero, so the comparison with 'm' gives false without a
    // special case.
    const char* rows[][3] = {
        { "np", "Titre de la fiche", "" },
        { "ns", "Genre et espèce", "" },
        { "nf", "Si connu", "" },
        { "nd", "Falls bekannt", "" },
        { "dscp", "Qui a décrit ce poisson?", "" },
        { "fam", "par exemple: cichlidae", "" },
        { "syn", "Anciens noms tombés en synonymie", "" },
        { "tp", "Taille maximale adulte", "" },
        { "orig", "Pays ou région(s) d'origine", "" },
        { "temp", "Plage de températures", "" },
        { "ph", "Type d'eau", "" },
        { "dur", "GH, dure, douce...", "" },
        { "zv", "Poisson de fond, de surface, aimant la végétation ou la mangeant...", "m" },
        { "taillaqua", "longueur en cm", "" },
        { "nourriture", "omnivore, carnivore, alguivore, sec, congelé", "" },
        { "desc", "A quoi ressemble ce poisson?", "m" },
        { "vie", "Nombre d'années", "" },
        { "comp", "Est-il social, territorial, incompatibilités...", "m" },
        { "repro", "Facile, difficile, vivipare...", "" },
        { "dip", "Comment différencier mâles et femelles...  Détails scabreux autorisés!", "m" },
        { "fliename", "", "" },
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromUtf8(row[1]) << (row[2][0] == 'm');
}

void Window1Test::hintTexts()
{
    QFETCH(QString, field);
    QFETCH(QString, hint);
    QFETCH(bool, multiline);
    EditField* f = m_card->field(field);
    QVERIFY(f);
    QCOMPARE(f->Text(), hint);
    QCOMPARE(f->IsMultiline(), multiline);
    // Precomposed accents: é is one character of two bytes.
    QCOMPARE(f->Text().normalized(QString::NormalizationForm_C), hint);
}

// The caption is always Index + 1. A lookup by creation order would give the button with Index 1
// for difficulty(0), and its caption "2" would fail against the expected "1".
void Window1Test::differenceChoiceByIndexNotCreationOrder()
{
    for (int i = 0; i < 5; ++i) {
        RadioButton* b = m_card->difficulty(i);
        QVERIFY(b);
        QCOMPARE(b->text(), QString::number(i + 1));
        QVERIFY(!b->Value());
        QCOMPARE(b->parentWidget()->objectName(), QStringLiteral("Rectangle1"));
    }
    QCOMPARE(m_card->difficulty(0)->mapTo(m_card->window->Content(), QPoint(0, 0)), QPoint(81, 585));
    // An index past the last button gives null, not the nearest button.
    QVERIFY(!m_card->difficulty(5));
}

void Window1Test::differenceButtonsFormOneGroup()
{
    // The second click must also clear the first choice: after buttons 3 and 1 only 1 may be on.
    QTest::mouseClick(m_card->difficulty(3), Qt::LeftButton);
    QTest::mouseClick(m_card->difficulty(1), Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(m_card->difficulty(i)->Value(), i == 1);
    // Setting the value from code has to keep the choice exclusive just as a click does, so button
    // 1 goes off when 4 goes on.
    m_card->difficulty(4)->SetValue(true);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(m_card->difficulty(i)->Value(), i == 4);
}

void Window1Test::tabVisitsFieldsInTabIndexOrder()
{
    m_card->focus(QStringLiteral("np"));
    QStringList visited;
    // The field is noted before Tab is pressed, so np comes first and the twenty-first entry is
    // reached by the twentieth press. The key goes to whichever widget has the focus at that
    // moment, so the test follows the real chain.
    for (int i = 0; i < 21; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // The focus sits on the editor inside an EditField, so the field's name is read from the
        // parent. Any other widget that took the focus would be listed under its own name and
        // break the comparison.
        visited << (qobject_cast<EditField*>(focus->parentWidget()) ? focus->parentWidget()->objectName()
                                                                    : focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // This order differs from the creation order: temp follows orig here, although vie, dip, comp,
    // repro and dur were made between them.
    QCOMPARE(visited.join(QLatin1Char(' ')),
        QStringLiteral("np ns nf nd dscp fam syn tp orig temp ph dur taillaqua nourriture vie repro zv desc comp dip "
                       "fliename"));
    // Tab in a multi-line field moved on and inserted nothing.
    QCOMPARE(m_card->text(QStringLiteral("zv")),
        QStringLiteral("Poisson de fond, de surface, aimant la végétation ou la mangeant..."));
}

void Window1Test::returnBreaksLinesOnlyInMultiLineFields()
{
    for (const char* name : { "np", "zv", "desc", "comp", "dip", "temp" }) {
        m_card->setText(QString::fromLatin1(name), QStringLiteral("ab"));
        QWidget* editor = m_card->focus(QString::fromLatin1(name));
        // Typed characters go in at the cursor, so it is first moved to the end; left at the
        // start, it would give "cab". The argument false moves it without selecting, as a
        // selection would be replaced by the next key.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->end(false);
        else
            qobject_cast<QPlainTextEdit*>(editor)->moveCursor(QTextCursor::End);
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("c"));
        const bool multi = m_card->field(QString::fromLatin1(name))->IsMultiline();
        QCOMPARE(m_card->text(QString::fromLatin1(name)), multi ? QStringLiteral("ab\nc") : QStringLiteral("abc"));
    }
}

void Window1Test::multiLineFieldsKeepTheirCharacters()
{
    // A non-breaking space (common before "!" in French) stays one; Shift+Return is a line break.
    const QString text = QStringLiteral("Poisson\u00A0! Très\tcalme");
    m_card->setText(QStringLiteral("desc"), text);
    // QTextDocument::toPlainText() turns a non-breaking space into an ordinary one, so this fails
    // if the field simply hands on that result.
    QCOMPARE(m_card->text(QStringLiteral("desc")), text);
    QWidget* editor = m_card->focus(QStringLiteral("desc"));
    qobject_cast<QPlainTextEdit*>(editor)->moveCursor(QTextCursor::End);
    // By default Qt's text editors insert the line separator U+2028 for Shift+Return, not a new
    // paragraph. The field's text must show it as "\n" all the same.
    QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(editor, QStringLiteral("fin"));
    QCOMPARE(m_card->text(QStringLiteral("desc")), text + QStringLiteral("\nfin"));
}

void Window1Test::clicksPassThroughLabels()
{
    // "Difficulté:" reaches over the button captioned "1", "Nourriture:" over its field.
    QWidget* content = m_card->window->Content();
    // childAt() skips widgets that are transparent for mouse events, so it finds what a click
    // would reach. The point lies 5 pixels right of and 10 below the button's corner at (81, 585).
    QCOMPARE(content->childAt(86, 595), m_card->difficulty(0));
    QWidget* food = content->childAt(430, 306);
    QVERIFY(food);
    // The widget hit is the editor inside the field, hence the comparison with its parent.
    QCOMPARE(food->parentWidget(), m_card->field(QStringLiteral("nourriture")));
}

void Window1Test::pictureNameIsReadOnly()
{
    QWidget* editor = m_card->focus(QStringLiteral("fliename"));
    // The keys go straight to the field's editor, which has the focus, so only its read-only state
    // can keep the text empty.
    QTest::keyClicks(editor, QStringLiteral("poisson.jpg"));
    QCOMPARE(m_card->text(QStringLiteral("fliename")), QString());
}

void Window1Test::buttonsNeverTakeTheFocus()
{
    // The edit commands work on the focused field, so a button that took the focus on a click
    // would leave them without their target.
    QWidget* np = m_card->focus(QStringLiteral("np"));
    for (const char* name : { "BevelButton1", "BevelButton2", "BevelButton3", "BevelButton4", "BevelButton5",
             "BevelButton6", "BevelButton7", "BevelButton8", "BevelButton9", "BevelButton10" }) {
        QAbstractButton* b = m_card->button(QString::fromLatin1(name));
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
    }
    QTest::mouseClick(m_card->button(QStringLiteral("BevelButton5")), Qt::LeftButton); // "Sauver"
    QCOMPARE(QApplication::focusWidget(), np);
}

void Window1Test::fieldsAreNamedByTheirLabels()
{
    // The name has to be on the inner editor, because that is the widget that gets the focus and
    // is announced by a screen reader.
    QCOMPARE(m_card->field(QStringLiteral("np"))->Editor()->accessibleName(), QStringLiteral("Nom du poisson"));
    QCOMPARE(m_card->field(QStringLiteral("taillaqua"))->Editor()->accessibleName(),
        QStringLiteral("Taille min. de l'aquarium"));
    QCOMPARE(
        m_card->field(QStringLiteral("dip"))->Editor()->accessibleName(), QStringLiteral("Dimorphisme, reproduction"));
    QCOMPARE(m_card->field(QStringLiteral("fliename"))->Editor()->accessibleName(), QStringLiteral("Fichier image"));
}

void Window1Test::longTextStaysWhole()
{
    // QLineEdit cuts its text at 32767 characters unless its limit is raised, so 100000 characters
    // show that the one-line field has a higher limit. The multi-line field is held to the same
    // rule.
    const QString longText(100000, QLatin1Char('x'));
    for (const char* name : { "np", "desc" }) {
        m_card->setText(QString::fromLatin1(name), longText);
        QCOMPARE(m_card->text(QString::fromLatin1(name)), longText);
    }
}

namespace {

// Where the shown lines of the field's first paragraph begin, once the field is painted.
QList<int> lineStarts(EditField* field)
{
    QPlainTextEdit* editor = field->PlainEditor();
    // repaint() draws at once, whereas update() would wait for the event loop. The editor lays its
    // paragraphs out lazily, so without this the line count could be missing or out of date.
    editor->repaint();
    QList<int> starts;
    const QTextLayout* layout = editor->document()->firstBlock().layout();
    for (int i = 0; i < layout->lineCount(); ++i)
        starts << layout->lineAt(i).textStart();
    return starts;
}

} // namespace

void Window1Test::multiLineWrap_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("added");
    // True when the final text is made of ordinary words only, so that each break can be checked
    // against a space. For pasted rows it also decides whether the paste replaces the old text or
    // is added to it.
    QTest::addColumn<bool>("words");
    const QString run(20000, QLatin1Char('x'));
    const QString words = QStringLiteral("poisson ").repeated(300);
    QTest::newRow("long run, set") << QString() << false << run << false;
    QTest::newRow("long run, pasted") << QString() << true << run << false;
    // The final text is 2400 characters of words, 20000 without a space and 2400 of words again.
    // The flag is false because the breaks inside the run follow no space.
    QTest::newRow("long run pasted after words") << words << true << run + words << false;
    QTest::newRow("words, set") << QString() << false << words << true;
    QTest::newRow("words, set over a long run") << run << false << words << true;
    QTest::newRow("words, pasted over a long run") << run << true << words << true;
}

// A long run without a space wraps anywhere (Qt wraps it at word boundaries too, but looks
// over the whole run for every line): whole, inside the field's width, nothing to scroll
// sideways. Ordinary words still wrap at word boundaries, also once the run is gone.
void Window1Test::multiLineWrap()
{
    QFETCH(QString, before);
    QFETCH(bool, pasted);
    QFETCH(QString, added);
    QFETCH(bool, words);
    EditField* desc = m_card->field(QStringLiteral("desc"));
    QPlainTextEdit* editor = desc->PlainEditor();
    m_card->setText(QStringLiteral("desc"), before);
    QString expected = added;
    if (pasted) {
        // Words replace everything; a run goes in after what is there.
        m_card->focus(QStringLiteral("desc"));
        if (words) {
            editor->selectAll();
        } else {
            editor->moveCursor(QTextCursor::End);
            expected = before + added;
        }
        QApplication::clipboard()->setText(added);
        editor->paste();
    } else {
        desc->SetText(added);
    }
    QCOMPARE(desc->Text(), expected);
    QCOMPARE(editor->wordWrapMode(), words ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);

    const QList<int> starts = lineStarts(desc);
    QVERIFY2(starts.size() > 10, qPrintable(QString::number(starts.size())));
    const QTextLayout* layout = editor->document()->firstBlock().layout();
    for (int i = 0; i < layout->lineCount(); ++i)
        QVERIFY(layout->lineAt(i).naturalTextWidth() <= editor->viewport()->width());
    QCOMPARE(editor->horizontalScrollBar()->maximum(), 0);
    if (words) {
        for (int start : starts.mid(1))
            QVERIFY2(expected.at(start - 1) == QLatin1Char(' '), qPrintable(QString::number(start)));
    }
}

void Window1Test::oneLineLongText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("text");
    const QString longText = QStringLiteral("Poisson de fond ").repeated(2000);
    QTest::newRow("ordinary text, set") << QString() << false << QStringLiteral("Néon bleu");
    QTest::newRow("long text, set") << QString() << false << longText;
    QTest::newRow("long text, typed in") << QString() << true << longText;
    QTest::newRow("ordinary text set over a long one") << longText << false << QStringLiteral("Néon");
    QTest::newRow("long text cleared, then typed") << longText << true << QStringLiteral("Néon");
}

// Whatever the length of its text (a very long one is drawn without shaping), a one-line
// field keeps the control's own face and size.
void Window1Test::oneLineLongText()
{
    QFETCH(QString, before);
    QFETCH(bool, typed);
    QFETCH(QString, text);
    EditField* np = m_card->field(QStringLiteral("np"));
    QLineEdit* editor = np->LineEditor();
    const QFont controlFont = np->font();
    m_card->setText(QStringLiteral("np"), before);
    if (typed) {
        editor->selectAll();
        editor->insert(text); // as a paste or typing does
    } else {
        m_card->setText(QStringLiteral("np"), text);
    }
    QCOMPARE(np->Text(), text);
    QCOMPARE(editor->font().family(), controlFont.family());
    QCOMPARE(editor->font().pixelSize(), controlFont.pixelSize());
    QCOMPARE(editor->font().bold(), controlFont.bold());
}

void Window1Test::labelsDrawNoBackground()
{
    for (QObject* c : m_card->window->Controls()) {
        // A label that filled its background would hide the backdrop picture behind it.
        if (auto* label = qobject_cast<StaticText*>(c))
            QVERIFY2(!label->autoFillBackground(), qPrintable(label->objectName()));
    }
    auto* banner = m_card->window->Find<StaticText>(QStringLiteral("StaticText21"));
    QVERIFY(banner->wordWrap());
    QVERIFY(banner->font().bold());
    QCOMPARE(banner->font().pixelSize(), 24);
    QCOMPARE(banner->palette().color(QPalette::WindowText), QColor(0x22, 0x18, 0xD9));
}

void Window1Test::menuBarTree()
{
    QCOMPARE(Accessor::MenuBar1(), Accessor::MenuBar1());
    MenuBar1* bar = Accessor::MenuBar1();
    QCOMPARE(bar->Count(), 2);

    QMenuBar* qtBar = m_card->window->menuBar();
    const QList<QAction*> menus = qtBar->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[1]->text(), QStringLiteral("&Edit"));

    QStringList file;
    for (QAction* a : menus[0]->menu()->actions())
        file << a->objectName() + QLatin1Char('=') + a->text() + QLatin1Char('=') + a->shortcut().toString();
    QCOMPARE(file, QStringList { QStringLiteral("FileQuit=Quit=Ctrl+Q") });

    QStringList edit;
    for (QAction* a : menus[1]->menu()->actions())
        edit << (a->isSeparator()
                ? QStringLiteral("-")
                : a->objectName() + QLatin1Char('=') + a->text() + QLatin1Char('=') + a->shortcut().toString());
    QCOMPARE(edit.join(QLatin1Char('|')),
        QStringLiteral("EditUndo=&Undo=Ctrl+Z|-|EditCut=Cu&t=Ctrl+X|EditCopy=&Copy=Ctrl+C|EditPaste=&Paste=Ctrl+V|"
                       "EditClear=Clear=|-|EditSelectAll=Select &All=Ctrl+A"));
}

void Window1Test::editItemsActOnTheFocusedField()
{
    EditField* np = m_card->field(QStringLiteral("np"));
    m_card->focus(QStringLiteral("np"));
    // Each step needs the one before it: copy and cut need this selection, and undo needs the cut.
    // Copy is checked before the cut, which fills the clipboard with the same text.
    QVERIFY(EditCommands::Perform(QStringLiteral("EditSelectAll")));
    QCOMPARE(np->LineEditor()->selectedText(), QStringLiteral("Titre de la fiche"));
    QVERIFY(EditCommands::Perform(QStringLiteral("EditCopy")));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Titre de la fiche"));
    QVERIFY(EditCommands::Perform(QStringLiteral("EditCut")));
    QCOMPARE(np->Text(), QString());
    QVERIFY(EditCommands::Perform(QStringLiteral("EditUndo")));
    QCOMPARE(np->Text(), QStringLiteral("Titre de la fiche"));

    // Paste into a multi-line field, then clear a selection there.
    EditField* desc = m_card->field(QStringLiteral("desc"));
    m_card->focus(QStringLiteral("desc"));
    // The selection makes the paste replace the hint instead of adding to it. The text pasted is
    // what the cut in np left on the clipboard.
    QVERIFY(EditCommands::Perform(QStringLiteral("EditSelectAll")));
    QVERIFY(EditCommands::Perform(QStringLiteral("EditPaste")));
    QCOMPARE(desc->Text(), QStringLiteral("Titre de la fiche"));
    QVERIFY(EditCommands::Perform(QStringLiteral("EditSelectAll")));
    QVERIFY(EditCommands::Perform(QStringLiteral("EditClear")));
    QCOMPARE(desc->Text(), QString());

    // The menu's own action reaches the same command.
    np->Editor()->setFocus();
    np->LineEditor()->selectAll();
    // A disabled action ignores trigger(). The items' states are refreshed when the menu opens,
    // which does not happen here, so the item is enabled by hand.
    action(QStringLiteral("EditCut"))->setEnabled(true);
    action(QStringLiteral("EditCut"))->trigger();
    QCOMPARE(np->Text(), QString());
}

void Window1Test::editItemsAreEnabledOnlyWhenTheyApply()
{
    EditField* np = m_card->field(QStringLiteral("np"));
    m_card->focus(QStringLiteral("np"));
    // Each refusal below has its own cause: no selection for copy, cut and clear, an empty
    // clipboard for paste, and no edit so far for undo. The clipboard must be emptied here because
    // an earlier test may have filled it. Select all still applies, as np holds its hint text.
    np->LineEditor()->deselect();
    QApplication::clipboard()->clear();
    QVERIFY(!EditCommands::Applies(QStringLiteral("EditCopy")));
    QVERIFY(!EditCommands::Applies(QStringLiteral("EditCut")));
    QVERIFY(!EditCommands::Applies(QStringLiteral("EditClear")));
    QVERIFY(!EditCommands::Applies(QStringLiteral("EditPaste")));
    QVERIFY(!EditCommands::Applies(QStringLiteral("EditUndo")));
    QVERIFY(EditCommands::Applies(QStringLiteral("EditSelectAll")));

    // The read-only picture field can be copied from, never changed.
    EditField* picture = m_card->field(QStringLiteral("fliename"));
    // Read-only stops the user's edits but not QLineEdit::setText(), so the test can give the
    // field something to select.
    picture->LineEditor()->setText(QStringLiteral("x.jpg"));
    m_card->focus(QStringLiteral("fliename"));
    picture->LineEditor()->selectAll();
    // With a selection and a filled clipboard in place, only the read-only state can rule out cut
    // and paste.
    QApplication::clipboard()->setText(QStringLiteral("y"));
    QVERIFY(EditCommands::Applies(QStringLiteral("EditCopy")));
    QVERIFY(!EditCommands::Applies(QStringLiteral("EditCut")));
    QVERIFY(!EditCommands::Applies(QStringLiteral("EditPaste")));
    // The command itself must refuse and report false, because it can be called without going
    // through a disabled menu item.
    QVERIFY(!EditCommands::Perform(QStringLiteral("EditPaste")));
    QCOMPARE(picture->Text(), QStringLiteral("x.jpg"));

    // Opening the menu refreshes the items' states.
    QMenu* editMenu = m_card->window->menuBar()->actions().at(1)->menu();
    // Calls the signal by name, which runs the connected refresh without putting a popup on the
    // screen. The picture field still has the focus and its selection, so copy ends up enabled and
    // cut disabled, while Quit does not depend on a field.
    QMetaObject::invokeMethod(editMenu, "aboutToShow");
    QVERIFY(action(QStringLiteral("EditCopy"))->isEnabled());
    QVERIFY(!action(QStringLiteral("EditCut"))->isEnabled());
    QVERIFY(action(QStringLiteral("FileQuit"))->isEnabled());
}

// Supplies main(), which creates the application object and runs the private slots as tests. The
// moc file is included below because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(Window1Test)
#include "tst_window1.moc"
