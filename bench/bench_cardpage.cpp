// Composing and writing a card page, against a plain copy of a file of the same size.
// Run by hand: build/bench/bench_cardpage
#include "BenchSupport.h"
#include "cardfiles/CardPage.h"
#include "platform/FolderItem.h"
#include "platform/TextOutputStream.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

constexpr int Runs = 7;

double bestOf(const std::function<void()>& work)
{
    return BenchSupport::bestOf(Runs, work);
}

// The way "Créer la fiche html" writes it.
void writePage(const FishCard& card, const FolderItem& page)
{
    const auto out = page.ReplaceTextFile();
    for (const QString& line : CardPage::Lines(card))
        out->WriteLine(line);
    if (!out->Close())
        qFatal("page not written: %s", qPrintable(out->ErrorString()));
}

FishCard bigCard(qsizetype totalBytes)
{
    // Mostly ASCII with an accent and a line break now and then, as typed text is.
    const QString chunk = QStringLiteral("Poisson de fond aimant la végétation, un peu timide.\n");
    const qsizetype perField = totalBytes / FishCard::FieldCount;
    FishCard card = BenchSupport::typicalCard();
    for (auto& field : card.fields)
        field = chunk.repeated(perField / chunk.toUtf8().size());
    return card;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString folder = dir.path();
    constexpr qsizetype TenMB = 10 * 1000 * 1000;

    const FishCard typical = BenchSupport::typicalCard();
    const FishCard big = bigCard(TenMB);
    const FolderItem page(folder + QStringLiteral("/page.html"));

    const double typicalMs = bestOf([&] { writePage(typical, page); });
    const double bigMs = bestOf([&] { writePage(big, page); });
    const qint64 pageSize = QFile(page.Path()).size();

    // The floor: copying a file of the big page's size.
    QFile source(folder + QStringLiteral("/source.bin"));
    if (!source.open(QIODevice::WriteOnly))
        qFatal("no source file");
    source.write(QByteArray(pageSize, 'x'));
    source.close();
    const QString copy = folder + QStringLiteral("/copy.bin");
    const double copyMs = bestOf([&] {
        QFile::remove(copy);
        if (!QFile::copy(source.fileName(), copy))
            qFatal("copy failed");
    });

    std::printf("typical card page:           %10.3f ms\n", typicalMs);
    std::printf("big card page (%lld bytes): %10.3f ms\n", static_cast<long long>(pageSize), bigMs);
    std::printf("plain copy of the same size: %10.3f ms\n", copyMs);
    std::printf("big page / copy:             %10.2f (must stay below 20)\n", bigMs / copyMs);
    return 0;
}
