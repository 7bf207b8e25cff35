// Setting an imported card into the main window, shown and painted, when its description
// holds megabytes: one run without a space, words, lines of 80 characters. The floor is the
// same text set into a plain one-line QLineEdit, shown and painted, in the same run; Qt
// lays it out in one pass. Each shape must stay below 3 times it, and 10 MB at about 10
// times 1 MB (12: Qt's own layout of 10 MB grows a little faster than its size).
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_fieldtexts
#include "../tests/support/SampleCardPage.h"
#include "BenchSupport.h"
#include "cardfiles/CardPageImporter.h"
#include "editor/Window1.h"
#include "platform/Folders.h"
#include "platform/ModalScript.h"

#include <QApplication>
#include <QLineEdit>

#include <limits>

namespace {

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

// The 20 texts the importer cuts out of the page of a card with that description.
std::array<QString, FishCard::FieldCount> importedCard(const QString& desc)
{
    std::array<QString, FishCard::FieldCount> fields;
    for (QString& field : fields)
        field = QStringLiteral("texte court");
    fields[15] = desc;
    return CardPageImporter::Cut(SampleCardPage::page(fields, QStringLiteral("./poisson.jpg")));
}

void paint(QWidget* window)
{
    QCoreApplication::processEvents();
    window->repaint();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Folders::setResourcesFolder(QStringLiteral(OMBRELIX_BENCH_RESOURCES));
    ModalScript::start();
    Window1* window = Accessor::Window1();
    paint(window);

    QWidget bare;
    bare.resize(877, 626);
    auto* line = new QLineEdit(&bare);
    line->setGeometry(104, 414, 750, 22);
    line->setMaxLength(std::numeric_limits<int>::max());
    bare.show();
    paint(&bare);

    const std::array<QString, FishCard::FieldCount> cleared {};
    const char* shapes[] = { "one run", "words", "80-character lines" };
    bool ok = true;
    for (int shape = 0; shape < 3; ++shape) {
        double windowMs[2] = {};
        for (int big = 0; big < 2; ++big) {
            const qsizetype size = big ? 10'000'000 : 1'000'000;
            const auto card = importedCard(description(shape, size));
            const QString& desc = card[15];
            const int runs = big ? 2 : 3;
            windowMs[big] = BenchSupport::bestOf(runs, [&] {
                window->SetCardFields(card);
                paint(window);
                window->SetCardFields(cleared);
                paint(window);
            });
            const double lineMs = BenchSupport::bestOf(runs, [&] {
                line->setText(desc);
                paint(&bare);
                line->setText(QString());
                paint(&bare);
            });
            const QByteArray what
                = QStringLiteral("desc %1 MB, %2:").arg(size / 1'000'000).arg(QLatin1String(shapes[shape])).toUtf8();
            ok = BenchSupport::report(what.constData(), windowMs[big], "QLineEdit", lineMs, 3.0) && ok;
        }
        const QByteArray what = QStringLiteral("%1, 10 MB against 1 MB:").arg(QLatin1String(shapes[shape])).toUtf8();
        ok = BenchSupport::report(what.constData(), windowMs[1], "1 MB", windowMs[0], 12.0) && ok;
    }
    return ok ? 0 : 1;
}
