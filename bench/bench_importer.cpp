// Import from the page on disk to the 20 texts it gives back, on three pages: a typical
// card, one whose description is 10 MB of words, one whose description is 10 MB of "<".
// The floor reads the same file as text and counts its characters in one pass. Each shape
// must stay within 5 times it.
// Run: build/bench/bench_importer
#include "../tests/support/SampleCardPage.h"
#include "BenchSupport.h"
#include "cardfiles/CardPageImporter.h"
#include "platform/FolderItem.h"
#include "platform/TextFunctions.h"
#include "platform/TextInputStream.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

volatile qsizetype sink = 0;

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

// The way "Import" reads it: the file whole as text, the signature, the 20 cuts.
std::array<QString, FishCard::FieldCount> import(const FolderItem& file)
{
    const auto in = file.OpenAsTextFile();
    if (!in)
        qFatal("page not opened");
    const QString page = in->ReadAll();
    in->Close();
    if (!CardPageImporter::IsCardPage(page))
        qFatal("not a card page");
    return CardPageImporter::Cut(page);
}

qsizetype countingPass(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("page not opened");
    return Len(QString::fromUtf8(file.readAll()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    bool ok = true;
    const char* shapes[] = { "typical card", "10 MB of words in desc", "10 MB of \"<\" in desc" };
    for (int shape = 0; shape < 3; ++shape) {
        auto card = typicalCard();
        if (shape == 1)
            card[15] = QStringLiteral("poisson ").repeated(10'000'000 / 8);
        else if (shape == 2)
            card[15] = QString(10'000'000, QLatin1Char('<'));
        const QString path = dir.path() + QStringLiteral("/page%1.html").arg(shape);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly)
            || out.write(SampleCardPage::page(card, QStringLiteral("./neon.jpg")).toUtf8()) < 0)
            qFatal("page not written");
        out.close();

        const FolderItem file(path);
        const int runs = shape == 0 ? 200 : 5;
        const double importMs = BenchSupport::bestOf(runs, [&] { sink = sink + import(file)[19].size(); });
        const double countMs = BenchSupport::bestOf(runs, [&] { sink = sink + countingPass(path); });
        ok = BenchSupport::report(shapes[shape], importMs, "counting pass", countMs, 5.0) && ok;
    }
    return ok ? 0 : 1;
}
