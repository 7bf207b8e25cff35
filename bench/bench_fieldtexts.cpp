// Filling the main window's fields with a card whose description holds megabytes (one run
// without a space, words, lines of 80 characters; 1 and 10 MB), the ways a user does it:
// "Lire" of its .sav and "Import" of its page, into a new window, whose fields still hold
// their hint texts, and over a previous card as large; and the texts set into emptied fields.
// Each is timed until the window is painted.
// The floor, in the same run: the same 20 texts given to plain Qt editors set up as the
// fields are, at their places on the same backdrop, while empty, and painted; for "Lire" and
// "Import", plus reading and decoding the same file whole. Each way must stay below 1.4 times
// its floor, whatever the fields held before. Held against Qt's own fill of each size, a fill
// that grew faster than Qt's would show at 10 MB.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_fieldtexts
#include "../tests/support/SampleCardPage.h"
#include "BenchSupport.h"
#include "cardfiles/CardPageImporter.h"
#include "cardfiles/CardSaveFile.h"
#include "editor/Window1.h"
#include "platform/Controls.h"
#include "platform/Folders.h"
#include "platform/ModalScript.h"
#include "platform/TextWrap.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

using Fields = std::array<QString, FishCard::FieldCount>;

volatile qsizetype sink = 0;

QString description(int shape, qsizetype size)
{
    switch (shape) {
    case 0:
        return QString(size, QLatin1Char('x'));
    case 1:
        return QStringLiteral("poisson ").repeated(size / 8);
    default:
        return (QString(79, QLatin1Char('l')) + QLatin1Char('\n')).repeated(size / 80);
    }
}

Fields cardWith(const QString& desc)
{
    Fields fields;
    for (QString& field : fields)
        field = QStringLiteral("texte court");
    fields[15] = desc;
    return fields;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray saveFileOf(const Fields& fields)
{
    QByteArray bytes;
    for (const QString& line : CardSaveFile::LinesFromFields(fields))
        bytes += line.toUtf8() + '\n';
    return bytes;
}

// Reading and decoding a file whole, as plain Qt does it.
double readMs(const QString& path)
{
    return BenchSupport::bestOf(5, [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            qFatal("cannot read %s", qPrintable(path));
        sink = sink + QString::fromUtf8(file.readAll()).size();
    });
}

void paint(QWidget* window)
{
    QCoreApplication::processEvents();
    window->repaint();
}

// The main window's 20 fields as plain Qt editors, set up as the fields' own are, at the same
// places on the same backdrop. As in the main window, where a difficulty button has the
// focus, no editor has it: an editor with the focus takes longer to fill.
struct Bare
{
    QWidget window;
    std::array<QPlainTextEdit*, FishCard::FieldCount> plain {};
    std::array<QLineEdit*, FishCard::FieldCount> line {};

    explicit Bare(const Window1& main)
    {
        window.resize(main.Content()->size());
        auto* backdrop = new QLabel(&window);
        backdrop->setPixmap(main.Backdrop());
        backdrop->setGeometry(window.rect());
        for (int i = 0; i < FishCard::FieldCount; ++i) {
            const EditField* field = main.Field(QString::fromLatin1(CardFieldNames[size_t(i)]));
            QWidget* editor = nullptr;
            if (const QPlainTextEdit* own = field->PlainEditor()) {
                auto* edit = new QPlainTextEdit(&window);
                edit->setHorizontalScrollBarPolicy(own->horizontalScrollBarPolicy());
                edit->setVerticalScrollBarPolicy(own->verticalScrollBarPolicy());
                edit->setLineWrapMode(own->lineWrapMode());
                edit->document()->setDocumentMargin(own->document()->documentMargin());
                edit->setFrameShape(own->frameShape());
                edit->setFont(own->font());
                edit->setPalette(own->palette());
                plain[size_t(i)] = edit;
                editor = edit;
            } else {
                const QLineEdit* ownLine = field->LineEditor();
                auto* edit = new QLineEdit(&window);
                edit->setMaxLength(ownLine->maxLength());
                edit->setTextMargins(ownLine->textMargins());
                edit->setFrame(ownLine->hasFrame());
                edit->setFont(ownLine->font());
                edit->setPalette(ownLine->palette());
                line[size_t(i)] = edit;
                editor = edit;
            }
            editor->setGeometry(field->geometry());
        }
        auto* focus = new QRadioButton(QStringLiteral("1"), &window);
        focus->setGeometry(81, 585, 31, 20);
        window.show();
        focus->setFocus();
        paint(&window);
    }

    // Qt's quickest way to give the empty editors, each wrapped as its text needs, their texts
    // with the cursor at the start and no undo: a document's setPlainText, then the cursor
    // moved (the editor's own setPlainText takes up to half as long again).
    double fillMs(const Fields& texts, int runs)
    {
        const double ms = BenchSupport::bestOf(
            runs,
            [&] {
                for (size_t i = 0; i < texts.size(); ++i) {
                    if (plain[i]) {
                        plain[i]->clear();
                        plain[i]->setWordWrapMode(TextWrap::ModeFor(TextWrap::HasLongRun(texts[i])));
                    } else {
                        line[i]->clear();
                    }
                }
                paint(&window);
            },
            [&] {
                for (size_t i = 0; i < texts.size(); ++i) {
                    if (plain[i]) {
                        plain[i]->document()->setPlainText(texts[i]);
                        plain[i]->moveCursor(QTextCursor::Start);
                    } else {
                        line[i]->setText(texts[i]);
                        line[i]->setCursorPosition(0);
                    }
                }
                paint(&window);
            });
        for (size_t i = 0; i < texts.size(); ++i) {
            if (plain[i]
                && (plain[i]->toPlainText() != texts[i] || plain[i]->textCursor().position() != 0
                    || plain[i]->document()->isUndoAvailable()))
                qFatal("a bare editor was left in another state than its field");
        }
        return ms;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Folders::setResourcesFolder(QStringLiteral(OMBRELIX_BENCH_RESOURCES));
    ModalScript::start();
    QTemporaryDir dir;
    const QString savePath = dir.filePath(QStringLiteral("fiche.sav"));
    const QString pagePath = dir.filePath(QStringLiteral("fiche.html"));

    Window1* window = Accessor::Window1();
    paint(window);
    Bare bare(*window);

    const Fields cleared {};
    const char* shapes[] = { "one run", "words", "80-char lines" };
    bool ok = true;
    for (int shape = 0; shape < 3; ++shape) {
        for (int big = 0; big < 2; ++big) {
            const qsizetype size = big ? 10'000'000 : 1'000'000;
            // The card as typed, as its .sav gives it back, and as the importer cuts it out of
            // its page.
            const Fields card = cardWith(description(shape, size));
            const QString page = SampleCardPage::page(card, QStringLiteral("./poisson.jpg"));
            const Fields imported = CardPageImporter::Cut(page);
            const Fields previous = cardWith(QStringLiteral("ancienne ") + description(shape, size));
            writeFile(savePath, saveFileOf(card));
            writeFile(pagePath, page.toUtf8());
            const int runs = big ? 3 : 5;

            const double fillMs = bare.fillMs(card, runs);
            const double fillImportedMs = bare.fillMs(imported, runs);
            const double readSaveMs = readMs(savePath);
            const double readPageMs = readMs(pagePath);

            enum class Held { Nothing, Hints, ACard };
            struct Way
            {
                const char* name;
                void (Window1::*action)(); // the button's, or none to set the texts
                const QString* path; // the file it chooses
                Held held; // what the fields hold before
                double floorMs;
                const QString& desc; // what the description holds after
            };
            const Way ways[] = {
                { "set over empty fields", nullptr, nullptr, Held::Nothing, fillMs, card[15] },
                { "Lire over hints", &Window1::BevelButton6_Action, &savePath, Held::Hints, readSaveMs + fillMs,
                    card[15] },
                { "Lire over a card", &Window1::BevelButton6_Action, &savePath, Held::ACard, readSaveMs + fillMs,
                    card[15] },
                { "Import over hints", &Window1::BevelButton7_Action, &pagePath, Held::Hints,
                    readPageMs + fillImportedMs, imported[15] },
                { "Import over a card", &Window1::BevelButton7_Action, &pagePath, Held::ACard,
                    readPageMs + fillImportedMs, imported[15] },
            };
            for (const Way& way : ways) {
                const auto prepare = [&] {
                    if (way.held == Held::Hints) {
                        Window::DestroyAll();
                        window = Accessor::Window1();
                    } else {
                        window->SetCardFields(way.held == Held::ACard ? previous : cleared);
                    }
                    paint(window);
                };
                const auto work = [&] {
                    if (way.action) {
                        ModalScript::clearRecords();
                        ModalScript::answerFile(*way.path);
                        (window->*way.action)();
                    } else {
                        window->SetCardFields(card);
                    }
                    paint(window);
                };
                const double ms = BenchSupport::bestOf(runs, prepare, work);
                if (window->Field(QStringLiteral("desc"))->Text() != way.desc)
                    qFatal("%s did not fill the description", way.name);
                const QByteArray what = QStringLiteral("%1 MB %2, %3:")
                                            .arg(size / 1'000'000)
                                            .arg(QLatin1String(shapes[shape]), QLatin1String(way.name))
                                            .toUtf8();
                ok = BenchSupport::report(
                         what.constData(), ms, way.action ? "read + bare fill" : "bare fill", way.floorMs, 1.4)
                    && ok;
            }
        }
    }
    return ok ? 0 : 1;
}
