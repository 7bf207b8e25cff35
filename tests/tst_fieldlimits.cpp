// The most a field holds, and the busy pointer while "Lire", "Import" and "Voir la fiche" work
// on large texts.
#include "editor/Window1.h"
#include "platform/BusyCursor.h"
#include "platform/Controls.h"
#include "platform/EditCommands.h"
#include "platform/LimitedLineEdit.h"
#include "platform/LimitedPlainTextEdit.h"
#include "platform/ModalScript.h"
#include "platform/MsgBox.h"
#include "platform/TextLimits.h"
#include "support/SampleCardPage.h"
#include "support/TestSupport.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

constexpr qsizetype Limit = TextLimits::FieldChars;

const QString Loaded = QStringLiteral("Lecture des données terminées");

QString tooLarge(const QString& shownName)
{
    return QStringLiteral("Impossible de lire le fichier « ") + shownName
        + QStringLiteral(" » : il est trop grand pour la fiche, dont un champ contient au plus 16\u202F777\u202F216 "
                         "caractères. Aucun champ n'a été modifié.");
}

QStringList cardTexts(const CardFixture& f)
{
    QStringList texts;
    for (const char* name : CardFieldNames)
        texts << f.text(QString::fromLatin1(name));
    return texts;
}

// A .sav whose 20 lines are "ligne 1"... with `line` in place of line `at`.
QByteArray saveFileWith(int at, const QByteArray& line)
{
    QByteArray bytes;
    for (int k = 0; k < FishCard::FieldCount; ++k)
        bytes += (k == at ? line : "ligne " + QByteArray::number(k + 1)) + '\n';
    return bytes;
}

QByteArray pageWithDesc(const QString& desc)
{
    std::array<QString, FishCard::FieldCount> values;
    for (int k = 0; k < FishCard::FieldCount; ++k)
        values[size_t(k)] = QStringLiteral("valeur %1").arg(k + 1);
    values[15] = desc;
    return SampleCardPage::page(values, QStringLiteral("./poisson.jpg")).toUtf8();
}

// A text of n characters that the multi-line field lays out quickly: short lines.
QString shortLines(qsizetype n, QChar lineBreak = QLatin1Char('\n'))
{
    QString line = QStringLiteral("poisson ").repeated(7) + lineBreak;
    QString text = line.repeated(n / line.size() + 1);
    text.truncate(n);
    return text;
}

} // namespace

class FieldLimitsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tooLargeFileChangesNoField_data();
    void tooLargeFileChangesNoField();
    void fullFieldLoads();
    void pasteStopsAtTheLimit_data();
    void pasteStopsAtTheLimit();
    void everyWayInIsCut_data();
    void everyWayInIsCut();
    void realFieldsStopAtTheLimit_data();
    void realFieldsStopAtTheLimit();

    void busyWhileWorking_data();
    void busyWhileWorking();
    void messageBoxRestoresThePointer();

private:
    std::unique_ptr<CardFixture> f;
};

void FieldLimitsTest::init()
{
    f = std::make_unique<CardFixture>();
}

void FieldLimitsTest::cleanup()
{
    f.reset();
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void FieldLimitsTest::tooLargeFileChangesNoField_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("sparseSize"); // a file this large, of zeros, when not 0
    QTest::addColumn<bool>("wholePath"); // whether the message names the file by its path

    const QByteArray overfull(Limit + 1, 'x');
    QTest::newRow("Lire, multi-line field") << "BevelButton6"
                                            << "desc.sav" << saveFileWith(15, overfull) << qint64(0) << true;
    QTest::newRow("Lire, one-line field") << "BevelButton6"
                                          << "np.sav" << saveFileWith(0, overfull) << qint64(0) << true;
    QTest::newRow("Lire, line breaks counted")
        << "BevelButton6"
        << "lines.sav" << saveFileWith(19, shortLines(Limit + 1, QChar(0x0D)).toLatin1()) << qint64(0) << true;
    // The cut of desc starts with the page's line end: a value of the limit comes back one over.
    QTest::newRow("Import") << "BevelButton7"
                            << "fiche.html" << pageWithDesc(QString(Limit, QLatin1Char('x'))) << qint64(0) << false;
    QTest::newRow("Lire, larger than any card") << "BevelButton6"
                                                << "huge.sav" << QByteArray() << TextLimits::CardFileBytes + 1 << true;
    QTest::newRow("Import, larger than any card")
        << "BevelButton7"
        << "huge.html" << QByteArray() << TextLimits::CardFileBytes + 1 << false;
}

void FieldLimitsTest::tooLargeFileChangesNoField()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, sparseSize);
    QFETCH(bool, wholePath);

    const QString path = f->path(name);
    if (sparseSize) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(sparseSize));
    } else {
        writeBytes(path, bytes);
    }
    const QStringList before = cardTexts(*f);
    ModalScript::answerFile(path);
    f->click(button);

    const QString shown = wholePath ? path : name;
    QCOMPARE(ModalScript::messages().last(),
        tooLarge(shown.size() > 60 ? shown.left(24) + QChar(0x2026) + shown.right(35) : shown));
    QCOMPARE(cardTexts(*f), before);
}

void FieldLimitsTest::fullFieldLoads()
{
    // A field filled to the brim comes back whole.
    writeBytes(f->path("plein.sav"), saveFileWith(15, shortLines(Limit, QChar(0x0D)).toLatin1()));
    ModalScript::answerFile(f->path("plein.sav"));
    f->click(QStringLiteral("BevelButton6"));
    QCOMPARE(ModalScript::messages().last(), Loaded);
    QCOMPARE(f->text("desc").size(), Limit);
    QCOMPARE(f->text("desc"), shortLines(Limit));
}

// The two editors at a limit of 10, driven alike: text, selection, paste, typing.
struct SmallEditor
{
    explicit SmallEditor(bool multiline)
    {
        if (multiline)
            plain = std::make_unique<LimitedPlainTextEdit>(10, nullptr);
        else
            line = std::make_unique<LimitedLineEdit>(10, nullptr);
        widget()->show();
    }
    QWidget* widget() const { return plain ? static_cast<QWidget*>(plain.get()) : line.get(); }
    QString text() const { return plain ? plain->toPlainText() : line->text(); }
    void set(const QString& text, int from, int to) const
    {
        if (line) {
            line->setText(text);
            line->setCursorPosition(from);
            line->cursorForward(true, to - from);
            return;
        }
        plain->setPlainText(text);
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
    }
    std::unique_ptr<LimitedPlainTextEdit> plain;
    std::unique_ptr<LimitedLineEdit> line;
};

void FieldLimitsTest::pasteStopsAtTheLimit_data()
{
    QTest::addColumn<bool>("multiline");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectTo");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");

    for (bool multiline : { true, false }) {
        const auto row = [&](const char* name) {
            return std::ref(QTest::newRow(qPrintable(
                                QLatin1String(multiline ? "multi-line, " : "one line, ") + QLatin1String(name)))
                << multiline);
        };
        // The cursor stands at selectTo.
        row("fits") << "abc" << 3 << 3 << "defg"
                    << "abcdefg";
        row("fills exactly") << "abcdef" << 6 << 6 << "ghij"
                             << "abcdefghij";
        row("cut to the room") << "abcdef" << 6 << 6 << "ghijklmn"
                               << "abcdefghij";
        row("selection makes room") << "abcdefghij" << 2 << 8 << "123456789"
                                    << "ab123456ij";
        row("full: refused") << "abcdefghij" << 10 << 10 << "x"
                             << "abcdefghij";
        // A letter outside the BMP is two units: it goes in whole or not at all.
        row("no half letter") << "abcdefghi" << 9 << 9 << QString::fromUcs4(U"🐟") << "abcdefghi";
    }
    QTest::newRow("multi-line, line breaks count") << true << "abcdefgh" << 8 << 8 << "\n\n\n"
                                                   << "abcdefgh\n\n";
}

void FieldLimitsTest::pasteStopsAtTheLimit()
{
    QFETCH(bool, multiline);
    QFETCH(QString, before);
    QFETCH(int, selectFrom);
    QFETCH(int, selectTo);
    QFETCH(QString, pasted);
    QFETCH(QString, after);

    SmallEditor editor(multiline);
    editor.set(before, selectFrom, selectTo);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(editor.widget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor.text(), after);

    // Typing stops at the limit too; the field stays usable.
    QTest::keyClick(editor.widget(), Qt::Key_End, multiline ? Qt::ControlModifier : Qt::NoModifier);
    QTest::keyClicks(editor.widget(), QStringLiteral("zz"));
    QCOMPARE(editor.text(), (after + QStringLiteral("zz")).left(10));
    QTest::keyClick(editor.widget(), Qt::Key_Backspace);
    QTest::keyClicks(editor.widget(), QStringLiteral("y"));
    QVERIFY(editor.text().endsWith(QLatin1Char('y')));
    QVERIFY(editor.text().size() <= 10);
}

void FieldLimitsTest::everyWayInIsCut_data()
{
    QTest::addColumn<bool>("multiline");
    QTest::addColumn<QString>("way");
    for (bool multiline : { true, false }) {
        for (const char* way : { "Shift+Insert", "Edit menu", "context menu", "drop" })
            QTest::newRow(qPrintable(QLatin1String(multiline ? "multi-line, " : "one line, ") + QLatin1String(way)))
                << multiline << QString::fromLatin1(way);
    }
}

// Puts the text into the focused editor the way a user would.
void putIn(QWidget* editor, const QString& way, const QString& text)
{
    // The multi-line editor takes mouse, menu and drop events in its viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(editor);
    QWidget* target = area ? area->viewport() : editor;
    const QPoint at = area ? target->rect().center() : target->rect().bottomRight() - QPoint(2, 2);
    if (way == QLatin1String("Ctrl+V")) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("Shift+Insert")) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == QLatin1String("Edit menu")) {
        QGuiApplication::clipboard()->setText(text);
        if (!EditCommands::Perform(QStringLiteral("EditPaste")))
            qWarning("the Edit menu's paste did not apply");
    } else if (way == QLatin1String("context menu")) {
        QGuiApplication::clipboard()->setText(text);
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            qWarning("no context menu");
        for (QAction* action : menu ? menu->actions() : QList<QAction*>())
            if (action->objectName() == QLatin1String("edit-paste"))
                action->trigger();
        if (menu)
            menu->close();
    } else {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
    }
}

void FieldLimitsTest::everyWayInIsCut()
{
    QFETCH(bool, multiline);
    QFETCH(QString, way);

    SmallEditor editor(multiline);
    editor.set(QStringLiteral("abcdef"), 6, 6);
    QWidget* w = editor.widget();
    w->activateWindow();
    w->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(w));
    putIn(w, way, QStringLiteral("ghijklmnop"));
    QCOMPARE(editor.text(), QStringLiteral("abcdefghij"));
}

void FieldLimitsTest::realFieldsStopAtTheLimit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QChar>("lineBreak"); // between the pasted text's short lines

    // Each of the one-line editor's ways in goes round Qt's own cut, which would take minutes.
    QTest::newRow("multi-line, Ctrl+V") << "desc"
                                        << "Ctrl+V" << QChar('\n');
    for (const char* way : { "Ctrl+V", "Edit menu", "context menu", "drop" })
        QTest::newRow(qPrintable(QLatin1String("one line, ") + QLatin1String(way)))
            << "np" << QString::fromLatin1(way) << QChar(' ');
}

void FieldLimitsTest::realFieldsStopAtTheLimit()
{
    QFETCH(QString, field);
    QFETCH(QString, way);
    QFETCH(QChar, lineBreak);
    f->setText(field, QString());
    QWidget* editor = f->focus(field);
    putIn(editor, way, shortLines(Limit + 100, lineBreak));
    QCOMPARE(f->text(field).size(), Limit);
    QTest::keyClick(editor, Qt::Key_Home, f->field(field)->IsMultiline() ? Qt::ControlModifier : Qt::NoModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, QStringLiteral("NX"));
    QCOMPARE(f->text(field).size(), Limit);
    QVERIFY(f->text(field).startsWith(QLatin1String("Noisson")));
    QGuiApplication::clipboard()->clear();
}

void FieldLimitsTest::busyWhileWorking_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Lire") << "BevelButton6";
    QTest::newRow("Import") << "BevelButton7";
    QTest::newRow("Voir la fiche") << "BevelButton4";
}

void FieldLimitsTest::busyWhileWorking()
{
    QFETCH(QString, button);

    writeBytes(f->path("carte.sav"), saveFileWith(15, "description"));
    f->setText("np", QStringLiteral("carte"));
    f->click(QStringLiteral("BevelButton3"));
    ModalScript::clearRecords();

    // What the pointer is while the card's fields fill or the viewer comes up.
    QList<int> shapes;
    const auto note = [&] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        shapes << (cursor ? int(cursor->shape()) : -1);
    };
    QMetaObject::Connection filled
        = connect(qobject_cast<QPlainTextEdit*>(f->field("desc")->Editor()), &QPlainTextEdit::textChanged, this, note);
    struct ShowSpy : QObject
    {
        std::function<void()> note;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("HTMLViewer1"))
                note();
            return false;
        }
    } spy;
    spy.note = note;
    qApp->installEventFilter(&spy);

    if (button == QLatin1String("BevelButton6"))
        ModalScript::answerFile(f->path("carte.sav"));
    else if (button == QLatin1String("BevelButton7"))
        ModalScript::answerFile(f->path("carte.html"));
    f->click(button);
    qApp->removeEventFilter(&spy);
    disconnect(filled);

    QVERIFY(!shapes.isEmpty());
    for (int shape : shapes)
        QCOMPARE(shape, int(Qt::WaitCursor));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

    // And on a way out with a message.
    ModalScript::answerFile(f->path("absent.sav"));
    f->click(QStringLiteral("BevelButton6"));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

void FieldLimitsTest::messageBoxRestoresThePointer()
{
    ModalScript::stop();
    int shapeAtBox = -2;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        const QCursor* cursor = QGuiApplication::overrideCursor();
        shapeAtBox = cursor ? int(cursor->shape()) : -1;
        box->accept();
    });
    {
        BusyCursor busy;
        MsgBox(QStringLiteral("Lecture des données terminées"));
        QCOMPARE(shapeAtBox, -1);
    }
    // Put back once only: an override of someone else's stays.
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    {
        BusyCursor busy;
        BusyCursor::RestoreAll();
    }
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QGuiApplication::restoreOverrideCursor();
    ModalScript::start();
}

QTEST_MAIN(FieldLimitsTest)
#include "tst_fieldlimits.moc"
