// The cut of a card page, on a typical page and on a 10 MB one, against one pass that only
// counts the characters of the same 10 MB text. The cut must stay within 20 such passes.
#include "../tests/support/SampleCardPage.h"
#include "cardfiles/CardPageImporter.h"
#include "platform/TextFunctions.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

volatile qsizetype sink = 0;

// Best of several runs, in nanoseconds per run.
double best(int runs, int repeat, const std::function<void()>& work)
{
    double fastest = 1e300;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < repeat; ++i)
            work();
        fastest = std::min(fastest, double(timer.nsecsElapsed()) / repeat);
    }
    return fastest;
}

std::array<QString, FishCard::FieldCount> typicalCard()
{
    return { QStringLiteral("Néon"), QStringLiteral("Paracheirodon innesi"), QStringLiteral("Néon bleu"),
        QStringLiteral("Neonsalmler"), QStringLiteral("Myers, 1936"), QStringLiteral("Characidae"),
        QStringLiteral("Hyphessobrycon innesi"), QStringLiteral("4 cm"), QStringLiteral("Amérique du Sud"),
        QStringLiteral("20-26 °C"), QStringLiteral("5,0 à 7,0"), QStringLiteral("douce"),
        QStringLiteral("Milieu du bac,\naime les plantes"), QStringLiteral("60"), QStringLiteral("omnivore, sec"),
        QStringLiteral("Bande bleue irisée\net ventre rouge"), QStringLiteral("5 ans"),
        QStringLiteral("Paisible, en banc\nd'au moins dix"), QStringLiteral("Difficile"),
        QStringLiteral("Femelle plus ronde...\nDétails scabreux autorisés!") };
}

// About 10 MB of UTF-8 spread over the 20 fields, accents and line breaks included.
std::array<QString, FishCard::FieldCount> bigCard()
{
    const QString filler = QStringLiteral("petit poisson d'eau douce très paisible, vit en bancs; à ç ü ö\n");
    const qsizetype perField = (10 * 1024 * 1024) / FishCard::FieldCount / filler.toUtf8().size();
    std::array<QString, FishCard::FieldCount> card;
    for (QString& field : card)
        field = filler.repeated(perField);
    return card;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    const QString typical = SampleCardPage::page(typicalCard(), QStringLiteral("./neon.jpg"));
    const QString big = SampleCardPage::page(bigCard(), QStringLiteral("./neon.jpg"));

    const double typicalCut = best(5, 2000, [&] { sink = sink + CardPageImporter::Cut(typical)[0].size(); });
    const double bigCut = best(5, 3, [&] { sink = sink + CardPageImporter::Cut(big)[19].size(); });
    const double bigCount = best(5, 3, [&] { sink = sink + Len(big); });
    const double ratio = bigCut / bigCount;
    // The worst case: every row searches the whole text in vain.
    const QString bare
        = QString(117, QLatin1Char('x')) + QStringLiteral("Ombrelix") + QString(big.size(), QLatin1Char('y'));
    const double bareCut = best(3, 1, [&] { sink = sink + CardPageImporter::Cut(bare)[19].size(); });
    const double bareCount = best(3, 1, [&] { sink = sink + Len(bare); });

    std::printf("typical page (%lld bytes): cut %.1f us\n", qlonglong(typical.toUtf8().size()), typicalCut / 1e3);
    std::printf("10 MB page (%lld bytes): cut %.2f ms, one counting pass %.2f ms, ratio %.2f (limit 20)\n",
        qlonglong(big.toUtf8().size()), bigCut / 1e6, bigCount / 1e6, ratio);
    std::printf("10 MB text without any marker: cut %.2f ms, one counting pass %.2f ms, ratio %.2f\n", bareCut / 1e6,
        bareCount / 1e6, bareCut / bareCount);
    return ratio < 20.0 ? 0 : 1;
}
